#pragma once

#include "courses/common/car_lists.h"
#include "race/world/segment_info.h"

#include <unordered_map>

namespace kart {

/// The numbered lines of a course's stairs. A kart that rolls from one onto the next, before it has left the
/// first, is lifted by half a tile toward a higher number and lowered toward a lower one.
class Stairs {
public:
    /// Makes the segment a line of the step that its map object is.
    void addLine(SegmentInfo* line);

    /// A line that was never added is no step, and is passed over.
    void collideWithStepLine(CarNode* car, const SegmentInfo* line);
    /// So that the car can take them again.
    void forgetStepsLeftBehind(const CarNode* car);
    void forgetCars() { carStepTable_.clear(); }

private:
    struct Step {
        unsigned number = 0;
        FoundSegments segmentInfoArray;
    };

    std::unordered_map<const engine::MapObject*, Step> stepByObjectTable_;
    /// The steps under each car, in the order in which it reached them.
    CarLists<const Step*> carStepTable_;
};

} // namespace kart
