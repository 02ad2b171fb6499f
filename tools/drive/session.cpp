/*
 * Runs the whole game with nobody at the screen, in frames of a fixed length. Waits and taps all
 * go through step(), which adds up the game's own time, so limits are in game seconds and do not
 * depend on the speed of the machine. The offscreen window is opened when something is first
 * drawn, and then kept.
 */
#include "drive/session.h"

#include "desktop/folders.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace drive {
namespace {

namespace fs = std::filesystem;

constexpr Input::Finger tappingFinger = 0;

// Messages and the question whether to quit are dropped, since nobody is there to answer them.
desktop::DesktopJavaSide::Host unattendedHost()
{
    return {.showMessage = [](const auto&, const auto&) {}, .askWhetherToQuit = [] {}};
}

template <class T>
void require(const Result<T>& result)
{
    if (!result)
        throw std::runtime_error(result.failure().message());
}

} // namespace

// prepare() writes to scratchSaves_ while stage_ is being initialised, so the class must declare
// scratchSaves_ before stage_.
Session::Session(const SessionOptions& options, kart::GameApplication::SceneMaker makeFirstScene)
    : javaSide_(unattendedHost()), stage_(prepare(options.stage)), application_(std::move(makeFirstScene)),
      frameTime_(1.0F / static_cast<float>(options.framesPerSecond))
{
    if (!application_.start())
        throw Stuck("the game does not start");
    stage_.step(0);
}

StageConfig Session::prepare(StageConfig config)
{
    // The final 0 leaves a value that the environment already has, so another audio driver can
    // still be chosen from outside.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (config.saveDir.empty()) {
        // mkdtemp() replaces the six X in place with letters that make the name unique.
        config.saveDir = fs::temp_directory_path() / "kartwheel-XXXXXX";
        if (!mkdtemp(config.saveDir.data()))
            throw std::runtime_error("no temporary folder can be made for the saves");
        // Noted only for a folder made here, so the destructor leaves a folder named by the caller
        // alone.
        scratchSaves_.path = config.saveDir;
    }
    require(desktop::prepareFolders(config));
    return config;
}

Session::ScratchFolder::~ScratchFolder()
{
    // With an error code remove_all() does not throw on a file system error, which must not happen
    // in a destructor.
    std::error_code ignored;
    if (!path.empty())
        fs::remove_all(path, ignored);
}

void Session::step(float dt)
{
    stage_.step(dt);
    now_ += dt;
    if (frameWatcher_)
        frameWatcher_(dt);
}

void Session::runFor(float seconds)
{
    // Runs whole frames and so may overshoot: 0.25 seconds at 10 frames a second take 3 frames.
    for (const double end = now_ + seconds; now_ < end;)
        step();
}

void Session::runUntil(std::string_view what, const std::function<bool()>& hasHappened, float limitSeconds)
{
    // The condition is asked before the first step and before the limit is checked, so one that
    // already holds costs no frame, and one that comes true in the last frame still counts.
    for (const double end = now_ + limitSeconds; !hasHappened(); step()) {
        if (now_ >= end)
            throw Stuck(fmt::format("waited {} s in vain for {}", limitSeconds, what));
    }
}

void Session::tap(Point location)
{
    // The finger goes down and up in separate frames, so that the game gets a full frame with the
    // touch held.
    input().fingerDown(tappingFinger, location);
    step();
    input().fingerUp(tappingFinger);
    step();
}

void Session::tap(const Node& node)
{
    tap(node.convertToWorldSpace(node.getContentSize().center()));
}

void Session::pressBackKey()
{
    input().pressBackKey();
    step();
}

GlWindow& Session::window()
{
    if (!window_) {
        const Size size = stage_.getFrameSize();
        auto opened = GlWindow::open(GlWindow::Kind::Offscreen, "Kartwheel", static_cast<int>(size.width),
                                     static_cast<int>(size.height));
        require(opened);
        window_ = std::move(*opened);
    }
    return *window_;
}

void Session::draw()
{
    GlWindow& surface = window();
    stage_.draw(renderer_);
    surface.finish();
}

Image Session::picture()
{
    // Draws the present state without stepping the game, so taking pictures does not advance the
    // race.
    draw();
    const Size size = stage_.getFrameSize();
    return Image::readFrame(static_cast<int>(size.width), static_cast<int>(size.height));
}

void Session::screenshot(const std::string& path)
{
    const Image frame = picture();
    // A bare name such as a.png has no parent folder; made absolute, it has the working folder.
    fs::create_directories(fs::absolute(path).parent_path());
    require(frame.savePng(path));
}

void Session::loseContext()
{
    // The graphics can be restored only into a context that exists again, so the rebuild comes
    // first.
    if (!window().rebuildContext())
        throw std::runtime_error("the GL context cannot be rebuilt");
    stage_.restoreGraphics(renderer_);
}

} // namespace drive
