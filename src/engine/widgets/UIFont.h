/// A bitmap font: glyph rectangles in an atlas texture, read from the text form of the BMFont
/// format (the bake writes one per font under "Font/", beside its atlas). Labels lay text out
/// with it. Numbers are texels of the full-size atlas; texture coordinates divide them by
/// `scaleWidth` and `scaleHeight`, so a half-size atlas ("Font-low/") maps the same.
///
/// The bake's atlases hold the glyph set three times, one band of colours under the other
/// (`BandStepTexels` apart); a label picks its band.
#pragma once

#include "engine/resources/Resource.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Texture;

struct UIGlyph {
    int x = 0, y = 0; // top-left corner in the atlas, texels down from its top
    int width = 0, height = 0;
    int xOffset = 0, yOffset = 0; // from the pen position and the top of the line
    int xAdvance = 0;
    bool present = false;
};

class UIFont : public Resource {
public:
    /// The distance between the colour bands of a baked atlas, in texels.
    static constexpr int BandStepTexels = 288;

    /// Reads a description; nullptr (and `problem` says where and why) when it is not one.
    static std::shared_ptr<UIFont> parse(std::string_view text, std::string& problem);
    /// Reads `file` and loads its atlas page from the folder of `resourcePath` ("Font/Title" looks
    /// for the page "Title.png" as "Font/Title"). nullptr, and a log line, when it cannot.
    static std::shared_ptr<UIFont> load(const std::filesystem::path& file, std::string_view resourcePath);

    /// The face's pixels per em, its line height and the baseline's distance from the line's top.
    int size() const { return m_size; }
    int lineHeight() const { return m_lineHeight; }
    int base() const { return m_base; }
    int scaleWidth() const { return m_scaleWidth; }
    int scaleHeight() const { return m_scaleHeight; }
    const std::string& face() const { return m_face; }
    const std::string& pageFile() const { return m_pageFile; }

    /// The glyph of a character; nullptr when the font has none.
    const UIGlyph* glyph(uint32_t codepoint) const;
    /// Extra advance between two characters (usually negative), texels.
    int kerning(uint32_t first, uint32_t second) const;

    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    void setTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }

private:
    std::string m_face;
    int m_size = 0, m_lineHeight = 0, m_base = 0;
    int m_scaleWidth = 1, m_scaleHeight = 1;
    std::string m_pageFile;
    std::array<UIGlyph, 256> m_latin{};
    std::unordered_map<uint32_t, UIGlyph> m_others;
    std::unordered_map<uint64_t, int> m_kerning;
    std::shared_ptr<Texture> m_texture;
};

} // namespace engine
