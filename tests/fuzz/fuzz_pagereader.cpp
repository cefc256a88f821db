// libFuzzer harness: page files of a site.

#include "fuzzharness.h"
#include "fuzztargets.h"

QString FuzzHarness::run(const QByteArray &data)
{
    // Lives as long as the fuzzer runs.
    static auto *site = new FuzzTargets::PageSite;
    return FuzzTargets::readPage(*site, data);
}
