// libFuzzer harness: the rich-text markup scanner and reader.

#include "fuzzharness.h"
#include "fuzztargets.h"

QString FuzzHarness::run(const QByteArray &data)
{
    return FuzzTargets::readRichTextMarkup(data);
}
