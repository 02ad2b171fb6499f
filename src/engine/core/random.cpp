/*
 * Steps one shared 48-bit state, from which both kinds of number are drawn.
 */
#include "engine/core/random.h"

namespace engine::random {
namespace {

constexpr std::uint64_t multiplier = 0x5DEECE66D;
constexpr std::uint64_t increment = 0xB;
constexpr std::uint64_t modulus = std::uint64_t{1} << 48;
constexpr std::uint64_t seedLowBits = 0x330E;

std::uint64_t state = seedLowBits;

std::uint64_t advance()
{
    // The product may wrap at 64 bits without harm, since 2^48 divides 2^64.
    state = (state * multiplier + increment) % modulus;
    return state;
}

} // namespace

void seed(std::int64_t value)
{
    // Only the low 32 bits of the seed count.
    state = std::uint64_t{static_cast<std::uint32_t>(value)} << 16 | seedLowBits;
}

std::int32_t next()
{
    // Dropping 17 of 48 bits leaves 31, so the result is never negative.
    return static_cast<std::int32_t>(advance() >> 17);
}

double nextDouble()
{
    return static_cast<double>(advance()) / static_cast<double>(modulus);
}

} // namespace engine::random
