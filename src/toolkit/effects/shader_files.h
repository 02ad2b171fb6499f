#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kart {

/// The text of an asset. A failure is logged.
std::optional<std::string> readShader(std::string_view name);

/// For as long as it exists, calls back each time the game returns with a new graphics context.
class ForegroundObserver {
public:
    explicit ForegroundObserver(std::function<void()> callback);
    ~ForegroundObserver();
    ForegroundObserver(const ForegroundObserver&) = delete;
    ForegroundObserver& operator=(const ForegroundObserver&) = delete;
};

} // namespace kart
