#pragma once

#include "desktop/thumbs.h"

namespace drive {

/// Whoever is at the controls. A pilot only looks at the race; `Thumbs` turns its intent into touches.
/// Make a new one for each start.
class Pilot {
public:
    virtual ~Pilot() = default;

    /// Call it once before each frame.
    virtual desktop::DriveIntent decide(float dt) = 0;
};

} // namespace drive
