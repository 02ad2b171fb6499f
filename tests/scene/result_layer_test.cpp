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
        layer = show(ResultLayer::create(std::move(result)));
        layer->setDelegate(this);
        layer->show();
    }

    std::vector<std::string> visibleTexts()
    {
        std::vector<std::string> texts;
        forEachInSubtree(layer, [&](Node& node) {
            if (const auto* label = dynamic_cast<ScoreLabel*>(&node); label && label->isVisibleInTree())
                texts.push_back(label->getText());
        });
        return texts;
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
    EXPECT_THAT(visibleTexts(), ElementsAre("99.9", "+0.7", "45.3", "+0.0", "0.0", "+0.0", "0.0", "+0.0"));

    tap({568, 120});
    EXPECT_THAT(choices, ElementsAre()) << "the menu lies there, but is hidden";
    runFor(3);
    EXPECT_THAT(visibleTexts(), ElementsAre("2", "+300", "1:23.45", "+40", "17", "2", "360"));

    input().pressBackKey();
    EXPECT_THAT(choices, ElementsAre(ResultLayerMenuTag::Retry));
}

TEST_F(Results, TheBackKeySkipsTheBannerAndThenTheBoard)
{
    RaceResult result = levelUpResult();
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
    open(levelUpResult());
    runFor(3);
    EXPECT_FALSE(layer->isShowingLevelUp());
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"+300", "+40", "360"}));
}

TEST_F(Results, NothingIsCountedAtTheLastLevel)
{
    RaceResult result = levelUpResult();
    result.expBefore = getExpForLevel(maxPlayerLevel);
    open(result);
    runFor(5);
    EXPECT_THAT(visibleTexts(), ElementsAre("2", "", "1:23.45", "", "17", "99"));
}

} // namespace
} // namespace kart
