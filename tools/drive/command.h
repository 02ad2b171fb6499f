#pragma once

#include "desktop/command_line.h"
#include "drive/session.h"

#include <memory>

namespace drive {

/// One thing that the tool can do. The options of the stage and the seed are common to all.
class Command {
public:
    virtual ~Command() = default;

    virtual void addOptions(desktop::CommandLine& commandLine) = 0;
    /// True when all went well. May throw instead, with the reason.
    virtual bool run(const SessionOptions& options) = 0;
};

std::unique_ptr<Command> makeBenchCommand();
std::unique_ptr<Command> makeRaceCommand();
std::unique_ptr<Command> makeTourCommand();
std::unique_ptr<Command> makeCampaignCommand();
std::unique_ptr<Command> makeMonkeyCommand();
std::unique_ptr<Command> makeDamageCommand();

} // namespace drive
