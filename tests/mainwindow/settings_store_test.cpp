// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/help_path.h"
#include "settings/annuity_settings.h"
#include "settings/calc_settings.h"
#include "settings/settings_store.h"
#include "tests/support/files.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <tuple>
#include <vector>

// Readable failure messages for Qt texts.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tallyrow {
namespace {

using testing::fileBytes;
using testing::writeFile;

// The store appends ".ini" to this name for its file. Tests that write the file or its ".lock"
// before a store opens build their paths from the same constant.
const QString kApp = QStringLiteral("Tallyrow");

// Flattened to a tuple so that one EXPECT_EQ compares the whole geometry. The order is left, top,
// height, width, the same as in the braced values below: {500, 500, 3525, 6690} is 3525 high and
// 6690 wide.
auto fields(const TwipsGeometry& g) {
    return std::tuple{g.left, g.top, g.height, g.width};
}

// A setting left out of this tuple would escape the comparisons in the tests below, so a new field
// of CalcStartSettings has to be added here. It nests the tuple of the geometry, whose overload
// must stand first because its return type is deduced.
auto fields(const CalcStartSettings& s) {
    return std::tuple{fields(s.atUnload), s.textBackColor, s.shiftDec, s.floatingDec, s.tapeOff,
                      s.alwaysOnTop,      s.microWindow,   s.padTape,  s.mode,        s.places};
}

// What a start without stored values must give. Fields not set here keep the values
// CalcStartSettings begins with, and those count as expected defaults too.
CalcStartSettings defaultStartSettings() {
    CalcStartSettings s;
    s.atUnload = {500, 500, 3525, 6690};
    // 0xFFFF80 with red in the low byte: red 128, green 255, blue 255, a light cyan.
    s.textBackColor = 16777088;
    // The mode is held as the stored text; modeFromStoredText turns it into a number.
    s.mode = QStringLiteral("1");
    s.places = QStringLiteral("2");
    return s;
}

// With no stored place these two windows start at 0, 0, while the geometry at unload starts at
// 500, 500. The differing defaults let a test tell which set of keys was read.
const TwipsGeometry kNormalDefaults{0, 0, 3525, 6690};
const TwipsGeometry kMicroDefaults{0, 0, 1095, 2280};

// A store over a copy of store's file: what it reads comes from the disk, not from the values
// Qt keeps in memory for every settings file the process has open.
std::unique_ptr<SettingsStore> reopened(SettingsStore& store, const QTemporaryDir& into) {
    // Values still waiting in memory must reach the file first, or the copy would lack them.
    store.sync();
    // The copy keeps the file name, since the new store finds its file by application name, and
    // changes only the folder, so Qt sees a path it has not opened yet.
    const QString copy = into.filePath(store.applicationName() + QStringLiteral(".ini"));
    // QFile::copy does not overwrite, so a second call needs a folder of its own. The folder must
    // also outlive the returned store.
    EXPECT_TRUE(QFile::copy(store.filePath(), copy)) << store.filePath().toStdString();
    return std::make_unique<SettingsStore>(into.path(), store.applicationName());
}

// ---------------------------------------------------------------------------------------------
// The typed reads. A case stores a text (none: the key is missing) and expects a value (none:
// the default); every case is read with each of the given defaults.

template <typename T> struct ReadCase {
    // An empty text is a stored value and differs from nullopt, which leaves the key out of the
    // file altogether.
    std::optional<QString> stored;
    std::optional<T> expected;
};

// Lets one loop serve the four typed reads. The tests name T explicitly because it cannot be
// deduced from a braced list and a lambda.
template <typename T>
using Reader = std::function<T(const SettingsStore&, const QString& key, T defaultValue)>;

// Writes the cases to a store one by one and reads each back through the given reader. An unusable
// text must return the very default passed in, not some fixed value.
template <typename T>
void expectReads(const std::vector<ReadCase<T>>& cases, const std::vector<T>& defaults,
                 const Reader<T>& read) {
    // Declared before the store, so the folder is removed only after the store is gone.
    QTemporaryDir dir;
    SettingsStore store(dir.path(), kApp);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A key for each case, so that a case without a stored text finds nothing left by an
        // earlier one.
        const QString key = QStringLiteral("key%1").arg(i);
        if (cases[i].stored) {
            store.write(kSettingsSection, key, *cases[i].stored);
        }
        // Taken by value because a vector<bool> hands out proxies instead of references to its
        // elements.
        for (const T defaultValue : defaults) {
            // A case without an expected value follows the default: "yes" read as a check must
            // give false when the default is false and true when it is true.
            EXPECT_EQ(read(store, key, defaultValue), cases[i].expected.value_or(defaultValue))
                << "stored " << (cases[i].stored ? cases[i].stored->toStdString() : "nothing");
        }
    }
}

