#pragma once

#include "engine/render/sprite.h"

#include <string_view>

namespace kart {

/// A frame with a plain backing and two fills that grow from its left edge. Its size is the frame's.
class Gauge : public engine::Sprite {
protected:
    struct Look {
        std::string_view frame;
        engine::Rgba backing;
        std::string_view lowerFill;
        /// Drawn over the lower fill.
        std::string_view upperFill;
    };

    /// False when a frame is missing. Both fills start empty.
    bool initWithLook(const Look& look);

    Node& lowerFill() const { return *lowerFill_; }
    Node& upperFill() const { return *upperFill_; }

    /// A share is a part of the full width, from 0 to 1.
    float getShare(const Node& fill) const;
    void setShare(Node& fill, float share) const;

    /// Runs `animation` in place of the one that has this tag, which then never ends.
    void replaceAnimation(int tag, engine::Action* animation);

private:
    Node* addFill(std::string_view frameName);

    engine::Size fullSize_;
    engine::Ref<Node> lowerFill_;
    engine::Ref<Node> upperFill_;
};

} // namespace kart
