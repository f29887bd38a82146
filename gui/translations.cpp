// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tallyrow {
namespace {

// The build compiles translations/tallyrow_LANG.ts into the executable's resources here.
constexpr const char* kOwnFolder = ":/i18n";

void installFirstFound(QCoreApplication& app, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

void installTranslations(QCoreApplication& app) {
    // Qt's own first: a translator installed later is asked first, and the program's words
    // win where both know a text.
    installFirstFound(app, QStringLiteral("qtbase"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installFirstFound(app, QStringLiteral("tallyrow"), QString::fromLatin1(kOwnFolder));
}

} // namespace tallyrow
