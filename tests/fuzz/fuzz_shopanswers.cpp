// libFuzzer harness: the shop's answers as the editor's shop client reads them.

#include "fuzzharness.h"
#include "shopanswertarget.h"

QString FuzzHarness::run(const QByteArray &data)
{
    // Lives as long as the fuzzer runs.
    static auto *site = new FuzzTargets::ShopSite;
    return FuzzTargets::readShopAnswer(*site, data);
}
