#pragma once

#include "engine/scene/scene.h"
#include "scene/game_scene.h"

namespace kart {

/// What every course has in common: `class Course1_1 : public Course<Course1_1>`.
template <class Self, class Base = GameScene>
class Course : public Base {
public:
    static Self* create() { return engine::make<Self>(); }
    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
};

} // namespace kart
