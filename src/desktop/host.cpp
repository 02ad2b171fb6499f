/*
 * Runs the frame loop and turns SDL's events into touches, key presses and changes of state. Each
 * round waits until the frame is due, drains the event queue, lets the keys work the on-screen
 * controls, and then steps, draws and presents. The mouse and the fingers go straight to the
 * stage's input, while keys are gathered first and become touches once per frame. A wish to quit
 * only sets a flag, which the loop reads before its next round.
 */
#include "desktop/host.h"

#include "desktop/end_signals.h"
#include "desktop/frame_pacer.h"
#include "desktop/lost_display.h"

#include <SDL.h>

using namespace engine;

namespace desktop {
namespace {

// Differs from the ids -11 to -15 in Thumbs, so the mouse and the keys can touch at the same time.
constexpr Input::Finger mouseFinger = -1;
/// In the background, nothing moves, so the window is redrawn only this often.
constexpr double backgroundFrameInterval = 0.1;

} // namespace

// The services only capture `this` here, as messageBox_ and isQuitting_ are built later. thumbs_
// refers to the stage's input, so stage_ must stay declared before it.
Host::Host(GlWindow& window, StageConfig config, Application& application)
    : window_(window), application_(application), javaSide_(javaSideServices()), stage_(std::move(config)),
      thumbs_(stage_.getInput())
{
    // The mouse and the fingers are each read for themselves, and the click that brings the game back counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    measureWindow();
}

DesktopJavaSide::Host Host::javaSideServices()
{
    const auto open = [this](MessageBox* box) {
        // Kept beyond the box's stay in the scene, so that handleKey can still ask whether it is
        // open. The keys answer the newest box.
        messageBox_ = box;
        box->open();
    };
    return {
        .showMessage = [open](const auto& title, const auto& text) { open(make<MessageBox>(title, text)); },
        .askWhetherToQuit =
            [this, open] {
                open(make<MessageBox>("Kartwheel", "Quit the game?", [this] { isQuitting_ = true; }));
            },
    };
}

bool Host::run()
{
    catchEndSignals();
    watchForLostDisplay(window_.getHandle());
    if (!application_.start())
        return false;
    // Made after the start, because its clock runs from its construction and would count the
    // loading time into the first dt.
    FramePacer pacer;
    while (!isQuitting_ && !isEndSignalled()) {
        const float dt =
            pacer.waitForFrame(isInBackground_ ? backgroundFrameInterval : stage_.getFrameInterval());
        handleEvents();
        // Drawing would wait for ever on a display that is gone.
        if (isDisplayLost())
            break;
        // Between the events and the step, so that a key pressed in this round already acts in
        // this frame.
        thumbs_.apply(keyboard_.takeIntent());
        stage_.step(dt);
        stage_.draw(renderer_);
        window_.present();
    }
    // A lost display leaves only the loop, so the game is still told that it ends.
    application_.end();
    return true;
}

void Host::handleEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

void Host::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        isQuitting_ = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event.key);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        handleMouse(event);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        handleFinger(event.tfinger);
        break;
    case SDL_RENDER_DEVICE_RESET:
        // SDL sends this when the device's textures are lost. They can be restored only into a
        // context that works.
        if (window_.rebuildContext())
            stage_.restoreGraphics(renderer_);
        break;
    default:
        break;
    }
}

void Host::handleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        measureWindow();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        setInBackground(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        setInBackground(false);
        break;
    default:
        break;
    }
}

void Host::handleKey(const SDL_KeyboardEvent& event)
{
    if (event.repeat)
        return;
    const SDL_Scancode key = event.keysym.scancode;
    const bool isBack = event.keysym.sym == SDLK_ESCAPE || key == SDL_SCANCODE_AC_BACK;
    // Releases come first, even under an open box, or a key held when the box opened would stay
    // held after it.
    if (event.state == SDL_RELEASED) {
        keyboard_.release(key);
    } else if (messageBox_ && messageBox_->isOpen()) {
        if (isBack || key == SDL_SCANCODE_RETURN)
            messageBox_->answer(!isBack);
    } else if (isBack) {
        stage_.getInput().pressBackKey();
    } else {
        keyboard_.press(key);
    }
}

void Host::handleMouse(const SDL_Event& event)
{
    const auto at = [this](int x, int y) {
        return locate(static_cast<float>(x) / windowSize_.width, static_cast<float>(y) / windowSize_.height);
    };
    Input& input = stage_.getInput();
    if (event.type == SDL_MOUSEMOTION) {
        input.fingerMoved(mouseFinger, at(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT && event.button.state == SDL_PRESSED) {
        // The click can arrive before the focus event. The game is brought back first, and the
        // later event then changes nothing.
        setInBackground(false);
        input.fingerDown(mouseFinger, at(event.button.x, event.button.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        input.fingerUp(mouseFinger);
    }
}

void Host::handleFinger(const SDL_TouchFingerEvent& event)
{
    // A laptop's touch pad reports fingers too, but is the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    Input& input = stage_.getInput();
    // SDL gives finger positions as shares of the window already, so they need no division as the
    // mouse's do.
    if (event.type == SDL_FINGERDOWN)
        input.fingerDown(event.fingerId, locate(event.x, event.y));
    else if (event.type == SDL_FINGERMOTION)
        input.fingerMoved(event.fingerId, locate(event.x, event.y));
    else
        input.fingerUp(event.fingerId);
}

void Host::setInBackground(bool inBackground)
{
    // Minimising can bring both a minimised and a focus event. Only a real change passes, so the
    // game hears of it once.
    if (std::exchange(isInBackground_, inBackground) == inBackground)
        return;
    if (!inBackground) {
        application_.enterForeground();
        return;
    }
    // Keys let go while another window has the focus are never reported here, so all are dropped
    // now. The fingers are lifted before the game hears that it is in the background.
    keyboard_.releaseAll();
    thumbs_.liftAll();
    stage_.getInput().cancelAllFingers();
    application_.enterBackground();
}

void Host::measureWindow()
{
    const auto measure = [this](void (*getSize)(SDL_Window*, int*, int*)) {
        int width = 0;
        int height = 0;
        getSize(window_.getHandle(), &width, &height);
        // At least 1, because mouse positions are divided by the window's size.
        return Size{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    };
    // On a dense display a window has more pixels than the units that the mouse counts in.
    windowSize_ = measure(SDL_GetWindowSize);
    stage_.setFrameSize(measure(SDL_GL_GetDrawableSize));
}

Point Host::locate(float across, float down) const
{
    // With a window 800 units wide and a frame of 1600 pixels, a mouse at x = 200 is 0.25 across,
    // which is pixel 400.
    const Size frame = stage_.getFrameSize();
    return stage_.convertFromSurface({across * frame.width, down * frame.height});
}

} // namespace desktop
