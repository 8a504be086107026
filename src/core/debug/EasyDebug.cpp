/*
 * Keeps a shared list of registered tags beside a second list of their hashes, and prints framed
 * messages that pass it. Adding or removing a tag changes the pointer list first and then rebuilds
 * the hashes from it, so after each call both lists exist or neither does. Log reads only the
 * hashes: without them it prints everything, otherwise the call needs a listed tag.
 */
#include "core/debug/EasyDebug.h"

#include <algorithm>

namespace {

/// FNV-1a over the text's bytes: fixed, so a tag's hash never changes between runs.
int32_t hashOf(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

} // namespace

// Hashes the member because the parameter has been moved from by then; this relies on filter being
// declared before hash.
EasyDebug::LogFilter::LogFilter(std::string _filter) : filter(std::move(_filter)), hash(hashOf(filter)) {}

std::string EasyDebug::frame(std::string_view symbol, std::string_view message) {
    std::string line = "\n";
    for (int i = 0; i < 5; ++i)
        line += symbol;
    line += "\n";
    return line + std::string(message) + line;
}

void EasyDebug::rebuildHashes() {
    std::vector<int32_t> hashes;
    for (const LogFilter* f : *s_filters)
        hashes.push_back(f->hash);
    s_hashes = std::move(hashes);
}

std::string EasyDebug::listing() {
    std::string tags;
    for (const LogFilter* f : *s_filters)
        tags += "\n" + f->filter;
    return tags;
}

void EasyDebug::addFilter(const LogFilter& _filter) {
    if (!s_filters) s_filters.emplace();
    // Duplicates are kept: a tag added twice needs two removals.
    s_filters->push_back(&_filter);
    rebuildHashes();
    engine::log::info("EasyDebug: Filter added. Filtering only EasyDebug calls tagged: {}", listing());
}

void EasyDebug::removeFilter(const LogFilter& _filter) {
    // Gives the search a list to walk; the empty branch below drops it again.
    if (!s_filters) s_filters.emplace();
    const auto found = std::find(s_filters->begin(), s_filters->end(), &_filter);
    if (found != s_filters->end()) s_filters->erase(found);
    if (s_filters->empty()) {
        s_filters.reset();
        s_hashes.reset();
        engine::log::info("EasyDebug: All filters removed.");
        return;
    }
    rebuildHashes();
    engine::log::info("EasyDebug: Filter removed. Filtering only EasyDebug calls tagged: {}", listing());
}

void EasyDebug::Log(std::string_view _lineSymbol, std::string_view _message, const LogFilter* _filter) {
    if (s_hashes) {
        if (!_filter) return; // untagged calls are dropped while any filter exists
        // Comparing hashes, not addresses, lets another LogFilter object with the same text pass.
        if (std::find(s_hashes->begin(), s_hashes->end(), _filter->hash) == s_hashes->end()) return;
    }
    engine::log::info("{}", frame(_lineSymbol, _message));
}
