#include "race/support/race_fixture.h"

#include "engine/files/files.h"
#include "engine/render/image.h"
#include "engine/render/sprite_frame_cache.h"
#include "race/developer_options.h"

namespace support {

using namespace engine;

RaceFixture::RaceFixture() : StageFixture(Assets::Baked)
{
    Files::get().setSearchPaths({"images/hd"});
    for (const char* sheet : {"player.plist", "obstacleAndItems.plist"})
        EXPECT_TRUE(SpriteFrameCache::get().loadSheet(sheet));

    const auto savePicture = [this](const char* name, Size size) {
        const Image image(static_cast<int>(size.width), static_cast<int>(size.height), {90, 200, 60, 255});
        EXPECT_TRUE(image.savePng(assets.pathOf(name)));
    };
    savePicture(TestMap::tilesImage, {TestMap::tileSize * TestMap::tileCount, TestMap::tileSize});
    savePicture(TestMap::thingImage, TestMap::thingSize);
}

RaceFixture::~RaceFixture()
{
    kart::isVuderu = false;
    kart::cameraTarget = 1;
}

kart::MapNames RaceFixture::save(const std::vector<TestMap>& maps)
{
    kart::MapNames names;
    for (const TestMap& map : maps)
        names.push_back(assets.write("map" + std::to_string(savedMaps_++) + ".tmx", map.toTmx()));
    return names;
}

TestRace& RaceFixture::start(const std::vector<TestMap>& maps, TestRace* course)
{
    if (race_)
        race_->removeFromParent();
    course->mapNames = save(maps);
    race_ = show(course);
    EXPECT_TRUE(race_->built) << race_->built.failure().message();
    return *race_;
}

bool RaceFixture::runUntil(const std::function<bool()>& condition, float seconds, float dt)
{
    for (float elapsed = 0; !condition(); elapsed += dt) {
        if (elapsed >= seconds)
            return false;
        step(1, dt);
    }
    return true;
}

bool RaceFixture::driveTo(float x, float dt)
{
    race_->input = fullThrottle;
    return runUntil([&] { return placeOf(player()).x >= x; }, 20, dt);
}

} // namespace support
