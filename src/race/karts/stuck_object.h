#pragma once

namespace kart {

/// Something that clings to a kart and slows it, until enough jumps have shaken it off.
class StuckObject {
public:
    virtual ~StuckObject() = default;

    /// A jump has loosened it.
    virtual void damage() {}
    /// The last jump has shaken it off.
    virtual void leave() {}

    int stuckCount = 0; ///< jumps still needed
};

} // namespace kart