// Beyond the range of a double as well (about 1.8e308), whereas 1e39 is too large only for a
// float.
const QString kManyNines(400, QLatin1Char('9'));

TEST(SettingsStoreReads, Numbers) {
    // Blanks around a number and a leading plus are accepted; digit grouping, hexadecimal,
    // trailing letters and values that are not finite give the default. The largest float is still
    // read, 1e39 no longer. The default -7.25 is none of the expected numbers, so falling back
    // cannot pass for a successful read.
    expectReads<float>(
        {
            {"6690", 6690},     {"500.5", 500.5f},
            {"-15", -15},       {"0.1", 0.1f},
            {"1e3", 1000},      {"  12 ", 12},
            {"+3", 3},          {"3.4028235e38", std::numeric_limits<float>::max()},
            {std::nullopt, {}}, {"", {}},
            {"abc", {}},        {"12abc", {}},
            {"6,690", {}},      {"0x10", {}},
            {"+-1", {}},        {"nan", {}},
            {"inf", {}},        {"-inf", {}},
            {"1e39", {}},       {"-1e39", {}},
            {kManyNines, {}},
        },
        {-7.25f}, [](const SettingsStore& s, const QString& key, float d) {
            return s.readNumber(kSettingsSection, key, d);
        });
}

TEST(SettingsStoreReads, Toggles) {
    // Only whole numbers within 16 bits count. 32768 must give the default 42 and not wrap round
    // to -32768, and "1.0" or "1e0" are refused although their value is whole.
    expectReads<std::int16_t>(
        {
            {"0", 0},
            {"1", 1},
            {"-3", -3},
            {"32767", 32767},
            {"-32768", -32768},
            {" 1 ", 1},
            {"+1", 1},
            {std::nullopt, {}},
            {"", {}},
            {"32768", {}},
            {"-32769", {}},
            {"1.0", {}},
            {"1e0", {}},
            {"abc", {}},
            {"True", {}},
            {kManyNines, {}},
        },
        {42}, [](const SettingsStore& s, const QString& key, std::int16_t d) {
            return s.readToggle(kSettingsSection, key, d);
        });
}

TEST(SettingsStoreReads, Checks) {
    // The words count in any mix of capitals, and a finite number is true unless it is zero, so
    // "2.5" is true and "0.0" false. Both defaults are tried, because with a single one a fallback
    // could look like a value that was read.
    expectReads<bool>(
        {
            {"True", true},   {"true", true},     {"TRUE", true},   {"tRuE", true},
            {" True ", true}, {"False", false},   {"false", false}, {"FALSE", false},
            {"1", true},      {"0", false},       {"-1", true},     {"2.5", true},
            {"0.0", false},   {std::nullopt, {}}, {"", {}},         {"yes", {}},
            {"T", {}},        {"Truee", {}},      {"nan", {}},      {"inf", {}},
            {"1e400", {}},
        },
        {false, true}, [](const SettingsStore& s, const QString& key, bool d) {
            return s.readCheck(kSettingsSection, key, d);
        });
}

TEST(SettingsStoreReads, Colours) {
    // A colour may be stored as a signed or an unsigned number; both name the same 32 bits.
    // -2147483643 + 4294967296 = 2147483653, which is 0x80000005. One step past either end,
    // -2147483649 or 4294967296, gives the default instead of wrapping.
    expectReads<std::uint32_t>(
        {
            {"16777088", 16777088u},
            {"0", 0u},
            {"4294967295", 0xFFFFFFFFu},
            {"-1", 0xFFFFFFFFu},
            {"-2147483643", 0x80000005u},
            {"-2147483648", 0x80000000u},
            {std::nullopt, {}},
            {"", {}},
            {"4294967296", {}},
            {"-2147483649", {}},
            {"&HFFFF80", {}},
            {"0xFFFF80", {}},
            {"1.5", {}},
            {"abc", {}},
            {kManyNines, {}},
        },
        {12345u}, [](const SettingsStore& s, const QString& key, std::uint32_t d) {
            return s.readColor(kSettingsSection, key, d);
        });
}

// ---------------------------------------------------------------------------------------------

