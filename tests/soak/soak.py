#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Soak Tallyrow: random user actions through tallyrow-script, checked after every one.

    soak.py --runner PATH --actions N [--seed S] [--chunk C] [-j J] [--failures DIR]
    soak.py --runner PATH --replay SCRIPT...

The actions are split into chunks, each its own tallyrow-script process with its own
settings folder; chunk k of seed S runs the actions of the seed text "S:k", so a chunk is
reproduced alone. On a failure the script up to the failing action is written to the
failures folder, ready to be kept as a regression case. --replay runs kept scripts and
checks them the same way. Exit status 0 when every check held.
"""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import soak_actions  # noqa: E402
import soak_invariants  # noqa: E402

CHUNK_TIMEOUT_S = 1800
FULL_STACKS = os.environ.get("TALLYROW_SOAK_FULL_STACKS") == "1"
SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SANITIZER_REPORT = re.compile(
    r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: \w+Sanitizer"
    r"|ASSERT failure|QFATAL|Qt has caught an exception")


def runner_environment(scratch):
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "offscreen"
    runtime = os.path.join(scratch, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env["XDG_RUNTIME_DIR"] = runtime
    # As the asan test preset sets them, for a soak started by hand.
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1")
    # Recording where every block was allocated and freed takes a quarter of the soak's
    # time; a failure's script replays with the stacks (--full-stacks).
    if not FULL_STACKS:
        env["ASAN_OPTIONS"] += ":malloc_context_size=0"
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    env.setdefault("LSAN_OPTIONS", "suppressions=%s:print_suppressions=0"
                   % os.path.join(SOURCE_DIR, "tests", "lsan.supp"))
    return env


def run_script(runner, lines):
    """Runs one script and checks every snapshot; returns (problem, line number) or None."""
    with tempfile.TemporaryDirectory(prefix="tallyrow-soak-") as scratch:
        script = os.path.join(scratch, "soak.script")
        with open(script, "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(lines) + "\n")
        stderr_path = os.path.join(scratch, "stderr.txt")
        with open(stderr_path, "w", encoding="utf-8") as stderr:
            process = subprocess.Popen(
                [runner, "--settings", os.path.join(scratch, "settings"), script],
                stdout=subprocess.PIPE, stderr=stderr, env=runner_environment(scratch))
            # A runner that hangs is a failure too, not a soak that never ends.
            watchdog = threading.Timer(CHUNK_TIMEOUT_S, process.kill)
            watchdog.start()
            problem = check_stream(process.stdout, lines)
            if problem is not None:
                process.kill()
            process.wait()
            hung = not watchdog.is_alive()
            watchdog.cancel()
        with open(stderr_path, encoding="utf-8", errors="replace") as f:
            stderr_text = f.read()
    if hung:
        return ("tallyrow-script took longer than %d s" % CHUNK_TIMEOUT_S, len(lines))
    if problem is not None:
        return problem
    report = SANITIZER_REPORT.search(stderr_text)
    if report is not None:
        start = max(0, report.start() - 200)
        return ("sanitizer report on standard error:\n" + stderr_text[start:start + 4000],
                last_step(stderr_text, len(lines)))
    if process.returncode != 0:
        return ("tallyrow-script exited with %d:\n%s" % (process.returncode, stderr_text[-2000:]),
                last_step(stderr_text, len(lines)))
    return None


def last_step(stderr_text, default):
    found = re.search(r"tallyrow-script: line (\d+):", stderr_text)
    return int(found.group(1)) if found else default


def check_stream(stream, lines):
    """Reads the snapshots as they come; each dump's snapshot follows the action above it."""
    checker = soak_invariants.SnapshotChecker()
    dumps = [number for number, line in enumerate(lines, 1) if line == "dump"]
    seen = 0
    for raw in stream:
        snapshot = json.loads(raw)
        step = snapshot.get("step")
        if seen == len(dumps):
            break  # the snapshot after the last step repeats the last dump's state
        if step != dumps[seen]:
            return ("snapshot of line %r where line %d's dump was due" % (step, dumps[seen]),
                    dumps[seen])
        action = lines[step - 2] if step >= 2 else ""
        problems = checker.check(action, snapshot)
        if problems:
            return ("after %r: %s" % (action, "; ".join(problems)), step)
        seen += 1
    for _ in stream:
        pass
    if seen != len(dumps):
        return ("%d snapshots of %d dumps" % (seen, len(dumps)), dumps[seen] if seen < len(dumps) else 0)
    return None


