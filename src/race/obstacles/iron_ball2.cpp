#include "race/obstacles/iron_ball2.h"

#include "app/sound.h"
#include "engine/core/value.h"
#include "race/karts/placement.h"
#include "toolkit/actions/sticky.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

using namespace engine;

namespace kart {
namespace {

constexpr float hangHeight = 1450;
/// It drops from no lower than this share of `hangHeight`.
constexpr float dropHeightShare = 0.7F;
constexpr float firstRiseDelay = 0.5F;
/// Of a car's usual fall velocity.
constexpr float riseFactor = 4;
constexpr float dropFactor = 0.65F;

constexpr int chainLinks = 20;
constexpr Rect chainLinkRect{807, 0, 24, 49};

} // namespace

void IronBall2::setup()
{
    Dropping::setup();
    moveBy(carSprite, {0, ys(hangHeight)});
}

void IronBall2::setProperty(const Dictionary& properties)
{
    const Value& delay = properties.get("deay");
    if (delay.isText() || delay.type() == Value::Type::Real)
        restSeconds_ = delay.asFloat();
}

void IronBall2::createChains()
{
    const Rect ball = carSprite->getBoundingBox();
    for (int place = 1; place <= chainLinks; ++place) {
        Sprite* link = Sprite::createFromTexture(carSprite->getTexture(), chainLinkRect);
        link->setPosition({ball.midX(), ball.maxY()});
        carSprite->getParent()->addChild(link);
        link->runAction(StickyInRect::create(carSprite, {0.5F, 0.95F + 0.15F * static_cast<float>(place)}));
        chains_.emplace_back(link);
    }
}

void IronBall2::cleanup()
{
    for (Sprite* link : chains_)
        link->removeFromParent();
    IronBall::cleanup();
}

void IronBall2::updateBeforeCollide(float dt)
{
    if (isFramein && !wasFramein_) {
        isStart_ = true;
        scheduleRize(firstRiseDelay);
    }
    wasFramein_ = isFramein;

    IronBall::updateBeforeCollide(dt);
    if (isRising_) {
        isAir = true;
        moveBy(carSprite, {0, dt * (riseFactor * CarNode::getFallVelocity())});
    }
    showHeightOfDrop();
}

Point IronBall2::getVelocityForDrive(float /*dt*/)
{
    if (!isAir || isStopIron || !playerNode)
        return {};

    // The faster the kart, the faster the ball, and the further ahead it aims.
    const float kartSpeed = playerNode->speedLowPassed;
    const float lead = std::clamp(xs(35) * kartSpeed, 0.0F, xs(500));
    const Rect ahead = worldBoxOf(playerNode->carSprite).movedBy({lead, 0});
    baseSpeed_ = {std::min(xs(40) * kartSpeed, xs(600)), std::min(ys(40) * kartSpeed, ys(600))};

    if (!isFalling_) {
        aimPoint_ = {ahead.maxX(), ahead.midY()};
        if (worldBoxOf(carShadow).intersects(ahead) && jumpHeight >= dropHeightShare * ys(hangHeight))
            fall();
    }

    Point input = steerToward(aimPoint_);
    // It does not follow a kart off the track.
    if ((playerNode->isDead || playerNode->isMuteki()) && playerNode->isNoHeight)
        input.y = 0;
    return input;
}

// Every arrival on the screen and every landing brings a rise of its own, which none of the others moves
// or takes away. Scheduling a timer that is still running would only set its interval, which a timer that
// runs once does not use, so each rise that waits has a timer of its own, named after its place among
// those that wait. A place is used again once its rise has come.
void IronBall2::scheduleRize(float delay)
{
    const auto free = std::find(risesWaiting_.begin(), risesWaiting_.end(), false);
    const auto place = static_cast<std::size_t>(free - risesWaiting_.begin());
    if (free == risesWaiting_.end())
        risesWaiting_.push_back(true);
    else
        *free = true;

    std::array<char, 24> name{'r', 'i', 's', 'e', ' '};
    const char* end = std::to_chars(name.data() + 5, name.data() + name.size(), place).ptr;
    scheduleOnce(
        std::string_view(name.data(), end),
        [this, place](float) {
            risesWaiting_[place] = false;
            rize();
        },
        delay);
}

void IronBall2::rize()
{
    isAir = isRising_ = true;
    isFalling_ = false;
    fallSpeed_ = 0;
}

void IronBall2::fall()
{
    playOnScreen(EffectName::Swing);
    isAir = isFalling_ = true;
    isRising_ = false;
    fallSpeed_ = dropFactor * CarNode::getFallVelocity();
}

void IronBall2::landing()
{
    if (isAir) {
        if (crashDelegate)
            crashDelegate->IronBallCrashDelegate_onCrash(this);
        playOnScreen(EffectName::IronBall);
        scheduleRize(restSeconds_);
    }
    isFalling_ = false;
    IronBall::landing();
}

void IronBall2::updateAfterCollide(float dt)
{
    IronBall::updateAfterCollide(dt);
    isAutoDrive = isAir;
    carShadowForDisp->setVisible(isFramein);
    carSprite->setVisible(true);
    if (!isFramein && isStopIron)
        dust();
    if (isAir)
        bringShadowForward();
}

void IronBall2::leaveOut(bool isOut)
{
    if (isOut != isLeftOut) {
        for (Sprite* link : chains_)
            isOut ? link->pause() : link->resume();
    }
    IronBall::leaveOut(isOut);
}

Quad IronBall2::getCarQuadPoints(const Rect& box, float /*heightScale*/) const
{
    return CarNode::getCarQuadPoints(box, 1);
}

} // namespace kart
