#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/setup-debian and ./start with stand-ins for sudo, apt-get, dpkg-query and id on
# PATH, so that nothing is installed: ./start's list holds what building and running need,
# --test's adds the test tools; apt-get sees DEBIAN_FRONTEND=noninteractive through a sudo
# that clears the environment, as the real one does; ./start without a display says so in
# one line and installs nothing. Usage: check_setup.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

fake="$work/bin"
mkdir -p "$fake"
# Nothing is installed yet; every call is written to the log.
cat >"$fake/dpkg-query" <<EOF2
#!/bin/sh
echo "dpkg-query \$*" >>"$work/calls"
exit 1
EOF2
cat >"$fake/apt-get" <<EOF2
#!/bin/sh
echo "apt-get DEBIAN_FRONTEND=\${DEBIAN_FRONTEND:-unset} \$*" >>"$work/calls"
EOF2
cat >"$fake/sudo" <<EOF2
#!/bin/sh
echo "sudo" >>"$work/calls"
exec env -i PATH="\$PATH" "\$@"
EOF2
cat >"$fake/id" <<EOF2
#!/bin/sh
echo "\${FAKE_UID:-1000}"
EOF2
cat >"$fake/cmake" <<EOF2
#!/bin/sh
echo "cmake \$*" >>"$work/calls"
exit 1
EOF2
chmod +x "$fake"/*

# setup ARGUMENTS...: runs scripts/setup-debian as a user with the stand-ins; sets status.
setup() {
    : >"$work/calls"
    status=0
    PATH="$fake:$PATH" DEBIAN_FRONTEND=noninteractive "$source_dir/scripts/setup-debian" "$@" \
        >"$work/out" 2>&1 || status=$?
}
installed() { grep '^apt-get .* install ' "$work/calls" | sed 's/.*--no-install-recommends //'; }

run_needs=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools libgl-dev
    xdg-utils)
test_needs=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool openbox xfwm4 dbus x11-utils
    x11-apps qt6ct xclip clang-format git file strace python3 desktop-file-utils appstream
    dpkg-dev lintian man-db libxcb1-dev pkg-config)

setup
[ "$status" -eq 0 ] || fail "setup-debian: $(cat "$work/out")"
run_list=" $(installed) "
for package in "${run_needs[@]}"; do
    [[ "$run_list" == *" $package "* ]] || fail "./start's list lacks $package: $run_list"
done
for package in "${test_needs[@]}"; do
    [[ "$run_list" != *" $package "* ]] || fail "./start's list holds the test tool $package"
done
grep -q '^sudo$' "$work/calls" || fail "a user's setup does not go through sudo"
for step in update install; do
    grep -q "^apt-get DEBIAN_FRONTEND=noninteractive .*$step" "$work/calls" ||
        fail "apt-get $step does not see DEBIAN_FRONTEND through sudo: $(cat "$work/calls")"
done

setup --test
[ "$status" -eq 0 ] || fail "setup-debian --test: $(cat "$work/out")"
test_list=" $(installed) "
for package in "${run_needs[@]}" "${test_needs[@]}"; do
    [[ "$test_list" == *" $package "* ]] || fail "./test's list lacks $package: $test_list"
done

FAKE_UID=0 setup
grep -q '^sudo$' "$work/calls" && fail "root's setup goes through sudo"
grep -q '^apt-get DEBIAN_FRONTEND=noninteractive .*install' "$work/calls" ||
    fail "root's apt-get does not see DEBIAN_FRONTEND: $(cat "$work/calls")"

setup --tests
[ "$status" -eq 2 ] || fail "an unknown option exits $status"
grep -q apt-get "$work/calls" && fail "an unknown option installs"

# ./start and ./test ask for their own lists.
grep -qx 'scripts/setup-debian' "$source_dir/start" || fail "./start does not run scripts/setup-debian"
grep -qx 'scripts/setup-debian --test' "$source_dir/test" ||
    fail "./test does not run scripts/setup-debian --test"

: >"$work/calls"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$fake:$PATH" "$source_dir/start" \
    >"$work/out" 2>"$work/err" </dev/null || status=$?
[ "$status" -eq 1 ] || fail "./start without a display exits $status: $(cat "$work/err")"
[ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" -eq 1 ] &&
    grep -q '^Tallyrow needs a desktop session' "$work/err" ||
    fail "./start without a display says: $(cat "$work/out" "$work/err")"
[ ! -s "$work/calls" ] || fail "./start without a display went on: $(cat "$work/calls")"
echo "PASS: the two package lists, DEBIAN_FRONTEND through sudo, ./start without a display"
