#pragma once

#include <cstddef>
#include <cstdint>

// The lower floor: instrumented code whose coverage hooks and sanitizer
// checks only the harness's program provides.
class Ground
{
public:
    static int weigh(const std::uint8_t *data, std::size_t size);
};