TEST(SettingsStoreWrites, NumbersAreTheirShortestPlainText) {
    // The text is the shortest that gives the same float back, so 0.1f is written as 0.1 and not
    // with the further digits it has as a double, and 1e10 is written out without an exponent.
    const struct {
        float value;
        const char* text; // nullptr: only the round trip is checked
    } cases[] = {
        {6690, "6690"},
        {500.5f, "500.5"},
        {-15, "-15"},
        {0.1f, "0.1"},
        {100000, "100000"},
        {1e10f, "10000000000"},
        {0, "0"},
        {std::numeric_limits<float>::max(), nullptr},
        {-std::numeric_limits<float>::max(), nullptr},
        {std::numeric_limits<float>::min(), nullptr},
        {std::numeric_limits<float>::denorm_min(), nullptr},
    };
    // Two folders, because the copy has the same file name as the original.
    QTemporaryDir dir;
    QTemporaryDir copyDir;
    SettingsStore store(dir.path(), kApp);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        store.writeNumber(kSettingsSection, QStringLiteral("key%1").arg(i), cases[i].value);
    }
    const auto copy = reopened(store, copyDir);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QString key = QStringLiteral("key%1").arg(i);
        if (cases[i].text != nullptr) {
            EXPECT_EQ(copy->read(kSettingsSection, key, {}), QString::fromLatin1(cases[i].text));
        }
        // Compared exactly, not within a tolerance: the text must hold enough digits for the same
        // float, down to the smallest denormal. The default -7.25 equals none of the cases, so a
        // lost key shows.
        EXPECT_EQ(copy->readNumber(kSettingsSection, key, -7.25f), cases[i].value);
    }
}

TEST(SettingsStoreWrites, TextsComeBackUnchangedFromTheFile) {
    // Texts that the file format gives a meaning of its own.
    const QString texts[] = {
        QStringLiteral("2"),
        QStringLiteral(""),
        QStringLiteral("1,234.50"),
        QStringLiteral("a,b,c"),
        QStringLiteral(" blanks "),
        QStringLiteral("semi;colon"),
        QStringLiteral("key=value"),
        QStringLiteral("quote\"d"),
        QStringLiteral("back\\slash"),
        QStringLiteral("tab\tand\nline"),
        QStringLiteral("[Settings]"),
        QStringLiteral("#comment"),
        QStringLiteral("@"),
        QStringLiteral("@Variant(\\0\\0\\0\\x2)"),
        QStringLiteral("@ByteArray(x)"),
        QStringLiteral("Grüße €"),
    };
    QTemporaryDir dir;
    QTemporaryDir copyDir;
    SettingsStore store(dir.path(), kApp);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        store.write(kSettingsSection, QStringLiteral("key%1").arg(i), texts[i]);
    }
    // All texts go through one file, so a badly quoted one that disturbs its neighbours is noticed
    // as well.
    const auto copy = reopened(store, copyDir);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        // The default differs from the texts written, which matters for the empty one: it must
        // come back empty and not be taken for a key that is absent.
        EXPECT_EQ(
            copy->read(kSettingsSection, QStringLiteral("key%1").arg(i), QStringLiteral("missing")),
            texts[i]);
    }
}

TEST(SettingsStore, HandEditedValues) {
    QTemporaryDir dir;
    // Written before the store is constructed, so that its first load finds these lines. The
    // doubled backslashes put Qt's escapes into the file as text, not as real zero bytes.
    writeFile(dir.filePath(kApp + QStringLiteral(".ini")),
              "[Settings]\n"
              "list=a, b,c\n"
              "quoted=\"x,y\"\n"
              "bytes=@ByteArray(abc)\n"
              "unknown=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x4junk)\n"
              "integer=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
              "grouped=6,690\n"
              "spaced=\"  12 \"\n");
    const SettingsStore store(dir.path(), kApp);
    const QString missing = QStringLiteral("missing");
    const struct {
        const char* key;
        QString expected;
    } texts[] = {
        {"list", QStringLiteral("a,b,c")}, // commas without quotes: Qt's list, joined again
        {"quoted", QStringLiteral("x,y")},
        {"bytes", missing},   // not a text
        {"unknown", missing}, // a value Qt cannot load
        {"integer", missing},
        {"spaced", QStringLiteral("  12 ")},
    };
    for (const auto& c : texts) {
        EXPECT_EQ(store.read(kSettingsSection, QString::fromLatin1(c.key), missing), c.expected)
            << c.key;
    }
    // A value that is stored as something other than text is not converted, even where the reader
    // wants a number; the default comes back.
    EXPECT_EQ(store.readToggle(kSettingsSection, QStringLiteral("integer"), 42), 42);
    // Without quotes Qt splits 6,690 into a list. Joined again it is the text "6,690", which the
    // number read refuses because of its comma.
    EXPECT_EQ(store.readNumber(kSettingsSection, QStringLiteral("grouped"), -1), -1);
    // The quotes keep the blanks in the text, as the loop above expects, and the number read then
    // ignores them.
    EXPECT_EQ(store.readNumber(kSettingsSection, QStringLiteral("spaced"), -1), 12);
}

// ---------------------------------------------------------------------------------------------

