#include "drive/bench/course_bench.h"

#include "courses/course_list.h"
#include "drive/race_driver.h"
#include "drive/race_setup.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "race/karts/player.h"
#include "race/world/map_chain.h"
#include "save/course_table.h"
#include "screens/splash_scene.h"

using namespace engine;
using namespace kart;

namespace drive {
namespace {

constexpr int framesPerDrawing = 10;

void enterCourse(Session& session, int course)
{
    session.stage().replaceScene(Scene::createWith(createCourse(courseTable.at(course - 1).number)));
    session.step(0);
}

/// Calls `step` for each frame in which the player is on the way to the ordinary chain's last map.
void driveToLastMap(Session& session, const std::function<void()>& step)
{
    GameScene& race = goToCountdown(session);
    const CourseMap& lastMap = *race.getMapChain().getTiledMapAry().at(race.getMapAry().size() - 1);
    RaceDriver driver(session, race);
    while (!driver.isOver() && race.getPlayer()->carShadow->getPositionX() < lastMap.getPositionX()) {
        driver.steer();
        step();
        driver.observe();
    }
}

void drawFloor(Session& session, Texture* picture)
{
    const Stage& stage = session.stage();
    Renderer& renderer = session.renderer();
    renderer.beginFrame(stage.getWinSize(), stage.getViewport(), false);
    renderer.drawQuad({.texture = picture}, {}, makeQuad({{}, stage.getWinSize()}, {}, {}));
    renderer.endFrame();
    session.window().finish();
}

void raceWithDrawing(const SessionOptions& options, int course, CourseCosts& costs)
{
    Session session(options, SplashScene::scene);
    session.draw();
    SplashScene::loadResources();
    costs.load.measure([&] { enterCourse(session, course); });

    // Half transparent, or the renderer would leave the blending out.
    const Size window = session.stage().getFrameSize();
    const Ref<Texture> veil = Texture::create([window] {
        return Image(static_cast<int>(window.width), static_cast<int>(window.height), {255, 255, 255, 128});
    });
    int frame = 0;
    driveToLastMap(session, [&] {
        if (frame++ % framesPerDrawing != 0)
            return session.step();
        costs.frame.measure([&] {
            session.step();
            session.draw();
        });
        costs.drawCalls.add(session.renderer().getDrawCallCount());
        costs.floor.measure([&] { drawFloor(session, veil); });
    });
}

void raceWithoutDrawing(const SessionOptions& options, int course, CourseCosts& costs)
{
    Session session(options, straightToRace(course));
    driveToLastMap(session, [&] { costs.update.measure([&] { session.step(); }); });
}

} // namespace

CourseCosts benchCourse(const SessionOptions& options, int course)
{
    CourseCosts costs;
    raceWithDrawing(options, course, costs);
    raceWithoutDrawing(options, course, costs);
    return costs;
}

} // namespace drive
