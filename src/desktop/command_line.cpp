/*
 * Matches each argument against the added options and hands the one after it to that option's
 * reader. The readers made here store through references, so the variables must outlive them.
 * Reading stops at the first error, and values stored before it stay.
 */
#include "desktop/command_line.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace desktop {
namespace {

std::optional<int> parseNumber(std::string_view text, int least, int most)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The parse stops at the first character that is no digit, so the end is checked too: "12px"
    // yields 12 but is refused. Empty text and numbers too big for an int come back as errors.
    if (error != std::errc() || end != text.data() + text.size() || number < least || number > most)
        return std::nullopt;
    return number;
}

} // namespace

void CommandLine::add(std::string name, std::string valueName, std::string help, Reader reader,
                      std::string rule)
{
    options_.push_back(
        {std::move(name), std::move(valueName), std::move(help), std::move(reader), std::move(rule)});
}

std::optional<std::string> CommandLine::read(std::span<const char* const> arguments)
{
    // The loop has no step of its own, because "--help" uses up one argument and an option two.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view name = *next++;
        if (name == "--help") {
            isHelpWanted_ = true;
            continue;
        }
        const auto option = std::find_if(options_.begin(), options_.end(),
                                         [name](const Option& known) { return known.name == name; });
        if (option == options_.end())
            return fmt::format("unknown option '{}' (try --help)", name);
        if (next == arguments.end())
            return fmt::format("{} needs a value: {}", name, option->valueName);
        // Whatever follows a name is its value, even with dashes: in "--size --help" the reader
        // gets "--help", and no help is asked for.
        if (const std::string_view value = *next++; !option->reader(value))
            return fmt::format("'{}' is no value for {} {}{}", value, name, option->valueName,
                               option->rule.empty() ? "" : ": " + option->rule);
    }
    return std::nullopt;
}

std::string CommandLine::describeOptions() const
{
    std::string text;
    for (const Option& option : options_)
        text += fmt::format("  {:<23} {}\n", option.name + " " + option.valueName, option.help);
    return text + fmt::format("  {:<23} {}\n", "--help", "show this");
}

CommandLine::Reader readText(std::string& text)
{
    return [&text](std::string_view value) {
        text = value;
        return !value.empty();
    };
}

CommandLine::Reader readNumber(int& number, int least, int most)
{
    return [&number, least, most](std::string_view value) {
        const auto parsed = parseNumber(value, least, most);
        // A refused number leaves the old one, such as a default, in place.
        number = parsed.value_or(number);
        return parsed.has_value();
    };
}

CommandLine::Reader readSize(engine::Size& size)
{
    return [&size](std::string_view value) {
        const std::size_t cross = value.find('x');
        if (cross == std::string_view::npos)
            return false;
        // The split is at the first x, so "800x600x2" fails on its second part, "600x2". The size
        // is stored only when both sides are good.
        const auto width = parseNumber(value.substr(0, cross), shortestSide, longestSide);
        const auto height = parseNumber(value.substr(cross + 1), shortestSide, longestSide);
        if (width && height)
            size = {static_cast<float>(*width), static_cast<float>(*height)};
        return width && height;
    };
}

} // namespace desktop
