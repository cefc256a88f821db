// libFuzzer harness: restoring site backups.

#include "backuptarget.h"
#include "fuzzharness.h"

#include <QTemporaryDir>

QString FuzzHarness::run(const QByteArray &data)
{
    // Lives as long as the fuzzer runs.
    static auto *folder = new QTemporaryDir;
    return FuzzTargets::restoreBackup(folder->path() + QStringLiteral("/work/"), data);
}
