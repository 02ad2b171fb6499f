/*
 * Turns the properties of map objects into numbers, points and sizes, with fallbacks for those
 * that are absent.
 */
#include "race/world/map_objects.h"

using namespace engine;

namespace kart {
namespace {

float wholePoints(const Value& value)
{
    return static_cast<float>(value.asInt());
}

} // namespace

Point objectPosition(const MapObject* object)
{
    return {wholePoints(object->get("x")), wholePoints(object->get("y"))};
}

Size objectSize(const MapObject* object)
{
    return {wholePoints(object->get("width")), wholePoints(object->get("height"))};
}

unsigned asUnsigned(const Value& value)
{
    // Goes through 64 bits so that 3000000000, too large for a 32-bit int, keeps its value.
    return static_cast<unsigned>(value.asInt64());
}

const Value& firstOf(const Dictionary& properties, std::string_view key, std::string_view otherKey)
{
    // Presence decides, not content: an empty value under the first key still wins over the other
    // key.
    return properties.get(properties.contains(key) ? key : otherKey);
}

float floatOr(const Value& value, float fallback)
{
    return value.isNull() ? fallback : value.asFloat();
}

bool boolOr(const Value& value, bool fallback)
{
    return value.isNull() ? fallback : value.asBool();
}

} // namespace kart
