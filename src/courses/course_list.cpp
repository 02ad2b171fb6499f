#include "courses/course_list.h"

#include "courses/beach/course2_1.h"
#include "courses/city/course3_1.h"
#include "courses/dungeon/course6_1.h"
#include "courses/haunted_house/course4_1.h"
#include "courses/light_road/course9_1.h"
#include "courses/meadow/course1_1.h"
#include "courses/mountain/course7_1.h"
#include "courses/railway/course5_1.h"
#include "courses/space_station/course8_1.h"

namespace kart {
namespace {

GameScene* createByNumber(int number)
{
    switch (number) {
    case 10:
        return Course1_1::create();
    case 11:
        return Course2_1::create();
    case 12:
        return Course3_1::create();
    case 13:
        return Course4_1::create();
    case 14:
        return Course5_1::create();
    case 15:
        return Course6_1::create();
    case 16:
        return Course7_1::create();
    case 17:
        return Course8_1::create();
    case 18:
        return Course9_1::create();
    default:
        return nullptr;
    }
}

} // namespace

GameScene* createCourse(int number)
{
    GameScene* course = createByNumber(number);
    if (course)
        course->setStageIDInt(number);
    return course;
}

} // namespace kart
