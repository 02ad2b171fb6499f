/*
 * Turns each C function into a call of a static Java method, described by class, method name, JNI
 * signature and arguments, and hands it to the newest `JavaSide`. The functions without a result
 * drop the answer, so their callers don't learn whether the call was made. The two device queries
 * go through `query`, which puts -1 in place of a missing answer. A signature must agree with both
 * the Java method and the argument list beside it, because JNI finds methods by name and signature
 * together.
 */
#include "app/java/java_calls.h"

#include "app/java/java_side.h"
#include "app/java/native_code.h"

using namespace kart;

namespace {

constexpr JavaClass advertising{"jp/pelo/android/nativecode/NativeCodeAD", "PeloExt"};
constexpr JavaClass launcher{"jp/pelo/android/nativecode/NativeCodeLauncher", "PeloBridge"};
constexpr JavaClass shop{"jp/pelo/android/nativecode/NativeCodeShop", "PeloExt"};
constexpr JavaClass helper{"jp/pelo/android/nativecode/PeloHelper", "PeloHelper"};

// The defaults suit a method that takes and returns nothing. An empty result is ambiguous: there
// is no Java side, the call failed, or the method is void.
std::optional<JavaValue> call(JavaClass javaClass, const char* method, const char* signature = "()V",
                              std::vector<JavaValue> arguments = {})
{
    JavaSide* side = JavaSide::current();
    if (!side)
        return std::nullopt;
    return side->callStatic({javaClass, method, signature, std::move(arguments)});
}

// `T` must be the type that the signature returns, `std::int32_t` for ")I" and `float` for ")F".
// An answer of another type counts as missing, so `query<float>` with "()I" would give -1 every
// time.
template <class T>
T query(const char* method, const char* signature)
{
    // Start-up relies on this value: as a platform level it equals `unknownPlatformLevel`, so the
    // device isn't taken for an old one, and as a size in inches it stays below the tablet limit.
    constexpr T unavailable = -1;
    const std::optional<JavaValue> answer = call(helper, method, signature);
    return answer && std::holds_alternative<T>(*answer) ? std::get<T>(*answer) : unavailable;
}

} // namespace

int kart::getBuildVersionSdkIntJNI()
{
    return query<std::int32_t>("getBuildVersionSdkInt", "()I");
}

float kart::getWindowSizeInchJNI()
{
    return query<float>("getWindowSizeInch", "()F");
}

void initAllJni(int shorterSide, int longerSide, int options)
{
    call(advertising, "initAll", "(III)V", {shorterSide, longerSide, options});
}

void initADynamicJni()
{
    call(advertising, "initADynamic");
}

void displayADynamicJni(bool isShown)
{
    call(advertising, "displayADynamic", "(Z)V", {isShown});
}

void updateAdynamicGravityJni(const char* gravity)
{
    // Building a `std::string` selects the text alternative of `JavaValue` and copies the
    // characters, so the caller's buffer need only last until this returns. `gravity` must not be
    // null.
    call(advertising, "updateAdynamicGravity", "(Ljava/lang/String;)V", {std::string(gravity)});
}

void initAstJni()
{
    call(advertising, "initAst");
}

void displayAstJni()
{
    call(advertising, "displayAst");
}

void displayAstForResultJni()
{
    call(advertising, "displayAstForResult");
}

void nonDisplayAstJni()
{
    call(advertising, "nonDisplayAst");
}

void notificationConversionAstJni()
{
    call(advertising, "notificationConversionAst");
}

void initBeadJni()
{
    call(advertising, "initBead");
}

void displayBeadJni()
{
    call(advertising, "displayBead");
}

void showReviewAlertJni()
{
    call(launcher, "showReviewAlert");
}

void showZurazAppsAlertJni()
{
    call(launcher, "showZurazAppsAlert");
}

void showAppsJni()
{
    call(launcher, "showApps");
}

void showRankingsJni()
{
    call(launcher, "showRankings");
}

void showRankingsForBoardIDJni(const char* boardId)
{
    // Java has two methods of this name, and the signature alone tells this one from the one
    // without an argument.
    call(launcher, "showRankings", "(Ljava/lang/String;)V", {std::string(boardId)});
}

void reportScoreJni(const char* boardId, std::int64_t score)
{
    // The arguments follow the order of the signature. "J" is a Java long, so the score has to
    // stay a `std::int64_t`; as a 32-bit value it would fill the wrong member of the `jvalue`.
    call(launcher, "reportScore", "(Ljava/lang/String;J)V", {std::string(boardId), score});
}

void preloadAppNotifierJni()
{
    call(launcher, "preloadAppNotifier");
}

void showAppNotifierJni()
{
    call(launcher, "showAppNotifier");
}

void showAlertLevelUpProperty1Jni(std::int32_t value)
{
    call(shop, "showAlertLevelUpProperty1", "(I)V", {value});
}

void showAlertLevelUpProperty2Jni(std::int32_t value)
{
    call(shop, "showAlertLevelUpProperty2", "(I)V", {value});
}

void showAlertLevelUpProperty3Jni(std::int32_t value)
{
    call(shop, "showAlertLevelUpProperty3", "(I)V", {value});
}

void showAlertErrorLevelJni()
{
    call(shop, "showAlertErrorLevel");
}

void showAlertErrorCoinJni()
{
    call(shop, "showAlertErrorCoin");
}
