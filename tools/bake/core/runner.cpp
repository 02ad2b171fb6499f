/*
 * Brings the assets up to date in two phases. First the jobs run in parallel, each checked against
 * the previous ledger and writing its result only to its own slot of `outcomes`. Then one thread
 * gathers the slots in job order, settles which job made each output, removes what no job claims
 * and saves the new ledger. Claiming comes before saving because it can still mark entries as
 * failed.
 */
#include "bake/core/runner.h"

#include "bake/core/error.h"
#include "bake/core/ledger.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <thread>

namespace bake {
namespace {

/// Matches no real fingerprint.
constexpr const char* failedFingerprint = "failed";

struct Outcome {
    LedgerEntry entry;
    bool hasRun = false;
    std::string error;
};

// Covers the baker's version and each source's path and content, so renaming a source counts as a
// change too. A source that cannot be read throws, which `update` records as the job's failure.
std::string fingerprintOf(const Job& job, size_t bakerHash)
{
    std::string all = std::to_string(bakerHash);
    for (const Path& source : job.sources)
        all += '\n' + source.string() + '\n' + readFile(source);
    return fmt::format("{:016x}", std::hash<std::string>()(all));
}

bool allExist(const std::vector<Path>& files, const Path& folder)
{
    return std::all_of(files.begin(), files.end(), [&](const Path& file) { return exists(folder / file); });
}

Outcome update(const Job& job, const LedgerEntry& previous, const Path& assetFolder, size_t bakerHash)
{
    Outputs outputs(assetFolder);
    std::string error;
    // This runs on a worker thread, where an escaping exception would end the program, so failures
    // leave as text.
    try {
        const std::string fingerprint = fingerprintOf(job, bakerHash);
        // A job without an entry brings an empty fingerprint, which never equals sixteen hex
        // digits, so it runs.
        if (fingerprint == previous.fingerprint && allExist(previous.outputs, assetFolder))
            return {previous, false, {}};
        job.run(outputs);
        return {{fingerprint, outputs.files()}, true, {}};
    } catch (const Error& failure) {
        error = failure.what();
    } catch (const std::exception& failure) {
        error = Error(job.name, failure.what()).what();
    }
    // Files written before the failure stay listed, so they are kept now and a later bake can
    // still remove them.
    return {{failedFingerprint, outputs.files()}, true, error};
}

void forEachInParallel(size_t count, const std::function<void(size_t)>& work)
{
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0, hence at least one worker. The threads join when the
    // vector is destroyed, before `next`, so all work is done on return.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++)
                work(index);
        });
    }
}

/// The job that makes each output. Two jobs that make the same file have both failed.
std::map<Path, std::string> claimOutputs(Ledger& ledger, std::vector<std::string>& errors)
{
    std::map<Path, std::string> makers;
    for (auto& [name, entry] : ledger) {
        for (const Path& output : entry.outputs) {
            const auto [maker, isFirst] = makers.emplace(output, name);
            if (isFirst)
                continue;
            errors.push_back(fmt::format("{}: makes {}, as does {}", name, output.string(), maker->second));
            // The maker is already a key of the ledger, so this lookup inserts nothing while the
            // loop walks it.
            entry.fingerprint = ledger[maker->second].fingerprint = failedFingerprint;
        }
    }
    return makers;
}

void removeUnclaimed(const Ledger& previous, const std::map<Path, std::string>& makers, const Path& folder)
{
    // Only outputs recorded by the previous bake are candidates, so other files in the folder are
    // left alone.
    for (const auto& [name, entry] : previous) {
        for (const Path& output : entry.outputs) {
            if (!makers.contains(output))
                remove(folder / output);
        }
    }
}

} // namespace

BakeResult runJobs(const Jobs& jobs, const Path& assetFolder, std::string_view bakerVersion)
{
    const Ledger previous = readLedger(assetFolder);
    const size_t bakerHash = std::hash<std::string_view>()(bakerVersion);

    std::vector<Outcome> outcomes(jobs.size());
    forEachInParallel(jobs.size(), [&](size_t index) {
        const auto found = previous.find(jobs[index].name.string());
        const LedgerEntry entry = found == previous.end() ? LedgerEntry() : found->second;
        outcomes[index] = update(jobs[index], entry, assetFolder, bakerHash);
    });

    BakeResult result;
    Ledger ledger;
    for (size_t index = 0; index < jobs.size(); ++index) {
        const Outcome& outcome = outcomes[index];
        result.jobsRun += outcome.hasRun ? 1 : 0;
        if (!outcome.error.empty())
            result.errors.push_back(outcome.error);
        if (!ledger.emplace(jobs[index].name.string(), outcome.entry).second)
            result.errors.push_back(jobs[index].name.string() + ": names two jobs");
    }
    removeUnclaimed(previous, claimOutputs(ledger, result.errors), assetFolder);
    writeLedger(assetFolder, ledger);
    return result;
}

} // namespace bake
