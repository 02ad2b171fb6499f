/*
 * Damages baked asset files one at a time and plays the game on each damaged copy. Without --file,
 * DamageCommand::run lists the assets, may sample them, pairs each with a course and the chosen
 * ways, and hands the jobs to Runner. Runner starts this same program with --file for each job,
 * and that process goes through runOne, which copies, damages, walks and prints. The two processes
 * share only the command line, the exit codes and the out and err files in the job's folder, so a
 * change to any of these concerns both.
 */
#include "drive/command.h"
#include "drive/damage_walk.h"
#include "engine/core/log.h"
#include "engine/files/file_io.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <thread>

using namespace engine;

namespace drive {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

enum class Way { Missing, Empty, Cut, Garbage };

// Read in both directions: readWays turns a name into a value, and nameOf turns it back for the
// records and for the command line of a run, which readWays then parses again.
constexpr std::pair<std::string_view, Way> wayNames[] = {
    {"missing", Way::Missing}, {"empty", Way::Empty}, {"cut", Way::Cut}, {"garbage", Way::Garbage}};

/// A run that goes on longer than this has hung: a good one takes a few seconds.
constexpr auto longestRun = std::chrono::seconds(180);
// Beyond the 1 of a thrown error.
constexpr int exitStuck = 3;
// hasEnded tells outcomes apart by these numbers, so they must differ from each other, from 0,
// from the 1 that main returns and from the 127 of a run that could not start.
constexpr int exitRepeated = 4;

std::string_view nameOf(Way way)
{
    // The result is used without a test for the end, so each Way needs an entry in the table.
    return std::ranges::find(wayNames, way, &std::pair<std::string_view, Way>::second)->first;
}

std::vector<Way> readWays(std::string_view list)
{
    std::vector<Way> ways;
    // With <= an empty name after a last comma is still looked up and refused: in "cut," the
    // second start is 4, the length. An empty list throws too, so the result holds at least one
    // way and run may take its front.
    for (std::size_t start = 0; start <= list.size();) {
        // Without a further comma find gives npos, which min turns into the length. "missing,cut"
        // has its ends at 7 and 11; the next start, 12, ends the loop.
        const std::size_t end = std::min(list.find(',', start), list.size());
        const std::string_view name = list.substr(start, end - start);
        const auto* entry = std::ranges::find(wayNames, name, &std::pair<std::string_view, Way>::first);
        if (entry == std::end(wayNames))
            throw std::runtime_error(fmt::format("no way of damage is called \"{}\"", name));
        ways.push_back(entry->second);
        start = end + 1;
    }
    return ways;
}

/// Every file of a baked asset folder, by its path inside it; not the bake's own records.
std::vector<std::string> listAssets(const std::string& folder)
{
    std::vector<std::string> files;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator();
         ++entry) {
        // A folder whose name starts with a dot is not entered either.
        if (entry->path().filename().string().starts_with('.')) {
            entry.disable_recursion_pending();
            continue;
        }
        if (entry->is_regular_file())
            files.push_back(fs::relative(entry->path(), folder).generic_string());
    }
    // The order in which a folder is walked is unspecified. Sorting keeps the sample, the courses
    // given by index and the job numbers the same from pass to pass.
    std::ranges::sort(files);
    return files;
}

/// As many of each kind of file as its share of `count`, at least one, spread evenly through the kind. A
/// kind is a folder and an extension: the sheets are no particle definitions.
std::vector<std::string> sampleOf(const std::vector<std::string>& files, std::size_t count)
{
    std::map<std::string, std::vector<std::string>> byKind;
    for (const std::string& file : files)
        byKind[fs::path(file).parent_path().string() + fs::path(file).extension().string()].push_back(file);
    std::vector<std::string> sample;
    for (const auto& [kind, ofKind] : byKind) {
        // Half the total is added to round to the nearest. With 100 files and a count of 10, a
        // kind of 25 gives (250 + 50) / 100 = 3, and a kind of 4 gives 90 / 100 = 0, raised to 1.
        // No files means no kinds, so nothing is divided by zero.
        const std::size_t wanted = std::clamp<std::size_t>(
            (count * ofKind.size() + files.size() / 2) / files.size(), 1, ofKind.size());
        // 3 picks out of 25 take the indexes 0, 8 and 16. As wanted is at most the size of the
        // kind, no file is picked twice.
        for (std::size_t pick = 0; pick < wanted; ++pick)
            sample.push_back(ofKind[pick * ofKind.size() / wanted]);
    }
    std::ranges::sort(sample);
    return sample;
}