TEST(CalcSettings, EmptyStoreGivesEveryDefault) {
    QTemporaryDir dir;
    // On a first run not even the folder exists.
    const SettingsStore store(dir.filePath(QStringLiteral("config/Tallyrow")), kApp);
    EXPECT_EQ(fields(readCalcStartSettings(store)), fields(defaultStartSettings()));
    EXPECT_EQ(fields(readNormalGeometry(store)), fields(kNormalDefaults));
    EXPECT_EQ(fields(readMicroGeometry(store)), fields(kMicroDefaults));
    // The default text "1" must also be one that the conversion understands.
    EXPECT_EQ(modeFromStoredText(readCalcStartSettings(store).mode), 1);
}

TEST(CalcSettings, ShutdownSettingsComeBackAtStartUp) {
    // The second case turns round the toggles, the checks and the mode of the first, so a setting
    // that is stuck at one value fails in one of the two. In the braces tapeOff stands before
    // floatingDec, the reverse of their order in fields().
    const struct {
        CalcShutdownSettings written;
        std::vector<const char*> lines; // as they stand in the file
    } cases[] = {
        {{{120, 45, 3525, 6690}, 1, 0, 1, true, false, true, 0, QStringLiteral("4")},
         {"[Settings]", "frmCalcAtUnloadLeft=120", "frmCalcAtUnloadWidth=6690",
          "frmCalcchkShiftDec=1", "frmCalcchkTapeOff=0", "frmCalcchkFloatingDec=1",
          "frmCalcmnuWinAlwaysOnTop=True", "frmCalcmnuWinMicroWindow=False",
          "frmCalcmnuWinPadTape=True", "frmCalcmintMode=0", "frmCalctxtDec=4"}},
        {{{-1500.5f, 30000, 1095, 2280}, 0, 1, 0, false, true, false, 1, QStringLiteral("0")},
         {"frmCalcAtUnloadLeft=-1500.5", "frmCalcAtUnloadTop=30000", "frmCalcchkTapeOff=1",
          "frmCalcmnuWinMicroWindow=True", "frmCalcmintMode=1", "frmCalctxtDec=0"}},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        QTemporaryDir copyDir;
        // The folder is created when the values are first written.
        SettingsStore store(dir.filePath(QStringLiteral("config/Tallyrow")), kApp);
        writeCalcShutdownSettings(store, c.written);
        const auto copy = reopened(store, copyDir);

        // Starts from the defaults because shutdown does not write the focus colour: that one must
        // still read as the default afterwards.
        CalcStartSettings expected = defaultStartSettings();
        expected.atUnload = c.written.atUnload;
        expected.shiftDec = static_cast<std::int16_t>(c.written.shiftDec);
        expected.floatingDec = static_cast<std::int16_t>(c.written.floatingDec);
        expected.tapeOff = static_cast<std::int16_t>(c.written.tapeOff);
        expected.alwaysOnTop = c.written.alwaysOnTop;
        expected.microWindow = c.written.microWindow;
        expected.padTape = c.written.padTape;
        // Written as a number, read back as text; the check on modeFromStoredText below closes the
        // circle.
        expected.mode = QString::number(c.written.mode);
        expected.places = c.written.places;
        EXPECT_EQ(fields(readCalcStartSettings(*copy)), fields(expected));
        EXPECT_EQ(modeFromStoredText(readCalcStartSettings(*copy).mode), c.written.mode);

        // The original file can be read here because reopened() has synced the store. Whole lines
        // are compared, so a key name that changed in both the write and the read is caught, which
        // the round trip alone would miss.
        const QList<QByteArray> lines = fileBytes(store.filePath()).split('\n');
        for (const char* line : c.lines) {
            EXPECT_TRUE(lines.contains(QByteArray(line))) << line;
        }
    }
}

TEST(CalcSettings, EachGeometryKeepsItsOwnKeys) {
    using Read = TwipsGeometry (*)(const SettingsStore&);
    using Write = void (*)(SettingsStore&, const TwipsGeometry&);
    // Pairs each writer with its reader. The test writes through one pair at a time and then reads
    // through both.
    const struct {
        Read read;
        Write write;
        TwipsGeometry defaults;
    } geometries[] = {
        {readNormalGeometry, writeNormalGeometry, kNormalDefaults},
        {readMicroGeometry, writeMicroGeometry, kMicroDefaults},
    };
    // Differs from both sets of defaults in all four numbers, so a value that reached the wrong
    // keys cannot go unnoticed.
    const TwipsGeometry written{15, 30, 2000, 4000.5f};
    for (const auto& g : geometries) {
        QTemporaryDir dir;
        QTemporaryDir copyDir;
        SettingsStore store(dir.path(), kApp);
        g.write(store, written);
        const auto copy = reopened(store, copyDir);
        for (const auto& other : geometries) {
            // Both loops run over the same array by reference, so equal addresses mean the pair
            // just written; the other pair must still give its defaults.
            EXPECT_EQ(fields(other.read(*copy)), fields(&other == &g ? written : other.defaults));
        }
        // The geometry at unload has a third set of keys, which neither writer may touch.
        EXPECT_EQ(fields(readCalcStartSettings(*copy)), fields(defaultStartSettings()));
    }
}

