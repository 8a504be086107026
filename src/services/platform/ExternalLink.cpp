/*
 * Checks a link and hands it to xdg-open in a separate process. open calls mayOpen first, starts
 * the opener without waiting, and keeps its process id in a static list that later calls clear of
 * ended processes.
 */
#include "services/platform/ExternalLink.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

// POSIX leaves this declaration to the program.
extern char** environ;

namespace {

bool hasScheme(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

/// Openers started earlier; each is reaped once it has ended, so none is left a zombie.
std::vector<pid_t>& openers() {
    static std::vector<pid_t> started;
    return started;
}

void reapEndedOpeners() {
    // waitpid gives 0 while the child runs, its id once it has ended and -1 on error; the last two
    // both drop the entry.
    std::erase_if(openers(), [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

} // namespace

bool ExternalLink::mayOpen(std::string_view url) {
    const bool knownScheme =
        hasScheme(url, "http://") || hasScheme(url, "https://") || hasScheme(url, "market://");
    // Spaces are refused along with control characters.
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        return std::iscntrl(static_cast<unsigned char>(c)) != 0 || c == ' ';
    });
    return knownScheme && clean;
}

bool ExternalLink::open(std::string_view url) {
    if (!mayOpen(url)) {
        engine::log::warning("the link '{}' is not opened: only http, https and market links are", url);
        return false;
    }
    std::string opener = "xdg-open";
    std::string address(url);
    char* arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    // Success means the process started, not that a page opened.
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        engine::log::warning("no opener could be started for the link '{}'", url);
        return false;
    }
    reapEndedOpeners();
    openers().push_back(child);
    return true;
}
