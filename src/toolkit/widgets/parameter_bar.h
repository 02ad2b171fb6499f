#pragma once

#include "toolkit/widgets/gauge.h"

namespace kart {

/// The gauge of one kart parameter: its value, and over that an orange preview of the value with
/// another part or after a level's growth.
class ParameterBar : public Gauge {
public:
    /// Null when a frame is missing.
    static ParameterBar* create() { return engine::makeWithInit<ParameterBar>(); }
    bool init();

    /// The percentage is kept from 0 to 100. An animation takes a second for the whole width.
    void updateParameter(float percentage, bool animate);
    void updateParameterExt(float percentage, bool animate);

private:
    void updateFill(Node& fill, int animationTag, float percentage, bool animate);
};

} // namespace kart
