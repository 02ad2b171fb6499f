/*
 * Groups stair lines into steps by their map object and keeps, for each car, the steps it is
 * touching. Reaching a new step compares its number with the step reached last and moves the
 * shadow, while a check after each update drops steps that the car no longer touches.
 */
#include "courses/haunted_house/stairs.h"

#include "race/karts/placement.h"
#include "race/passes/segment_gathering.h"
#include "race/world/course_map.h"
#include "race/world/map_objects.h"
#include "toolkit/lists.h"

using namespace engine;

namespace kart {
namespace {

bool isOnLine(const CarNode* car, const SegmentInfo* line)
{
    // The shadow's box is in world coordinates and the line in its map's, so the origin is
    // converted before they are compared.
    const Rect worldBox = worldBoxOf(car->carShadow);
    const Rect mapBox{line->map->convertToNodeSpace(worldBox.origin), worldBox.size};
    return edgeCrossing(car->getCarQuadPoints(mapBox, footprintHeightScale), line).has_value();
}

} // namespace

void Stairs::addLine(SegmentInfo* line)
{
    // Lines that share a map object join one step. Lines without one all share the step under the
    // null key, numbered 0.
    Step& step = stepByObjectTable_[line->properties];
    step.number = line->properties ? asUnsigned(line->properties->get("step")) : 0;
    step.segmentInfoArray.push_back(line);
}

void Stairs::collideWithStepLine(CarNode* car, const SegmentInfo* line)
{
    const auto found = stepByObjectTable_.find(line->properties);
    if (found == stepByObjectTable_.end())
        return;
    // Pointers to the elements of an unordered_map survive rehashing, so the cars' lists stay good
    // when steps are added.
    const Step* step = &found->second;
    std::vector<const Step*>& steps = carStepTable_.findOrAdd(car);
    // Stops a step from lifting the car again on every frame that it is still touched.
    if (contains(steps, step))
        return;

    // The first step only sets the level. With tiles 64 high, going from step 1 to step 2 adds 32,
    // and going back takes 32 away.
    if (!steps.empty() && step->number != steps.back()->number) {
        const float rise = line->map->getTileSize().height / 2;
        moveBy(car->carShadow, {0, step->number > steps.back()->number ? rise : -rise});
    }
    steps.push_back(step);
}

void Stairs::forgetStepsLeftBehind(const CarNode* car)
{
    std::vector<const Step*>* steps = carStepTable_.find(car);
    if (!steps)
        return;
    // A step goes when none of its lines is touched, so one line still under the car keeps it.
    std::erase_if(*steps, [car](const Step* step) {
        return std::ranges::none_of(step->segmentInfoArray,
                                    [car](const SegmentInfo* line) { return isOnLine(car, line); });
    });
}

} // namespace kart
