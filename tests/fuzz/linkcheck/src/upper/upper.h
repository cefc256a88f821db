#pragma once

#include <cstddef>
#include <cstdint>

// The upper floor, which calls into the lower one as the program's floors
// call into those beneath them.
class Upper
{
public:
    static bool heavy(const std::uint8_t *data, std::size_t size);
};
