#pragma once

#include <QByteArray>
#include <QString>

// What one libFuzzer harness runs per input. Each fuzz_<name>.cpp defines
// it, handing the input to its target in fuzztargets.h; fuzzmain.cpp holds
// the entry points libFuzzer calls around it.
namespace FuzzHarness {

// An empty text, or what went wrong (the run then stops on that input).
QString run(const QByteArray &data);

} // namespace FuzzHarness
