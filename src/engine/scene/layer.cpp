/*
 * Keeps the input system in step with whether the layer is on the stage and what it wants to hear.
 * Each change of those flags ends in `updateListening`.
 */
#include "engine/scene/layer.h"

#include "engine/input/input.h"
#include "engine/scene/stage.h"

namespace engine {

Layer::Layer()
{
    ignoreAnchorPointForPosition(true);
    Node::setAnchorPoint({0.5F, 0.5F});
    Node::setContentSize(winSize());
}

Layer::~Layer()
{
    // A layer destroyed without an `onExit` signs off here, unless the stage went first.
    if (onStage_ && Stage::exists())
        Stage::get().getInput().setListening(*this, false, false);
}

void Layer::setTouchEnabled(bool enabled)
{
    touchEnabled_ = enabled;
    updateListening();
}

void Layer::setBackKeyEnabled(bool enabled)
{
    backKeyEnabled_ = enabled;
    updateListening();
}

void Layer::onEnter()
{
    onStage_ = true;
    updateListening();
    Node::onEnter();
}

void Layer::onExit()
{
    onStage_ = false;
    updateListening();
    Node::onExit();
}

void Layer::updateListening()
{
    const bool hearsTouches = onStage_ && touchEnabled_;
    Stage::get().getInput().setListening(*this, hearsTouches, onStage_ && backKeyEnabled_);
    // Also runs when the layer heard no touches before, so an override must bear repeated calls.
    if (!hearsTouches)
        onTouchesLost();
}

} // namespace engine