/// Which course each map belongs to, and what it says.
class CourseMaps {
public:
    CourseMaps(const std::string& assets, const std::vector<std::string>& files)
    {
        for (const std::string& file : files) {
            if (const int course = courseOfMap(file); course > 0) {
                const Result<std::string> text = readFile(joinPath(assets, file));
                // A map that cannot be read is kept with an empty text, which names no file.
                texts_.emplace_back(course, text ? *text : "");
            }
        }
    }

    /// The course of a map, or of the first map that names the file; or else one spread by `index`, so that
    /// every course is raced over a whole pass.
    int courseOf(const std::string& file, std::size_t index) const
    {
        if (const int course = courseOfMap(file); course > 0)
            return course;
        // Only the file name is compared, not its folder. The quote or slash before it keeps
        // "car.png" from being found in "racecar.png".
        const std::string name = fs::path(file).filename().string();
        for (const auto& [course, text] : texts_) {
            if (text.find("\"" + name + "\"") != std::string::npos ||
                text.find("/" + name + "\"") != std::string::npos)
                return course;
        }
        // Index 0 gives course 1, index 8 gives 9, and index 9 starts again at 1.
        return static_cast<int>(index % 9) + 1;
    }

private:
    /// 0 for a file that is no map of a course.
    static int courseOfMap(const std::string& file)
    {
        // "maps/3_lake.tmx" gives 3. "12_lake.tmx" gives 0, since the underscore must follow a
        // single digit.
        static const std::regex mapName(R"((?:.*/)?([1-9])_[^/]*\.tmx)");
        std::smatch match;
        return std::regex_match(file, match, mapName) ? std::stoi(match[1]) : 0;
    }

    // Course and text of each map, in the order of the file list, which decides the map that wins
    // when several name the same file.
    std::vector<std::pair<int, std::string>> texts_;
};

std::string jsonString(std::string_view text)
{
    std::string json = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\\')
            json += '\\';
        // Where char is signed, the bytes of a UTF-8 character are negative and would count as
        // control characters without the cast. A real control character, such as a line break,
        // becomes a space, so the record stays on one line.
        json += static_cast<unsigned char>(character) < ' ' ? ' ' : character;
    }
    return json + '"';
}

void damage(const std::string& path, Way way)
{
    // Read even when the file is only to be removed: fs::remove does not complain about a name
    // that does not exist, and the run would then play on undamaged assets.
    const Result<std::string> bytes = readFile(path);
    if (!bytes)
        throw std::runtime_error(bytes.failure().message());
    std::string damaged;
    switch (way) {
    case Way::Missing:
        fs::remove(path);
        return;
    case Way::Empty:
        break;
    case Way::Cut:
        // 7 bytes become 3, and a single byte becomes none, the same as Empty.
        damaged = bytes->substr(0, bytes->size() / 2);
        break;
    case Way::Garbage: {
        // The same for the same file in every pass.
        std::mt19937 bits(static_cast<std::uint32_t>(std::hash<std::string>{}(fs::path(path).filename())));
        damaged.resize(bytes->size());
        std::ranges::generate(damaged, [&] { return static_cast<char>(bits()); });
        break;
    }
    }
    // The unnamed stream is closed at the end of this statement, so the damage is on disk before
    // the game opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
}

