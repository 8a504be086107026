/// The bake: turns the text sources under assets/ into the files the game loads from its
/// resources folder, redoing only what changed, then runs the content check.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct BakeOptions {
    std::filesystem::path assets; // the sources; messages name files through this path
    std::filesystem::path output; // the resources folder
    /// The content checker and its arguments; the resources folder is added as the last
    /// argument. Empty: the check is skipped.
    std::vector<std::string> check;
    int jobs = 2; // sources baked at the same time
    /// Where progress lines go; nothing when empty.
    std::function<void(std::string_view)> print;
};

struct BakeSummary {
    std::vector<std::string> baked;   // sources baked this time, relative to the assets folder
    int unchanged = 0;                // sources whose outputs were already up to date
    std::vector<std::string> removed; // outputs removed: their source is gone or no longer makes them
    std::vector<std::string> errors;  // "file:line: reason", the checker's output included
    bool checked = false;             // the content check ran and passed
    bool ok() const { return errors.empty(); }
};

BakeSummary bake(const BakeOptions& options);

/// Where the bake keeps its state inside the resources folder.
std::filesystem::path stateFile(const std::filesystem::path& output);

} // namespace bake
