/// Reading UTF-8 texts as character codes, as the font engine looks glyphs up by code. A byte
/// that does not start a valid sequence counts as the code of that byte.
#pragma once

#include <cstddef>
#include <string_view>

namespace utf8 {

/// The code at `i`, moving `i` past it.
inline char32_t next(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length <= 1 || i + length > text.size()) {
        ++i;
        return lead;
    }
    char32_t code = lead & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) {
        const unsigned char more = byte(i + k);
        if ((more >> 6) != 0x2) {
            ++i;
            return lead;
        }
        code = (code << 6) | (more & 0x3F);
    }
    i += length;
    return code;
}

/// How many codes the text holds.
inline size_t length(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count)
        next(text, i);
    return count;
}

} // namespace utf8
