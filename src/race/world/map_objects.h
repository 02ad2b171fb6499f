#pragma once

#include "engine/tilemap/object_group.h"

#include <string_view>

// Reading the objects of a map, whose properties are all texts.

namespace kart {

/// The names of groups and layers are made of tags: "collision_flip" is both a wall and flipped.
inline bool nameContains(std::string_view name, std::string_view tag)
{
    return name.find(tag) != std::string_view::npos;
}

/// The object's bottom-left corner in map space, cut to whole points.
engine::Point objectPosition(const engine::MapObject* object);
/// Cut to whole points.
engine::Size objectSize(const engine::MapObject* object);

unsigned asUnsigned(const engine::Value& value);
/// The value under the first key that is present, or else the null value.
const engine::Value& firstOf(const engine::Dictionary& properties, std::string_view key,
                             std::string_view otherKey);

/// `fallback` stands in for a missing property.
float floatOr(const engine::Value& value, float fallback);
bool boolOr(const engine::Value& value, bool fallback);

} // namespace kart
