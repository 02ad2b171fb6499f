#include "drive/bench/course_bench.h"

#include "courses/course_list.h"
#include "drive/race_driver.h"
#include "drive/race_setup.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "race/developer_options.h"
#include "race/karts/player.h"
#include "race/world/map_chain.h"
#include "save/course_table.h"
#include "screens/splash_scene.h"

#include <optional>
#include <sched.h>
#include <vector>

using namespace engine;
using namespace kart;

namespace drive {
namespace {

constexpr int framesPerDrawing = 10;
constexpr int updatePasses = 5;

/// The cores that this process may run on, in order.
std::vector<int> allowedCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    std::vector<int> cores;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        for (int core = 0; core < CPU_SETSIZE; ++core)
            if (CPU_ISSET(core, &allowed))
                cores.push_back(core);
    return cores;
}

/// Keeps the calling thread, and every thread that it starts, on one core while it lives.
class OnOneCore {
public:
    explicit OnOneCore(int core)
    {
        CPU_ZERO(&before_);
        sched_getaffinity(0, sizeof before_, &before_);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    ~OnOneCore() { sched_setaffinity(0, sizeof before_, &before_); }
    OnOneCore(const OnOneCore&) = delete;
    OnOneCore& operator=(const OnOneCore&) = delete;

private:
    cpu_set_t before_{};
};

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

Samples raceWithoutDrawing(const SessionOptions& options, int course)
{
    Costs update;
    Session session(options, straightToRace(course));
    driveToLastMap(session, [&] { update.measure([&] { session.step(); }); });
    return update.wallMs;
}

/// A virtual machine's core can run far slower than its neighbours for seconds or minutes, while the
/// physical core under it is shared with other work, and a whole machine can be slowed as long by others
/// on its host. So the race runs on a few cores spread over those allowed, one after the other, and each
/// frame counts at its fastest; a longer chain's race is followed at once by one on the ordinary chain, on
/// the same core.
void raceWithoutDrawingOnSeveralCores(const SessionOptions& options, int course, CourseCosts& costs)
{
    const std::vector<int> cores = allowedCores();
    const int repeats = chainRepeats;
    for (std::size_t pass = 0; pass < updatePasses; ++pass) {
        std::optional<OnOneCore> pinned;
        if (!cores.empty())
            pinned.emplace(cores[pass * cores.size() / updatePasses]);
        costs.update.add(raceWithoutDrawing(options, course));
        if (repeats == 1)
            continue;
        chainRepeats = 1;
        costs.ordinaryUpdate.add(raceWithoutDrawing(options, course));
        chainRepeats = repeats;
    }
}

} // namespace

CourseCosts benchCourse(const SessionOptions& options, int course)
{
    CourseCosts costs;
    raceWithDrawing(options, course, costs);
    raceWithoutDrawingOnSeveralCores(options, course, costs);
    return costs;
}

} // namespace drive