/// One file damaged in a copy of the assets, and the game played on it. Each failed file may be reported
/// once; a line said twice fails the run.
bool runOne(SessionOptions options, const std::string& file, Way way, int course, const std::string& copy,
            const std::string& shots)
{
    fs::create_directories(copy);
    // No option to overwrite is given, so a file already there makes this throw: the folder must
    // be new or hold none of the same files.
    fs::copy(options.stage.assetDir, copy, fs::copy_options::recursive);
    damage(joinPath(copy, file), way);
    // Only after the copy, which still reads from the original folder. The options came by value,
    // so the caller's stay as they were.
    options.stage.assetDir = copy;

    WalkRecord record;
    std::vector<LogLine> lines;
    {
        // The capture spans the whole walk, and its lines are copied out before it ends because
        // they are counted afterwards.
        const LogCapture log;
        try {
            record = walkEverywhere(options, course, shots);
        } catch (const Stuck& stuck) {
            fmt::print(stderr, "{}\n", stuck.what());
            // A stuck run prints no record. Its reason is on stderr, where the parent process
            // finds it with lastLine.
            std::exit(exitStuck);
        }
        lines = log.lines();
    }
    std::map<std::string, int> times;
    // The tag is part of the key, so the same message under two tags counts as two different
    // lines.
    for (const LogLine& line : lines)
        ++times[line.tag + ": " + line.message];
    std::vector<std::string> said;
    std::pair<std::string, int> most;
    for (const auto& [line, count] : times) {
        said.push_back(jsonString(line));
        if (count > most.second)
            most = {line, count};
    }
    fmt::print(R"({{"file": "{}", "way": "{}", "course": {}, "course_built": {}, "finished": {}, )"
               R"("screens": {}, "log_lines": {}, "log": [{}]}})"
               "\n",
               file, nameOf(way), course, record.hadCourse, record.finished, record.screens, lines.size(),
               fmt::join(said, ", "));
    // Checked after the record is printed, so that the parent can show the whole log of a failing
    // run beside this line.
    if (most.second > 1) {
        fmt::print(stderr, "said {} times: {}\n", most.second, most.first);
        std::exit(exitRepeated);
    }
    return true;
}

// One run: 50 files with two ways make 100 jobs.
struct Job {
    std::string file;
    Way way;
    int course;
};

// Each ended run is counted in exactly one of these, so together they add up to the number of jobs
// once runAll is done.
struct Tally {
    int passed = 0, crashes = 0, hangs = 0, stuck = 0, repeated = 0, other = 0;
};

// The last line that is not blank, or an empty string if the file has none or cannot be opened.
std::string lastLine(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::string last;
    while (std::getline(in, line)) {
        if (!line.empty())
            last = line;
    }
    return last;
}

/// Plays every job in a process of its own, so that a crash or a hang ends only its run.
class Runner {
public:
    Runner(const SessionOptions& options, int parallel, int gigabytes, std::string scratch)
        : options_(options), parallel_(parallel), gigabytes_(gigabytes), scratch_(std::move(scratch)),
          self_(fs::read_symlink("/proc/self/exe"))
    {
    }

    // Fills the free places, waits a moment, then asks each run whether it has ended. The loop
    // goes on after the last launch until no run is left.
    Tally runAll(const std::vector<Job>& jobs)
    {
        std::size_t next = 0;
        while (next < jobs.size() || !running_.empty()) {
            for (; next < jobs.size() && std::ssize(running_) < parallel_; ++next)
                launch(jobs[next], next);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // hasEnded also reports and counts the run, so it must say yes only once for each;
            // erase_if asks once per element and drops the run at that yes.
            std::erase_if(running_, [this](const Running& run) { return hasEnded(run); });
        }
        return tally_;
    }

private:
    struct Running {
        Job job;
        pid_t pid;
        Clock::time_point start;
        std::string folder;
    };

