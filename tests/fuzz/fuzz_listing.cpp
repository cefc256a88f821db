// libFuzzer harness: remote folder listings.

#include "fuzzharness.h"
#include "fuzztargets.h"

QString FuzzHarness::run(const QByteArray &data)
{
    return FuzzTargets::readListing(data);
}
