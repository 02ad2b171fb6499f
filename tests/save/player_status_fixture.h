/*
 * Gives the save tests short ways to start the game on a prepared file and to compare what is on
 * disk afterwards. It relies on the saves folder and the restart of the stage fixture.
 */
#pragma once

#include "engine/files/property_list.h"
#include "save/player_status.h"
#include "support/stage_fixture.h"

class PlayerStatusFixture : public support::StageFixture {
protected:
    static kart::PlayerStatus& status() { return *kart::PlayerStatus::getInstance(); }

    static const kart::Item& item(kart::ItemCategory category, std::string_view code)
    {
        // The result is dereferenced unchecked, so the code must exist in that category.
        return *findItem(status().getCategoryDict(), category, code);
    }

    /// Writes a save file, and starts the game anew on it.
    void startWith(std::string_view file, const engine::Dictionary& contents)
    {
        // The file must be there before the restart, as the new status reads it when first asked
        // for.
        saves.write(file, engine::formatPropertyList(contents));
        restart();
    }

    /// Empty when the file is missing.
    engine::Dictionary onDisk(std::string_view file) const
    {
        const auto contents = engine::readDictionaryFile(saves.pathOf(file));
        return contents ? *contents : engine::Dictionary{};
    }

    static engine::Dictionary parameters(const char* performance, const char* weight, const char* handle,
                                         const char* offroad)
    {
        // Values stay text, so tests compare the digits exactly as saved: "2.00" differs from "2".
        return {{"performance", performance}, {"weight", weight}, {"handle", handle}, {"offroad", offroad}};
    }

    static engine::Dictionary equipment(const char* tire = "normal_tire", const char* body = "normal_body",
                                        const char* motor = "normal_engine",
                                        const char* bumper = "normal_bumper",
                                        const char* option = "normal_option")
    {
        // Each default is the plain part of its category.
        return {{"tire", tire}, {"body", body}, {"engine", motor}, {"bumper", bumper}, {"option", option}};
    }
};
