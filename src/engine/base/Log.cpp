/*
 * Counts each line by level, echoes it to stderr when the echo settings let it through, then hands
 * it to the sinks in the order they were added. One state object holds the sinks, counts and
 * settings for all callers.
 */
#include "engine/base/Log.h"

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

namespace engine::log {
namespace {

struct LogState {
    std::vector<std::pair<int, Sink>> sinks;
    int nextId = 1;
    bool echo = true;
    Level echoMinimum = Level::Info;
    std::array<size_t, 3> counts{};
};

LogState& state() {
    static LogState instance;
    return instance;
}

} // namespace

const char* levelName(Level level) {
    switch (level) {
    case Level::Info:
        return "info";
    case Level::Warning:
        return "warning";
    case Level::Error:
        return "error";
    }
    return "info";
}

void write(Level level, std::string_view text) {
    LogState& s = state();
    ++s.counts[static_cast<size_t>(level)];
    if (s.echo && level >= s.echoMinimum) {
        // The precision bounds the read, as a string_view need not end in a zero byte.
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()), text.data());
    }
    // A sink may add or remove sinks; walk a copy.
    const auto sinks = s.sinks;
    // A sink removed by an earlier one still gets this text; one added now waits for the next.
    for (const auto& [id, sink] : sinks)
        sink(level, text);
}

int addSink(Sink sink) {
    LogState& s = state();
    const int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void removeSink(int id) {
    std::erase_if(state().sinks, [id](const auto& entry) { return entry.first == id; });
}

void setEcho(bool echo, Level minimum) {
    state().echo = echo;
    state().echoMinimum = minimum;
}

size_t count(Level level) {
    return state().counts[static_cast<size_t>(level)];
}

} // namespace engine::log
