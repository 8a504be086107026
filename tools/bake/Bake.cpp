/*
 * Turns a folder of source assets into baked outputs and redoes only the sources whose last result
 * no longer stands. It reads the state left by the previous run, matches each source to a baker,
 * and bakes the stale ones on several threads. Back on the calling thread the outcomes are merged
 * into a new state, outputs that no source claims any more are deleted, and clashes are reported.
 * Failed bakes collect in the summary, so one bad source does not stop the others. The content
 * check runs last, and only when there are no errors.
 */
#include "Bake.h"

#include "BakeError.h"
#include "BakeState.h"
#include "Bakers.h"
#include "Command.h"
#include "Outputs.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace bake {

namespace fs = std::filesystem;

namespace {

// Ten minutes; a checker that runs longer is reported as a failed check.
constexpr auto CheckTimeout = std::chrono::seconds(600);

// A file to bake and the baker chosen for it. The baker belongs to the list that bake() holds, so
// that list must outlive every Source.
struct Source {
    BakeJob job;
    const Baker* baker = nullptr;
};

// What one bake gave: a record on success, otherwise the error text.
struct Outcome {
    std::optional<BakeRecord> record; // empty when the bake failed
    std::string error;
};

// Goes by the leading dot alone, for files and folders, on every platform.
bool isHidden(const fs::path& path) {
    return path.filename().string().starts_with('.');
}

/// The baker whose ending is the longest that the file name ends with.
const Baker* chooseBaker(const std::string& fileName, const std::vector<std::unique_ptr<Baker>>& bakers,
                         std::string& ending) {
    // `ending` must arrive empty: it doubles as the longest match so far. When no baker fits, it
    // stays empty and the result is null.
    const Baker* chosen = nullptr;
    for (const auto& baker : bakers) {
        for (auto candidate : baker->endings()) {
            // With endings ".yaml" and ".clip.yaml", "Fade.clip.yaml" goes to the second whatever
            // the order of the bakers. A file named exactly like an ending is not taken, since
            // nothing would be left for its name. On equal length the earlier baker stays.
            if (fileName.size() > candidate.size() && fileName.ends_with(candidate) &&
                candidate.size() > ending.size()) {
                chosen = baker.get();
                ending = candidate;
            }
        }
    }
    return chosen;
}

/// Whether the last bake of this source still stands: same baker and version, every output
/// there, and none older than the source or the files it read.
bool isFresh(const Source& source, const BakeRecord& record, const fs::path& output) {
    if (record.baker != source.baker->name() || record.version != source.baker->version()) return false;
    // Without outputs there is no time to compare, so such a source is baked on every run.
    if (record.outputs.empty()) return false;
    std::error_code error;
    auto newestInput = fs::last_write_time(source.job.source, error);
    if (error) return false;
    for (const auto& include : record.includes) {
        const auto time = fs::last_write_time(include, error);
        // An included file that has disappeared makes the source stale, so that its baker gets to
        // report the loss.
        if (error) return false;
        newestInput = std::max(newestInput, time);
    }
    for (const auto& file : record.outputs) {
        const auto time = fs::last_write_time(output / file, error);
        // Equal times count as fresh, since file clocks can be coarse enough to give a source and
        // its output the same time. A missing output also lands here, through the error code.
        if (error || time < newestInput) return false;
    }
    return true;
}

// Runs on worker threads, where an escaping exception would end the program, so standard
// exceptions become error text here.
Outcome bakeOne(const Source& source, const fs::path& output) {
    Outcome outcome;
    try {
        Outputs outputs(output);
        BakeRecord record;
        for (const auto& include : source.baker->bake(source.job, outputs))
            record.includes.push_back(fs::absolute(include).lexically_normal());
        // Comes only after the baker has returned, so a bake that throws halfway commits nothing,
        // and a commit that throws leaves no record.
        outputs.commit();
        record.baker = source.baker->name();
        record.version = source.baker->version();
        record.outputs = outputs.files();
        outcome.record = std::move(record);
    } catch (const BakeError& error) {
        // This text is used as it is; the handler below first wraps the message of any other
        // exception together with the source's path.
        outcome.error = error.what();
    } catch (const std::exception& error) {
        outcome.error = BakeError(source.job.source, error.what()).what();
    }
    return outcome;
}

/// Removes `file` and then every folder above it that it leaves empty, up to the root.
void removeOutput(const fs::path& root, const std::string& file) {
    std::error_code ignored;
    fs::path path = root / file;
    fs::remove(path, ignored);
    // Removing "a/b/c.mesh" also removes "a/b" and then "a" if each is left empty. A folder that
    // cannot be read counts as not empty, which ends the climb.
    for (path = path.parent_path(); path != root && fs::is_empty(path, ignored); path = path.parent_path())
        fs::remove(path, ignored);
}

std::vector<Source> findSources(const BakeOptions& options, const std::vector<std::unique_ptr<Baker>>& bakers,
                                BakeSummary& summary) {
    std::vector<Source> sources;
    for (auto it = fs::recursive_directory_iterator(options.assets); it != fs::recursive_directory_iterator();
         ++it) {
        if (isHidden(it->path())) {
            // Skipping the entry alone would still walk into a hidden folder, so its contents are
            // shut out here.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) continue;
        Source source;
        source.job.source = it->path();
        // With forward slashes on every platform, because this text is the source's key in the
        // state file.
        source.job.relative = fs::relative(it->path(), options.assets).generic_string();
        source.baker = chooseBaker(it->path().filename().string(), bakers, source.job.ending);
        // An unknown kind of file is an error, not something to pass over quietly, and it also
        // keeps the content check from running.
        if (source.baker == nullptr) {
            summary.errors.push_back(
                BakeError(it->path(), "no baker takes this kind of file (sources are text: see tools/bake)")
                    .what());
            continue;
        }
        sources.push_back(std::move(source));
    }
    // Directories are listed in no particular order; sorting makes the order of baking and of the
    // reports repeatable.
    std::sort(sources.begin(), sources.end(),
              [](const Source& a, const Source& b) { return a.job.relative < b.job.relative; });
    return sources;
}

// The result runs parallel to `stale`: outcome i belongs to source i, whichever thread baked it.
std::vector<Outcome> bakeAll(const std::vector<const Source*>& stale, const BakeOptions& options) {
    std::vector<Outcome> outcomes(stale.size());
    // Hands each index to exactly one thread. Each outcome slot therefore has a single writer and
    // needs no lock; the mutex only keeps the progress lines from mixing.
    std::atomic<size_t> next = 0;
    std::mutex printing;
    auto work = [&] {
        for (size_t i = next++; i < stale.size(); i = next++) {
            outcomes[i] = bakeOne(*stale[i], options.output);
            std::lock_guard lock(printing);
            if (options.print && outcomes[i].record) options.print("bake: " + stale[i]->job.relative);
        }
    };
    const size_t threads =
        std::clamp<size_t>(static_cast<size_t>(std::max(options.jobs, 1)), 1, stale.size());
    std::vector<std::jthread> workers;
    // Counts from 1 because the calling thread works too: four threads mean three started here.
    for (size_t i = 1; i < threads; ++i)
        workers.emplace_back(work);
    work();
    return outcomes;
}

/// Two sources must never make the same file.
void findClashes(const BakeState& state, const fs::path& assets, BakeSummary& summary) {
    std::map<std::string, std::string> makers;
    for (const auto& [input, record] : state.records) {
        for (const auto& file : record.outputs) {
            // The first source to name a file keeps it, and each later one gets an error that
            // names the first. The state also covers unchanged sources, so a clash is reported on
            // every run until it is resolved.
            auto [it, added] = makers.emplace(file, input);
            if (!added)
                summary.errors.push_back(
                    BakeError(assets / input, fmt::format("makes {}, which {} makes too", file, it->second))
                        .what());
        }
    }
}

void runCheck(const BakeOptions& options, BakeSummary& summary) {
    // Having no checker is not an error, but `checked` stays unset, so a caller can tell a skipped
    // check from a passed one.
    if (options.check.empty()) {
        if (options.print) options.print("bake: content check skipped (no checker given)");
        return;
    }
    auto arguments = options.check;
    // The checker gets the output folder as its last argument.
    arguments.push_back(options.output.string());
    const CommandResult result = runCommand(arguments, CheckTimeout);
    if (!result.succeeded()) {
        std::string error = fmt::format("content check failed ({}):", commandLine(arguments));
        if (result.timedOut) error += " it ran out of time";
        if (!result.output.empty()) error += "\n" + result.output;
        while (error.ends_with('\n'))
            error.pop_back();
        summary.errors.push_back(std::move(error));
        return;
    }
    summary.checked = true;
    if (options.print) options.print("bake: content check passed");
}

/// Staged files that an interrupted bake left behind.
void removeLeftovers(const fs::path& output) {
    std::error_code ignored;
    // Collected first and deleted afterwards, so the folder does not change while it is being
    // walked.
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::recursive_directory_iterator(output, ignored))
        if (entry.path().filename().string().starts_with(Outputs::StagingPrefix))
            leftovers.push_back(entry.path());
    for (const auto& file : leftovers)
        fs::remove(file, ignored);
}

} // namespace

