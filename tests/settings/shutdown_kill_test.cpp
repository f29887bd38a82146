// SPDX-License-Identifier: GPL-3.0-or-later
// The program killed with SIGKILL at random moments while it shuts down and starts again:
// the settings file must read back, every time, as one complete set of values that was
// written, never a mix or a cut-off file, and what the kill leaves behind must not stop the
// next run from writing.
//
// A run alternates two sets of values A and B, and restarts after each: every restart
// closes the financial calculator (which writes its set) and the main window (which writes
// its own), so each window's keys must hold exactly its A or exactly its B. The file also
// carries a section of keys the program does not know, which every write must keep whole;
// it makes each write long enough that many kills land inside one.
//
// What a kill can leave of Qt's lock (the lock file, empty or naming its dead owner, and the
// lock Qt takes while it removes a stale one, FILE.lock.rmlock) is also laid out by hand, one
// case at a time, and the next run must end as fast as a run with nothing left behind.
//
// TALLYROW_SHUTDOWN_KILLS sets the number of kills (25 without it, to keep the sanitizer
// build near a minute; 200 for a thorough run),
// TALLYROW_SHUTDOWN_KILL_SEED the seed of the kill moments (a random one without it; it is
// printed either way).

#include "tests/support/files.h"
#include "tests/support/ini_file.h"
#include "tests/support/program_run.h"
#include "tests/support/run_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

