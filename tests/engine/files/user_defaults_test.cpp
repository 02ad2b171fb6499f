/*
 * Drives the shared UserDefaults through restarts and refused disk operations to see which values
 * and which damaged files survive. Values go in through setAndFlush() and come back through
 * totalAfterRestart(), so what is compared was read from disk and not left over in memory. The
 * captured log shows how often a failure was reported.
 */
#include "engine/files/user_defaults.h"

#include "engine/core/log.h"
#include "engine/files/file_io.h"
#include "support/stage_fixture.h"

#include <gmock/gmock.h>

#include <thread>

namespace engine {
namespace {

class UserDefaultsTest : public support::StageFixture {
protected:
    static bool setAndFlush(int total)
    {
        UserDefaults::get().setInteger("total", total);
        return UserDefaults::get().flush();
    }

    // The fallback of -1 tells a missing value from a stored 0, which the first test relies on.
    int totalAfterRestart()
    {
        restart();
        return UserDefaults::get().getInteger("total", -1);
    }

    static bool refuse(FileOperation /*step*/, const std::string& /*path*/) { return false; }

    const std::string file{UserDefaults::fileName};
    LogCapture capture;
};

TEST_F(UserDefaultsTest, OnlyFlushedValuesOutliveTheRun)
{
    EXPECT_EQ(totalAfterRestart(), -1);
    EXPECT_TRUE(setAndFlush(0));
    UserDefaults::get().setInteger("total", 5);
    EXPECT_EQ(totalAfterRestart(), 0);
    EXPECT_EQ(capture.text(), "");
}

TEST_F(UserDefaultsTest, AFailedFlushIsLoggedAndMadeGoodByTheNext)
{
    {
        // The hook refuses file operations until this block ends. The 20 stays in memory, so the
        // later flush needs no new set.
        const FileOperationHook fullDisk(refuse);
        EXPECT_FALSE(setAndFlush(20));
    }
    EXPECT_THAT(capture.text(), testing::HasSubstr(file));
    EXPECT_TRUE(UserDefaults::get().flush());
    EXPECT_EQ(totalAfterRestart(), 20);
}

TEST_F(UserDefaultsTest, EveryDamagedFileIsKeptAndCostsOneLogLine)
{
    // The second pass damages the file that the first left sound, finds ".damaged" taken and must
    // use ".damaged-2".
    for (const char* damage : {"<plist><di", "second"}) {
        saves.write(file, damage);
        EXPECT_EQ(totalAfterRestart(), -1);
        EXPECT_TRUE(setAndFlush(7));
    }
    EXPECT_EQ(capture.lines().size(), 2U);
    EXPECT_EQ(saves.read(file + ".damaged"), "<plist><di");
    EXPECT_EQ(saves.read(file + ".damaged-2"), "second");
    EXPECT_EQ(totalAfterRestart(), 7);
}

TEST_F(UserDefaultsTest, ADamagedFileThatCouldNotBeSetAsideIsStillNotOverwritten)
{
    saves.write(file, "damaged");
    {
        const FileOperationHook readOnlyDisk(refuse);
        EXPECT_EQ(totalAfterRestart(), -1);
    }
    // Setting the file aside failed during the restart, so it has to happen by the time this flush
    // replaces the file.
    EXPECT_TRUE(setAndFlush(7));
    EXPECT_EQ(saves.read(file + ".damaged"), "damaged");
}

TEST_F(UserDefaultsTest, TwoThreadsLoseNoUpdate)
{
    constexpr int coinsEach = 200;
    const auto earn = [] {
        for (int coin = 1; coin <= coinsEach; ++coin) {
            // Yielding between the read and the result invites the other thread in. Unless the
            // whole update is one indivisible step, additions are lost and the total falls short
            // of 400.
            UserDefaults::get().updateInteger("total", [](int total) {
                std::this_thread::yield();
                return total + 1;
            });
            if (coin % 50 == 0) {
                EXPECT_TRUE(UserDefaults::get().flush());
            }
        }
    };
    std::thread other(earn);
    earn();
    other.join();
    EXPECT_EQ(totalAfterRestart(), 2 * coinsEach);
}

} // namespace
} // namespace engine
