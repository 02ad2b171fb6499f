/*
 * Starts races on save files with extreme or malformed values, drives them to the end and reads
 * the files again with a separate reader. All three files must be in place before the session
 * opens. The race shows whether bad numbers reach the karts, and the files written at the goal
 * show whether damaged text has been mended.
 */
#include "drive/race_driver.h"
#include "drive/race_setup.h"
#include "engine/files/property_list.h"
#include "race/karts/kart_parts.h"
#include "race/karts/player.h"
#include "scene/game_scene.h"
#include "support/independent_plist_reader.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace kart;
using namespace drive;
using testing::AllOf;
using testing::HasSubstr;

namespace {

Dictionary allParameters(const Value& value)
{
    Dictionary parameters;
    for (KartParameter parameter : allKartParameters)
        parameters.set(parameterKey(parameter), value);
    return parameters;
}

TEST(EditedSaves, NoPowerOrEquipmentMakesAPlaceThatIsNoNumberOrARaceThatCannotBeFinished)
{
    // 3e38 still fits in a float but overflows when doubled, 1e30 overflows when squared, and
    // 1e300 is beyond a float from the start.
    const Value grown[] = {"1e30", "-1e30", "3e38", 1e300, "100000"};
    // Here the engine is empty text and the bumper an array where the other entries have text.
    const Dictionary equipment{{"tire", "tire9"},
                               {"body", "engine1"},
                               {"engine", ""},
                               {"bumper", Array{"x"}},
                               {"option", "normal_tire"}};
    for (const Value& value : grown) {
        SCOPED_TRACE(value.asString());
        const support::TempDir saves;
        Dictionary power = allParameters(value);
        // The byte FF never occurs in UTF-8 and XML 1.0 does not allow character 01, so both are
        // expected back as U+FFFD.
        power.set("\xFFnote", "a\x01");
        saves.write("power.xml", formatPropertyList(power));
        saves.write("equipment.xml", formatPropertyList(equipment));
        saves.write("user_defaults.xml", formatPropertyList(Dictionary{{"caf\xE9", 1}, {"total", 250'000}}));

        Session session({{KARTWHEEL_ASSETS_DIR, saves.path()}}, straightToRace(1));
        RaceDriver driver(session, goToCountdown(session));
        const GameScene& race = *GameScene::getInstance();
        for (KartPart part : allKartParts) {
            if (categoryOf(part) == ItemCategory::Tire) {
                EXPECT_TRUE(race.getPlayer()->getPart(part)->isVisible()) << "a kart without wheels";
            }
        }

        // The driver's record of every frame refuses a place that is not a number.
        EXPECT_NO_THROW(driver.finish());
        EXPECT_TRUE(driver.getRecord().haveAllFinished());
        EXPECT_TRUE(driver.getMarshal().getTroubles().empty());

        // The goal has written these, and a reader that is not the game's accepts them.
        EXPECT_THAT(support::readIndependently(saves.pathOf("power.xml")), HasSubstr("\uFFFDnote=a\uFFFD\n"));
        // E9 opens a UTF-8 sequence that nothing continues, so it is replaced as well; the total
        // of 250000 comes back as 99999.
        EXPECT_THAT(support::readIndependently(saves.pathOf("user_defaults.xml")),
                    AllOf(HasSubstr("caf\uFFFD=1\n"), HasSubstr("total=99999\n")));
    }
}

} // namespace
