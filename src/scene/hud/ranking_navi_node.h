#pragma once

#include "engine/scene/node.h"

namespace engine {
class DrawNode;
class Sprite;
class SpriteFrame;
} // namespace engine

namespace kart {

class CarNode;

/// The progress line: a bar along the bottom of the window, with an icon for each racer sliding along it.
///
/// An icon is a sibling of its racer's body, so that it is drawn in the racers' batch.
class RankingNaviNode : public engine::Node {
public:
    /// An icon reaches the bar's right end when its racer has driven `courseLength`.
    RankingNaviNode(float bgLength, float courseLength);

    float getBgLength() const { return bgLength_; }
    float getCourseLength() const { return courseLength_; }
    /// The left end of the bar, in world space.
    void setLineOrigin(engine::Point origin);

    /// Without a frame, the icon is what the racer's body shows now.
    void addRacer(CarNode* car, const engine::SpriteFrame* frame);
    void removeRacer(const CarNode* car);

    /// Moves the icons. Call it after the camera has moved.
    void update(float dt) override;
    void setVisible(bool visible) override;

private:
    struct Racer {
        engine::Ref<CarNode> car;
        engine::Ref<engine::Sprite> icon;
    };

    std::vector<Racer>::iterator find(const CarNode* car);

    float bgLength_;
    float courseLength_;
    engine::Point lineOrigin_;
    engine::DrawNode* lineNode_;
    std::vector<Racer> racerAry_;
};

} // namespace kart
