/*
 * Checks how the timings of several passes over the same frames are combined.
 */
#include "drive/bench/measures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

drive::Samples samples(const std::vector<double>& values)
{
    drive::Samples made;
    for (const double value : values)
        made.add(value);
    return made;
}

TEST(BenchPasses, EachFrameCountsAtItsFastestAsFarAsTheShortestPassReaches)
{
    drive::Passes passes;
    EXPECT_TRUE(passes.fastestOfEachFrame().values().empty());

    passes.add(samples({1, 5, 3, 9}));
    passes.add(samples({4, 2, 3}));
    passes.add(samples({2, 6, 1, 0, 7}));
    // Only three frames occur in every pass; the second of them takes min(5, 2, 6) = 2.
    EXPECT_EQ(passes.fastestOfEachFrame().values(), (std::vector<double>{1, 2, 1}));
    // Of the four sorted values 1, 3, 5, 9 the upper middle one counts.
    EXPECT_EQ(passes.medians(), (std::vector<double>{5, 3, 2}));
}

} // namespace
