#pragma once

#include "engine/actions/action.h"

#include <functional>

namespace engine {

class Show : public ActionOf<Show, InstantAction> {
    void fire() override;
};

class Hide : public ActionOf<Hide, InstantAction> {
    void fire() override;
};

/// Takes the node from its parent.
class RemoveSelf : public ActionOf<RemoveSelf, InstantAction> {
    void fire() override;
};

/// Calls a function. Whatever that captures must live as long as the action runs.
class CallFunc : public ActionOf<CallFunc, InstantAction> {
public:
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}

private:
    void fire() override { function_(); }

    std::function<void()> function_;
};

} // namespace engine
