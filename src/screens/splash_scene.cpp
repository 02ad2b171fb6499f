#include "screens/splash_scene.h"

#include "app/sound.h"
#include "engine/scene/scene.h"
#include "save/player_status.h"
#include "screens/image_loader.h"
#include "screens/screen_kit.h"
#include "screens/title_scene.h"
#include "toolkit/common_emitter.h"
#include "toolkit/layout.h"

using namespace engine;

namespace kart {
namespace {

constexpr float splashSeconds = 2;
/// Long enough for the picture to be on the screen.
constexpr float secondsBeforeLoading = 0.1F;

} // namespace

Scene* SplashScene::scene()
{
    return Scene::createWith(make<SplashScene>());
}

void SplashScene::onEnter()
{
    Layer::onEnter();
    addBackdrop(*this, "splash.png");
    // A head start on the slowest part, so that the splash does not outstay its time.
    scheduleOnce(
        "load", [](float) { ImageLoader::load(); }, secondsBeforeLoading);
    scheduleOnce(
        "transition", [](float) { transition(); }, splashSeconds);
}

void SplashScene::loadResources()
{
    Sound::getInstance()->loadAllSounds();
    Sound::getInstance()->loadAllEffects();
    ImageLoader::load();
    CommonEmitter::getInstance()->loadAll();
    PlayerStatus::getInstance();
}

void SplashScene::transition()
{
    loadResources();
    fadeTo(TitleScene::scene(true));
}

} // namespace kart
