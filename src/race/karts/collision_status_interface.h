#pragma once

#include <string>

namespace kart {

/// The side on which something was hit. Sides combine with `|`.
enum class CollisionDirection : unsigned { None = 0, Right = 1, Left = 2, Bottom = 4, Top = 8 };

constexpr CollisionDirection operator|(CollisionDirection a, CollisionDirection b)
{
    return static_cast<CollisionDirection>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// Remembers on which sides its owner was hit, in this frame and in the last.
class CollisionStatusInterface {
public:
    /// Records a hit. `None` opens a new frame instead.
    void collide(CollisionDirection direction);
    /// Whether every one of these sides was hit; for `None`, whether no side was.
    bool isCollide(CollisionDirection direction) const;
    bool isCollidePrev(CollisionDirection direction) const;

    static std::string statusToString(CollisionDirection sides);
    std::string toString() const { return statusToString(current_); }

private:
    CollisionDirection current_ = CollisionDirection::None;
    CollisionDirection previous_ = CollisionDirection::None;
};

} // namespace kart
