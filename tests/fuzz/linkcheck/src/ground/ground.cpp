#include "ground/ground.h"

#include <string>

int Ground::weigh(const std::uint8_t *data, std::size_t size)
{
    // A branch per byte value and a heap copy: coverage and the address
    // checks both have something to instrument.
    const std::string copy(reinterpret_cast<const char *>(data), size);
    int weight = 0;
    for (const char byte : copy)
        weight += byte == 'q' ? 3 : 1;
    return weight;
}
