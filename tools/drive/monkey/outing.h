#pragma once

#include "drive/monkey/keeper.h"
#include "drive/monkey/monkey.h"
#include "drive/monkey/paws.h"

namespace drive {

/// Where an outing leads before the monkey is let loose.
struct Errand {
    Place place;
    /// From 1, for the places in a race. One that is not open gives way to the last that is.
    int course = 1;
};

/// One trip from the title and back to it.
class Outing {
public:
    Outing(Session& session, Keeper& keeper, Dice& dice, MonkeyRecord& record)
        : session_(session), keeper_(keeper), dice_(dice), record_(record)
    {
    }

    void run(const Errand& errand);

private:
    void setOut(const Errand& errand);
    /// Raises the popup, if the save has a part for it.
    void visitPart(Place popup);
    void startRace(const Errand& errand);
    void romp(float seconds);
    void letAutopilotDrive(float seconds);
    void step(float dt);
    float chooseRoughFrameTime();
    void visitBackground();

    Session& session_;
    Keeper& keeper_;
    Dice& dice_;
    MonkeyRecord& record_;
    Navigator go_{session_};
    Paws paws_{session_, dice_};
};

} // namespace drive
