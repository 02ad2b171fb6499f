#include "courses/course_list.h"

#include "courses/meadow/course1_1.h"

namespace kart {
namespace {

GameScene* createByNumber(int number)
{
    switch (number) {
    case 10:
        return Course1_1::create();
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
