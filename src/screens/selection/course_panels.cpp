/*
 * Builds the map in three passes whose order decides what covers what: the paths lowest, then the
 * panels, then the locks, new marks and trophies. A panel is a menu of one button, tagged with its
 * course number, and the last pass uses that tag to find the course again. Level and records are
 * read once, during construction, so a change in progress shows only on a newly built map.
 */
#include "screens/selection/course_panels.h"

#include "engine/scene/stage.h"
#include "race/developer_options.h"
#include "save/saved_progress.h"
#include "screens/screen_kit.h"
#include "screens/selection/course_looks.h"
#include "toolkit/actions/highlights.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/image_button.h"

#include <cmath>

using namespace engine;

namespace kart {
namespace {

/// Course numbers. The marks of a later one lie over those of an earlier one.
constexpr int drawingOrder[] = {14, 13, 15, 11, 12, 10, 16, 17, 18};
// Lifts the text above the map's other marks, so that the picture of a lock added later cannot
// cover it.
constexpr int lockTextZOrder = 99;
constexpr float pathDegrees = 30;
constexpr const char* trophyFrames[] = {"select_trophy_gold.png", "select_trophy_silver.png",
                                        "select_trophy_bronze.png"};

// The map's middle lies 50 below the window's. An offset of {-360, 60} therefore ends 360 to the
// left of the window's middle and 10 above it.
Point centerOf(const CourseInfo& course)
{
    const Point offset = lookOf(course).offset;
    return winSize().center() - xys(0, 50) + xys(offset.x, offset.y);
}

} // namespace

CoursePanels::CoursePanels(Callback onChosen) : onChosen_(std::move(onChosen))
{
    for (const CourseInfo& course : courseTable)
        addPaths(course);

    // Kept in a list so that the marks wait until the last panel is in place; otherwise a
    // neighbouring panel added later could cover them.
    std::vector<Menu*> panels;
    for (const int number : drawingOrder) {
        // Each number in drawingOrder must be found, as the result is dereferenced at once. A
        // course missing from the list would have its paths but no panel.
        const CourseInfo& course = *findCourse(number);
        panels.push_back(place(*this, createStageCCMenu(course), centerOf(course)));
    }
    for (Menu* panel : panels)
        addAccesariesToCCMenu(*panel);
}

void CoursePanels::addPaths(const CourseInfo& course)
{
    const auto addPath = [&](Point offset, float degrees) {
        placeFrame(*this, "select_panel_line.png", centerOf(course) + offset)->setRotation(degrees);
    };
    // The marks lie along paths at 30 degrees, whose cosine is 0.8660254. The two sines are of a length in
    // points taken as radians, not of an angle, so they move a mark by a point at most.
    if (lookOf(course).hasPathUp)
        addPath({xs(100) * 0.8660254F, ys(25) + std::sin(xs(100) * 0.5235988F)}, -pathDegrees);
    if (lookOf(course).hasPathDown)
        addPath({xs(75) - xs(100) / 2, -ys(25) + std::sin(xs(100) * 2.0943952F)}, pathDegrees);
}

Menu* CoursePanels::createStageCCMenu(const CourseInfo& course)
{
    // Holds a reference to the course, which must therefore outlive the button.
    const auto choose = [this, &course](MenuItem*) { onChosen_(course); };
    Menu* panel = Menu::create({createImageButton(lookOf(course).panelFrame, choose, course.number)});
    panel->setTag(course.number);
    return panel;
}

void CoursePanels::addAccesariesToCCMenu(Menu& panel)
{
    const CourseInfo& course = *findCourse(panel.getTag());
    const Point center = panel.getPosition();
    // A locked course leaves here, so it gets neither a new mark nor a trophy. Its button is
    // hidden and the lock's picture takes its place.
    if (!course.isOpenAt(progress::getPlayerLevel()) && !isUnLockMode) {
        panel.setVisible(false);
        addLock(center, course.unlockLevel);
        return;
    }

    // The first course in the table is not marked as new, even before it has been entered.
    const bool isFirstCourse = course.number == courseTable.front().number;
    if (!isFirstCourse && !progress::hasEntered(course.stageKey))
        addNewMark(center);
    if (const std::optional<int> placing = progress::getBestRank(course.stageKey))
        addTrophy(center, *placing);
}

void CoursePanels::addLock(Point center, int requiredLevel)
{
    placeFrame(*this, "btn_panel_0.png", center);

    // This node stays at the map's origin, so `center` means the same inside it.
    Node* text = Node::create();
    addChild(text, lockTextZOrder);
    const Sprite* unit = placeFrame(*text, "count_number_shop_lock_unit.png", center + xys(-42.5F, -55));
    addRequiredLevel(*unit, requiredLevel, anchor::bottomLeft);
}

void CoursePanels::addNewMark(Point center)
{
    Sprite* mark = placeFrame(*this, "new.png", center + xys(-5, 75), anchor::topRight);
    mark->setScale(0.3F);
    mark->runAction(createNewMarkBlinkAction());
}

void CoursePanels::addTrophy(Point center, int placing)
{
    if (placing <= std::ssize(trophyFrames))
        placeFrame(*this, trophyFrames[placing - 1], center + xys(100, -90), anchor::bottomRight);
}

} // namespace kart
