#pragma once

#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/core/value.h"

#include <string>
#include <vector>

namespace engine {

/// A rectangle, polyline, polygon or tile placed on a map. Its id is unique like any object's.
class MapObject : public Object {
public:
    /// All texts: "x" and "y", the bottom-left corner in map space; "name", "type", "width", "height"
    /// and "gid" where the file has them; and the custom properties.
    Dictionary properties;
    /// A polyline's or polygon's corners, cut to whole points: offsets from ("x", "y"), y downward.
    std::vector<Point> points;

    /// The null value when the property is missing.
    const Value& get(const Key& key) const { return properties.get(key); }
};

/// A named list of map objects, in file order.
class ObjectGroup : public Object {
public:
    std::string name;
    /// The custom properties, as texts.
    Dictionary properties;
    std::vector<Ref<MapObject>> objects;

    /// The null value when the property is missing.
    const Value& get(const Key& key) const { return properties.get(key); }
};

} // namespace engine
