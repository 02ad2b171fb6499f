/*
 * Makes the monkey a command: reads how long to play, runs it, and prints the record as one line
 * of JSON. The line is printed only after a run without a fault, since a `Stuck` passes straight
 * through `run`.
 */
#include "drive/command.h"
#include "drive/monkey/monkey.h"

#include <fmt/format.h>

namespace drive {
namespace {

/// Counts by name for a JSON object, and the names whose count is 0.
struct Coverage {
    void add(std::string_view name, int count)
    {
        counts.push_back(fmt::format(R"("{}": {})", name, count));
        // A count of 0 appears in both lists, so that gaps can be read without searching the
        // counts.
        if (count == 0)
            unreached.push_back(fmt::format(R"("{}")", name));
    }

    std::vector<std::string> counts;
    std::vector<std::string> unreached;
};

void print(const MonkeyRecord& record, std::int64_t seed)
{
    Coverage coverage;
    for (std::size_t place = 0; place < places.size(); ++place)
        coverage.add(places[place].name, record.visits[place]);
    for (std::size_t course = 0; course < record.races.size(); ++course)
        coverage.add(fmt::format("course_{}", course + 1), record.races[course]);

    // Doubled braces print as single ones, so `{{{}}}` is an object around the joined counts. The
    // digest is a string of 16 hexadecimal digits, with leading zeros.
    fmt::print(
        R"({{"seed": {}, "seconds": {:.0f}, "frames": {}, "drawn": {}, "launches": {}, "outings": {}, )"
        R"("backgrounds": {}, "lost_contexts": {}, "visits": {{{}}}, "unreached": [{}], )"
        R"("digest": "{:016x}"}})"
        "\n",
        seed, record.seconds, record.frames, record.drawnFrames, record.launches, record.outings,
        record.backgrounds, record.lostContexts, fmt::join(coverage.counts, ", "),
        fmt::join(coverage.unreached, ", "), record.digest.value);
}

class MonkeyCommand : public Command {
public:
    void addOptions(desktop::CommandLine& commandLine) override
    {
        // Writes into `seconds_`, which keeps its 600 if the option is not given.
        commandLine.add("--seconds", "N", "of game time; the last outing is finished (default: 600)",
                        desktop::readNumber(seconds_, 1, 10'000'000));
    }

    bool run(const SessionOptions& options) override
    {
        // This is the seed that was asked for, with which the run can be repeated; the monkey
        // raises only its own copy from launch to launch.
        print(runMonkey(options, seconds_), options.stage.randomSeed);
        return true;
    }

private:
    int seconds_ = 600;
};

} // namespace

std::unique_ptr<Command> makeMonkeyCommand()
{
    return std::make_unique<MonkeyCommand>();
}

} // namespace drive
