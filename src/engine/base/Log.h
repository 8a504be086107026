/// The engine's log: plain texts at three levels, echoed to stderr and handed to any sinks
/// (the drive tool turns them into JSON lines; tests count them).
#pragma once

#include <cstddef>
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view text)>;

void write(Level level, std::string_view text);

template <class... A> void info(fmt::format_string<A...> format, A&&... args) {
    write(Level::Info, fmt::format(format, std::forward<A>(args)...));
}
template <class... A> void warning(fmt::format_string<A...> format, A&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<A>(args)...));
}
template <class... A> void error(fmt::format_string<A...> format, A&&... args) {
    write(Level::Error, fmt::format(format, std::forward<A>(args)...));
}

/// Adds a sink; the id removes it again.
int addSink(Sink sink);
void removeSink(int id);
/// Whether lines go to stderr as well (on by default; at `minimum` level or above).
void setEcho(bool echo, Level minimum = Level::Info);
/// How many lines were written at `level` since the start.
size_t count(Level level);
const char* levelName(Level level);

} // namespace engine::log
