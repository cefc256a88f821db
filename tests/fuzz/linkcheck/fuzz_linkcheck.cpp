// libFuzzer harness of the link check: calls through both floors.

#include "upper/upper.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return Upper::heavy(data, size) ? 0 : 0;
}
