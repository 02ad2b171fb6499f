#include "race/world/repeating_looks.h"

#include "race/world/map_chain.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace kart {

RepeatingLooks::RepeatingLooks(const MapChain& chain)
    : chain_(chain), loopsByMap_(chain.getTiledMapAry().size())
{
}

void RepeatingLooks::loop(const CourseMap* map, Sprite* sprite, FiniteAction* round)
{
    std::vector<Loop>& loops = loopsByMap_[map->getIndex()];
    const auto existing =
        std::ranges::find(loops, sprite, [](const Loop& loop) { return loop.sprite.get(); });
    Loop& loop = existing != loops.end() ? *existing : loops.emplace_back(Loop{sprite, round, now_});
    loop.round = round;
    loop.begins = now_;
    round->start(sprite);
    show(loop);
}

void RepeatingLooks::showNearScreen()
{
    const std::vector<CourseMap*>& visible = chain_.getVisibleMapAry();
    if (visible.empty())
        return;
    const auto [first, last] = std::ranges::minmax(visible, {}, &CourseMap::getIndex);
    const std::size_t from = first->getIndex() > 0 ? first->getIndex() - 1 : 0;
    const std::size_t to = std::min(last->getIndex() + 1, loopsByMap_.size() - 1);
    for (std::size_t index = from; index <= to; ++index) {
        for (Loop& loop : loopsByMap_[index])
            show(loop);
    }
}

void RepeatingLooks::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void RepeatingLooks::update(float dt)
{
    now_ += dt;
    showNearScreen();
}

void RepeatingLooks::show(Loop& loop) const
{
    const double duration = loop.round->getDuration();
    const double intoRound = std::fmod(now_ - loop.begins, duration);
    loop.round->update(static_cast<float>(intoRound / duration));
}

} // namespace kart
