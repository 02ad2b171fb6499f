/*
 * Draws a progress bar and moves one icon per racer along it. The bar is a child of this node, but
 * each icon hangs beside its racer's body, so position, visibility and removal have to be passed
 * on to the icons by hand. update() reads how far each kart has driven and its current placing, so
 * both should be up to date before it runs.
 */
#include "scene/hud/ranking_navi_node.h"

#include "engine/render/draw_node.h"
#include "race/karts/car_node.h"
#include "scene/overlays.h"
#include "toolkit/boxed_values.h"
#include "toolkit/layout.h"

#include <algorithm>

using namespace engine;

namespace kart {
namespace {

constexpr RgbaF barColor{1, 1, 1, 0.375F};

} // namespace

RankingNaviNode::RankingNaviNode(float bgLength, float courseLength)
    : bgLength_(bgLength), courseLength_(courseLength), lineNode_(DrawNode::create())
{
    lineNode_->setVertexZ(progressBarDepth);
    addChild(lineNode_);
    setLineOrigin({});
}

void RankingNaviNode::setLineOrigin(Point origin)
{
    lineOrigin_ = origin;
    lineNode_->clear();
    // A course without length gets no bar, and update() then leaves the icons where they are.
    if (courseLength_ > 0)
        lineNode_->drawSegment(origin, origin + Point{bgLength_, 0}, xs(20), barColor);
}

void RankingNaviNode::addRacer(CarNode* car, const SpriteFrame* frame)
{
    // A racer that is already listed keeps its first icon, even if another frame is passed.
    if (find(car) != racerAry_.end())
        return;
    Sprite* icon = Sprite::createFromFrame(frame ? frame : car->carSprite->getFrame());
    icon->setScale(0.3F);
    icon->setVisible(isVisible());
    // It stands on the line, which is the window's edge.
    place(*car->carSprite->getParent(), icon, {}, anchor::bottom);
    racerAry_.push_back({car, icon});
}

void RankingNaviNode::removeRacer(const CarNode* car)
{
    const auto racer = find(car);
    if (racer == racerAry_.end())
        return;
    racer->icon->removeFromParent();
    racerAry_.erase(racer);
}

std::vector<RankingNaviNode::Racer>::iterator RankingNaviNode::find(const CarNode* car)
{
    return std::find_if(racerAry_.begin(), racerAry_.end(),
                        [car](const Racer& racer) { return racer.car == car; });
}

void RankingNaviNode::update(float /*dt*/)
{
    if (courseLength_ <= 0)
        return;
    for (const auto& [car, icon] : racerAry_) {
        // Driving on past the finish leaves the icon at the right end. With a bar of 800 and a
        // course of 4000, a kart at 1000 stands 200 from the left end.
        const float driven = std::min(car->elapsedXVal, courseLength_);
        const Point onBar = lineOrigin_ + Point{driven / courseLength_ * bgLength_, 0};
        icon->setPosition(icon->getParent()->convertToNodeSpace(onBar));
        // First place gets depth 24 and fourth 21, both in front of the bar at 20.
        icon->setVertexZ(progressIconDepth - static_cast<float>(car->ccsRank->getValue()));
    }
}

void RankingNaviNode::setVisible(bool visible)
{
    Node::setVisible(visible);
    for (const Racer& racer : racerAry_)
        racer.icon->setVisible(visible);
}

} // namespace kart
