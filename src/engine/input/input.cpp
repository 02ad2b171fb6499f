/*
 * Tracks the fingers that are down and passes their events to listening layers. A new finger
 * becomes a contact, is offered to single-touch layers, and reaches multi-touch layers unless
 * swallowed; its moves and its end follow the holders and the swallowed flag recorded then.
 * Handlers may call back into this class or change who listens, so touches are sent from copies,
 * contacts are looked up again after a handler, and moves, ends and the back key go through
 * forEachStillListening.
 */
#include "engine/input/input.h"

#include "engine/scene/layer.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::size_t maxFingers = 10;

bool contains(const std::vector<Layer*>& layers, const Layer* layer)
{
    return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

void setMembership(std::vector<Layer*>& layers, Layer& layer, bool isMember)
{
    if (!isMember)
        std::erase(layers, &layer);
    else if (!contains(layers, &layer))
        layers.push_back(&layer);
}

/// The child indices from the root down to the node. Of two nodes, the greater path is drawn later.
std::vector<std::ptrdiff_t> pathTo(const Node& node)
{
    // The first child of the root's third child has the path {2, 0}. A parent's path is a prefix
    // of its child's and compares less, so the child counts as drawn later.
    const Node* parent = node.getParent();
    if (!parent)
        return {};
    std::vector<std::ptrdiff_t> path = pathTo(*parent);
    const auto& siblings = parent->getChildren();
    path.push_back(std::find(siblings.begin(), siblings.end(), &node) - siblings.begin());
    return path;
}

} // namespace

Input::Input() = default;
Input::~Input() = default;

// The audience is fixed, and kept alive, before the first call: a handler may change who listens.
// It lives on a shared stack rather than in a vector of its own, so that a moving finger allocates nothing.
template <class Visitor>
void Input::forEachStillListening(const std::vector<Layer*>& listeners, Visitor visitor)
{
    // A handler may cause a nested call, which stacks its audience above this one and pops it
    // again: with 3 layers here, the inner call starts at 3. Its insertion may reallocate the
    // stack, hence indices instead of iterators.
    const std::size_t first = audience_.size();
    audience_.insert(audience_.end(), listeners.begin(), listeners.end());
    const std::size_t end = audience_.size();
    for (std::size_t i = first; i < end; ++i) {
        if (contains(listeners, audience_[i]))
            visitor(*audience_[i]);
    }
    audience_.resize(first);
}

void Input::fingerDown(Finger finger, Point location)
{
    if (!enabled_ || isDown(finger) || contacts_.size() == maxFingers)
        return;
    const Touch touch{lowestFreeId(), location, location, location};
    // Recorded before any layer hears of it, so that a handler can already cancel the finger.
    contacts_.push_back({finger, touch, {}});
    if (!offerToSingleTouchLayers(finger, touch))
        tellMultiTouchLayers({&touch, 1}, &Layer::onTouchesBegan);
}

bool Input::offerToSingleTouchLayers(Finger finger, const Touch& touch)
{
    std::vector<Ref<Layer>> layers(touchListeners_.begin(), touchListeners_.end());
    std::erase_if(layers, [](const auto& layer) { return layer->getTouchMode() == TouchMode::Multi; });
    // Descending paths put the topmost layer first: {2}, {1, 0}, {1}, {}.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const auto& a, const auto& b) { return pathTo(*a) > pathTo(*b); });

    for (Layer* layer : layers) {
        if (!contains(touchListeners_, layer) || !layer->onTouchBegan(touch))
            continue;
        // Looked up only now, because the handler may have altered the contacts. If the finger has
        // gone, true keeps the multi-touch layers from hearing of its start.
        Contact* contact = find(finger);
        if (!contact)
            return true;
        if (contains(touchListeners_, layer))
            contact->holders.push_back(layer);
        contact->swallowed = layer->getTouchMode() == TouchMode::SingleSwallowing;
        if (contact->swallowed)
            return true;
    }
    return false;
}

