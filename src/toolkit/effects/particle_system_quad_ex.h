#pragma once

#include "engine/particles/particle_system.h"

namespace kart {

/// The axis on which particles stay behind when their emitter moves; on the other they go with it. What
/// they stay behind in is for the ordinary position type to say, so free and relative act alike here.
enum class tPositionTypeEx {
    Both = 0,
    FreeX = 1,
    FreeY = 2,
    RelativeX = 3,
    RelativeY = 4,
};

/// A particle system whose particles can follow the emitter on one axis only.
class ParticleSystemQuadEx : public engine::ParticleSystem {
public:
    static ParticleSystemQuadEx* create() { return engine::make<ParticleSystemQuadEx>(); }

    tPositionTypeEx getPositionTypeEx() const { return positionTypeEx_; }
    void setPositionTypeEx(tPositionTypeEx type) { positionTypeEx_ = type; }

private:
    engine::Point pathOrigin(engine::Point birthplace) const override
    {
        switch (positionTypeEx_) {
        case tPositionTypeEx::FreeX:
        case tPositionTypeEx::RelativeX:
            return {birthplace.x, 0};
        case tPositionTypeEx::FreeY:
        case tPositionTypeEx::RelativeY:
            return {0, birthplace.y};
        default:
            return birthplace;
        }
    }

    tPositionTypeEx positionTypeEx_ = tPositionTypeEx::Both;
};

} // namespace kart
