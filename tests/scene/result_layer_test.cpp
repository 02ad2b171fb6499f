/*
 * Opens the result layer with invented race results, lets time pass, and reads back its labels,
 * sprites and menu choices. The fixture is the layer's delegate, so every menu click it hears ends
 * up in choices. The reading helpers walk the layer's subtree and therefore need open to have been
 * called. Several tests share levelUpResult and change only the field they are about.
 */
#include "scene/result/result_layer.h"

#include "engine/render/sprite_frame_cache.h"
#include "scene/result/levelup_parameter_board.h"
#include "support/stage_fixture.h"
#include "toolkit/subtree.h"
#include "toolkit/widgets/score_label.h"

#include <gmock/gmock.h>

namespace kart {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsSupersetOf;

struct Results : support::StageFixture, ResultLayerDelegate {
    Results() : StageFixture(Assets::Baked)
    {
        EXPECT_TRUE(SpriteFrameCache::get().loadSheet("controlls_and_others.plist"));
    }

    void onResultLayerClickMenu(ResultLayer*, ResultLayerMenuTag tag) override { choices.push_back(tag); }

    void open(RaceResult result)
    {
        // A test may call open repeatedly; layer then points to the newest one, and the helpers
        // read that one only.
        layer = show(ResultLayer::create(std::move(result)));
        layer->setDelegate(this);
        layer->show();
    }

    std::vector<std::string> visibleTexts()
    {
        std::vector<std::string> texts;
        forEachInSubtree(layer, [&](Node& node) {
            // Texts come in traversal order, so a test with ElementsAre checks the order of the
            // labels too.
            if (const auto* label = dynamic_cast<ScoreLabel*>(&node); label && label->isVisibleInTree())
                texts.push_back(label->getText());
        });
        return texts;
    }

    std::vector<Sprite*> spritesShowing(std::string_view frameName)
    {
        std::vector<Sprite*> sprites;
        forEachInSubtree(layer, [&](Node& node) {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            // Unlike visibleTexts, this includes hidden sprites, which lets tests ask whether a
            // found sprite is visible.
            if (sprite && sprite->isShowingFrame(SpriteFrameCache::get().find(frameName)))
                sprites.push_back(sprite);
        });
        return sprites;
    }

    /// Crosses the first threshold, 1000, during the placing's count.
    static RaceResult levelUpResult()
    {
        RaceResult result;
        result.placing = 2;
        result.seconds = 83.456F;
        result.coins = 17;
        result.expBefore = 900;
        result.reward = {300, 40};
        return result;
    }

    ResultLayer* layer = nullptr;
    std::vector<ResultLayerMenuTag> choices;
};

TEST_F(Results, TheCountStopsForALevelUpAndGoesOnWhenItIsTappedAway)
{
    RaceResult result = levelUpResult();
    result.levelUps.push_back({.performance = {100, 100, 0.7F}, .weight = {45.3F, 45.3F, 0}});
    open(result);
    runFor(10);
    ASSERT_TRUE(layer->isShowingLevelUp());
    // A performance of 100 is shown as 99.9, while its gain of 0.7 is shown as it is. The list is
    // exact, so no score label of the result itself may be visible while the board is up.
    EXPECT_THAT(visibleTexts(), ElementsAre("99.9", "+0.7", "45.3", "+0.0", "0.0", "+0.0", "0.0", "+0.0"));

    tap({568, 120});
    EXPECT_THAT(choices, ElementsAre()) << "the menu lies there, but is hidden";
    runFor(3);
    // 900 + 300 + 40 makes 1240 experience, which is level 2 and 360 short of the 1600 for level
    // 3. The 83.456 seconds are cut to 1:23.45, not rounded up.
    EXPECT_THAT(visibleTexts(), ElementsAre("2", "+300", "1:23.45", "+40", "17", "2", "360"));

    input().pressBackKey();
    EXPECT_THAT(choices, ElementsAre(ResultLayerMenuTag::Retry));
}

TEST_F(Results, TheBackKeySkipsTheBannerAndThenTheBoard)
{
    RaceResult result = levelUpResult();
    // One default record is enough to bring up the board.
    result.levelUps.resize(1);
    open(result);
    runFor(2);
    input().pressBackKey();
    EXPECT_TRUE(layer->isShowingLevelUp());
    input().pressBackKey();
    EXPECT_FALSE(layer->isShowingLevelUp());
    EXPECT_THAT(choices, ElementsAre());
}

TEST_F(Results, ALevelUpWithoutARecordShowsNoBoardAndTheCountGoesOn)
{
    // The total still passes 1000, but levelUps is empty, so there is nothing for a board to show.
    open(levelUpResult());
    runFor(3);
    EXPECT_FALSE(layer->isShowingLevelUp());
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"+300", "+40", "360"}));
}

TEST_F(Results, EachPlacingGetsItsTrophy)
{
    // Fourth place shares the copper picture with third and differs only by being coloured black.
    const std::tuple<int, const char*, Color> cases[] = {{1, "trophy_gold.png", colors::white},
                                                         {2, "trophy_silver.png", colors::white},
                                                         {3, "trophy_copper.png", colors::white},
                                                         {4, "trophy_copper.png", colors::black}};
    for (const auto& [placing, frameName, color] : cases) {
        RaceResult result;
        result.placing = placing;
        open(result);
        runFor(2.1F);
        EXPECT_EQ(spritesShowing(frameName).at(0)->getColor(), color) << placing;
        EXPECT_EQ(spritesShowing("effect_trophy.png").at(0)->isVisible(), placing == 1);
    }
}

TEST_F(Results, ARecordShimmersButItsMarkKeepsItsOwnColours)
{
    RaceResult result = levelUpResult();
    result.isNewTimeRecord = true;
    open(result);
    runFor(0.15F);
    const std::vector<Sprite*> marks = spritesShowing("new.png");
    ASSERT_EQ(marks.size(), 1U);
    // The shimmer colours the parent. The mark is its child, so its displayed colour would change
    // as well if it took on the parent's.
    EXPECT_NE(marks[0]->getParent()->getColor(), colors::white);
    EXPECT_EQ(marks[0]->getDisplayedColor(), colors::white);
}

TEST_F(Results, TheCourseButtonIsMarkedWhenTheCountOpensACourse)
{
    RaceResult result = levelUpResult();
    // Starts 100 short of level 5, so the reward of 300 crosses it during the count. The mark is
    // still hidden after 1.1 seconds and visible by 1.8.
    result.expBefore = getExpForLevel(5) - 100;
    open(result);
    const Sprite* mark = spritesShowing("new.png").at(0);
    runFor(1.1F);
    EXPECT_FALSE(mark->isVisible());
    runFor(0.7F);
    EXPECT_TRUE(mark->isVisible());
}

TEST_F(Results, NothingIsCountedAtTheLastLevel)
{
    RaceResult result = levelUpResult();
    result.expBefore = getExpForLevel(maxPlayerLevel);
    open(result);
    runFor(5);
    // Both gains stay as empty texts, and the missing experience has no visible label, so there
    // are six texts where a normal count ends with seven.
    EXPECT_THAT(visibleTexts(), ElementsAre("2", "", "1:23.45", "", "17", "99"));
}

} // namespace
} // namespace kart
