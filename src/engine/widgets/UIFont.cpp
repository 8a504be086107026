/*
 * Reads a font description line by line into glyph, kerning and size tables, and answers lookups
 * from them. `load` reads the whole file, has `parse` build the font, then finds the atlas texture
 * beside it. `parse` splits each line into a tag and pairs, and gives up at the first line it
 * cannot read. Lines with an unknown tag are skipped as long as they split properly, and the order
 * of the lines does not matter.
 */
#include "engine/widgets/UIFont.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {
namespace {

// Both views point into the text being parsed, so a pair must not outlive it.
struct Pair {
    std::string_view key;
    std::string_view value;
};

/// One line: its tag and its key=value pairs (values may be quoted and hold spaces).
bool splitLine(std::string_view line, std::string_view& tag, std::vector<Pair>& pairs) {
    pairs.clear();
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
    };
    skipSpace();
    const size_t tagStart = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        ++i;
    tag = line.substr(tagStart, i - tagStart);
    while (true) {
        skipSpace();
        if (i >= line.size()) return true;
        const size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ')
            ++i;
        // A bare word without an equals sign makes the whole line fail.
        if (i >= line.size() || line[i] != '=') return false;
        const std::string_view key = line.substr(keyStart, i - keyStart);
        ++i;
        std::string_view value;
        if (i < line.size() && line[i] == '"') {
            const size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) return false;
            // The value runs to the very next quote, with no escapes: `face="My Face" size=32`
            // gives `My Face` and `32`.
            value = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            // An equals sign followed by a space gives an empty value, which is accepted here but
            // refused by `number`.
            const size_t valueStart = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                ++i;
            value = line.substr(valueStart, i - valueStart);
        }
        pairs.push_back({key, value});
    }
}

// The whole text has to be one integer: `-3` reads, while `12px` and an empty value fail.
bool number(std::string_view text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

// The first character fills the upper 32 bits, so the pair (65, 86) has a different key from (86,
// 65).
uint64_t pairKey(uint32_t first, uint32_t second) {
    return (static_cast<uint64_t>(first) << 32) | second;
}

} // namespace

std::shared_ptr<UIFont> UIFont::parse(std::string_view text, std::string& problem) {
    auto font = std::make_shared<UIFont>();
    bool sawCommon = false;
    int lineNumber = 0;
    std::string_view tag;
    std::vector<Pair> pairs;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // For a last line without a newline this lands one past the size, which ends the loop.
        start = end + 1;
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        if (!splitLine(line, tag, pairs)) {
            problem = fmt::format("line {}: not a list of key=value pairs", lineNumber);
            return nullptr;
        }
        // Fails only when the key is there and its value is no integer. The first pair with the
        // key decides.
        auto read = [&](std::string_view key, int& out) {
            for (const Pair& p : pairs)
                if (p.key == key) return number(p.value, out);
            return true; // absent keys keep their default
        };
        bool ok = true;
        if (tag == "info") {
            ok = read("size", font->m_size);
            for (const Pair& p : pairs)
                if (p.key == "face") font->m_face = std::string(p.value);
            font->m_size = std::abs(font->m_size); // some writers give a negative size
        } else if (tag == "common") {
            sawCommon = true;
            ok = read("lineHeight", font->m_lineHeight) && read("base", font->m_base) &&
                 read("scaleW", font->m_scaleWidth) && read("scaleH", font->m_scaleHeight);
        } else if (tag == "page") {
            int id = 0;
            ok = read("id", id);
            // Only page 0 is kept, and a page line without an id counts as page 0.
            for (const Pair& p : pairs)
                if (p.key == "file" && id == 0) font->m_pageFile = std::string(p.value);
        } else if (tag == "char") {
            // Starting at -1 makes a char line without an id fail the `id >= 0` test below.
            int id = -1;
            UIGlyph g;
            ok = read("id", id) && read("x", g.x) && read("y", g.y) && read("width", g.width) &&
                 read("height", g.height) && read("xoffset", g.xOffset) && read("yoffset", g.yOffset) &&
                 read("xadvance", g.xAdvance) && id >= 0;
            g.present = true;
            // Codes below 256 go into a flat array, the rest into a hash map. A repeated id
            // replaces the earlier glyph.
            if (ok && id < 256) {
                font->m_latin[static_cast<size_t>(id)] = g;
            } else if (ok) {
                font->m_others[static_cast<uint32_t>(id)] = g;
            }
        } else if (tag == "kerning") {
            int first = 0, second = 0, amount = 0;
            ok = read("first", first) && read("second", second) && read("amount", amount);
            if (ok)
                font->m_kerning[pairKey(static_cast<uint32_t>(first), static_cast<uint32_t>(second))] =
                    amount;
        }
        if (!ok) {
            problem = fmt::format("line {}: a number of '{}' does not read", lineNumber, tag);
            return nullptr;
        }
    }
    // Line height starts at 0, so it must have been given. The scales must be positive because
    // texture coordinates are divided by them.
    if (!sawCommon || font->m_lineHeight <= 0 || font->m_scaleWidth <= 0 || font->m_scaleHeight <= 0) {
        problem = "no `common` line with lineHeight, scaleW and scaleH";
        return nullptr;
    }
    // A description without a usable size takes the line height as its size.
    if (font->m_size <= 0) font->m_size = font->m_lineHeight;
    return font;
}

std::shared_ptr<UIFont> UIFont::load(const std::filesystem::path& file, std::string_view resourcePath) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::error("{}:1: cannot be read", file.string());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string problem;
    // The temporary string lives until the call returns; the font keeps copies of the names, not
    // views into it.
    auto font = parse(text.str(), problem);
    if (!font) {
        log::error("{}: {}", file.string(), problem);
        return nullptr;
    }
    if (!font->m_pageFile.empty()) {
        // For "Font/Title" the last slash is at 4, so the folder is "Font/". Without a slash `npos
        // + 1` wraps to 0 and the folder is empty.
        const std::string_view folder = resourcePath.substr(0, resourcePath.rfind('/') + 1);
        const std::string page =
            std::string(folder) + std::filesystem::path(font->m_pageFile).stem().string();
        font->m_texture = Resources::load<Texture>(page);
        // A missing atlas is only logged: the font is still returned, and its texture is null.
        if (!font->m_texture) log::error("{}: its atlas '{}' is missing", file.string(), page);
    }
    return font;
}

// The pointer refers to the font's own tables, so it is good only while the font lives.
const UIGlyph* UIFont::glyph(uint32_t codepoint) const {
    if (codepoint < 256) {
        const UIGlyph& g = m_latin[codepoint];
        // The array has an entry for every low code, so the flag tells a glyph that was read from
        // an unused entry.
        return g.present ? &g : nullptr;
    }
    const auto found = m_others.find(codepoint);
    return found == m_others.end() ? nullptr : &found->second;
}

int UIFont::kerning(uint32_t first, uint32_t second) const {
    // Spares the hash lookup for fonts without kerning.
    if (m_kerning.empty()) return 0;
    const auto found = m_kerning.find(pairKey(first, second));
    return found == m_kerning.end() ? 0 : found->second;
}

} // namespace engine
