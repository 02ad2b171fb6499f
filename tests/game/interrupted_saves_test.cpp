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
#include "support/audio_recorder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <deque>
#include <filesystem>
#include <map>

using namespace engine;
using namespace kart;
using drive::Session;

namespace {

namespace fs = std::filesystem;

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
    for (const auto& file : fs::directory_iterator(saves.path())) {
        if (file.path().extension() != ".xml")
            continue;
        const Result<Dictionary> contents = readDictionaryFile(file.path());
        EXPECT_TRUE(contents) << file.path();
        save[file.path().filename()] = contents ? *contents : Dictionary();
    }
    return save;
}

/// Lets the occasion happen in a copy of this process, which ends straight after it. `step` counts from 1.
/// Answers how many file operations there were, unless the copy is killed.
int happenInCopy(const Occasion& occasion, Session& session, Fault fault, int step)
{
    const pid_t copy = fork();
    if (copy == 0) {
        [&]() noexcept {
            const LogCapture quiet;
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
    waitpid(copy, &status, 0);
    EXPECT_EQ(WIFSIGNALED(status) ? WTERMSIG(status) : 0, fault == Fault::Kill ? SIGKILL : 0);
    return WEXITSTATUS(status);
}

/// The save folder before the occasion, after it, and after each of its file operations has met the fault.
std::deque<support::TempDir> collectFolders(const Occasion& occasion, Fault fault)
{
    const support::TempDir saves;
    writeOldSave(saves);
    Session session({configOf(saves)}, [&] {
        // A real device has a thread, whose locks a copy of the process could find taken for good.
        support::AudioRecorder::install();
        return occasion.firstScene();
    });
    occasion.leadUp(session);

    std::deque<support::TempDir> folders;
    fs::copy(saves.path(), folders.emplace_back().path());
    const auto keepAndPutBack = [&] {
        fs::rename(saves.path(), folders.emplace_back().path());
        fs::copy(folders.front().path(), saves.path());
    };
    const int operations = happenInCopy(occasion, session, Fault::Fail, 0);
    keepAndPutBack();
    for (int step = 1; step <= operations; ++step) {
        happenInCopy(occasion, session, fault, step);
        keepAndPutBack();
    }
    return folders;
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
        const auto folders = collectFolders(occasion, GetParam());
        before = startAgain(folders.at(0));
        const Save after = startAgain(folders.at(1));
        const auto hasChanged = [&](const auto& file) { return file.second != before.at(file.first); };
        EXPECT_EQ(std::ranges::count_if(after, hasChanged), filesChanged);

        std::vector<Save> saves;
        for (std::size_t step = 1; step + 1 < folders.size(); ++step) {
            SCOPED_TRACE("file operation " + std::to_string(step));
            expectOldOrNew(saves.emplace_back(startAgain(folders[step + 1])), before, after);
        }
        EXPECT_LT(std::ranges::count(saves, after), std::ssize(saves)) << "no fault has had any effect";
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
