/*
 * Counts the earned experience up and interrupts the count for each level-up. One action sequence
 * runs the whole count, and its steps go through updateExpBar, which redraws the bar or, when a
 * level is crossed, calls beginLevelUp. That sets the sequence's speed to 0, and advanceLevelUp
 * sets it back to 1 once the player has dismissed the board. shownExp_ is the base against which a
 * crossed level is noticed.
 */
#include "scene/result/result_layer.h"

#include "app/sound.h"
#include "engine/actions/actions.h"
#include "engine/scene/stage.h"
#include "save/course_table.h"
#include "scene/result/levelup_parameter_board.h"
#include "toolkit/actions/highlights.h"
#include "toolkit/layout.h"

#include <cmath>

using namespace engine;

namespace kart {
namespace {

// A count of 100 takes 0.25 seconds; from 500 on, the time stays at longestCount.
constexpr float secondsPerExp = 0.0025F;
constexpr float longestCount = 1.25F;

float percentage(unsigned part, unsigned whole)
{
    // The whole is 0 when the last level is reached exactly, with nothing beyond it and nothing
    // missing.
    return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole) * 100;
}

} // namespace

void ResultLayer::runCountupExpAction()
{
    const RaceReward& reward = result_.reward;
    // Both starting values are worked out here, before any counting, so a level-up that moves
    // shownExp_ does not shift the second count. With 300 before the race and 50 for the placing,
    // the counts start at 300 and 350.
    countUp_ =
        Speed::create(Sequence::create({
                          DelayTime::create(showDelay),
                          createCount(ExpSource::Placing, reward.rankExp, shownExp_),
                          createCount(ExpSource::TimeBonus, reward.timeBonus, shownExp_ + reward.rankExp),
                          CallFunc::create([this] { resultBoard_->showNextExp(); }),
                      }),
                      1.0F);
    runAction(countUp_);
}

FiniteAction* ResultLayer::createCount(ExpSource source, int amount, unsigned expAtStart)
{
    // The tween delivers fractions, but only a new whole number ticks: going from 3.2 to 3.9 does
    // nothing. Each count keeps its own `counted`, which starts at 0, so an amount of 0 stays
    // silent.
    const auto count = [this, source, expAtStart, counted = 0](float value) mutable {
        if (static_cast<int>(value) == counted)
            return;
        counted = static_cast<int>(value);
        Sound::getInstance()->effect(EffectName::ExpTick);
        resultBoard_->showEarnedExp(source, counted);
        updateExpBar(static_cast<unsigned>(static_cast<float>(expAtStart) + value));
    };
    const auto total = static_cast<float>(amount);
    return Tween::create(std::min(total * secondsPerExp, longestCount), 0.0F, total, count);
}

void ResultLayer::updateExpBar(unsigned exp)
{
    const LevelProgress shown = getLevelFromExp(shownExp_);
    const LevelProgress reached = getLevelFromExp(exp);
    const unsigned nextLevelExp = shownExp_ + shown.missingExp;
    // For a level that runs from 100 to 200, with shownExp_ at 120 and exp at 150, the span is 100
    // and the fills are 20 and 50 percent.
    if (reached.level <= shown.level) {
        const auto levelExp = static_cast<unsigned>(getExpForLevel(shown.level));
        const unsigned span = nextLevelExp - levelExp;
        resultBoard_->showLevel(reached, percentage(shownExp_ - levelExp, span),
                                percentage(exp - levelExp, span));
        return;
    }

    Sound::getInstance()->effect(EffectName::LevelUp);
    resultBoard_->celebrateLevel();
    beginLevelUp();
    if (newCourseMark_ && opensCourse(shown.level, reached.level)) {
        newCourseMark_->setVisible(true);
        newCourseMark_->stopAllActions();
        newCourseMark_->runAction(createNewMarkBlinkAction());
    }
    // The new level's bar has no earlier fill. If the level began at 200 and 210 is reached with
    // 90 missing, 10 of 100 gives 10 percent.
    const unsigned beyond = exp - nextLevelExp;
    resultBoard_->showLevel(reached, 0, percentage(beyond, beyond + reached.missingExp));
    // Moves the base up last, so that the next step does not celebrate the same level again.
    shownExp_ = exp;
}

void ResultLayer::beginLevelUp()
{
    // One long frame can end the first count and begin the second, and cross a level in each.
    if (isShowingLevelUp() || levelUpsShown_ == result_.levelUps.size())
        return;
    setTouchEnabled(true);
    // Holds the count where it stands. The banner's actions run on the banner itself and go on.
    countUp_->setSpeed(0);
    resultBoard_->setVisible(false);

    levelupBanner_ = placeFrame(*this, "level_up.png", winSize().center());
    levelupBoard_ = make<LevelupParameterBoard>(result_.levelUps[levelUpsShown_++]);
    levelupBoard_->setVisible(false);
    addChild(levelupBoard_);

    levelupBanner_->setScale(10);
    levelupBanner_->runAction(
        Sequence::create({easeElasticOut(ScaleTo::create(3.0F, 1.0F)), DelayTime::create(1.0F),
                          Hide::create(), TargetedAction::create(levelupBoard_, Show::create())}));
}

// Takes two steps: while the banner is visible, a tap only swaps it for the board, and the next
// tap removes both and resumes the count. If the banner has already gone by itself, one tap is
// enough.
void ResultLayer::advanceLevelUp()
{
    if (!isShowingLevelUp())
        return;
    if (levelupBanner_->isVisible()) {
        levelupBanner_->setVisible(false);
        levelupBoard_->setVisible(true);
        return;
    }
    removeChild(std::exchange(levelupBoard_, nullptr));
    // isShowingLevelUp goes by this pointer, so it must be null before another level-up can begin.
    removeChild(std::exchange(levelupBanner_, nullptr));
    resultBoard_->setVisible(true);
    setTouchEnabled(false);
    countUp_->setSpeed(1);
    playButtonSound();
}

void ResultLayer::update(float /*dt*/)
{
    // The elastic zoom swings below 0, which would turn the banner on its head.
    if (levelupBanner_)
        levelupBanner_->setScale(std::abs(levelupBanner_->getScale()));
}

} // namespace kart
