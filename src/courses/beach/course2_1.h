#pragma once

#include "courses/common/course.h"
#include "courses/common/own_segments.h"
#include "engine/render/texture.h"

namespace kart {

/// The southern country: a beach with palms that throw a kart back, sea that slows it, surfboards to knock
/// over, and bridges that shake it and keep it dry.
class Course2_1 : public Course<Course2_1> {
public:
    Course2_1();
    void onExit() override;

    std::string_view getStageIDForSave() const override { return "course2_1"; }
    MapNames getMapAry() const override;

    void preSetupMaps(const MapNames& names) override;
    TmxLayerId getTmxLayerIdForName(std::string_view layerName) const override;
    SegmentTable* getParentDicForGroupName(std::string_view groupName) override;
    bool onSettingSegmentType(std::string_view groupName, SegmentInfo* segment) override;

    void onCollectCollideSegments(const SegmentQuery& query, FoundSegments& found) override;
    bool onCollideWithAnySegment(const CarOnMap& visit, SegmentInfo* segment,
                                 FoundSegments& handled) override;
    bool collideWithOtherAnyObjects(const CarOnMap& visit, const engine::Rect& rect, TileCoord tile) override;

private:
    void collideWithSea(const CarOnMap& visit, TileCoord tile);

    OwnSegments surfboardTable_{"surfboard", 2100};
    OwnSegments bridgeTable_{"bridge", 2101};
    /// Held so that the cache keeps it in 16 bits until the maps ask for it.
    engine::Ref<engine::Texture> palmTexture_;
};

} // namespace kart
