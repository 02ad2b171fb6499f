#pragma once

#include "engine/core/geometry.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// A program's options, each of the form `--name VALUE`, and the help that lists them.
class CommandLine {
public:
    /// Stores a value, or answers false when it makes no sense.
    using Reader = std::function<bool(std::string_view value)>;

    /// A value that `reader` refuses is reported with `rule`, which says what the option takes, when given.
    void add(std::string name, std::string valueName, std::string help, Reader reader, std::string rule = {});

    /// Nothing when all is well, else what is wrong, in one line.
    std::optional<std::string> read(std::span<const char* const> arguments);
    bool isHelpWanted() const { return isHelpWanted_; }
    /// One line an option.
    std::string describeOptions() const;

private:
    struct Option {
        std::string name;
        std::string valueName;
        std::string help;
        Reader reader;
        std::string rule;
    };

    std::vector<Option> options_;
    bool isHelpWanted_ = false;
};

CommandLine::Reader readText(std::string& text);
CommandLine::Reader readNumber(int& number, int least, int most);
/// "1136x640", each side from `shortestSide` to `longestSide`.
CommandLine::Reader readSize(engine::Size& size);
inline constexpr int shortestSide = 64;
inline constexpr int longestSide = 8192;

template <class T>
CommandLine::Reader readChoice(T& choice, std::vector<std::pair<std::string_view, T>> named)
{
    return [&choice, known = std::move(named)](std::string_view value) {
        for (const auto& [name, candidate] : known) {
            if (name == value) {
                choice = candidate;
                return true;
            }
        }
        return false;
    };
}

} // namespace desktop
