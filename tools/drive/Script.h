/// A drive script: one command a line, `#` starts a comment. Parsing checks the words of every
/// line before anything runs, so a typo fails at once with its line number.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace drive {

struct Command {
    int line = 0;
    std::string name;               // "wait", "tap", ...
    std::vector<std::string> words; // the arguments as written
};

struct ParseError {
    int line = 0;
    std::string reason;
};

/// Parses a whole script; on the first bad line answers the error instead.
std::vector<Command> parseScript(const std::string& text, std::optional<ParseError>& error);

/// Reads a number argument; nullopt when it is not one.
std::optional<double> number(const std::string& word);

} // namespace drive
