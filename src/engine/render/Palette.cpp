/*
 * Resolves colour texts against one process-wide list that starts with the built-in names and can
 * be added to or changed while running. `find` tries the hex form first and then the names,
 * reading the same list that `set` writes. A lookup answers a copy, so a later `set` does not
 * alter colours already handed out.
 */
#include "engine/render/Palette.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {
namespace {

struct Entry {
    std::string name;
    Color color;
};

std::vector<Entry>& entries() {
    // The toy-school palette; greys for metal, plastic and shade.
    static std::vector<Entry> list = {
        {"warmWood", colorFromHex("#D9A05B")},   {"darkWood", colorFromHex("#8A5A33")},
        {"wallTeal", colorFromHex("#4FB3A9")},   {"cream", colorFromHex("#F6EBD0")},
        {"chalkGreen", colorFromHex("#2F5D50")}, {"lockerBlue", colorFromHex("#3D7CC9")},
        {"signalRed", colorFromHex("#E5483F")},  {"gold", colorFromHex("#FFC533")},
        {"ink", colorFromHex("#24243A")},        {"white", colorFromHex("#FFFFFF")},
        {"black", colorFromHex("#000000")},      {"lightGrey", colorFromHex("#D5D8DE")},
        {"grey", colorFromHex("#9EA3AD")},       {"darkGrey", colorFromHex("#5C616B")},
        {"steel", colorFromHex("#B8C2CC")},      {"leafGreen", colorFromHex("#6CBF4B")},
        {"skyBlue", colorFromHex("#9ED3F0")},    {"paper", colorFromHex("#FFFDF5")},
    };
    return list;
}

bool isHexColour(std::string_view text) {
    // Seven characters are '#' and RRGGBB, nine add the AA pair.
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // `isxdigit` is undefined for negative values, which a plain char may hold, hence the cast.
    return std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

} // namespace

std::optional<Color> Palette::find(std::string_view nameOrHex) {
    // A string_view need not end in a null, so it is copied into a string before `c_str()`.
    if (isHexColour(nameOrHex)) return colorFromHex(std::string(nameOrHex).c_str());
    for (const Entry& e : entries())
        if (e.name == nameOrHex) return e.color;
    return std::nullopt;
}

void Palette::set(std::string name, Color color) {
    // Changing an entry in place keeps names unique and in their order.
    for (Entry& e : entries()) {
        if (e.name == name) {
            e.color = color;
            return;
        }
    }
    entries().push_back({std::move(name), color});
}

std::vector<std::string> Palette::names() {
    std::vector<std::string> all;
    for (const Entry& e : entries())
        all.push_back(e.name);
    return all;
}

} // namespace engine
