/*
 * Moves and scales the course node so that the target kart stays at a chosen spot in the window.
 * The follow methods measure where the target is on screen, shift the course by the difference and
 * return that shift. Whether the preview is over, the timer runs or the kart has reached its goal
 * decides how fast and how far the course may move. updateZoom() changes the scale that
 * cameraFollowX() reads.
 */
#include "scene/race_camera.h"

#include "engine/scene/stage.h"
#include "race/karts/player.h"
#include "race/race_world.h"
#include "race/world/map_chain.h"
#include "save/player_status.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace kart {
namespace {

constexpr float raceViewWidth = 1136;
constexpr float previewPanPerFrame = 10;
/// Points a second at which the finished kart drifts to the middle of the screen.
constexpr float goalDriftSpeed = 50;
/// How far across the window the kart is held during the race, and after its goal.
constexpr float raceAnchorShare = 0.2F;
constexpr float goalAnchorShare = 0.5F;
/// The speed that takes 1 off the zoom after the goal.
constexpr float speedPerZoom = 15;

Point onScreen(const Node& node)
{
    return node.getParent()->convertToWorldSpace(node.getPosition());
}

} // namespace

RaceCamera::RaceCamera(RaceWorld& world, const RaceFlow& flow)
    : world_(world), flow_(flow), minZoomScale_(winSize().width / xs(raceViewWidth))
{
}

Node& RaceCamera::course() const
{
    return *world_.getScalableNode();
}

void RaceCamera::reset()
{
    if (!flow_.isPreviewFinished)
        course().setScale(closeUpScale);
    cameraSpeedAverage_ = 0;
}

void RaceCamera::goToPreviewStart()
{
    // Without a marked start, the preview begins three view widths into the course.
    const float marked = world_.getMapChain().getPreviewStartX();
    course().setPosition({marked > 0 ? -marked : -3 * xs(raceViewWidth), 0});
}

float RaceCamera::cameraFollowX(float dt)
{
    const CarNode* target = world_.getCameraTarget();
    if (!target)
        return 0;
    // Half of the zoom-out is taken off the anchor: at scale 0.8 an anchor of 200 becomes 180.
    const float wantedX = updateAnchor(*target, dt) * (1 - (1 - course().getScale()) * 0.5F);
    float move = wantedX - onScreen(*target->carShadow).x;
    if (move == 0)
        return 0;
    if (!flow_.isPreviewFinished && !isPreviewHurried_)
        move = std::clamp(move, -xs(previewPanPerFrame), xs(previewPanPerFrame));

    course().setPositionX(course().getPositionX() + move);
    if (flow_.isTimerRunning)
        clampToCourseEnds();
    // This is the shift before any correction at the course ends.
    return move;
}

float RaceCamera::updateAnchor(const CarNode& target, float dt)
{
    const float width = winSize().width;
    if (!target.isGoal) {
        // Stored on every call before the goal, so that the drift below starts from here. In a
        // window 1000 wide it goes from 200 to 500 in six seconds.
        cameraAnchorX_ = width * raceAnchorShare;
        return cameraAnchorX_ / minZoomScale_;
    }
    cameraAnchorX_ = std::min(cameraAnchorX_ + goalDriftSpeed * dt, width * goalAnchorShare);
    return cameraAnchorX_;
}

void RaceCamera::clampToCourseEnds()
{
    const MapChain& chain = world_.getMapChain();
    if (const CourseMap* first = chain.getFirstMap(); first->isVisible()) {
        const float gap = chain.screenRectOf(first).minX();
        // Only a positive gap counts: a first map whose left edge is at 30 moves the course 30 to
        // the left, while one at -30 changes nothing.
        course().setPositionX(course().getPositionX() - std::max(gap, 0.0F));
    }
    if (const CourseMap* last = chain.getLastMap(); last->isVisible()) {
        const float gap = winSize().width - chain.screenRectOf(last).maxX();
        course().setPositionX(course().getPositionX() + std::max(gap, 0.0F));
    }
}

float RaceCamera::cameraFollowY(float dt)
{
    const CarNode* target = world_.getCameraTarget();
    if (!target)
        return 0;
    const Node* followed = target->getCameraTargetSprite();
    const float gap = winSize().height * 0.5F - onScreen(*followed).y;

    // On the ground it closes six times the gap a second, so that bumps do not shake the picture.
    const bool followsAtOnce = !flow_.isPreviewFinished || followed == target->carSprite.get();
    // At 60 frames a second, a gap of 50 closes by 5 in one frame. After a long frame the limit
    // exceeds the gap, and the clamp keeps the move from overshooting.
    const float largestMove = followsAtOnce ? ys(5000) : ys(600) * dt * std::abs(gap) / (ys(200) * 0.5F);
    const float move = std::clamp(gap, -largestMove, largestMove);
    course().setPositionY(course().getPositionY() + move);
    return move;
}

void RaceCamera::updateZoom()
{
    constexpr float newShare = 0.0125F;
    const CarNode* target = world_.getCameraTarget();
    const float speed = target ? target->speedLowPassed : 0;
    // Averaged on every call, even before the goal, so that the zoom has a settled speed to start
    // from. Each call takes in an eightieth of the new speed: from 0, a speed of 40 gives 0.5.
    cameraSpeedAverage_ = cameraSpeedAverage_ * (1 - newShare) + speed * newShare;

    const Player* player = world_.getPlayer();
    if (!player || !player->isGoal || (target == player && PlayerStatus::getInstance()->isDead))
        return;
    course().setScale(
        std::min(std::max(closeUpScale - cameraSpeedAverage_ / speedPerZoom, minZoomScale_), closeUpScale));
}

} // namespace kart
