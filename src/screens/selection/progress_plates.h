#pragma once

#include "engine/scene/node.h"

namespace kart {

struct LevelProgress;

/// The two plates in the course selection's corner: the level with its experience bar, and the coin bank.
class ProgressPlates : public engine::Node {
public:
    ProgressPlates();

    /// The bar's fill. It spans two levels, from the start of the previous one to the start of the next, so
    /// that a new level does not begin with an empty bar.
    static float expPercentage(int exp, const LevelProgress& progress);

private:
    Node* addPlate(float y);
    static void fillExpPlate(Node& plate);
    static void fillCoinPlate(Node& plate);
};

} // namespace kart
