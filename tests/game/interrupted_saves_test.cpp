#include "drive/navigator.h"
#include "drive/race_driver.h"
#include "drive/race_setup.h"
#include "engine/core/log.h"
#include "engine/files/file_io.h"
#include "engine/files/property_list.h"
#include "engine/files/user_defaults.h"
#include "save/player_status.h"
#include "save/saved_progress.h"
#include "screens/parts/shop_scene.h"
#include "screens/splash_scene.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>

using namespace engine;
using namespace kart;
using drive::Session;

namespace {

/// Something that the game saves: the way to it, and the moment itself.
struct Occasion {
    GameApplication::SceneMaker firstScene;
    void (*leadUp)(Session&);
    void (*happen)(Session&);
};

enum class Fault { Fail, Kill };

/// The contents of each file, by its name.
using Save = std::map<std::string, Dictionary>;

const Item tires = *findItem(createItemDictionary(), ItemCategory::Tire, "tire1");
const std::string defaultsFile{UserDefaults::fileName};

StageConfig configOf(const support::TempDir& saves)
{
    return {KARTWHEEL_ASSETS_DIR, saves.path()};
}

/// Every file exists, and the next level is one race away.
void writeOldSave(const support::TempDir& saves)
{
    const Stage stage(configOf(saves));
    progress::addExp(getExpForLevel(2) - 1);
    progress::addCoins(tires.price + 500);
    PlayerStatus& status = *PlayerStatus::getInstance();
    ASSERT_TRUE(status.writeToFileEquipmentDict() && status.writeToFilePowerDict() &&
                status.writeToFileAccmulateDict() && status.writeToFilePurchaseDataDict());
}

/// What the next start finds. It must have nothing to complain of.
Save startAgain(const support::TempDir& saves)
{
    const LogCapture log;
    const Stage stage(configOf(saves));
    PlayerStatus::getInstance();
    progress::getExp();
    EXPECT_EQ(log.text(), "");

    Save save;
    for (const auto& file : std::filesystem::directory_iterator(saves.path())) {
        if (file.path().extension() != ".xml")
            continue;
        const Result<Dictionary> contents = readDictionaryFile(file.path());
        EXPECT_TRUE(contents) << file.path();
        save[file.path().filename()] = contents ? *contents : Dictionary();
    }
    return save;
}

struct Outcome {
    Save save;
    /// How many file operations the occasion took. -1 when it was killed.
    int operations;
};

/// Plays in a process of its own, which ends straight after the occasion. `step` counts from 1.
Outcome play(const Occasion& occasion, Fault fault = Fault::Fail, int step = 0)
{
    const support::TempDir saves;
    writeOldSave(saves);
    const pid_t game = fork();
    if (game == 0) {
        [&]() noexcept {
            const LogCapture quiet;
            Session session({configOf(saves), 25}, occasion.firstScene);
            occasion.leadUp(session);
            int operations = 0;
            const FileOperationHook disk([&](FileOperation, const std::string&) {
                if (++operations == step && fault == Fault::Kill)
                    raise(SIGKILL);
                return operations != step;
            });
            occasion.happen(session);
            _exit(operations);
        }();
    }
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_EQ(WIFSIGNALED(status) ? WTERMSIG(status) : 0, fault == Fault::Kill ? SIGKILL : 0);
    return {startAgain(saves), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

void expectOldOrNew(const Save& found, const Save& before, const Save& after)
{
    ASSERT_EQ(found.size(), before.size());
    for (const auto& [name, contents] : found) {
        if (name != defaultsFile) {
            EXPECT_TRUE(contents == before.at(name) || contents == after.at(name)) << name;
            continue;
        }
        // The user defaults are written once for each entry that changes.
        for (const DictionaryEntry& entry : after.at(name)) {
            const Value& value = contents.get(entry.key);
            EXPECT_TRUE(value == entry.value || value == before.at(name).get(entry.key)) << entry.key;
        }
    }
}

class InterruptedSaves : public testing::TestWithParam<Fault> {
public:
    /// Answers what each interruption has left, once that is checked against the save before and after.
    std::vector<Save> interruptEachStep(const Occasion& occasion, int filesChanged)
    {
        before = play({occasion.firstScene, occasion.leadUp, [](Session&) {}}).save;
        const Outcome undisturbed = play(occasion);
        for (const auto& [name, contents] : undisturbed.save)
            filesChanged -= contents == before.at(name) ? 0 : 1;
        EXPECT_EQ(filesChanged, 0);
        RecordProperty("operations", undisturbed.operations);

        std::vector<Save> saves;
        for (int step = 1; step <= undisturbed.operations; ++step) {
            SCOPED_TRACE("file operation " + std::to_string(step));
            saves.push_back(play(occasion, GetParam(), step).save);
            expectOldOrNew(saves.back(), before, undisturbed.save);
        }
        return saves;
    }

    Save before;
};

INSTANTIATE_TEST_SUITE_P(, InterruptedSaves, testing::Values(Fault::Fail, Fault::Kill),
                         [](const auto& test) { return test.param == Fault::Fail ? "Failed" : "Killed"; });

TEST_P(InterruptedSaves, TheBookingOfAGoalLeavesEveryFileWhole)
{
    const auto leadUp = [](Session& session) {
        const drive::RaceDriver driver(session, drive::goToCountdown(session));
        session.runFor(1);
        PlayerStatus::getInstance()->countUse(KartParameter::Handle);
    };
    const auto reachGoal = [](Session&) { GameScene::getInstance()->goal(0); };
    interruptEachStep({drive::straightToRace(1), leadUp, reachGoal}, 3);
}

TEST_P(InterruptedSaves, APurchaseLeavesEveryFileWholeAndNeverTakesTheCoinsWithoutThePart)
{
    const auto openShop = [] {
        SplashScene::loadResources();
        return ShopScene::scene();
    };
    const auto leadUp = [](Session& session) { drive::Navigator(session).pressBuy(tires); };
    const auto sayYes = [](Session& session) { drive::Navigator(session).press("btn_yes_s.png"); };

    for (const Save& save : interruptEachStep({openShop, leadUp, sayYes}, 2)) {
        if (save.at("purchase_data.xml") == before.at("purchase_data.xml")) {
            EXPECT_EQ(save.at(defaultsFile), before.at(defaultsFile));
        }
    }
}

} // namespace
