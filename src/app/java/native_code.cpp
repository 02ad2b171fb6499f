/*
 * Gives the game a C++ face for the C functions of java_calls.h. Each wrapper passes its arguments
 * straight on, turning strings into C strings and cutting the shop's 64-bit values down to 32
 * bits. None of them reports back, so a caller can't tell a skipped call from one that was made.
 */
#include "app/java/native_code.h"

#include "app/java/java_calls.h"
#include "app/java/java_side.h"

namespace kart {

using PeloBridge::NativeCodeLauncher;
using PeloExt::NativeCodeAD;
using PeloExt::NativeCodeShop;

std::string leaderBoardId(std::string_view stageKey)
{
    // A stage key of "x" gives "jp.pelo.android.kartwheel_x". The key is appended as it stands, so
    // it has to match the ending of the board's id exactly.
    return std::string(packageName).append("_").append(stageKey);
}

void NativeCodeAD::initAll(int shorterSide, int longerSide, int options)
{
    initAllJni(shorterSide, longerSide, options);
}

void NativeCodeAD::initADynamic()
{
    initADynamicJni();
}

void NativeCodeAD::displayADynamic(bool isShown)
{
    displayADynamicJni(isShown);
}

void NativeCodeAD::updateAdynamicGravity(const std::string& gravity)
{
    // The pointer is valid only as long as `gravity` is unchanged. That is enough, since the C
    // function copies the text before it returns.
    updateAdynamicGravityJni(gravity.c_str());
}

void NativeCodeAD::initAst()
{
    initAstJni();
}

void NativeCodeAD::displayAst()
{
    displayAstJni();
}

void NativeCodeAD::displayAstForResult()
{
    displayAstForResultJni();
}

void NativeCodeAD::nonDisplayAst()
{
    nonDisplayAstJni();
}

void NativeCodeAD::notificationConversionAst()
{
    notificationConversionAstJni();
}

void NativeCodeAD::initBead()
{
    initBeadJni();
}

void NativeCodeAD::displayBead()
{
    displayBeadJni();
}

void NativeCodeLauncher::showReviewAlert()
{
    showReviewAlertJni();
}

void NativeCodeLauncher::showZurazAppsAlert()
{
    showZurazAppsAlertJni();
}

void NativeCodeLauncher::showApps()
{
    showAppsJni();
}

void NativeCodeLauncher::showRankings()
{
    showRankingsJni();
}

void NativeCodeLauncher::showRankings(const std::string& boardId)
{
    // Functions with C linkage can't be overloaded, so this overload maps to a function with a
    // name of its own.
    showRankingsForBoardIDJni(boardId.c_str());
}

void NativeCodeLauncher::reportScore(const std::string& boardId, std::int64_t score)
{
    reportScoreJni(boardId.c_str(), score);
}

void NativeCodeLauncher::preloadAppNotifier()
{
    preloadAppNotifierJni();
}

void NativeCodeLauncher::showAppNotifier()
{
    showAppNotifierJni();
}

void NativeCodeShop::showAlertLevelUpProperty1(std::int64_t value)
{
    // Values from -2147483648 to 2147483647 arrive intact. Beyond that they wrap: 4294967301
    // arrives as 5, and 2147483648 as -2147483648. The same holds for the two functions below.
    showAlertLevelUpProperty1Jni(static_cast<std::int32_t>(value));
}

void NativeCodeShop::showAlertLevelUpProperty2(std::int64_t value)
{
    showAlertLevelUpProperty2Jni(static_cast<std::int32_t>(value));
}

void NativeCodeShop::showAlertLevelUpProperty3(std::int64_t value)
{
    showAlertLevelUpProperty3Jni(static_cast<std::int32_t>(value));
}

void NativeCodeShop::showAlertErrorLevel()
{
    showAlertErrorLevelJni();
}

void NativeCodeShop::showAlertErrorCoin()
{
    showAlertErrorCoinJni();
}

} // namespace kart
