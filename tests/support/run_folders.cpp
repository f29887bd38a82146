// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/run_folders.h"

#include "tests/support/program_run.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace tallyrow::testing {

// Chains every step with &&, so ready_ turns true only if the temporary folder, both subfolders
// and the owner-only mode 0700 all succeeded.
RunFolders::RunFolders() {
    ready_ = work_.isValid() && QDir().mkpath(settings()) && QDir().mkpath(runtime()) &&
             ::chmod(QFile::encodeName(runtime()).constData(), 0700) == 0;
}

QProcessEnvironment RunFolders::environment() const {
    return quietEnvironment(runtime());
}

} // namespace tallyrow::testing
