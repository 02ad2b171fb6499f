/*
 * Converts a dynamic value from the type it holds to the one asked for. The numeric readers handle
 * text through the leading-number functions and send what they do not treat themselves to
 * `asDouble`, where a bool is 1 or 0 and null or a container is 0.
 */
#include "engine/core/value.h"

#include "engine/core/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// The fewest digits that read back as the same number.
template <class Real>
std::string shortestText(Real number)
{
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

double widenByDigits(float number)
{
    // Going through the digits turns 0.1F into 0.1, where a plain cast gives 0.10000000149011612.
    const double widened = leadingDouble(shortestText(number));
    // Infinity and NaN read back as 0, fail this comparison and are kept by the cast.
    return static_cast<float>(widened) == number ? widened : static_cast<double>(number);
}

std::int64_t truncated(double number)
{
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(number))
        return 0;
    // As a double the upper limit rounds up to 2^63, which no longer fits, hence `>=`; casting a
    // number out of range would be undefined.
    if (std::abs(number) >= static_cast<double>(Limits::max()))
        return number < 0 ? Limits::min() : Limits::max();
    return static_cast<std::int64_t>(number);
}

} // namespace

Value::Value(float number) : data_(widenByDigits(number)) {}

bool Value::asBool() const
{
    if (const auto* text = std::get_if<std::string>(&data_))
        return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0;
}

int Value::asInt() const
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(), Limits::min(), Limits::max()));
}

std::int64_t Value::asInt64() const
{
    // Does not pass through a double, which cannot hold every integer above 2^53.
    if (const auto* number = std::get_if<std::int64_t>(&data_))
        return *number;
    if (const auto* text = std::get_if<std::string>(&data_))
        return leadingInt64(*text);
    return truncated(asDouble());
}

float Value::asFloat() const
{
    // Read directly as a float, so that "1e300" is out of range and gives 0.
    if (const auto* text = std::get_if<std::string>(&data_))
        return leadingFloat(*text);
    return static_cast<float>(asDouble());
}

double Value::asDouble() const
{
    switch (type()) {
    case Type::Bool:
        return std::get<bool>(data_) ? 1 : 0;
    case Type::Integer:
        return static_cast<double>(std::get<std::int64_t>(data_));
    case Type::Real:
        return std::get<double>(data_);
    case Type::Text:
        return leadingDouble(std::get<std::string>(data_));
    default:
        return 0;
    }
}

std::string Value::asString() const
{
    switch (type()) {
    case Type::Bool:
        return asBool() ? "true" : "false";
    case Type::Integer:
        return std::to_string(asInt64());
    case Type::Real:
        return shortestText(asDouble());
    case Type::Text:
        return std::get<std::string>(data_);
    default:
        return {};
    }
}

const Array& Value::asArray() const
{
    // Static, so that the reference outlives the call.
    static const Array none;
    return isArray() ? std::get<Array>(data_) : none;
}

const Dictionary& Value::asDictionary() const
{
    static const Dictionary none;
    return isDictionary() ? std::get<Dictionary>(data_) : none;
}

bool Value::operator==(const Value& other) const
{
    // The types must match too: the integer 1 and the real 1.0 are not equal.
    return data_ == other.data_;
}

} // namespace engine
