/// A development logger that frames its texts and, once any tag filter is added, lets through
/// only the calls tagged with one of the filters. Nothing in play logs through it.
///
/// Trap: a filter is added and removed by identity; it must outlive its registration (keep it
/// static, as the ad layer keeps its "Ads" tag).
#pragma once

#include "engine/base/Log.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class EasyDebug {
public:
    class LogFilter;

private:
    template <class... A>
    static constexpr bool IsLoneTag = sizeof...(A) == 1 &&
                                      (std::is_convertible_v<const A&, const LogFilter*> && ...);

public:
    /// A tag, with a fixed 32-bit hash of its text (the same text always gives the same hash).
    class LogFilter {
    public:
        explicit LogFilter(std::string _filter);
        std::string filter;
        int32_t hash;
    };

    static constexpr std::string_view DEFAULT_CHAR = ":";

    static void addFilter(const LogFilter& _filter);
    static void removeFilter(const LogFilter& _filter);

    /// Logs the framed message unless filters exist and `_filter` is none of them.
    static void Log(std::string_view _message, const LogFilter* _filter = nullptr) {
        Log(DEFAULT_CHAR, _message, _filter);
    }
    static void Log(std::string_view _lineSymbol, std::string_view _message, const LogFilter* _filter);
    /// Frames with `_lineSymbol`, then fills the numbered places ({0}, {1} ...) of the whole text
    /// with `_arguments`. Logs only while no filter exists.
    ///
    /// Trap: a lone argument that is a tag (a `LogFilter*`, const or not, or nullptr) would match
    /// this form better than the tagged one and lose its tag; such calls are left to the tagged form.
    template <class... A>
    requires(!IsLoneTag<A...>) static void Log(std::string_view _lineSymbol, std::string_view _message,
                                               const A&... _arguments) {
        if (s_hashes) return;
        const std::string framed = frame(_lineSymbol, _message);
        try {
            engine::log::info("{}", fmt::format(fmt::runtime(framed), _arguments...));
        } catch (const fmt::format_error&) {
            engine::log::info("{}", framed); // braces that are no places: keep the text as it is
        }
    }

    /// The active tags, none while no filter exists.
    static const std::optional<std::vector<const LogFilter*>>& filters() { return s_filters; }

private:
    static std::string frame(std::string_view symbol, std::string_view message);
    static void rebuildHashes();
    static std::string listing();

    static inline std::optional<std::vector<const LogFilter*>> s_filters;
    static inline std::optional<std::vector<int32_t>> s_hashes; // none: no filtering
};
