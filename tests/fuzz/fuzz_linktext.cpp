// libFuzzer harness: link texts and the stored form of links.

#include "fuzzharness.h"
#include "fuzztargets.h"

QString FuzzHarness::run(const QByteArray &data)
{
    return FuzzTargets::readLinkText(data);
}
