/*
 * Benches one course, or all in turn, and prints the results: a line of JSON for each course on
 * stdout and remarks for a human reader on stderr. Without --course, run() hands over to
 * runEachCourse(), which forks a child per course; the child calls run() again with course_ set
 * and so takes the path for a single course. Times are kept in milliseconds and multiplied by 1000
 * where they are shown in microseconds.
 */
#include "drive/bench/course_bench.h"
#include "drive/command.h"
#include "race/developer_options.h"
#include "save/course_table.h"

#include <fmt/core.h>

#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace drive {
namespace {

std::string inMicroseconds(const std::vector<double>& milliseconds)
{
    std::string listed;
    for (const double ms : milliseconds)
        listed += fmt::format("{}{:.1f} µs", listed.empty() ? "" : ", ", 1000 * ms);
    return listed;
}

/// The ordinary chain's update beside a longer one's, when the chain was made longer.
std::string growth(const CourseCosts& costs)
{
    if (costs.ordinaryUpdate.empty())
        return {};
    const double ordinary = costs.ordinaryUpdate.fastestOfEachFrame().median();
    // Medians of 0.2 ms on the ordinary chain and 0.3 ms on the longer one give 200.0 and a growth
    // of 1.50. The text starts with a comma because print() puts it straight after its last field.
    return fmt::format(R"(, "ordinary_update_us": {:.1f}, "update_growth": {:.2f})", 1000 * ordinary,
                       costs.update.fastestOfEachFrame().median() / ordinary);
}

void print(int course, const CourseCosts& costs)
{
    const Samples update = costs.update.fastestOfEachFrame();
    const Costs& frame = costs.frame;
    const Costs& floor = costs.floor;
    // Doubled braces print as single ones. The last `{}` takes growth(), which is empty or brings
    // its own comma, so the line is valid JSON either way.
    fmt::print(R"({{"course": {}, "update_us": {:.1f}, "update_us_p99": {:.1f}, "allocs": {}, "draws": {}, )"
               R"("frame_ms": {:.2f}, "floor_ms": {:.2f}, "load_ms": {:.0f}, "rss_mb": {:.0f}{}}})"
               "\n",
               course, 1000 * update.median(), 1000 * update.quantile(0.99), frame.allocations.median(),
               costs.drawCalls.quantile(0.99), frame.cpuMs.median(), floor.cpuMs.median(),
               costs.load.wallMs.median(), peakMegabytes(), growth(costs));
    // Without this, the remarks on stderr could overtake the JSON line that they belong to.
    std::fflush(stdout);
    fmt::print(stderr,
               "  A frame is {:.2f} floors of CPU time ({:.2f} at the 95th percentile). By the clock: frame "
               "{:.2f} ms, floor {:.2f} ms. Loading is {:.0f} ms of CPU time.\n",
               frame.cpuMs.median() / floor.cpuMs.median(), frame.cpuMs.quantile(0.95) / floor.cpuMs.median(),
               frame.wallMs.median(), floor.wallMs.median(), costs.load.cpuMs.median());
    fmt::print(stderr, "  The update's median in each pass: {}", inMicroseconds(costs.update.medians()));
    if (!costs.ordinaryUpdate.empty())
        fmt::print(stderr, "; on the ordinary chain: {}", inMicroseconds(costs.ordinaryUpdate.medians()));
    fmt::print(stderr, ".\n");
}

class BenchCommand : public Command {
public:
    void addOptions(desktop::CommandLine& commandLine) override
    {
        using desktop::readNumber;
        commandLine.add("--course", "N", "1 to 9 (default: each in turn)", readNumber(course_, 1, 9));
        commandLine.add("--lengthen", "TIMES", "make the chain of maps this many times as long",
                        readNumber(kart::chainRepeats, 1, 100));
    }

    bool run(const SessionOptions& options) override
    {
        // 0 means that no course was named, as the option accepts 1 to 9.
        if (course_ == 0)
            return runEachCourse(options);
        print(course_, benchCourse(options, course_));
        return true;
    }

private:
    /// Each in a process of its own, whose peak memory is that course's alone.
    bool runEachCourse(const SessionOptions& options)
    {
        bool allRan = true;
        // The loop counts in the member itself, so that the child inherits its course at the fork.
        for (course_ = 1; course_ <= static_cast<int>(kart::courseTable.size()); ++course_) {
            const pid_t child = fork();
            if (child == 0)
                return run(options);
            int status = 0;
            // allRan stands last on purpose: if it came first, one failure would cut the && short,
            // and later children would no longer be waited for but run side by side. A status of 0
            // means a normal exit with code 0, so a crash counts as a failure.
            allRan = child > 0 && waitpid(child, &status, 0) == child && status == 0 && allRan;
        }
        return allRan;
    }

    int course_ = 0;
};

} // namespace

std::unique_ptr<Command> makeBenchCommand()
{
    return std::make_unique<BenchCommand>();
}

} // namespace drive