TEST(CalcSettings, ChosenFocusColourIsReadAtStartUp) {
    QTemporaryDir dir;
    QTemporaryDir copyDir;
    SettingsStore store(dir.path(), kApp);
    // Larger than a signed 32-bit number can be, so the text in the file has to keep the top bit.
    writeTextBackColor(store, 0x80000005u);
    CalcStartSettings expected = defaultStartSettings();
    expected.textBackColor = 0x80000005u;
    EXPECT_EQ(fields(readCalcStartSettings(*reopened(store, copyDir))), fields(expected));
}

TEST(CalcSettings, PlacesOtherThanOneDigitGiveTwo) {
    // Stricter than the numeric reads: " 3" is not trimmed, and a digit from another script does
    // not count. Any text but a single digit from 0 to 9 gives "2".
    const struct {
        QString stored;
        QString places;
    } cases[] = {
        {"0", "0"},  {"5", "5"}, {"9", "9"},  {"10", "2"},  {"", "2"},
        {" 3", "2"}, {"a", "2"}, {"-1", "2"}, {"2.5", "2"}, {QStringLiteral("٣"), "2"},
    };
    QTemporaryDir dir;
    SettingsStore store(dir.path(), kApp);
    for (const auto& c : cases) {
        // The same key is overwritten in each round, so a result depends on the current text
        // alone.
        store.write(kSettingsSection, QStringLiteral("frmCalctxtDec"), c.stored);
        EXPECT_EQ(readCalcStartSettings(store).places, c.places) << c.stored.toStdString();
    }
}

TEST(CalcSettings, GeometryTheWindowSystemCannotTakeGivesTheDefault) {
    const float largest = kLargestWindowTwips;
    // The next float above the limit. Together with the limit itself it shows that the bound is
    // inclusive.
    const float beyond = std::nextafter(largest, std::numeric_limits<float>::infinity());
    // A position may be zero or negative down to -largest, but a size must be above zero. So -15
    // is kept as left while the width falls back to 6690, and 0.5 is kept for both.
    const struct {
        float stored;
        float left;  // as frmCalcAtUnloadLeft, default 500
        float width; // as frmCalcAtUnloadWidth, default 6690
    } cases[] = {
        {15, 15, 15},
        {0, 0, 6690},
        {-15, -15, 6690},
        {0.5f, 0.5f, 0.5f},
        {largest, largest, largest},
        {beyond, 500, 6690},
        {-largest, -largest, 6690},
        {-beyond, 500, 6690},
    };
    QTemporaryDir dir;
    SettingsStore store(dir.path(), kApp);
    for (const auto& c : cases) {
        // One number goes under a position, a size and the annuity window's position, so the three
        // rules are tried on the same input.
        store.writeNumber(kSettingsSection, QStringLiteral("frmCalcAtUnloadLeft"), c.stored);
        store.writeNumber(kSettingsSection, QStringLiteral("frmCalcAtUnloadWidth"), c.stored);
        store.writeNumber(kSettingsSection, QStringLiteral("frmAnnuityLeft"), c.stored);
        const TwipsGeometry read = readCalcStartSettings(store).atUnload;
        EXPECT_EQ(std::tuple(read.left, read.width), std::tuple(c.left, c.width)) << c.stored;
        // An expected left of 500 marks the fallback here, as no case stores 500; this window's
        // own default is the 900 passed in. Accepted values lose their fraction: 0.5 gives 0.
        EXPECT_EQ(readAnnuitySettings(store, 900, 900).left,
                  c.left == 500 ? 900 : static_cast<int>(c.left))
            << c.stored;
    }
}