// Kept inside the output folder, so deleting that folder also forgets the state and everything is
// baked again.
fs::path stateFile(const fs::path& output) {
    return output / ".bake-state";
}

BakeSummary bake(const BakeOptions& options) {
    BakeSummary summary;
    if (!fs::is_directory(options.assets)) {
        summary.errors.push_back(BakeError(options.assets, "no such folder").what());
        return summary;
    }
    fs::create_directories(options.output);
    // Must come before baking starts, or it would delete the staged files of bakes still under
    // way.
    removeLeftovers(options.output);
    const auto bakers = allBakers();
    const BakeState previous = BakeState::read(stateFile(options.output));
    const std::vector<Source> sources = findSources(options, bakers, summary);

    BakeState next;
    // Points into `sources`, which must not change from here on.
    std::vector<const Source*> stale;
    for (const auto& source : sources) {
        const auto it = previous.records.find(source.job.relative);
        if (it != previous.records.end() && isFresh(source, it->second, options.output)) {
            // A source that is still fresh carries its old record over; without that its outputs
            // would count as dropped below.
            next.records[source.job.relative] = it->second;
            ++summary.unchanged;
        } else {
            stale.push_back(&source);
        }
    }

    const std::vector<Outcome> outcomes = bakeAll(stale, options);
    std::vector<std::string> dropped; // outputs some earlier bake made
    for (size_t i = 0; i < stale.size(); ++i) {
        const std::string& input = stale[i]->job.relative;
        const auto old = previous.records.find(input);
        if (outcomes[i].record) {
            next.records[input] = *outcomes[i].record;
            summary.baked.push_back(input);
        } else {
            summary.errors.push_back(outcomes[i].error);
            // The last good outputs stay until the source bakes again; version 0 makes sure it will.
            if (old != previous.records.end()) {
                next.records[input] = old->second;
                next.records[input].version = 0;
            }
        }
    }
    // Gathers every output of the previous state, and the loop below spares those that are still
    // made. If a source made a and b and now makes a and c, only b is removed. A source deleted
    // from the assets has no new record, so all its outputs go.
    for (const auto& [input, record] : previous.records)
        dropped.insert(dropped.end(), record.outputs.begin(), record.outputs.end());
    std::set<std::string> made;
    for (const auto& [input, record] : next.records)
        made.insert(record.outputs.begin(), record.outputs.end());
    for (const auto& file : dropped) {
        if (made.contains(file)) continue;
        removeOutput(options.output, file);
        summary.removed.push_back(file);
    }
    // Clashes are added before the state is written and the summary printed, so they count as
    // failures there and hold back the content check.
    findClashes(next, options.assets, summary);
    next.write(stateFile(options.output));

    if (options.print)
        options.print(fmt::format("bake: {} baked, {} unchanged, {} removed{}", summary.baked.size(),
                                  summary.unchanged, summary.removed.size(),
                                  summary.ok() ? "" : fmt::format(", {} failed", summary.errors.size())));
    // With errors, the folder may hold old outputs beside new ones, and checking that mixture
    // would say little about the sources.
    if (summary.ok()) runCheck(options, summary);
    return summary;
}

} // namespace bake
