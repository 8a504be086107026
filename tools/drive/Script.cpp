/*
 * Turns script text into a list of commands, or into the first error with its line number. Each
 * line loses its comment, is split into words, and is checked against the command table for its
 * name and word count before the words themselves are checked. That order matters, because the
 * word checks index into the arguments without testing how many there are.
 */
#include "Script.h"

#include <charconv>
#include <map>
#include <sstream>

namespace drive {
namespace {

// Both bounds are inclusive and leave out the command's own name.
struct Arity {
    int minimum;
    int maximum;
};

// Each command with the number of words it takes.
const std::map<std::string, Arity>& commands() {
    static const std::map<std::string, Arity> table{
        {"set", {3, 3}}, {"wait", {1, 1}},   {"until", {1, 2}},  {"down", {3, 3}},    {"move", {3, 3}},
        {"up", {1, 1}},  {"tap", {1, 1}},    {"back", {0, 0}},   {"suspend", {0, 0}}, {"resume", {0, 0}},
        {"bot", {1, 1}}, {"monkey", {1, 1}}, {"shot", {1, 1}},   {"texts", {0, 0}},   {"buttons", {0, 0}},
        {"get", {1, 1}}, {"stats", {0, 0}},  {"expect", {2, 2}}, {"see", {1, 1}},     {"rooms", {1, 99}},
    };
    return table;
}

/// What is wrong with the words of a known command, or nothing: numbers where numbers go, and
/// the few words some commands take.
std::optional<std::string> checkWords(const Command& c) {
    // A missing word passes, which lets `until` go without its seconds.
    const auto wantsNumber = [&](size_t i) -> std::optional<std::string> {
        if (i < c.words.size() && !number(c.words[i])) return "'" + c.words[i] + "' is not a number";
        return std::nullopt;
    };
    if (c.name == "wait" || c.name == "monkey" || c.name == "up") return wantsNumber(0);
    if (c.name == "until") return wantsNumber(1);
    if (c.name == "down" || c.name == "move")
        for (size_t i = 0; i < 3; ++i)
            if (auto bad = wantsNumber(i)) return bad;
    if (c.name == "bot" && c.words[0] != "on" && c.words[0] != "off") return "bot is on or off";
    if (c.name == "set" && c.words[1] != "int" && c.words[1] != "text") return "the type is int or text";
    return std::nullopt;
}

// Quotes group and are dropped: `tap "Play Again"` gives `tap` and `Play Again`. An empty pair of
// quotes yields no word, and an unclosed quote runs to the end of the line.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && (c == ' ' || c == '\t')) {
            if (!word.empty()) words.push_back(std::move(word));
            // A moved-from string has no guaranteed content, so it is cleared before the next word
            // is built.
            word.clear();
            continue;
        }
        word += c;
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

} // namespace

std::optional<double> number(const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The whole word must be used up: `0.5` is a number, `3s` and an empty word are not.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// An empty list can mean a failure or a script with no commands, so callers must look at `error`.
// It is written on failure and not reset on success; pass it in empty.
std::vector<Command> parseScript(const std::string& text, std::optional<ParseError>& error) {
    std::vector<Command> script;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // With no quote on the line, `find` gives npos, which is larger than any position, so
        // `wait 1 # pause` is cut. In `see "#1"` the quote comes first and the line stays whole.
        if (const size_t hash = line.find('#'); hash != std::string::npos && line.find('"') > hash)
            line.resize(hash);
        std::vector<std::string> words = split(line);
        if (words.empty()) continue;
        Command command{lineNumber, words.front(), {words.begin() + 1, words.end()}};
        const auto known = commands().find(command.name);
        if (known == commands().end()) {
            error = ParseError{lineNumber, "unknown command '" + command.name + "'"};
            return {};
        }
        const int count = static_cast<int>(command.words.size());
        if (count < known->second.minimum || count > known->second.maximum) {
            error = ParseError{lineNumber, "wrong number of words for '" + command.name + "'"};
            return {};
        }
        if (auto bad = checkWords(command)) {
            error = ParseError{lineNumber, *bad};
            return {};
        }
        script.push_back(std::move(command));
    }
    return script;
}

} // namespace drive
