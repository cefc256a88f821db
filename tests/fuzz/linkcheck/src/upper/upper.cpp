/*
 * Weighs the input through Ground.
 */
#include "upper/upper.h"

#include "ground/ground.h"

bool Upper::heavy(const std::uint8_t *data, std::size_t size)
{
    // One 'q' suffices: "aq" weighs 4, above its size 2.
    return Ground::weigh(data, size) > int(size);
}
