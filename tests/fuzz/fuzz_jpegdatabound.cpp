// libFuzzer harness: the bound of a JPEG's data, read as libjpeg reads it.

#include "fuzzharness.h"
#include "jpegdataboundtarget.h"

QString FuzzHarness::run(const QByteArray &data)
{
    return FuzzTargets::boundJpegData(data);
}
