#pragma once

#include "engine/core/object.h"
#include "engine/input/touch.h"

#include <cstdint>
#include <vector>

namespace engine {

class Layer;

/// Takes the host's fingers and back key, and hands them to the layers that listen.
///
/// A new finger is offered to the single-touch layers first, topmost first; one that takes it keeps
/// it. The fingers that nobody has swallowed go to every multi-touch layer.
class Input {
public:
    /// Whatever number the host knows a finger by.
    using Finger = std::int64_t;

    Input();
    ~Input();

    // From the host. Locations are in design points.

    void fingerDown(Finger finger, Point location);
    /// As on a phone, the layers are told of every finger that is down, not only of this one.
    void fingerMoved(Finger finger, Point location);
    void fingerUp(Finger finger);
    void cancelFinger(Finger finger);
    void cancelAllFingers();
    /// Reaches only those who are listening now.
    void pressBackKey();

    bool isDown(Finger finger) const;

    /// Switching input off cancels the fingers that are down.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

private:
    friend class Layer;

    struct Contact {
        Finger finger;
        Touch touch;
        std::vector<Layer*> holders; ///< The single-touch layers that took it.
        bool swallowed = false;
    };

    void setListening(Layer& layer, bool touches, bool backKey);
    Contact* find(Finger finger);
    int lowestFreeId() const;
    bool offerToSingleTouchLayers(Finger finger, const Touch& touch);
    void endFinger(Finger finger, void (Layer::*single)(const Touch&), void (Layer::*multi)(Touches));
    void tellHolders(const Contact& contact, void (Layer::*handler)(const Touch&));
    void tellMultiTouchLayers(Touches touches, void (Layer::*handler)(Touches));
    template <class Visitor>
    void forEachStillListening(const std::vector<Layer*>& listeners, Visitor visitor);

    std::vector<Contact> contacts_;
    std::vector<Layer*> touchListeners_;
    std::vector<Layer*> backKeyListeners_;
    std::vector<Ref<Layer>> audience_;
    bool enabled_ = true;
};

} // namespace engine
