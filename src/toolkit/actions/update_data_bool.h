#pragma once

#include "engine/actions/action.h"

namespace kart {

/// Writes a bool when a sequence reaches it. The bool must outlive the action.
class UpdateDataBool : public engine::ActionOf<UpdateDataBool, engine::InstantAction> {
public:
    UpdateDataBool(bool* where, bool value) : where_(where), value_(value) {}

private:
    void fire() override { *where_ = value_; }

    bool* where_;
    bool value_;
};

} // namespace kart
