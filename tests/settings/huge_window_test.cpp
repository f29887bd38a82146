// SPDX-License-Identifier: GPL-3.0-or-later
// A stored window size no screen can show, through the real program: the window opens at
// most as large as the screen's available area (Qt's offscreen screen is 800 x 800
// pixels), in the normal and the micro geometry, and shutdown stores what was shown, so
// the next start is as small. Before, such a size was applied as stored: the window
// system allocated its backing store of that size, and start-up took gigabytes or died.

#include "tests/support/files.h"
#include "tests/support/program_run.h"
#include "tests/support/run_folders.h"

#include <QDir>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace tallyrow::testing {
namespace {

constexpr double kScreenWidthTwips = 800 * 15;
constexpr double kScreenHeightTwips = 800 * 15;

struct HugeCase {
    const char* name;
    const char* settings;
    const char* script;
};

void PrintTo(const HugeCase& c, std::ostream* out) {
    *out << c.name;
}

const HugeCase kHugeCases[] = {
    {"wide_and_high", "[Settings]\nfrmCalcAtUnloadWidth=600000\nfrmCalcAtUnloadHeight=600000\n",
     "dump\n"},
    {"largest_the_store_accepts",
     "[Settings]\nfrmCalcAtUnloadLeft=0\nfrmCalcAtUnloadTop=0\n"
     "frmCalcAtUnloadWidth=251658225\nfrmCalcAtUnloadHeight=251658225\n",
     "dump\n"},
    // Entering the micro window applies the stored micro geometry, leaving it the normal.
    {"micro_window",
     "[Settings]\nfrmCalcMicroWidth=251658225\nfrmCalcMicroHeight=600000\n"
     "frmCalcWidth=600000\nfrmCalcHeight=251658225\n",
     "key Ctrl+S\ndump\nkey Ctrl+S\ndump\nkey Ctrl+S\n"},
};

class HugeWindow : public ::testing::TestWithParam<HugeCase> {};

TEST_P(HugeWindow, OpensNoLargerThanTheScreen) {
    const HugeCase& c = GetParam();
    const RunFolders work;
    ASSERT_TRUE(work.ready());
    const QString folder = work.settings();
    writeFile(QDir(folder).filePath(QStringLiteral("tallyrow.ini")), c.settings);

    // Twice: the second start reads what the first one's shutdown stored.
    const QByteArray script = QByteArray(c.script) + "restart\n" + c.script;
    const ProgramRun run = runScript(folder, script, work.environment());
    ASSERT_TRUE(run.finished) << run.errors.toStdString();
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.snapshots.isEmpty());
    for (const QJsonObject& snapshot : run.snapshots) {
        const QJsonArray geometry = snapshot[QStringLiteral("windows")][QStringLiteral("frmCalc")]
                                            [QStringLiteral("geometry")]
                                                .toArray();
        ASSERT_EQ(geometry.size(), 4);
        // left, top, width, height
        EXPECT_GT(geometry[2].toDouble(), 0);
        EXPECT_LE(geometry[2].toDouble(), kScreenWidthTwips);
        EXPECT_GT(geometry[3].toDouble(), 0);
        EXPECT_LE(geometry[3].toDouble(), kScreenHeightTwips);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HugeWindow, ::testing::ValuesIn(kHugeCases),
                         [](const ::testing::TestParamInfo<HugeCase>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace tallyrow::testing