namespace tallyrow::testing {
namespace {

const QString kFileName = QStringLiteral("tallyrow.ini");
const QString kLockName = QStringLiteral("tallyrow.ini.lock");
// The lock Qt takes on the lock while it removes a stale one; its own stale lock, in turn,
// is removed under FILE.lock.rmlock.rmlock.
const QString kRemoveLockName = QStringLiteral("tallyrow.ini.lock.rmlock");
const QString kRemoveLockLockName = QStringLiteral("tallyrow.ini.lock.rmlock.rmlock");
const QString kPaddingSection = QStringLiteral("Kept");
constexpr int kPaddingKeys = 2000;
constexpr int kCyclesPerRun = 4;
constexpr int kDefaultKills = 25;
// A run after a kill must not wait on the lock the kill left; a sanitizer build takes a few
// seconds for it, Qt's wait for a lock it cannot prove stale 30.
constexpr int kNextRunLimitMs = 20000;

struct WindowSets {
    IniSection calcA, calcB, annuityA, annuityB;
};

// Places in twips that are whole pixels, so that they are stored as given.
WindowSets expectedSets() {
    const auto calc = [](const char* left, const char* top, const char* mode, const char* places) {
        return IniSection{{"frmCalcAtUnloadLeft", left},
                          {"frmCalcAtUnloadTop", top},
                          {"frmCalcAtUnloadHeight", "3525"},
                          {"frmCalcAtUnloadWidth", "6690"},
                          {"frmCalcchkShiftDec", "0"},
                          {"frmCalcchkTapeOff", "0"},
                          {"frmCalcchkFloatingDec", "0"},
                          {"frmCalcmnuWinAlwaysOnTop", "False"},
                          {"frmCalcmnuWinMicroWindow", "False"},
                          {"frmCalcmnuWinPadTape", "False"},
                          {"frmCalcmintMode", mode},
                          {"frmCalctxtDec", places}};
    };
    const auto annuity = [](const char* left, const char* top, const char* months,
                            const char* years, const char* term, const char* rate) {
        return IniSection{{"frmAnnuityLeft", left}, {"frmAnnuityTop", top}, {"OptNper0", months},
                          {"OptNper1", years},      {"txtNper", term},      {"txtRate", rate},
                          {"txtPmt", ""},           {"txtPV", ""},          {"txtFV", "0"}};
    };
    return {calc("600", "705", "0", "3"), calc("900", "1005", "1", "5"),
            annuity("1005", "1095", "True", "False", "12", "5"),
            annuity("1305", "1395", "False", "True", "24", "7.5")};
}

const char* const kSetA = "move 600 705\n"
                          "menu mnuWinMode(0)\n"
                          "set txtDec 3\n"
                          "menu mnuWinFinCalcLoan\n"
                          "window frmAnnuity\n"
                          "set txtNper 12\n"
                          "set txtRate 5\n"
                          "click optNper(0)\n"
                          "move 1005 1095\n"
                          "restart\n";
const char* const kSetB = "move 900 1005\n"
                          "menu mnuWinMode(1)\n"
                          "set txtDec 5\n"
                          "menu mnuWinFinCalcLoan\n"
                          "window frmAnnuity\n"
                          "set txtNper 24\n"
                          "set txtRate 7.5\n"
                          "click optNper(1)\n"
                          "move 1305 1395\n"
                          "restart\n";

QByteArray alternatingScript() {
    QByteArray script;
    for (int i = 0; i < kCyclesPerRun; ++i) {
        script += kSetA;
        script += kSetB;
    }
    return script;
}

QString paddingKey(int i) {
    return QStringLiteral("key%1").arg(i, 5, 10, QLatin1Char('0'));
}
QString paddingValue(int i) {
    return QStringLiteral("value %1 that the program does not know").arg(i);
}

QByteArray paddingFile() {
    QByteArray text = "[" + kPaddingSection.toUtf8() + "]\n";
    for (int i = 0; i < kPaddingKeys; ++i) {
        text += (paddingKey(i) + QLatin1Char('=') + paddingValue(i) + QLatin1Char('\n')).toUtf8();
    }
    return text;
}

// The keys of `set` as they stand in `section`; only those.
IniSection pick(const IniSection& section, const IniSection& set) {
    IniSection picked;
    for (auto it = set.begin(); it != set.end(); ++it) {
        if (section.contains(it.key())) {
            picked[it.key()] = section.value(it.key());
        }
    }
    return picked;
}

// Empty when the file holds one complete set of each window and every unknown key;
// otherwise what is wrong with it.
QString whatIsWrong(const QByteArray& bytes, const WindowSets& sets) {
    const std::optional<IniFile> file = parseIni(bytes);
    if (!file) {
        return QStringLiteral("the file is not whole INI text");
    }
    const IniSection settings = file->value(QStringLiteral("Settings"));
    IniSection annuity = file->value(QStringLiteral("Annuity"));
    for (const QString& key : {QStringLiteral("frmAnnuityLeft"), QStringLiteral("frmAnnuityTop")}) {
        if (settings.contains(key)) {
            annuity[key] = settings.value(key);
        }
    }
    const IniSection calc = pick(settings, sets.calcA);
    if (calc != sets.calcA && calc != sets.calcB) {
        return QStringLiteral("the main window's keys are neither set A nor set B");
    }
    const IniSection annuityKeys = pick(annuity, sets.annuityA);
    if (annuityKeys != sets.annuityA && annuityKeys != sets.annuityB) {
        return QStringLiteral("the financial calculator's keys are neither set A nor set B");
    }
    const IniSection padding = file->value(kPaddingSection);
    if (padding.size() != kPaddingKeys) {
        return QStringLiteral("%1 of the %2 unknown keys").arg(padding.size()).arg(kPaddingKeys);
    }
    for (int i = 0; i < kPaddingKeys; ++i) {
        if (padding.value(paddingKey(i)) != paddingValue(i)) {
            return QStringLiteral("unknown key %1 changed").arg(paddingKey(i));
        }
    }
    return QString();
}

// The lock files of Qt's lock in dir.
QStringList lockFilesIn(const QDir& dir) {
    QStringList found;
    for (const QString& name : {kLockName, kRemoveLockName, kRemoveLockLockName}) {
        if (QFileInfo(dir.filePath(name)).exists()) {
            found.append(name);
        }
    }
    return found;
}

// How long the next run takes from its start to its end: a start, a restart (a shutdown and a
// start) and the final shutdown, each shutdown writing the file under Qt's lock.
int timedRun(const QString& folder, const QProcessEnvironment& environment,
             const QByteArray& script = "restart\n") {
    QElapsedTimer clock;
    clock.start();
    const ProgramRun run = runScript(folder, script, environment);
    const auto ms = static_cast<int>(clock.elapsed());
    EXPECT_TRUE(run.finished && run.exitCode == 0) << run.errors.toStdString();
    return ms;
}

int fromEnvironment(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

TEST(ShutdownKilled, ClassifierTellsCompleteFilesFromCutOnes) {
    const WindowSets sets = expectedSets();
    QByteArray whole = paddingFile() + "[Settings]\n";
    for (const IniSection* set : {&sets.calcA}) {
        for (auto it = set->begin(); it != set->end(); ++it) {
            whole += (it.key() + QLatin1Char('=') + it.value() + QLatin1Char('\n')).toUtf8();
        }
    }
    whole += "frmAnnuityLeft=1305\nfrmAnnuityTop=1395\n[Annuity]\nOptNper0=False\n"
             "OptNper1=True\ntxtNper=24\ntxtRate=7.5\ntxtPmt=\ntxtPV=\ntxtFV=0\n";
    EXPECT_EQ(whatIsWrong(whole, sets), QString());
    EXPECT_NE(whatIsWrong(QByteArray(), sets), QString());
    EXPECT_NE(whatIsWrong(whole.left(whole.size() / 2), sets), QString());
    EXPECT_NE(whatIsWrong(whole.left(whole.size() - 3), sets), QString());
    QByteArray mixed = whole;
    mixed.replace("frmCalctxtDec=3", "frmCalctxtDec=5");
    EXPECT_NE(whatIsWrong(mixed, sets), QString());
}

// The lock file's text as Qt writes it for a process: its id, its program's name, the machine,
// the machine's and the boot's ids.
QByteArray lockText(qint64 pid) {
    return QByteArray::number(pid) + "\ntallyrow-script\n" + QSysInfo::machineHostName().toUtf8() +
           '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

// The id of a process that has ended.
qint64 deadProcessId() {
    QProcess process;
    process.start(QStringLiteral("true"), {});
    EXPECT_TRUE(process.waitForStarted());
    const qint64 pid = process.processId();
    EXPECT_TRUE(process.waitForFinished());
    return pid;
}

TEST(ShutdownKilled, WhatAKillLeavesOfTheLockDoesNotHoldUpTheNextRun) {
    enum Left { None, Empty, NamingItsDeadOwner };
    const struct {
        const char* name;
        Left lock, removeLock, removeLockLock;
    } cases[] = {
        {"an empty lock", Empty, None, None},
        {"a lock naming its dead owner", NamingItsDeadOwner, None, None},
        {"a lock naming its dead owner and an empty lock of the lock", NamingItsDeadOwner, Empty,
         None},
        {"an empty lock and an empty lock of the lock", Empty, Empty, None},
        {"a lock and a lock of the lock, each naming its dead owner", NamingItsDeadOwner,
         NamingItsDeadOwner, None},
        {"an empty lock of the lock alone", None, Empty, None},
        {"a lock naming its dead owner, and empty locks of the lock and of that",
         NamingItsDeadOwner, Empty, Empty},
    };
    const RunFolders work;
    ASSERT_TRUE(work.ready());
    const QProcessEnvironment environment = work.environment();
    const QByteArray script = "set txtDec 7\nrestart\n";
    const qint64 dead = deadProcessId();

    const QString clean = work.filePath(QStringLiteral("clean"));
    ASSERT_TRUE(QDir().mkpath(clean));
    const int cleanMs = timedRun(clean, environment, script);
    std::printf("with nothing left behind the run takes %d ms\n", cleanMs);

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const QDir folder(work.filePath(QStringLiteral("case%1").arg(i)));
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        const std::pair<const QString&, Left> left[] = {{kLockName, c.lock},
                                                        {kRemoveLockName, c.removeLock},
                                                        {kRemoveLockLockName, c.removeLockLock}};
        for (const auto& [name, what] : left) {
            if (what != None) {
                writeFile(folder.filePath(name), what == Empty ? QByteArray() : lockText(dead));
            }
        }

        const int ms = timedRun(folder.path(), environment, script);
        std::printf("%s: the run takes %d ms\n", c.name, ms);
        EXPECT_LT(ms, kNextRunLimitMs) << c.name << ": the run waited on what the kill left";
        EXPECT_EQ(lockFilesIn(folder).join(QLatin1Char(' ')).toStdString(), "") << c.name;
        const IniSection settings = readIniFile(folder.filePath(kFileName))
                                        .value_or(IniFile{})
                                        .value(QStringLiteral("Settings"));
        EXPECT_EQ(settings.value(QStringLiteral("frmCalctxtDec")), QStringLiteral("7")) << c.name;
    }
}

TEST(ShutdownKilled, FileHoldsTheOldOrTheNewValuesAfterEveryKill) {
    const int kills = fromEnvironment("TALLYROW_SHUTDOWN_KILLS", kDefaultKills);
    const auto seed = static_cast<unsigned>(
        fromEnvironment("TALLYROW_SHUTDOWN_KILL_SEED", static_cast<int>(std::random_device{}())));
    std::printf("kills %d, seed %u (TALLYROW_SHUTDOWN_KILL_SEED=%u repeats them)\n", kills, seed,
                seed);
    std::mt19937 random(seed);

    const RunFolders work;
    ASSERT_TRUE(work.ready());
    const QString folder = work.settings();
    const QString file = QDir(folder).filePath(kFileName);
    {
        QFile padding(file);
        ASSERT_TRUE(padding.open(QIODevice::WriteOnly));
        padding.write(paddingFile());
    }
    const QProcessEnvironment environment = work.environment();
    const WindowSets sets = expectedSets();
    const QByteArray script = alternatingScript();

    // One run to the end: how long a run takes, and the file it leaves (set B).
    QElapsedTimer clock;
    clock.start();
    const ProgramRun whole = runScript(folder, script, environment);
    const auto runMs = static_cast<int>(clock.elapsed());
    ASSERT_TRUE(whole.finished && whole.exitCode == 0) << whole.errors.toStdString();
    ASSERT_EQ(whatIsWrong(fileBytes(file), sets), QString());
    ASSERT_EQ(
        pick(readIniFile(file).value_or(IniFile{}).value(QStringLiteral("Settings")), sets.calcB),
        sets.calcB);

    std::uniform_int_distribution<int> moment(0, runMs);
    int insideAWrite = 0;
    int endedFirst = 0;
    int temporaryFilesLeft = 0;
    int removeLocksLeft = 0;
    int slowestNextRunMs = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const int delayMs = moment(random);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(scriptTool(), {QStringLiteral("--settings"), folder});
        program.write(script);
        program.closeWriteChannel();
        if (program.waitForFinished(delayMs)) {
            ++endedFirst;
        }
        program.kill();
        program.waitForFinished();

        const QString wrong = whatIsWrong(fileBytes(file), sets);
        ASSERT_EQ(wrong, QString()) << "kill " << kill << " after " << delayMs << " ms";

        // Qt holds the lock file from the start of a write to its end: one left behind means
        // the kill landed inside a write. The lock files stay for the next run to deal with;
        // only the half-written copies of the file (FILE.XXXXXX) are counted and removed.
        QDir dir(folder);
        const QStringList locksLeft = lockFilesIn(dir);
        for (const QString& name :
             dir.entryList({kFileName + QStringLiteral(".*")}, QDir::Files | QDir::Hidden)) {
            if (!locksLeft.contains(name)) {
                ++temporaryFilesLeft;
                dir.remove(name);
            }
        }
        if (locksLeft.isEmpty()) {
            continue;
        }
        ++insideAWrite;
        removeLocksLeft += locksLeft.contains(kRemoveLockName) ? 1 : 0;
        const int nextRunMs = timedRun(folder, environment);
        slowestNextRunMs = std::max(slowestNextRunMs, nextRunMs);
        EXPECT_LT(nextRunMs, kNextRunLimitMs)
            << "the next run waited on " << locksLeft.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(lockFilesIn(dir).join(QLatin1Char(' ')).toStdString(), "");
        ASSERT_EQ(whatIsWrong(fileBytes(file), sets), QString()) << "after the next run";
    }
    std::printf("a run takes %d ms; %d kills, %d inside a write (%d left %s), %d after the run "
                "had ended, %d temporary files left behind; the slowest next run took %d ms\n",
                runMs, kills, insideAWrite, removeLocksLeft, qPrintable(kRemoveLockName),
                endedFirst, temporaryFilesLeft, slowestNextRunMs);
    RecordProperty("kills", kills);
    RecordProperty("kills_inside_a_write", insideAWrite);
    // Kills that never land inside a write would prove nothing about one.
    EXPECT_GT(insideAWrite, 0);
}

} // namespace
} // namespace tallyrow::testing
