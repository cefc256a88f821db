// libFuzzer harness: stored records of every registered class.

#include "fuzzharness.h"
#include "recordtargets.h"

QString FuzzHarness::run(const QByteArray &data)
{
    // Lives as long as the fuzzer runs.
    static auto *site = new FuzzTargets::RecordSite;
    Q_UNUSED(site);
    return FuzzTargets::readRecord(data);
}
