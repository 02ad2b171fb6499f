/*
 * Sets up the result layer and passes its events on to the delegate, if there is one. The
 * constructor places the board and the menu, starts the experience count and draws the level as it
 * was before the race. The menu takes no touches until setInputEnabled turns it on.
 */
#include "scene/result/result_layer.h"

#include "engine/scene/stage.h"
#include "save/course_table.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/image_button.h"

using namespace engine;

namespace kart {

// The board and shownExp_ read from result_, not from the moved parameter. This relies on result_
// being declared before them in the class.
ResultLayer::ResultLayer(RaceResult result)
    : result_(std::move(result)), resultBoard_(make<ResultBoard>(result_)),
      shownExp_(static_cast<unsigned>(result_.expBefore))
{
    place(*this, resultBoard_, winSize().center() - xys(0, 40));
    addMenu();
    // At the last level there is nothing to count towards, so no action is made and countUp_ stays
    // empty.
    if (getLevelFromExp(shownExp_).level < maxPlayerLevel)
        runCountupExpAction();
    // Nothing has been added yet, so no level is crossed and both fills of the bar are equal.
    updateExpBar(shownExp_);
    scheduleUpdate();
}

void ResultLayer::addMenu()
{
    const auto button = [this](std::string_view frameName, ResultLayerMenuTag tag) {
        return createImageButton(
            frameName, [this, tag](MenuItem*) { choose(tag); }, static_cast<int>(tag));
    };
    MenuItemSprite* courses = button("btn_course_selection2.png", ResultLayerMenuTag::CourseSelection);
    // Compares the levels before and after the whole reward. The mark is made now but stays hidden
    // until the count crosses the level that opens the course.
    if (opensCourse(getLevelFromExp(shownExp_).level, getLevelFromExp(result_.expAfter()).level)) {
        Node& picture = *courses->getNormalImage();
        newCourseMark_ = placeFrame(picture, "new.png", {0, picture.getContentSize().height}, anchor::left);
        newCourseMark_->setScale(0.35F);
        newCourseMark_->setVisible(false);
    }

    resultMenu_ = Menu::create({button("btn_retry3.png", ResultLayerMenuTag::Retry), courses,
                                button("btn_leader_board2.png", ResultLayerMenuTag::LeaderBoard)});
    resultMenu_->alignItemsHorizontally(xs(20));
    resultMenu_->setTouchEnabled(false);
    place(*resultBoard_, resultMenu_, {resultBoard_->getContentSize().width / 2, ys(70)});
}

void ResultLayer::choose(ResultLayerMenuTag tag)
{
    if (delegate_)
        delegate_->onResultLayerClickMenu(this, tag);
}

void ResultLayer::show()
{
    Dialog::show();
    resultBoard_->presentTrophy();
}

void ResultLayer::reportShow()
{
    if (delegate_)
        delegate_->onResultLayerShow(this);
}

void ResultLayer::reportDismissal()
{
    if (delegate_)
        delegate_->onResultLayerDismiss(this);
}

void ResultLayer::setInputEnabled(bool enabled)
{
    Dialog::setInputEnabled(enabled);
    // The menu has a touch switch of its own, so it has to follow the dialog's.
    resultMenu_->setTouchEnabled(enabled);
}

void ResultLayer::onBackKey()
{
    if (isShowingLevelUp())
        advanceLevelUp();
    else
        choose(ResultLayerMenuTag::Retry);
}

} // namespace kart
