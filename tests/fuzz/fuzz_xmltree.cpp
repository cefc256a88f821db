// libFuzzer harness: the scanner of plain stored documents beside the DOM
// parser.

#include "fuzzharness.h"
#include "xmltreetarget.h"

QString FuzzHarness::run(const QByteArray &data)
{
    return FuzzTargets::scanXmlText(data);
}
