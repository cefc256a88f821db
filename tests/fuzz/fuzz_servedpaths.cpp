// libFuzzer harness: request paths of the preview server.

#include "fuzzharness.h"
#include "servedpathtarget.h"

QString FuzzHarness::run(const QByteArray &data)
{
    // Lives as long as the fuzzer runs.
    static auto *site = new FuzzTargets::ServedSite;
    return FuzzTargets::resolveServedPath(*site, data);
}
