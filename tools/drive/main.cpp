/*
 * Picks a command by the first argument, reads its options and runs it. The result of the command
 * becomes the exit code, and an exception is printed and becomes a failure.
 */
#include "desktop/folders.h"
#include "drive/command.h"

#include <fmt/core.h>

#include <limits>

namespace {

struct CommandEntry {
    std::string_view name;
    std::string_view purpose;
    std::unique_ptr<drive::Command> (*make)();
};

// Serves both the lookup in main and the usage text, so a new command needs only an entry here.
constexpr CommandEntry commands[] = {
    {"race", "drives a course until all four racers have finished", drive::makeRaceCommand},
    {"tour", "visits every screen and dialog, and writes a picture of each", drive::makeTourCommand},
    {"bench", "races each course and prints what its frames and its loading cost", drive::makeBenchCommand},
    {"campaign", "races, buys and fits parts until all nine courses are finished",
     drive::makeCampaignCommand},
    {"monkey", "plays at random, and stops at the first fault", drive::makeMonkeyCommand},
    {"damage", "damages each baked file in turn, and plays every screen and a race on each damage",
     drive::makeDamageCommand},
};

void printUsage()
{
    fmt::print(
        "usage: kartwheel-drive COMMAND [options]\n\nPlays Kartwheel unattended, by touches alone.\n\n");
    for (const CommandEntry& entry : commands)
        fmt::print("  {:<10}{}\n", entry.name, entry.purpose);
    fmt::print("\nCOMMAND --help lists its options.\n");
}

bool run(const CommandEntry& entry, std::span<const char* const> arguments)
{
    const auto command = entry.make();
    drive::SessionOptions options;
    int seed = 1;
    desktop::CommandLine commandLine;
    // The command registers its options before the arguments are read, and its run relies on the
    // values read into its fields.
    command->addOptions(commandLine);
    commandLine.add("--seed", "S", "(default: 1)",
                    desktop::readNumber(seed, 0, std::numeric_limits<int>::max()));
    desktop::addStageOptions(commandLine, options.stage, "a fresh temporary folder");
    if (const auto mistake = commandLine.read(arguments))
        throw std::runtime_error(*mistake);

    // Asked after reading but before running, so --help prints the options and plays nothing.
    if (commandLine.isHelpWanted()) {
        fmt::print("kartwheel-drive {} {}.\n\n{}", entry.name, entry.purpose, commandLine.describeOptions());
        return true;
    }
    options.stage.randomSeed = seed;
    return command->run(options);
}

} // namespace

int main(int argc, char* argv[])
try {
    const std::string_view name = argc > 1 ? argv[1] : "";
    for (const CommandEntry& entry : commands) {
        // A match means that there is a name in argv[1], so argv + 2 is at most the end. Without
        // arguments the name is empty, matches no entry and leads to the usage text and a failure.
        if (entry.name == name)
            return run(entry, {argv + 2, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    printUsage();
    return name == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "kartwheel-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
