/*
 * Draws whole numbers and fractions in turn from equal seeds, so both kinds must advance one
 * shared state just as the C library's do.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

TEST(Random, MatchesTheCLibrarysGenerator)
{
    for (const long seed : {0L, 7L, 1'798'304'283L}) {
        random::seed(seed);
        srand48(seed);
        for (int i = 0; i < 100; ++i) {
            ASSERT_EQ(random::next(), lrand48());
            ASSERT_EQ(random::nextDouble(), drand48());
        }
    }
}

} // namespace
} // namespace engine
