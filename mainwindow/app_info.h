// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the about box shows of the program: its title, version, legal notice and maker.

#include <QString>

#include <cstdint>

namespace tallyrow {

struct ApplicationInfo {
    QString title;
    std::int16_t major = 0;
    std::int16_t minor = 0;
    std::int16_t revision = 0;
    QString legalNotice;
    QString companyName;
    // The maker's contact details, two lines.
    QString contact;
};

// The program's own, its version numbers from the project's version.
const ApplicationInfo& applicationInfo();

// "Software Version:  MAJOR.MINOR", and "   Revision N" after it when N is not 0.
QString versionLine(int major, int minor, int revision);

} // namespace tallyrow
