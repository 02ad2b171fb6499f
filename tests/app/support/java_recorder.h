#pragma once

#include "app/java/java_side.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// A Java side that does nothing and remembers what it was asked. It takes the game's calls for as
/// long as it exists.
class JavaRecorder : public kart::JavaSide {
public:
    std::vector<kart::JavaCall> calls;
    /// By method name. Any other method gives no answer.
    std::map<std::string, kart::JavaValue> answers;

    std::optional<kart::JavaValue> callStatic(const kart::JavaCall& call) override
    {
        calls.push_back(call);
        const auto answer = answers.find(call.method);
        return answer == answers.end() ? std::nullopt : std::optional(answer->second);
    }

    /// The names of the methods, in the order of the calls.
    std::vector<std::string> methods() const
    {
        std::vector<std::string> names;
        for (const kart::JavaCall& call : calls)
            names.emplace_back(call.method);
        return names;
    }

    /// The arguments of the latest call of a method; none when it was never called.
    std::vector<kart::JavaValue> argumentsOf(std::string_view method) const
    {
        const auto latest = std::find_if(calls.rbegin(), calls.rend(), [method](const kart::JavaCall& call) {
            return call.method == method;
        });
        return latest == calls.rend() ? std::vector<kart::JavaValue>{} : latest->arguments;
    }
};

} // namespace support