TEST(CalcSettings, ModeFromStoredText) {
    // Only text that reads as the whole number zero gives mode 0; the rest gives 1. "65536" is
    // there because its low 16 bits are all zero: cut down to 16 bits it would wrongly become mode
    // 0.
    const struct {
        QString text;
        std::int16_t mode;
    } cases[] = {
        {"0", 0},   {"1", 1},   {" 0", 0},  {"+0", 0}, {"-0", 0},    {"2", 1},    {"-1", 1},
        {"0.0", 1}, {"0.5", 1}, {"abc", 1}, {"", 1},   {"65536", 1}, {"True", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(modeFromStoredText(c.text), c.mode) << c.text.toStdString();
    }
}

// ---------------------------------------------------------------------------------------------

TEST(SettingsStore, DamagedFilesGiveTheDefaultsAndAreRepairedByTheNextShutdown) {
    QByteArray binary;
    for (int i = 0; i < 5000; ++i) {
        // Junk that is the same in each run. As 131 is odd, any 256 consecutive steps produce
        // every byte value once, so line ends, brackets and zero bytes all occur.
        binary.append(static_cast<char>((i * 131 + 7) % 256));
    }
    const QByteArray nuls(4096, '\0');
    // Embedded zero bytes: the length comes from the array, not from the first zero.
    static constexpr char kJunkValues[] = "[Settings]\n"
                                          "frmCalcAtUnloadLeft=\x01\xff\xfe\n"
                                          "frmCalcAtUnloadTop=1e39\n"
                                          "frmCalcchkShiftDec=\xc3\x28\n"
                                          "frmCalcchkTapeOff=1.0\n"
                                          "frmCalcmnuWinPadTape=@Variant(\xff\xff\xff)\n"
                                          "frmCalcmnuWinMicroWindow=yes\n"
                                          "glngTextBackColor=99999999999999999999\n"
                                          "frmCalcMicroWidth=@ByteArray(2280)\n"
                                          "frmCalctxtDec=12\n"
                                          "frmCalcchkFloatingDec=\0\x01\n";
    // The minus one drops only the zero that ends the literal; the one inside the last line stays.
    const QByteArray junkValues(kJunkValues, sizeof(kJunkValues) - 1);
    // Known keys with usable values, but ahead of any section or in another one. They must not be
    // taken for those of [Settings].
    const QByteArray outsideTheSection(
        "frmCalcchkTapeOff=1\nfrmCalctxtDec=5\n[Other]\nfrmCalcmintMode=0\n");
    // Over a million digits for the width and a hundred for a toggle: numbers in form, but out of
    // range for their types.
    const QByteArray hugeValues = "[Settings]\nfrmCalcAtUnloadWidth=" + QByteArray(1 << 20, '9') +
                                  "\nfrmCalcchkTapeOff=" + QByteArray(100, '9') + "\n";
    // Numbers, but no window can have them: they would give a window of one pixel, or out of
    // every screen's reach, and shutdown would write them back.
    const QByteArray impossibleGeometry("[Settings]\n"
                                        "frmCalcAtUnloadLeft=-1e30\n"
                                        "frmCalcAtUnloadTop=3e38\n"
                                        "frmCalcAtUnloadHeight=-5000\n"
                                        "frmCalcAtUnloadWidth=1e30\n"
                                        "frmCalcLeft=1e20\n"
                                        "frmCalcHeight=0\n"
                                        "frmCalcMicroTop=-3e9\n"
                                        "frmCalcMicroWidth=-2280\n"
                                        "frmAnnuityLeft=1e30\n"
                                        "frmAnnuityTop=-1e12\n");
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"binary junk", binary},
        {"zero bytes", nuls},
        {"junk under the keys", junkValues},
        {"keys outside their section", outsideTheSection},
        {"huge numbers", hugeValues},
        {"impossible geometry", impossibleGeometry},
    };
    // Chosen to differ from the defaults in the fields checked below, so a repair that wrote
    // nothing would show.
    const CalcShutdownSettings shutdown{{120, 45, 3000, 6000}, 1, 1, 0, true, true, false, 0,
                                        QStringLiteral("3")};
    for (const auto& f : files) {
        QTemporaryDir dir;
        QTemporaryDir copyDir;
        writeFile(dir.filePath(kApp + QStringLiteral(".ini")), f.bytes);
        SettingsStore store(dir.path(), kApp);
        EXPECT_EQ(fields(readCalcStartSettings(store)), fields(defaultStartSettings())) << f.name;
        EXPECT_EQ(fields(readNormalGeometry(store)), fields(kNormalDefaults)) << f.name;
        EXPECT_EQ(fields(readMicroGeometry(store)), fields(kMicroDefaults)) << f.name;
        // Different defaults for left and top, so that an exchange of the two would fail.
        const AnnuitySettings annuity = readAnnuitySettings(store, 900, 1000);
        EXPECT_EQ(std::tuple(annuity.left, annuity.top), std::tuple(900, 1000)) << f.name;

        // Goes through the store that has just read the damaged file. The copy then proves that
        // the new values can be read from the disk in spite of what stood there before.
        writeCalcShutdownSettings(store, shutdown);
        const CalcStartSettings next = readCalcStartSettings(*reopened(store, copyDir));
        EXPECT_EQ(fields(next.atUnload), fields(shutdown.atUnload)) << f.name;
        // A toggle, a check, the mode and the places stand for the different kinds of value; the
        // mode 0 comes back as the text "0".
        EXPECT_EQ(std::tuple(next.shiftDec, next.alwaysOnTop, next.mode, next.places),
                  std::tuple(std::int16_t{1}, true, QStringLiteral("0"), shutdown.places))
            << f.name;
    }
}

