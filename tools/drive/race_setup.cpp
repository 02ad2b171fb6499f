/*
 * Puts a kart, and if wanted a whole career, into the running game's save, and makes the first
 * scene that leads straight to a course. straightToRace() only returns a function, and the save is
 * changed when that is called; saveEverything() acts at once. Both rely on saveKartOfLevel() for
 * growth, experience and parts.
 */
#include "drive/race_setup.h"

#include "courses/course_list.h"
#include "drive/catalogue.h"
#include "engine/scene/scene.h"
#include "save/course_table.h"
#include "save/player_status.h"
#include "save/saved_progress.h"
#include "scene/game_scene.h"
#include "screens/splash_scene.h"

using namespace engine;
using namespace kart;

namespace drive {
namespace {

void saveKartOfLevel(int level)
{
    PlayerStatus& status = *PlayerStatus::getInstance();
    // Growth is booked for the levels still missing, 7 when going from 3 to 10, so this must come
    // before the experience is added.
    status.bookGrowth(level - progress::getPlayerLevel(), {1, 1, 1, 1});
    progress::addExp(std::max(getExpForLevel(level) - progress::getExp(), 0));

    for (const auto& [category, items] : status.getCategoryDict()) {
        // The first item is the fallback, which needs a category that is not empty. At level 5,
        // with prices of 100 for level 1, 300 for level 4 and 900 for level 8, the part for 300 is
        // chosen.
        const Item* dearest = &items.begin()->second;
        for (const auto& [index, item] : items) {
            if (item.level <= level && item.price > dearest->price)
                dearest = &item;
        }
        status.equip(*dearest);
    }
    status.writeToFileEquipmentDict();
}

} // namespace

GameApplication::SceneMaker straightToRace(int course, KartClass kart)
{
    // Course 1 is entry 0 of the table. The entry is captured by reference, so the table must
    // outlive the function returned.
    return [&info = courseTable.at(course - 1), kart] {
        SplashScene::loadResources();
        if (kart != KartClass::AsSaved)
            saveKartOfLevel(kart == KartClass::Top ? maxPlayerLevel : info.unlockLevel);
        PlayerStatus::getInstance()->isFirstPlay = progress::isFirstPlay();
        return Scene::createWith(createCourse(info.number));
    };
}

void saveEverything()
{
    saveKartOfLevel(maxPlayerLevel);
    PlayerStatus& status = *PlayerStatus::getInstance();
    for (const Item& item : everyPart()) {
        if (!status.owns(item))
            status.purchase(item);
    }
    progress::addCoins(progress::maxCoins);

    for (const CourseInfo& course : courseTable) {
        progress::markEntered(course.stageKey);
        progress::recordTime(course.stageKey, course.targetTime());
        // Courses 1, 2, 3 and 4 get the ranks 2, 3, 4 and 1, so every rank occurs.
        progress::recordRank(course.stageKey, course.number % 4 + 1);
    }
}

} // namespace drive
