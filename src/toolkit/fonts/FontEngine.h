/// Text in a bitmap font, drawn on a sprite engine of its own. A font is a resources folder with
/// a description ("<folder>/properties", the text form of the BMFont format) and a material
/// ("<folder>/material") whose texture holds the glyph set three times, once per colour band.
///
/// A string is one hidden anchor sprite with a child sprite per visible glyph; the anchor's id
/// names the string. Whatever is done to the anchor (moving, scaling, colouring, fading, sprite
/// tweens) acts on the whole string, as the glyphs inherit rotation, scale, colour and alpha.
/// A new string is grey (0.5, 0.5, 0.5, 1) until it is coloured; the font's material decides
/// what that grey looks like.
///
/// Of the description only "common" (line height, base, texture size, by position) and "char"
/// lines are read; there is no kerning. Lines are cut at every single space.
#pragma once

#include "core/events/TextEnums.h"
#include "engine/base/Maths.h"
#include "toolkit/sprites/SpriteEngine.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Camera;
}
class TextAsset;
class FEntityEngine;

class FontEngine {
public:
    /// One glyph of the description, in texels of the first colour band.
    struct CharacterSprite {
        int x = 0;
        int y = 0;     // top edge, counted from the top of the texture
        int width = 0; // 0 or less: no sprite (a space)
        int height = 0;
        int offsetX = 0; // from the pen position to the rectangle
        int offsetY = 0; // from the top of the line down to the rectangle's top
        int xAdvance = 0;
    };

    /// Texels from a glyph's rectangle in the Silver band to the same glyph in another band.
    static int bandOffset(FontColor fontColor);

    /// The font of `_fontFolder` over a sprite engine of `maxCharacters` sprites (anchors
    /// included) on `layer`. nullptr when the description is missing or broken; the log names
    /// file, line and reason.
    static std::unique_ptr<FontEngine> create(std::string_view _fontFolder, int maxCharacters,
                                              engine::Camera* cam, int layer, bool useDynamicMeshResize);
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

    /// Reads a description into the glyph table and metrics; false (and a logged reason naming
    /// `source` and the line) on a fault. Public so a font can be checked without drawing.
    bool parseProperties(std::string_view text, std::string_view source);

    // ---- strings --------------------------------------------------------------------------------
    /// A new string at `pos`: returns its anchor id, or -1 when the sprite pool is full (nothing
    /// is drawn then). Glyphs that find the pool empty are left out.
    int createString(std::string_view _string, engine::vec3 pos, float size, FAlign xAlign, FAlign yAlign,
                     FontColor fontColor = FontColor::Silver);
    /// Lays a text out anew on an existing anchor at its current position; nothing for -1.
    void createString(int anchorId, std::string_view _string, float size, FAlign xAlign, FAlign yAlign,
                      FontColor fontColor = FontColor::Silver);
    /// Text set clockwise along a circle of `radius` from `startAngle` degrees (0 is straight up),
    /// repeated `mirrors` more times around it; `flipped` runs it the other way, upside down.
    /// Always the Silver band.
    int createRadialString(std::string_view _string, engine::vec3 pos, float size, float radius,
                           float startAngle, int mirrors, bool flipped, FAlign align);
    void createRadialString(int anchorId, std::string_view _string, float size, float radius,
                            float startAngle, int mirrors, bool flipped, FAlign align);
    /// Returns the anchor and its glyphs to the pool and ends their tweens.
    void removeStringWithAnchor(int anchorId);
    /// Red, green and blue on the anchor and glyphs; their vertices show the given alpha while the
    /// stored alphas stay.
    void setStringColor(int anchorId, engine::Color color);
    void setStringAlpha(int anchorId, float alpha);
    /// Grows the whole string about its anchor.
    void setStringScale(int anchorId, float scale);
    /// Degrees about z.
    void setStringOrientation(int anchorId, float angle);
    void rotateString(int anchorId, float angle);

    /// Copies everything drawn so far into the scene object of a new entity of `entityEngine` at
    /// `position` (a mesh of its own, named "FontEngineClone"), then clears every string. Returns
    /// the entity's id, or the entity engine's -1 when it is full (nothing is cleared then).
    int createEntityFromEngineAndClear(FEntityEngine& entityEngine, engine::vec3 position);

    /// The sprite engine's frame step; the 2D facade calls it once a frame.
    void update();
    void clear();
    void destroy();
    void setGlobalScale(float scale);

    // ---- reading --------------------------------------------------------------------------------
    SpriteEngine& spriteEngine() const { return *m_spriteEngine; }
    const CharacterSprite& character(int code) const { return m_characters[code]; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int baseLine() const { return m_baseLine; }
    /// Distance between two lines, texels; `T2D::createString` overrides it for one layout.
    float m_lineHeight = 0;

private:
    FontEngine() = default;
    const CharacterSprite& glyph(char32_t code) const;

    std::shared_ptr<TextAsset> m_fontProperties;
    std::array<CharacterSprite, 256> m_characters{};
    int m_width = 0;
    int m_height = 0;
    int m_baseLine = 0;
    std::unique_ptr<SpriteEngine> m_spriteEngine;
};
