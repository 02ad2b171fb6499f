/*
 * Calls the game's wrappers for Java and checks what arrives on the other side. JvmFixture
 * provides a real VM with recording classes: latestCall() tells as text what came in last, and
 * askRecorder() prepares or questions the recorder. The tests cover calls that succeed, lookups
 * that fail, exceptions, the release of references, a thread new to the VM and a call from Java
 * back into the game. Failures show as log lines, and in the two getters as -1.
 */
#include "app/java/native_code.h"
#include "jvm/jvm_fixture.h"
#include "save/saved_progress.h"

#include <gmock/gmock.h>

#include <thread>

using namespace engine;
using namespace kart;
using testing::ElementsAre;

namespace {

using AD = PeloExt::NativeCodeAD;
using Launcher = PeloBridge::NativeCodeLauncher;
using Shop = PeloExt::NativeCodeShop;
using JavaBridge = JvmFixture;

LogLine debugLine(const char* tag, const char* message)
{
    return {LogPriority::Debug, tag, message};
}

TEST_F(JavaBridge, EveryWrapperReachesItsMethodWithItsArguments)
{
    // Lambdas without captures turn into plain function pointers, so they can stand beside the
    // wrappers themselves; for an overloaded name such as showRankings the pointer type picks the
    // version without parameters. Some arguments test the conversion: 0x1'0000'0007 is cut to 32
    // bits and arrives as 7, while the score 5'000'012'345 needs more than 32 bits and must arrive
    // whole.
    const struct {
        void (*call)();
        const char* arrives;
    } cases[] = {
        {[] { AD::initAll(640, 1136, 0); }, "AD.initAll[640, 1136, 0]"},
        {[] { AD::initAll(); }, "AD.initAll[-1, -1, 0]"},
        {AD::initADynamic, "AD.initADynamic[]"},
        {[] { AD::displayADynamic(true); }, "AD.displayADynamic[true]"},
        {[] { AD::updateAdynamicGravity("上 top"); }, "AD.updateAdynamicGravity[上 top]"},
        {AD::initAst, "AD.initAst[]"},
        {AD::displayAst, "AD.displayAst[]"},
        {AD::displayAstForResult, "AD.displayAstForResult[]"},
        {AD::nonDisplayAst, "AD.nonDisplayAst[]"},
        {AD::notificationConversionAst, "AD.notificationConversionAst[]"},
        {AD::initBead, "AD.initBead[]"},
        {AD::displayBead, "AD.displayBead[]"},
        {Launcher::showReviewAlert, "Launcher.showReviewAlert[]"},
        {Launcher::showZurazAppsAlert, "Launcher.showZurazAppsAlert[]"},
        {Launcher::showApps, "Launcher.showApps[]"},
        {Launcher::showRankings, "Launcher.showRankings[]"},
        {[] { Launcher::showRankings(leaderBoardId("course1_1")); },
         "Launcher.showRankings[jp.pelo.android.kartwheel_course1_1]"},
        {[] { Launcher::reportScore("board", 5'000'012'345); }, "Launcher.reportScore[board, 5000012345]"},
        {Launcher::preloadAppNotifier, "Launcher.preloadAppNotifier[]"},
        {Launcher::showAppNotifier, "Launcher.showAppNotifier[]"},
        {[] { Shop::showAlertLevelUpProperty1(0x1'0000'0007); }, "Shop.showAlertLevelUpProperty1[7]"},
        {[] { Shop::showAlertLevelUpProperty2(-2); }, "Shop.showAlertLevelUpProperty2[-2]"},
        {[] { Shop::showAlertLevelUpProperty3(3); }, "Shop.showAlertLevelUpProperty3[3]"},
        {Shop::showAlertErrorLevel, "Shop.showAlertErrorLevel[]"},
        {Shop::showAlertErrorCoin, "Shop.showAlertErrorCoin[]"},
    };
    for (const auto& c : cases) {
        c.call();
        // No two rows expect the same text, so an entry left over from the call before cannot pass
        // for the new one.
        EXPECT_EQ(latestCall(), std::string("NativeCode") + c.arrives);
    }
    EXPECT_EQ(getBuildVersionSdkIntJNI(), 19);
    EXPECT_EQ(getWindowSizeInchJNI(), 6.96F);
    // A wrapper that fails writes a log line, so an empty log covers the two getters above as
    // well.
    EXPECT_EQ(log.text(), "");
}

TEST_F(JavaBridge, AFailedLookupCostsOneLogLineAndTheNextCallWorks)
{
    // The first lookup fails at the class. The second finds its class, as every VM has
    // java/lang/Object, but not the method. JNI raises an exception for either, and one left
    // pending would spoil the call of displayAst() that follows.
    EXPECT_FALSE(side.callStatic({{"jp/pelo/Missing", "PeloExt"}, "displayBead", "()V", {}}));
    EXPECT_FALSE(side.callStatic({{"java/lang/Object", "PeloExt"}, "displayBead", "()V", {}}));
    AD::displayAst();

    EXPECT_EQ(latestCall(), "NativeCodeAD.displayAst[]");
    EXPECT_THAT(log.lines(),
                ElementsAre(debugLine("PeloExt", "Failed to find class of jp/pelo/Missing"),
                            debugLine("PeloExt", "Failed to find static method id of displayBead")));
}

TEST_F(JavaBridge, AMethodThatThrowsLeavesNothingPending)
{
    // The throw is armed anew before each of the three calls. The void wrapper can only show its
    // failure in the log, which is read before the getters run; those answer -1 instead.
    askRecorder("throwAtNextCall");
    AD::displayBead();
    EXPECT_THAT(log.lines(), ElementsAre(debugLine("PeloExt", "Failed to complete the call of displayBead")));

    askRecorder("throwAtNextCall");
    EXPECT_EQ(getBuildVersionSdkIntJNI(), -1);
    askRecorder("throwAtNextCall");
    EXPECT_EQ(getWindowSizeInchJNI(), -1.0F);
}

TEST_F(JavaBridge, ACallLetsGoOfItsReferences)
{
    // reportScore() is used because it passes a text, for which a Java string has to be made. A
    // thread that does not return to Java keeps its local references until it lets go of them or
    // is detached, so they would pile up from call to call.
    Launcher::reportScore("board", 1);
    EXPECT_EQ(askRecorder("isLatestTextReleased", "()I"), JavaValue(1));
}

TEST_F(JavaBridge, AThreadThatTheVmDoesNotKnowIsAttached)
{
    // A new thread has no JNI environment until it is attached, and an attached one must detach
    // before it ends. Joining it ensures that the call is over before its traces are read.
    std::thread([] {
        Launcher::showApps();
        vm()->DetachCurrentThread();
    }).join();

    EXPECT_EQ(latestCall(), "NativeCodeLauncher.showApps[]");
    // The line is expected although the call succeeds: asking for the environment fails first, and
    // the thread is attached after that.
    EXPECT_EQ(log.text(), "Failed to get the environment using GetEnv()\n");
}

TEST_F(JavaBridge, AnAcceptedReviewPaysFromAJavaThread)
{
    // JNINativeMethod takes pointers to writable characters, so name and signature are held in
    // strings that last beyond the registration.
    std::string name = "nativeReviewYes";
    std::string signature = "()V";
    const JNINativeMethod method{
        name.data(), signature.data(),
        reinterpret_cast<void*>(Java_jp_pelo_android_nativecode_NativeCodeLauncher_nativeReviewYes)};
    jclass launcher = env().FindClass("jp/pelo/android/nativecode/NativeCodeLauncher");
    // Binds the Java method to the function that is linked into this program, so that Java needs
    // no library to find it in.
    ASSERT_EQ(env().RegisterNatives(launcher, &method, 1), JNI_OK);
    ASSERT_EQ(progress::getCoins(), 0);

    askRecorder("acceptReview");
    restart();
    EXPECT_EQ(progress::getCoins(), 3000);

    // Brings the balance to 3000 + 95,000 = 98,000. Another 3000 would make 101,000, but the
    // balance stops at 99,999.
    progress::addCoins(95'000);
    askRecorder("acceptReview");
    EXPECT_EQ(progress::getCoins(), 99'999);
}

} // namespace