    void launch(const Job& job, std::size_t number)
    {
        // Named by job number, so that runs going on at the same time do not write into each
        // other's copy or output.
        const std::string folder = fmt::format("{}/{}", scratch_, number);
        fs::create_directories(folder);
        // With --file the new process takes the runOne branch of DamageCommand::run instead of
        // starting runs of its own. The seed is handed on so that it plays with the same one.
        const std::vector<std::string> arguments{self_,      "damage",
                                                 "--file",   job.file,
                                                 "--ways",   std::string(nameOf(job.way)),
                                                 "--course", std::to_string(job.course),
                                                 "--copy",   folder + "/assets",
                                                 "--assets", options_.stage.assetDir,
                                                 "--seed",   std::to_string(options_.stage.randomSeed)};
        const pid_t pid = fork();
        // becomeRun does not return, so only the parent goes on to the next line.
        if (pid == 0)
            becomeRun(arguments, folder);
        running_.push_back({job, pid, Clock::now(), folder});
    }

    [[noreturn]] void becomeRun(const std::vector<std::string>& arguments, const std::string& folder) const
    {
        // What a run may allocate before it counts as unbounded: it fails, and is counted as a crash.
        const rlim_t most = rlim_t{static_cast<unsigned>(gigabytes_)} << 30U;
        // 4 gives 4 * 2^30 = 4294967296 bytes. The bound is set before execv and stays in force in
        // the program that it starts.
        const rlimit memory{most, most};
        if (gigabytes_ > 0)
            setrlimit(RLIMIT_AS, &memory);
        if (!std::freopen((folder + "/out").c_str(), "w", stdout) ||
            !std::freopen((folder + "/err").c_str(), "w", stderr))
            _exit(127);
        std::vector<char*> argv;
        // The pointers lead into the strings of `arguments`, which must stay unchanged until
        // execv. The list has to end with a null pointer.
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(self_.c_str(), argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and buffers that this process
        // inherited from its parent.
        _exit(127);
    }

    bool hasEnded(const Running& run)
    {
        int status = 0;
        // WNOHANG makes this return 0 at once while the run is still going. The exit code has a
        // meaning only if no signal ended the run, so the signal is asked about first.
        const pid_t ended = waitpid(run.pid, &status, WNOHANG);
        if (ended == 0 && Clock::now() - run.start <= longestRun)
            return false;
        if (ended == 0) {
            kill(run.pid, SIGKILL);
            // After the kill this waits for the process to be gone, so that it does not stay as a
            // zombie and its folder is no longer in use when report removes it.
            waitpid(run.pid, &status, 0);
            report(run, "hang", tally_.hangs);
        } else if (WIFSIGNALED(status)) {
            report(run, fmt::format("crash: {}", strsignal(WTERMSIG(status))), tally_.crashes);
        } else if (WEXITSTATUS(status) == 0) {
            report(run, "passed", tally_.passed);
        } else if (WEXITSTATUS(status) == exitStuck) {
            report(run, "stuck", tally_.stuck);
        } else if (WEXITSTATUS(status) == exitRepeated) {
            report(run, "reported twice", tally_.repeated);
        } else {
            report(run, fmt::format("exit {}", WEXITSTATUS(status)), tally_.other);
        }
        return true;
    }

    // `count` is the field of tally_ that belongs to the outcome.
    void report(const Running& run, const std::string& outcome, int& count)
    {
        ++count;
        const double seconds = std::chrono::duration<double>(Clock::now() - run.start).count();
        fmt::print(R"({{"file": "{}", "way": "{}", "course": {}, "outcome": "{}", "seconds": {:.1f}}})"
                   "\n",
                   run.job.file, nameOf(run.job.way), run.job.course, outcome, seconds);
        // Must come before the folder is removed below, since both files lie in it.
        if (outcome != "passed")
            fmt::print("  {}\n  {}\n", lastLine(run.folder + "/err"), lastLine(run.folder + "/out"));
        // Also leaves nothing in the buffer for the next fork to copy, which the new process would
        // write out a second time.
        std::fflush(stdout);
        std::error_code ignored;
        fs::remove_all(run.folder, ignored);
    }

    // Held by reference, so the options must outlive the Runner.
    const SessionOptions& options_;
    int parallel_;
    int gigabytes_;
    std::string scratch_;
    // The path of the running program itself, used both as the file to execute and as its first
    // argument.
    std::string self_;
    std::vector<Running> running_;
    Tally tally_;
};

class DamageCommand : public Command {
public:
    void addOptions(desktop::CommandLine& commandLine) override
    {
        using namespace desktop;
        commandLine.add("--ways", "LIST", "of missing, empty, cut, garbage (default: missing,garbage)",
                        readText(ways_));
        commandLine.add("--sample", "N", "about this many files, of every kind; else all",
                        readNumber(sample_, 1, 100'000));
        commandLine.add("--jobs", "N", "runs at a time (default: 4)", readNumber(jobs_, 1, 64));
        commandLine.add("--memory", "GB",
                        "that a run may take; 0 for no bound, as the sanitizers need (default: 4)",
                        readNumber(gigabytes_, 0, 1024));
        commandLine.add("--file", "NAME", "damage only this file, the first of the ways, in this process",
                        readText(file_));
        commandLine.add("--course", "N", "with --file: the course to race (default: 1)",
                        readNumber(course_, 1, 9));
        commandLine.add("--copy", "DIR", "with --file: where the damaged copy of the assets goes",
                        readText(copy_));
        commandLine.add("--shots", "DIR", "with --file: write a picture of every screen", readText(shots_));
    }

    bool run(const SessionOptions& options) override
    {
        // Parsed before anything else, so a misspelt way is refused before any folder is made or
        // run started.
        const std::vector<Way> ways = readWays(ways_);
        if (!file_.empty()) {
            if (copy_.empty())
                throw std::runtime_error("--file needs --copy DIR, a folder that does not exist yet");
            return runOne(options, file_, ways.front(), course_, copy_, shots_);
        }

        const auto start = Clock::now();
        const std::vector<std::string> all = listAssets(options.stage.assetDir);
        const std::vector<std::string> files =
            sample_ > 0 ? sampleOf(all, static_cast<std::size_t>(sample_)) : all;
        // Built from all the files and not from the sample, or a sampled file could miss the map
        // that names it.
        const CourseMaps maps(options.stage.assetDir, all);
        std::vector<Job> jobs;
        for (std::size_t index = 0; index < files.size(); ++index) {
            const int course = maps.courseOf(files[index], index);
            for (const Way way : ways)
                jobs.push_back({files[index], way, course});
        }

        std::string scratch = (fs::temp_directory_path() / "kartwheel-damage-XXXXXX").string();
        // mkdtemp replaces the X's within the string itself, so afterwards scratch holds the real
        // name.
        if (!mkdtemp(scratch.data()))
            throw std::runtime_error("no temporary folder can be made");
        const Tally tally = Runner(options, jobs_, gigabytes_, scratch).runAll(jobs);
        std::error_code ignored;
        fs::remove_all(scratch, ignored);

        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        fmt::print(R"({{"files": {}, "ways": "{}", "runs": {}, "passed": {}, "crashes": {}, "hangs": {}, )"
                   R"("stuck": {}, "reported_twice": {}, "other": {}, "seconds": {:.0f}}})"
                   "\n",
                   files.size(), ways_, jobs.size(), tally.passed, tally.crashes, tally.hangs, tally.stuck,
                   tally.repeated, tally.other, seconds);
        // A single run with any other outcome makes the whole command fail.
        return tally.passed == std::ssize(jobs);
    }

private:
    std::string ways_ = "missing,garbage";
    int sample_ = 0;
    int jobs_ = 4;
    int gigabytes_ = 4;
    std::string file_;
    int course_ = 1;
    std::string copy_;
    std::string shots_;
};

} // namespace

std::unique_ptr<Command> makeDamageCommand()
{
    return std::make_unique<DamageCommand>();
}

} // namespace drive
