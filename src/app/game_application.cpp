#include "app/game_application.h"

#include "app/globals.h"
#include "app/java/native_code.h"
#include "app/sound.h"
#include "engine/core/notification_center.h"
#include "engine/core/random.h"
#include "engine/files/files.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/stage.h"
#include "save/player_status.h"
#include "save/saved_progress.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace kart {
namespace {

constexpr float designShortSide = 640;
constexpr float baseLongSide = 1024;

constexpr float smallestTabletInches = 7;
/// The screen that the touch controls were drawn for.
constexpr float phoneInches = 5;
constexpr float smallestControllerScale = 0.65F;

void seedRandom(std::int64_t seed)
{
    random::seed(seed);
    // Seeds that are close, as those from a clock are, begin with draws that are close.
    for (int discarded = 0; discarded < 3; ++discarded)
        random::next();
}

void learnAboutDevice()
{
    sdkIntAndroid = getBuildVersionSdkIntJNI();

    const float inches = std::round(std::floor(getWindowSizeInchJNI() * 10) / 10);
    isTablet = inches >= smallestTabletInches;
    controllerScale = isTablet ? std::clamp(phoneInches / inches, smallestControllerScale, 1.0F) : 1.0F;
}

/// The short side is always `designShortSide`, so a longer screen is given a longer design and shows more.
float designLongSide(Size frame)
{
    const float ratio = std::max(frame.width, frame.height) / std::min(frame.width, frame.height);
    if (ratio <= 1.6F)
        return baseLongSide;
    return ratio <= 1.7F ? 1080 : 1136;
}

Size turnedLikeScreen(float longSide)
{
    return isLandscapeDirection ? Size{longSide, designShortSide} : Size{designShortSide, longSide};
}

void chooseDesignSize(Stage& stage)
{
    const Size frame = stage.getFrameSize();
    isLandscapeDirection = frame.width > frame.height;

    const Size base = turnedLikeScreen(baseLongSide);
    const Size design = turnedLikeScreen(designLongSide(frame));
    stage.setDesignResolution(design);
    PScaleUtil::initWithDisplaySize(base.width, base.height, design.width, design.height);
}

void setUpDrawing(Stage& stage)
{
    Files::get().setSearchPaths({"images/hd"});
    if (isOldPlatform())
        TextureCache::get().setDefaultPixelFormat(PixelFormat::Rgba4444);
    stage.setDepthTest(true);
    stage.setFrameInterval(1.0 / 60);
}

/// Before anything reads the saves, what writes cut short by a kill left behind goes, and each stored
/// value that the game could not have written is mended.
void tidySaves()
{
    PlayerStatus::removeInterruptedWrites();
    progress::mendStoredValues();
}

void startJavaSide(Size design)
{
    const auto [shorter, longer] = std::minmax(design.width, design.height);
    PeloExt::NativeCodeAD::initAll(static_cast<int>(shorter), static_cast<int>(longer), 0);
    PeloExt::NativeCodeAD::notificationConversionAst();
    PeloBridge::NativeCodeLauncher::preloadAppNotifier();
}

} // namespace

bool GameApplication::start()
{
    Stage& stage = Stage::get();
    seedRandom(stage.config().randomSeed);
    learnAboutDevice();
    chooseDesignSize(stage);
    setUpDrawing(stage);
    tidySaves();
    startJavaSide(stage.getWinSize());

    Scene* firstScene = makeFirstScene_();
    stage.replaceScene(firstScene);
    return firstScene != nullptr;
}

void GameApplication::enterBackground()
{
    Stage::get().pause();
    Sound::getInstance()->pauseSounds();
    if (isPauseSoundsOnBackground)
        Sound::getInstance()->pauseAllEffects();
}

void GameApplication::enterForeground()
{
    Stage::get().resume();
    Sound::getInstance()->resumeSounds();
    Sound::getInstance()->resumeAllEffects();
    isPauseSoundsOnBackground = true;
}

void GameApplication::end()
{
    NotificationCenter::get().post(eventComeToEnd);
}

} // namespace kart
