/*
 * Makes the race scene for a course number by looking up its maker in a table, then tells the
 * scene its number.
 */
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

// Gives every course's create the same function type, so that all fit into one table.
template <class Kind>
GameScene* create()
{
    return Kind::create();
}

// The table's order is the numbering: 12 gives index 2, which is Course3_1.
constexpr int firstNumber = 10;
constexpr GameScene* (*makers[])() = {
    create<Course1_1>, create<Course2_1>, create<Course3_1>, create<Course4_1>, create<Course5_1>,
    create<Course6_1>, create<Course7_1>, create<Course8_1>, create<Course9_1>,
};

} // namespace

GameScene* createCourse(int number)
{
    // With nine makers, 18 is the last number accepted, since 19 gives index 9.
    if (number < firstNumber || number - firstNumber >= std::ssize(makers))
        return nullptr;
    GameScene* course = makers[number - firstNumber]();
    course->setStageIDInt(number);
    return course;
}

} // namespace kart
