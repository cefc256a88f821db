// libFuzzer harness: colour texts and stored colours.

#include "colourtarget.h"
#include "fuzzharness.h"

QString FuzzHarness::run(const QByteArray &data)
{
    return FuzzTargets::readColour(data);
}
