/// Opening a link outside the game (the store page of a promoted game). The address comes from
/// the remote settings, so only http, https and market links are opened, and the system's opener
/// is started directly with the address as its one argument, never through a shell.
#pragma once

#include <string_view>

class ExternalLink {
public:
    /// True for an http, https or market address that holds no control characters.
    static bool mayOpen(std::string_view url);
    /// Starts the opener without waiting for it; false (and a log line) when the address is
    /// refused or nothing could be started.
    static bool open(std::string_view url);
};
