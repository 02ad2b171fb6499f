#pragma once

#include "toolkit/widgets/gauge.h"

#include <array>

namespace kart {

enum class ExpBarType { Before, After };

class ExpBarDelegate {
public:
    virtual ~ExpBarDelegate() = default;
    virtual void onExpBarUpdated(ExpBarType /*type*/, float /*oldPercentage*/, float /*newPercentage*/) {}
    /// Only for an animation that ran to its end.
    virtual void onExpBarAnimationFinished(ExpBarType /*type*/) {}
};

/// The experience bar: in green what the player had before the race, and under that, in yellow,
/// what there is after it.
class ExpBar : public Gauge {
public:
    /// Null when a frame is missing.
    static ExpBar* create() { return engine::makeWithInit<ExpBar>(); }
    bool init();

    /// The percentage is kept from 0 to 100. An animation takes `secondsPerBar` for the whole width,
    /// and for either fill it starts where the green one ends.
    void updateExpBefore(float percentage, bool animate = false, float secondsPerBar = 1);
    void updateExpAfter(float percentage, bool animate = false, float secondsPerBar = 1);

    /// Writes on the bar what the next level still needs, with `gap` points after the number. Answers
    /// the node that holds the line.
    Node* addMissingExp(int missingExp, float gap);

    ExpBarDelegate* getDelegate() const { return delegate_; }
    void setDelegate(ExpBarDelegate* delegate) { delegate_ = delegate; }

private:
    Node& fillOf(ExpBarType type) const;
    void updateFill(ExpBarType type, float percentage, bool animate, float secondsPerBar);
    void animateFill(ExpBarType type, float percentage, float secondsPerBar);
    void setFill(ExpBarType type, float percentage);

    ExpBarDelegate* delegate_ = nullptr;
    /// By `ExpBarType`.
    std::array<float, 2> percentages_{};
};

} // namespace kart