TEST(SettingsStore, FileThatIsAFolderGivesTheDefaults) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kApp + QStringLiteral(".ini"));
    // The folder takes the exact path of the settings file, so it can be neither read nor replaced
    // as a file.
    ASSERT_TRUE(QDir().mkdir(path));
    SettingsStore store(dir.path(), kApp);
    EXPECT_EQ(fields(readCalcStartSettings(store)), fields(defaultStartSettings()));
    // The write cannot reach the disk; it must not take the program down either.
    writeCalcShutdownSettings(store, CalcShutdownSettings{});
    // Forces the attempt to write now, while the test can still check that the folder is left in
    // place.
    store.sync();
    EXPECT_TRUE(QFileInfo(path).isDir());
    const SettingsStore again(dir.path(), kApp);
    EXPECT_EQ(readMicroGeometry(again).width, 2280);
}

TEST(SettingsStore, EmptyLockFileThatNoProcessHoldsIsRemovedAtStart) {
    const struct {
        const char* name;
        QByteArray contents;
        bool heldByAProcess;
        bool removed;
    } cases[] = {
        // What a run killed between creating the lock and writing its owner leaves.
        {"empty, abandoned", "", false, true},
        // A writer that is alive, just before it writes its owner.
        {"empty, held", "", true, false},
        // Qt reads the owner and removes the lock itself once that process is gone.
        {"naming its owner", "999999\ntallyrow\nsomehost\n", false, false},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        QTemporaryDir copyDir;
        // The name of the lock file Qt uses for a settings file when it writes.
        const QString lock = dir.filePath(kApp + QStringLiteral(".ini.lock"));
        writeFile(lock, c.contents);
        // Reading access is enough for flock. Where nobody holds the lock, -1 marks that there is
        // nothing to close later.
        const int holder =
            c.heldByAProcess ? ::open(QFile::encodeName(lock).constData(), O_RDONLY) : -1;
        if (c.heldByAProcess) {
            // A flock belongs to the open file description, so the lock taken here also stands
            // against another open of the file within this process. That lets the test play the
            // living writer itself.
            ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
        }
        // The constructor does the removing. It is checked before any write, because writing
        // creates and removes a lock of its own.
        SettingsStore store(dir.path(), kApp);
        EXPECT_EQ(!QFileInfo::exists(lock), c.removed) << c.name;
        // Closing releases the flock, and must wait until the store has been constructed and
        // checked against it.
        if (holder >= 0) {
            ::close(holder);
        }
        // Where the lock file stays, a write would have to wait for it, so only the removed case
        // goes on.
        if (!c.removed) {
            continue;
        }
        // With the lock gone the write is not held up: Qt would wait 30 seconds for it.
        QElapsedTimer clock;
        clock.start();
        writeTextBackColor(store, 255);
        EXPECT_EQ(readCalcStartSettings(*reopened(store, copyDir)).textBackColor, 255u);
        // Milliseconds: generous for a slow disk, yet well below the 30 seconds of a wait for the
        // lock.
        EXPECT_LT(clock.elapsed(), 10000);
    }
}

TEST(SettingsStore, RenamedExecutableStartsWithFreshSettings) {
    QTemporaryDir dir;
    SettingsStore shipped(dir.path(), kApp);
    // Same folder, different application name: the name alone must keep the two sets of settings
    // apart.
    SettingsStore renamed(dir.path(), QStringLiteral("MyCalc"));
    writeTextBackColor(shipped, 255);
    // The colour 255 is in the file before the other store is asked, so its default cannot be due
    // to a write still pending.
    shipped.sync();
    EXPECT_EQ(readCalcStartSettings(renamed).textBackColor, 16777088u);
    EXPECT_EQ(shipped.filePath(), dir.filePath(QStringLiteral("Tallyrow.ini")));
    EXPECT_EQ(renamed.filePath(), dir.filePath(QStringLiteral("MyCalc.ini")));
}

