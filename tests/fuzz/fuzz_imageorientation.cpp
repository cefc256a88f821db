// libFuzzer harness: the orientation stored in a photo's header.

#include "fuzzharness.h"
#include "imageorientationtarget.h"

QString FuzzHarness::run(const QByteArray &data)
{
    return FuzzTargets::readImageOrientation(data);
}
