// libFuzzer harness: rich-text layout.

#include "fuzzharness.h"
#include "fuzztargets.h"

QString FuzzHarness::run(const QByteArray &data)
{
    return FuzzTargets::layOutRichText(data);
}