TEST(SettingsStore, UserFolderAndApplicationName) {
    QTemporaryDir home;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // Asked separately because qgetenv gives an empty array both for an unset variable and for an
    // empty one, and the two are restored differently.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    EXPECT_EQ(SettingsStore::userFolder(kApp), home.path() + QStringLiteral("/Tallyrow"));
    // EXPECT_EQ does not leave the test on failure, so the variable is put back in either case and
    // later tests see the real folder.
    if (wasSet) {
        qputenv("XDG_CONFIG_HOME", saved);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }

    // Declared outside the branch so that the application object lives until the last check.
    std::unique_ptr<QCoreApplication> app;
    // Only one application object may exist. If the test program already has one, the check for
    // running without it is skipped.
    if (QCoreApplication::instance() == nullptr) {
        EXPECT_EQ(SettingsStore::executableBaseName(), QStringLiteral("tallyrow"));
        // QCoreApplication keeps referring to argc and argv for as long as it lives, hence static
        // storage.
        static int argc = 1;
        static char name[] = "mainwindow_tests";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The name comes from the program's path, here name[] above; with an application made
    // elsewhere, the test executable itself must have this name.
    EXPECT_EQ(SettingsStore::executableBaseName(), QStringLiteral("mainwindow_tests"));
}

// ---------------------------------------------------------------------------------------------

TEST(HelpPath, RootFolderHelpFolderInstalledOrBesideTheProgram) {
    // For a folder that is not a root the order is the help folder, the installed share folder,
    // then the file beside the program. The last is returned even if it does not exist:
    // "/opt/tallyrow" with nothing there gives "/opt/tallyrow/Tallyrow.html". A separator at the
    // end of the folder is not doubled.
    const struct {
        QString folder;
        QString baseName;
        // The files that are there in this case. Paths are compared as plain text, so
        // "C:\\help/Tallyrow.html" must mix its separators exactly as helpFilePath would build it.
        QSet<QString> existing;
        QString expected;
    } cases[] = {
        // A root folder never looks for a help folder, even where there is one.
        {"C:\\", "Tallyrow", {"C:\\help/Tallyrow.html"}, "C:\\Tallyrow.html"},
        {"C:/", "Tallyrow", {"C:/help/Tallyrow.html"}, "C:/Tallyrow.html"},
        {"/", "Tallyrow", {"/help/Tallyrow.html"}, "/Tallyrow.html"},
        {"/opt/tallyrow",
         "Tallyrow",
         {"/opt/tallyrow/help/Tallyrow.html"},
         "/opt/tallyrow/help/Tallyrow.html"},
        {"/opt/tallyrow", "Tallyrow", {}, "/opt/tallyrow/Tallyrow.html"},
        {"/opt/tallyrow",
         "Tallyrow",
         {"/opt/tallyrow/Tallyrow.html"},
         "/opt/tallyrow/Tallyrow.html"},
        {"/opt/tallyrow/", "Tallyrow", {}, "/opt/tallyrow/Tallyrow.html"},
        {"/opt/tallyrow",
         "MyCalc",
         {"/opt/tallyrow/help/Tallyrow.html"},
         "/opt/tallyrow/MyCalc.html"},
        {"D:\\Apps", "Tallyrow", {"D:\\Apps/help/Tallyrow.html"}, "D:\\Apps/help/Tallyrow.html"},
        // Three characters, but no drive.
        {"abc", "Tallyrow", {}, "abc/Tallyrow.html"},
        // Installed: PREFIX/bin/NAME finds PREFIX/share/NAME/help/NAME.html.
        {"/usr/bin",
         "tallyrow",
         {"/usr/share/tallyrow/help/tallyrow.html"},
         "/usr/share/tallyrow/help/tallyrow.html"},
        {"/usr/local/bin/",
         "tallyrow",
         {"/usr/local/share/tallyrow/help/tallyrow.html"},
         "/usr/local/share/tallyrow/help/tallyrow.html"},
        // The help folder comes first, the installed layout before the file beside.
        {"/usr/bin",
         "tallyrow",
         {"/usr/bin/help/tallyrow.html", "/usr/share/tallyrow/help/tallyrow.html"},
         "/usr/bin/help/tallyrow.html"},
        {"/opt/t/bin",
         "tallyrow",
         {"/opt/t/bin/tallyrow.html", "/opt/t/share/tallyrow/help/tallyrow.html"},
         "/opt/t/share/tallyrow/help/tallyrow.html"},
        {"/usr/bin", "MyCalc", {"/usr/share/tallyrow/help/tallyrow.html"}, "/usr/bin/MyCalc.html"},
        {"/", "tallyrow", {"/share/tallyrow/help/tallyrow.html"}, "/tallyrow.html"},
    };
    for (const auto& c : cases) {
        // Stands in for the file system, so Windows and installed layouts can be tried on any
        // machine without creating files.
        const auto exists = [&](const QString& path) { return c.existing.contains(path); };
        EXPECT_EQ(helpFilePath(c.folder, c.baseName, exists), c.expected) << c.folder.toStdString();
    }
}

} // namespace
} // namespace tallyrow
