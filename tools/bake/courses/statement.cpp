/*
 * Turns the words and options of one plan line into numbers, spans and places. The readers of
 * numbers all go through toNumber, directly or by way of toRange, and text that is not a number
 * ends in fail, which throws with the file and line in front. Nothing is cached, so each call
 * parses its text again.
 */
#include "bake/courses/statement.h"

#include "bake/core/error.h"
#include "bake/core/text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace bake {
namespace {

/// In tiles along the road; a run straight across it has one place a lane.
constexpr double defaultRunSpacing = 2;

// A run along 10..30 has 20 / 2 = 10 gaps and so 11 places; one straight across lanes 0..4 has 5.
// A single spot has no gaps and gives 1. The absolute value admits runs written backwards. An odd
// length widens the spacing: 10..15 gives 3 places, 2.5 tiles apart.
int defaultRunCount(Span along, Span across)
{
    const double gaps = along.length() != 0 ? along.length() / defaultRunSpacing : across.length();
    return static_cast<int>(std::abs(gaps)) + 1;
}

} // namespace

void Statement::fail(const std::string& problem) const
{
    throw Error(fmt::format("{}:{}", file.string(), line), problem);
}

double Statement::toNumber(const std::string& word) const
{
    const std::optional<double> value = parseNumber(word);
    if (!value)
        fail(fmt::format("\"{}\" is not a number", word));
    return *value;
}

// A lone number becomes a span of no length, and a falling range such as 24..10 passes too. span()
// refuses both, while places() needs them for single spots and backward runs.
Span Statement::toRange(const std::string& word) const
{
    const size_t dots = word.find("..");
    if (dots == std::string::npos)
        return {toNumber(word), toNumber(word)};
    return {toNumber(word.substr(0, dots)), toNumber(word.substr(dots + 2))};
}

int Statement::wholeNumber(size_t word) const
{
    const double value = number(word);
    if (value != std::floor(value))
        fail(fmt::format("{} must be a whole number", value));
    return static_cast<int>(value);
}

Span Statement::span(size_t word) const
{
    const Span range = toRange(words.at(word));
    if (range.length() <= 0)
        fail(fmt::format("\"{}\" is not a rising span such as 10..24", words[word]));
    return range;
}

std::vector<Place> Statement::places(size_t firstWord) const
{
    std::vector<Place> all;
    for (size_t index = firstWord; index < words.size(); ++index) {
        // The count comes off first: "10..30:4*6" splits into "10..30:4" and "6", and only then is
        // the place cut at its colons.
        const std::vector<std::string> run = split(words[index], '*');
        const std::vector<std::string> parts = split(run.front(), ':');
        if (parts.size() < 2 || parts.size() > 3)
            fail(fmt::format("\"{}\" is not a place such as 20:4", words[index]));

        const Span along = toRange(parts[0]);
        const Span across = toRange(parts[1]);
        const double lift = parts.size() == 3 ? toNumber(parts[2]) : 0;
        const int count =
            run.size() > 1 ? static_cast<int>(toNumber(run[1])) : defaultRunCount(along, across);
        for (int step = 0; step < count; ++step) {
            // Six places have five gaps, so 10..30 advances by 4 and ends exactly on 30. The
            // minimum of 1 keeps a lone place from dividing by zero.
            const double gaps = std::max(count - 1, 1);
            all.push_back({along.from + along.length() * step / gaps,
                           across.from + across.length() * step / gaps, lift});
        }
    }
    return all;
}

std::string Statement::text(const std::string& key, const std::string& otherwise) const
{
    return has(key) ? options.at(key) : otherwise;
}

double Statement::option(const std::string& key, double otherwise) const
{
    return has(key) ? toNumber(options.at(key)) : otherwise;
}

std::pair<double, double> Statement::pair(const std::string& key, char separator) const
{
    const std::vector<std::string> parts = split(text(key), separator);
    if (parts.size() != 2)
        fail(fmt::format("{}= takes two numbers with \"{}\" between them", key, separator));
    return {toNumber(parts[0]), toNumber(parts[1])};
}

Statements withVerb(const Statements& statements, std::string_view verb)
{
    Statements found;
    std::copy_if(statements.begin(), statements.end(), std::back_inserter(found),
                 [&](const Statement& statement) { return statement.verb == verb; });
    return found;
}

} // namespace bake
