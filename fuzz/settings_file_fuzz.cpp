// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the settings file: every key the program reads is read with the program's own
// reads, each value is one the windows accept, and what was read, written back by the
// program's own writes into the same file, reads back from the disk the same.

#include "annuity/configurations.h"
#include "settings/annuity_settings.h"
#include "settings/calc_settings.h"
#include "settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace {

using namespace tallyrow;

const QString kName = QStringLiteral("tallyrow");
// The annuity window's place defaults to the main window's + 400; any usable place will do.
constexpr int kAnnuityDefaultLeft = 900;
constexpr int kAnnuityDefaultTop = 900;
constexpr std::array<std::int16_t, 3> kConfigurations = {1, 2, 3};

struct EverythingRead {
    CalcStartSettings start;
    TwipsGeometry normal;
    TwipsGeometry micro;
    QString tapeEditor;
    AnnuitySettings annuity;
    std::array<bool, kConfigurations.size()> notesShown{};
};

QString noteKey(std::int16_t configuration) {
    const std::string_view key = annuityConfiguration(configuration).noteKey;
    return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

EverythingRead readEverything(const SettingsStore& store) {
    EverythingRead read;
    read.start = readCalcStartSettings(store);
    read.normal = readNormalGeometry(store);
    read.micro = readMicroGeometry(store);
    read.tapeEditor = readTapeEditor(store);
    read.annuity = readAnnuitySettings(store, kAnnuityDefaultLeft, kAnnuityDefaultTop);
    for (std::size_t i = 0; i < kConfigurations.size(); ++i) {
        read.notesShown[i] = readNoteShown(store, noteKey(kConfigurations[i]));
    }
    return read;
}

auto fields(const TwipsGeometry& g) {
    return std::tuple{g.left, g.top, g.height, g.width};
}

// The mode as the window takes it: the stored text is only turned into 0 or 1, and that is
// what shutdown writes.
auto mainWindowFields(const EverythingRead& r) {
    const CalcStartSettings& s = r.start;
    return std::tuple{fields(s.atUnload), s.textBackColor,  s.shiftDec,
                      s.floatingDec,      s.tapeOff,        s.alwaysOnTop,
                      s.microWindow,      s.padTape,        modeFromStoredText(s.mode),
                      s.places,           fields(r.normal), fields(r.micro),
                      r.tapeEditor};
}

auto annuityFields(const EverythingRead& r) {
    return std::tuple{r.annuity.left, r.annuity.top, r.annuity.months, r.annuity.years,
                      r.notesShown};
}

void fail(const char* what) {
    std::fprintf(stderr, "settings_file_fuzz: %s\n", what);
    std::abort();
}

void expectUsable(const TwipsGeometry& g) {
    if (!isUsableWindowPosition(g.left) || !isUsableWindowPosition(g.top) ||
        !isUsableWindowSize(g.height) || !isUsableWindowSize(g.width)) {
        fail("a geometry the window cannot take");
    }
}

// What the windows do with the values: the places box holds one digit, the mode is 0 or 1,
// every place and size is one the window system takes.
void expectAccepted(const EverythingRead& read) {
    const QString& places = read.start.places;
    if (places.size() != 1 || places.front() < QLatin1Char('0') ||
        places.front() > QLatin1Char('9')) {
        fail("places other than one digit");
    }
    const std::int16_t mode = modeFromStoredText(read.start.mode);
    if (mode != 0 && mode != 1) {
        fail("a mode other than 0 and 1");
    }
    expectUsable(read.start.atUnload);
    expectUsable(read.normal);
    expectUsable(read.micro);
    if (!isUsableWindowPosition(static_cast<float>(read.annuity.left)) ||
        !isUsableWindowPosition(static_cast<float>(read.annuity.top))) {
        fail("an annuity window place the window system cannot take");
    }
}

// Every write the program makes, of the values it read.
void writeEverything(SettingsStore& store, const EverythingRead& read) {
    const CalcStartSettings& s = read.start;
    writeCalcShutdownSettings(store,
                              CalcShutdownSettings{s.atUnload, s.shiftDec, s.tapeOff, s.floatingDec,
                                                   s.alwaysOnTop, s.microWindow, s.padTape,
                                                   modeFromStoredText(s.mode), s.places});
    writeNormalGeometry(store, read.normal);
    writeMicroGeometry(store, read.micro);
    writeTextBackColor(store, s.textBackColor);
    writeAnnuitySettings(store, read.annuity);
    for (std::size_t i = 0; i < kConfigurations.size(); ++i) {
        if (!read.notesShown[i]) {
            writeNoteOff(store, noteKey(kConfigurations[i]));
        }
    }
    store.sync();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QTemporaryDir folder;
    QTemporaryDir copyFolder;
    if (!folder.isValid() || !copyFolder.isValid()) {
        fail("no temporary folder");
    }
    {
        QFile file(QDir(folder.path()).filePath(kName + QStringLiteral(".ini")));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
                static_cast<qint64>(size)) {
            fail("cannot write the input file");
        }
    }

    EverythingRead first;
    {
        SettingsStore store(folder.path(), kName);
        first = readEverything(store);
        expectAccepted(first);
        writeEverything(store, first);
        // Read from a copy: Qt keeps every open settings file in memory, and the copy's
        // values can only come from the disk.
        if (!QFile::copy(store.filePath(),
                         QDir(copyFolder.path()).filePath(kName + QStringLiteral(".ini")))) {
            fail("the shutdown write left no file");
        }
    }
    const SettingsStore copy(copyFolder.path(), kName);
    const EverythingRead again = readEverything(copy);
    expectAccepted(again);
    if (mainWindowFields(again) != mainWindowFields(first)) {
        fail("the main window's values read back otherwise");
    }
    if (annuityFields(again) != annuityFields(first)) {
        fail("the financial calculator's place, unit or notes read back otherwise");
    }
    for (std::size_t i = 0; i < first.annuity.fields.size(); ++i) {
        if (again.annuity.fields[i] != first.annuity.fields[i]) {
            std::fprintf(stderr, "settings_file_fuzz: %s was \"%s\", reads back \"%s\"\n",
                         kAnnuityFieldKeys[i], qPrintable(first.annuity.fields[i]),
                         qPrintable(again.annuity.fields[i]));
            fail("a field of the financial calculator reads back otherwise");
        }
    }
    return 0;
}
