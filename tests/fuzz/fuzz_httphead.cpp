// libFuzzer harness: the heads of HTTP answers as the program's HTTP client reads them.

#include "fuzzharness.h"
#include "httpheadtarget.h"

QString FuzzHarness::run(const QByteArray &data)
{
    // Lives as long as the fuzzer runs.
    static auto *peer = new FuzzTargets::HeadPeer;
    return FuzzTargets::readHttpHead(*peer, data);
}
