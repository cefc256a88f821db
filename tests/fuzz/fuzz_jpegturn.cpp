// libFuzzer harness: a photo turned upright, imported and decoded reduced.

#include "fuzzharness.h"
#include "jpegturntarget.h"

QString FuzzHarness::run(const QByteArray &data)
{
    return FuzzTargets::turnJpeg(data);
}
