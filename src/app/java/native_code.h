#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the game asks of the Java side. Each function calls the static Java method of its name. A
// call that cannot be made is skipped, and the game goes on as if it had been made.

namespace kart {

namespace PeloExt {

/// The advertising views.
struct NativeCodeAD {
    /// Takes the sides of the design size in points; -1 leaves them to the Java side.
    static void initAll(int shorterSide = -1, int longerSide = -1, int options = 0);
    static void initADynamic();
    static void displayADynamic(bool isShown);
    static void updateAdynamicGravity(const std::string& gravity);
    static void initAst();
    static void displayAst();
    static void displayAstForResult();
    static void nonDisplayAst();
    static void notificationConversionAst();
    static void initBead();
    /// The view that asks whether to leave the game.
    static void displayBead();
};

/// The shop's native alerts. Of a value only the low 32 bits arrive.
struct NativeCodeShop {
    static void showAlertLevelUpProperty1(std::int64_t value);
    static void showAlertLevelUpProperty2(std::int64_t value);
    static void showAlertLevelUpProperty3(std::int64_t value);
    static void showAlertErrorLevel();
    static void showAlertErrorCoin();
};

} // namespace PeloExt

namespace PeloBridge {

/// Prompts, the list of other apps, and the leaderboards.
struct NativeCodeLauncher {
    static void showReviewAlert();
    static void showZurazAppsAlert();
    static void showApps();
    static void showRankings();
    static void showRankings(const std::string& boardId);
    static void reportScore(const std::string& boardId, std::int64_t score);
    static void preloadAppNotifier();
    static void showAppNotifier();
};

} // namespace PeloBridge

/// The id of a course's leaderboard: the package name, "_" and the stage key.
std::string leaderBoardId(std::string_view stageKey);

/// The platform level, or -1 when it cannot be had.
int getBuildVersionSdkIntJNI();
/// The screen's diagonal in inches, or -1 when it cannot be had.
float getWindowSizeInchJNI();

} // namespace kart