void Input::fingerMoved(Finger finger, Point location)
{
    Contact* moved = find(finger);
    if (!moved)
        return;
    // Fingers that stay put get a delta of zero: when one of two moves from (10, 10) to (14, 10),
    // its delta is (4, 0) and the other's (0, 0).
    for (Contact& contact : contacts_)
        contact.touch.previousLocation = contact.touch.location;
    moved->touch.location = location;

    // Copied before any handler runs, as handlers may change the contacts. fingerDown admits at
    // most ten, so the array cannot overflow.
    std::array<Touch, maxFingers> shared;
    std::size_t count = 0;
    for (const Contact& contact : contacts_) {
        if (!contact.swallowed)
            shared[count++] = contact.touch;
    }
    tellHolders(Contact(*moved), &Layer::onTouchMoved);
    if (count > 0)
        tellMultiTouchLayers({shared.data(), count}, &Layer::onTouchesMoved);
}

void Input::fingerUp(Finger finger)
{
    endFinger(finger, &Layer::onTouchEnded, &Layer::onTouchesEnded);
}

void Input::cancelFinger(Finger finger)
{
    endFinger(finger, &Layer::onTouchCancelled, &Layer::onTouchesCancelled);
}

void Input::cancelAllFingers()
{
    while (!contacts_.empty())
        cancelFinger(contacts_.back().finger);
}

void Input::endFinger(Finger finger, void (Layer::*single)(const Touch&), void (Layer::*multi)(Touches))
{
    const Contact* found = find(finger);
    if (!found)
        return;
    // Copied and removed first: during the handlers the finger already counts as up and its id is
    // free, and cancelAllFingers gets one contact further with each pass.
    const Contact contact = *found;
    contacts_.erase(contacts_.begin() + (found - contacts_.data()));
    tellHolders(contact, single);
    if (!contact.swallowed)
        tellMultiTouchLayers({&contact.touch, 1}, multi);
}

void Input::tellHolders(const Contact& contact, void (Layer::*handler)(const Touch&))
{
    forEachStillListening(touchListeners_, [&](Layer& layer) {
        if (contains(contact.holders, &layer))
            (layer.*handler)(contact.touch);
    });
}

void Input::tellMultiTouchLayers(Touches touches, void (Layer::*handler)(Touches))
{
    forEachStillListening(touchListeners_, [&](Layer& layer) {
        if (layer.getTouchMode() == TouchMode::Multi)
            (layer.*handler)(touches);
    });
}

void Input::pressBackKey()
{
    if (enabled_)
        forEachStillListening(backKeyListeners_, [](Layer& layer) { layer.onBackKey(); });
}

bool Input::isDown(Finger finger) const
{
    return std::any_of(contacts_.begin(), contacts_.end(),
                       [finger](const Contact& contact) { return contact.finger == finger; });
}

void Input::setEnabled(bool enabled)
{
    // Cleared before the cancelling, so that a handler cannot put a new finger down meanwhile.
    enabled_ = enabled;
    if (!enabled)
        cancelAllFingers();
}

void Input::setListening(Layer& layer, bool touches, bool backKey)
{
    setMembership(touchListeners_, layer, touches);
    setMembership(backKeyListeners_, layer, backKey);
    if (!touches) {
        // A layer that listens again later does not get back the fingers it held.
        for (Contact& contact : contacts_)
            std::erase(contact.holders, &layer);
    }
}

Input::Contact* Input::find(Finger finger)
{
    for (Contact& contact : contacts_) {
        if (contact.finger == finger)
            return &contact;
    }
    return nullptr;
}

int Input::lowestFreeId() const
{
    // With ids 0 and 2 in use, the answer is 1.
    int id = 0;
    while (
        std::any_of(contacts_.begin(), contacts_.end(), [id](const Contact& c) { return c.touch.id == id; }))
        ++id;
    return id;
}

} // namespace engine