def run_chunk(runner, seed, chunk, count):
    seed_text = "%s:%d" % (seed, chunk)
    lines = soak_actions.generate(seed_text, count)
    started = time.monotonic()
    failure = run_script(runner, lines)
    return chunk, seed_text, lines, failure, time.monotonic() - started


def keep_failure(folder, seed_text, lines, problem, line_number):
    """The script up to the failing action, with what failed as its first comment."""
    os.makedirs(folder, exist_ok=True)
    name = "soak_%s_line%d.script" % (seed_text.replace(":", "_"), line_number)
    path = os.path.join(folder, name)
    header = ["# Soak seed %s, line %d." % (seed_text, line_number)]
    header += ["# " + line for line in problem.splitlines()[:20] if line.strip()]
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(header + lines[:line_number]) + "\n")
    return path


def soak(args):
    chunks = [(k, min(args.chunk, args.actions - k * args.chunk))
              for k in range((args.actions + args.chunk - 1) // args.chunk)]
    print("soak: seed %s, %d actions in %d chunks of up to %d, %d at a time"
          % (args.seed, args.actions, len(chunks), args.chunk, args.jobs), flush=True)
    started = time.monotonic()
    failures = 0
    done = 0
    with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(run_chunk, args.runner, args.seed, k, n) for k, n in chunks]
        for future in concurrent.futures.as_completed(futures):
            chunk, seed_text, lines, failure, seconds = future.result()
            done += len(lines) // 2
            if failure is None:
                if args.verbose:
                    print("soak: chunk %s passed in %.1f s (%d of %d actions done)"
                          % (seed_text, seconds, done, args.actions), flush=True)
                continue
            failures += 1
            problem, line_number = failure
            kept = keep_failure(args.failures, seed_text, lines, problem, line_number)
            print("soak: FAILED seed %s, action %d (script line %d): %s\n  reproduce: %s"
                  % (seed_text, (line_number + 1) // 2, line_number, problem, kept), flush=True)
    print("soak: %d actions, %d chunks failed, %.0f s" % (args.actions, failures,
                                                         time.monotonic() - started), flush=True)
    return 1 if failures else 0


def replay_script(runner, path):
    with open(path, encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f]
    return path, run_script(runner, lines)


def replay(args):
    failures = 0
    with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
        for path, failure in pool.map(replay_script, [args.runner] * len(args.replay), args.replay):
            if failure is not None:
                failures += 1
                print("soak: FAILED %s line %d: %s" % (path, failure[1], failure[0]), flush=True)
    print("soak: %d scripts replayed, %d failed" % (len(args.replay), failures))
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runner", required=True, help="the tallyrow-script executable")
    parser.add_argument("--actions", type=int, default=10000)
    parser.add_argument("--seed", default=None, help="default: from the clock, printed")
    parser.add_argument("--chunk", type=int, default=2000, help="actions per process")
    parser.add_argument("-j", "--jobs", type=int, default=max(1, min(8, os.cpu_count() or 1)))
    parser.add_argument("--failures", default="soak-failures",
                        help="folder for the scripts that reproduce failures")
    parser.add_argument("--replay", nargs="+", help="kept scripts to run and check")
    parser.add_argument("--full-stacks", action="store_true",
                        help="sanitizer reports with allocation stacks (slower)")
    parser.add_argument("-v", "--verbose", action="store_true")
    args = parser.parse_args()
    if args.full_stacks:
        # The worker processes read it too.
        os.environ["TALLYROW_SOAK_FULL_STACKS"] = "1"
        global FULL_STACKS
        FULL_STACKS = True
    if args.replay:
        return replay(args)
    if args.seed is None:
        args.seed = str(int(time.time()))
    return soak(args)


if __name__ == "__main__":
    sys.exit(main())
