#pragma once

#include "engine/tilemap/tile_layer.h"
#include "scene/game_scene.h"

#include <map>

namespace kart {

class BackgroundSprite;

/// A course in front of a pulsing starry sky. One tile layer of each map is lifted out of it and drawn
/// after the karts, so that they show through its glass.
class SpaceCourse : public GameScene {
public:
    void onExit() override;

    void preSetupMaps(const MapNames& names) override;
    void postCreateAMap(CourseMap* map, std::size_t count) override;
    void postSetupMaps(const MapNames& names) override;
    void postSetupCars(const Cars& cars) override;
    void onMapVisiblityChanged(CourseMap* map) override;

private:
    virtual std::string_view getLiftedLayerName() const = 0;

    BackgroundSprite* backgroundSprite_ = nullptr;
    /// By the map's place in the chain.
    std::map<std::size_t, engine::Ref<engine::TileLayer>> liftedLayers_;
};

} // namespace kart
