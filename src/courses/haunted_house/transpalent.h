#pragma once

#include "courses/common/riding_block.h"

namespace kart {

/// A block that fades out and in for ever. While it is faded, karts pass through it and fall from it.
class Transpalent : public RidingBlock {
public:
    bool isCollidable() const { return getOpacity() >= faintestSolid; }
    std::vector<Outline> createOutlines() override;

private:
    static constexpr std::uint8_t faintestSolid = 50;

    Trigger readTrigger() const override;
    void runCycle() override;
    void updateSegmentInfo() override;

    std::uint8_t lastOpacity_ = 0;
};

} // namespace kart
