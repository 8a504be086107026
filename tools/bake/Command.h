/// Runs an external program (rsvg-convert, abc2midi, fluidsynth, sox, the content checker) with
/// its arguments as a list, never through a shell, and collects what it printed.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace bake {

struct CommandResult {
    int exitCode = -1;  // -1 when it could not be started or was killed
    std::string output; // stdout and stderr together, in the order printed
    bool timedOut = false;
    bool succeeded() const { return exitCode == 0 && !timedOut; }
};

/// The first argument is the program, looked up in PATH. A program still running after
/// `timeout` is killed.
CommandResult runCommand(const std::vector<std::string>& arguments,
                         std::chrono::seconds timeout = std::chrono::seconds(300));

/// The arguments as one line, for messages.
std::string commandLine(const std::vector<std::string>& arguments);

} // namespace bake
