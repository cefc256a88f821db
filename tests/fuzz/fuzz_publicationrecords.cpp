// libFuzzer harness: the synchronisation file and the connection records of
// a publication.

#include "fuzzharness.h"
#include "recordtargets.h"

QString FuzzHarness::run(const QByteArray &data)
{
    // Lives as long as the fuzzer runs.
    static auto *folder = new QTemporaryDir;
    return FuzzTargets::readPublicationRecord(QDir(folder->path()), data);
}
