/*
 * Reads a bitmap font's text description into a glyph table and writes strings as groups of
 * sprites. create loads and parses the description and only then builds the sprite engine, which
 * needs the atlas size found there. A string is one hidden anchor sprite with its glyphs as
 * children, and the anchor's id is the handle for restyling, rewriting or turning it. Both layouts
 * walk the UTF-8 text by code point, look each one up in the table and advance a pen. Changes
 * reach the mesh through update.
 */
#include "toolkit/fonts/FontEngine.h"

#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "toolkit/entities/FEntityEngine.h"
#include "toolkit/fonts/TextAsset.h"
#include "toolkit/fonts/Utf8.h"

#include <charconv>
#include <cmath>
#include <optional>

using engine::vec3;

namespace {

constexpr int GoldBandOffset = 288; // texels below the Silver band
constexpr int EpicBandOffset = 576;
constexpr float RadialSpacing = 1.2f; // advance factor of text set along a circle
constexpr float DegreesToRadians = engine::Pi / 180;

/// A plain decimal integer, sign allowed; nothing for anything else.
std::optional<int> readInt(std::string_view text) {
    // std::from_chars accepts a leading minus but not a plus, so the plus is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check turns down trailing text: "12px" stops after 12 and yields nothing. A number
    // too large for int comes back as an error.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Calls `each` with every token of a line cut at single spaces (two spaces give an empty one).
template <class F> void forEachToken(std::string_view line, F&& each) {
    size_t start = 0;
    for (int index = 0;; ++index) {
        const size_t space = line.find(' ', start);
        // Each token takes an index, even an empty one: "a  b" yields a at 0, an empty token at 1
        // and b at 2. The callback ends the walk by returning false.
        if (!each(index, line.substr(start, space == std::string_view::npos ? line.npos : space - start)))
            return;
        if (space == std::string_view::npos) return;
        start = space + 1;
    }
}

/// Calls `each` with every line of a text cut at "\n"; a trailing "\n" gives an empty last line.
template <class F> void forEachLine(std::string_view text, F&& each) {
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        each(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

// One more than the newlines, to match what forEachLine yields: "a\n" counts as 2 and an empty
// text as 1.
int lineCount(std::string_view text) {
    int n = 1;
    for (char c : text)
        if (c == '\n') ++n;
    return n;
}

} // namespace

// The offset is added to a glyph's y, so one description serves all three bands: a glyph at y 10
// is cut at 298 for Gold and at 586 for Epic.
int FontEngine::bandOffset(FontColor fontColor) {
    switch (fontColor) {
    case FontColor::Gold:
        return GoldBandOffset;
    case FontColor::Epic:
        return EpicBandOffset;
    default:
        return 0; // Silver, and anything else
    }
}

std::unique_ptr<FontEngine> FontEngine::create(std::string_view _fontFolder, int maxCharacters,
                                               engine::Camera* cam, int layer, bool useDynamicMeshResize) {
    const std::string propertiesPath = std::string(_fontFolder) + "/properties";
    auto properties = engine::Resources::load<TextAsset>(propertiesPath);
    if (!properties) {
        engine::log::error("font '{}': no description at '{}'", _fontFolder, propertiesPath);
        return nullptr;
    }
    std::unique_ptr<FontEngine> font(new FontEngine());
    font->m_fontProperties = properties;
    if (!font->parseProperties(properties->text(), propertiesPath)) return nullptr;
    font->m_spriteEngine =
        std::make_unique<SpriteEngine>(std::string(_fontFolder) + "/material", cam, layer, maxCharacters,
                                       font->m_width, font->m_height, useDynamicMeshResize, true);
    return font;
}

// The first fault is logged with its line number; the remaining lines are still visited but
// skipped, and the result is false. Glyphs stored before the fault stay in the table, but create
// then drops the whole font.
bool FontEngine::parseProperties(std::string_view text, std::string_view source) {
    int lineNumber = 0;
    bool ok = true;
    const auto fault = [&](std::string_view reason) {
        engine::log::error("{}:{}: {}", source, lineNumber, reason);
        ok = false;
    };
    forEachLine(text, [&](std::string_view line) {
        ++lineNumber;
        if (!ok) return;
        // For files with "\r\n" line ends: a "\r" left on the last token would make its number
        // unreadable.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view kind;
        forEachToken(line, [&](int index, std::string_view token) {
            kind = token;
            return index < 0;
        });
        if (kind == "common") {
            // lineHeight, base, scaleW, scaleH: by position, whatever the keys say.
            int values[4] = {};
            int found = 0;
            // A line such as "common lineHeight=36 base=28 scaleW=512 scaleH=1024 pages=1" gives
            // 36, 28, 512 and 1024. The walk ends after the fourth value, so later tokens may hold
            // anything.
            forEachToken(line, [&](int index, std::string_view token) {
                if (index == 0) return true;
                const size_t equals = token.find('=');
                const auto value = equals == token.npos ? std::nullopt : readInt(token.substr(equals + 1));
                if (!value) {
                    fault(fmt::format("\"{}\" in the common line is not key=integer", token));
                    return false;
                }
                values[found++] = *value;
                return found < 4;
            });
            if (!ok) return;
            if (found < 4) return fault("the common line needs line height, base, width and height");
            m_lineHeight = static_cast<float>(values[0]);
            m_baseLine = values[1];
            m_width = values[2];
            m_height = values[3];
        } else if (kind == "char") {
            std::optional<int> id;
            forEachToken(line, [&](int index, std::string_view token) {
                // The id is looked for at index 1 alone: token 0 lets the walk go on, token 1 ends
                // it, whatever its key is called.
                if (index != 1) return index < 1;
                const size_t equals = token.find('=');
                id = equals == token.npos ? std::nullopt : readInt(token.substr(equals + 1));
                return false;
            });
            if (!id) return fault("a char line must begin with id=integer");
            // Codes above 255 have no slot in the table; no font of the game has them.
            if (*id <= 0 || *id > 255) return;
            CharacterSprite glyph;
            forEachToken(line, [&](int index, std::string_view token) {
                if (index == 0 || token.empty()) return true;
                const size_t equals = token.find('=');
                const std::string_view key = token.substr(0, equals);
                int* field = key == "x"          ? &glyph.x
                             : key == "y"        ? &glyph.y
                             : key == "width"    ? &glyph.width
                             : key == "height"   ? &glyph.height
                             : key == "xoffset"  ? &glyph.offsetX
                             : key == "yoffset"  ? &glyph.offsetY
                             : key == "xadvance" ? &glyph.xAdvance
                                                 : nullptr;
                if (!field) return true;
                const auto value = equals == token.npos ? std::nullopt : readInt(token.substr(equals + 1));
                if (!value) {
                    fault(fmt::format("\"{}\" is not {}=integer", token, key));
                    return false;
                }
                *field = *value;
                return true;
            });
            // Stored only when the whole line was read, so a faulty line leaves no half-filled
            // glyph; a repeated id replaces the earlier glyph.
            if (ok) m_characters[*id] = glyph; // whole: keys the line lacks become 0
        }
    });
    return ok;
}

// Codes above 255 fall back to slot 0, which parseProperties never fills because it skips ids of 0
// and below. The table can therefore be asked for any code point.
const FontEngine::CharacterSprite& FontEngine::glyph(char32_t code) const {
    return m_characters[code <= 255 ? code : 0];
}

int FontEngine::createString(std::string_view _string, vec3 pos, float size, FAlign xAlign, FAlign yAlign,
                             FontColor fontColor) {
    const int anchorId = m_spriteEngine->addSprite(pos, T2DSpriteFrame(0, 0, m_width, m_height));
    if (anchorId >= 0) createString(anchorId, _string, size, xAlign, yAlign, fontColor);
    return anchorId;
}

// Old glyphs are deleted first, so the same anchor can be written again and its id stays valid.
void FontEngine::createString(int anchorId, std::string_view _string, float size, FAlign xAlign,
                              FAlign yAlign, FontColor fontColor) {
    if (anchorId < 0) return;
    SpriteEngine& sprites = *m_spriteEngine;
    sprites.removeAndDeleteAllChildrenFromSprite(anchorId);
    const vec3 anchor = sprites.sprite(anchorId).globalPos;
    sprites.setSpriteVisibility(anchorId, false, false);

    const float gs = sprites.globalScale() * size;
    const float lineHeight = m_lineHeight;
    const float base = static_cast<float>(m_baseLine);
    const int band = bandOffset(fontColor);
    const int n = lineCount(_string);
    // y falls from line to line. With gs 1, a line height of 40, two lines and the anchor at 0,
    // the first line gets y 20 for CENTER, 60 for BOTTOM and -20 otherwise; the second lies 40
    // lower.
    float y = anchor.y - gs * lineHeight * 0.5f;
    if (yAlign == FAlign::BOTTOM) y += gs * lineHeight * static_cast<float>(n);
    if (yAlign == FAlign::CENTER) y += gs * lineHeight * static_cast<float>(n) * 0.5f;

    forEachLine(_string, [&](std::string_view line) {
        float lineWidth = 0;
        // A first pass sums the advances, because the start of the line depends on its full width.
        // utf8::next moves i past the code point it returns, so the loop has no step of its own.
        for (size_t i = 0; i < line.size();)
            lineWidth += gs * static_cast<float>(glyph(utf8::next(line, i)).xAdvance);
        float x = anchor.x;
        if (xAlign == FAlign::CENTER) x -= lineWidth * 0.5f;
        if (xAlign == FAlign::RIGHT) x -= lineWidth;
        for (size_t i = 0; i < line.size();) {
            const CharacterSprite& g = glyph(utf8::next(line, i));
            // A glyph without width makes no sprite but still moves the pen below, which is how
            // blank characters leave a gap.
            if (g.width > 0) {
                const T2DSpriteFrame frame(g.x, g.y + band, g.width, g.height);
                // The sprite is placed by its centre, hence the half sizes. With gs 1, y -20, line
                // height 40, base 30, offsetY 5 and height 20, the centre's y is -20 + (40 - 5 -
                // 10) - 30 = -25.
                const vec3 centre{
                    x + gs * (static_cast<float>(g.width) * 0.5f + static_cast<float>(g.offsetX)),
                    y +
                        gs * (lineHeight - static_cast<float>(g.offsetY) -
                              static_cast<float>(g.height) * 0.5f) -
                        gs * base,
                    anchor.z};
                const int id = sprites.addSprite(centre, frame);
                if (id >= 0) {
                    sprites.setSpriteScale(id, size);
                    sprites.addChildToSprite(anchorId, id, true, true, true, true);
                }
            }
            x += gs * static_cast<float>(g.xAdvance);
        }
        y -= gs * lineHeight;
    });
}

int FontEngine::createRadialString(std::string_view _string, vec3 pos, float size, float radius,
                                   float startAngle, int mirrors, bool flipped, FAlign align) {
    const int anchorId = m_spriteEngine->addSprite(pos, T2DSpriteFrame(0, 0, m_width, m_height));
    if (anchorId >= 0)
        createRadialString(anchorId, _string, size, radius, startAngle, mirrors, flipped, align);
    return anchorId;
}

// Sets the glyphs on a circle around the anchor. Angle 0 is straight up and angles grow clockwise,
// since x uses the sine and y the cosine. A newline starts no new line here but is looked up like
// other characters, and no colour band is added.
void FontEngine::createRadialString(int anchorId, std::string_view _string, float size, float radius,
                                    float startAngle, int mirrors, bool flipped, FAlign align) {
    if (anchorId < 0) return;
    SpriteEngine& sprites = *m_spriteEngine;
    sprites.removeAndDeleteAllChildrenFromSprite(anchorId);
    const vec3 anchor = sprites.sprite(anchorId).globalPos;
    sprites.setSpriteVisibility(anchorId, false, false);

    const float gs = sprites.globalScale() * size;
    const int copies = mirrors + 1;
    // Degrees for each unit of arc, 360 / (2 * pi * radius): a radius of 100 gives about 0.573.
    // The radius must not be 0.
    const float degreesPerUnit = 360 / (radius * engine::Pi + radius * engine::Pi);
    float total = 0;
    for (size_t i = 0; i < _string.size();)
        total += gs * static_cast<float>(glyph(utf8::next(_string, i)).xAdvance) * RadialSpacing;
    // total is halved below, so 0 starts the text at startAngle, the plain sum centres it there
    // and the doubled sum makes it end there. Text 90 degrees long starts at 0, -45 or -90 from
    // startAngle; flipped text uses the opposite signs.
    if (align == FAlign::LEFT) total = 0;
    if (align == FAlign::RIGHT) total *= 2;
    const float start = degreesPerUnit * total * (flipped ? 0.5f : -0.5f);

    for (int k = 0; k < copies; ++k) {
        // The copies are spread evenly over the circle: mirrors 2 makes three, 120 degrees apart,
        // and mirrors 0 makes just one.
        float a = start + startAngle + static_cast<float>(k) * 360 / static_cast<float>(copies);
        for (size_t i = 0; i < _string.size();) {
            const CharacterSprite& g = glyph(utf8::next(_string, i));
            float advance = degreesPerUnit * gs * static_cast<float>(g.xAdvance) * RadialSpacing;
            float offset =
                degreesPerUnit * gs * (static_cast<float>(g.width) * 0.5f + static_cast<float>(g.offsetX));
            // Flipped text runs counterclockwise, so the pen step and the offset within the glyph
            // both change sign.
            if (flipped) {
                advance = -advance;
                offset = -offset;
            }
            const float theta = (a + offset) * DegreesToRadians;
            if (g.width > 0) {
                const float r = gs * (m_lineHeight - static_cast<float>(g.offsetY) -
                                      static_cast<float>(g.height) * 0.5f) -
                                m_lineHeight * 0.5f + radius;
                const vec3 centre{anchor.x + r * std::sin(theta), anchor.y + r * std::cos(theta), anchor.z};
                const int id =
                    sprites.addSprite(centre, T2DSpriteFrame(g.x, g.y, g.width, g.height, flipped, flipped));
                if (id >= 0) {
                    sprites.addChildToSprite(anchorId, id, true, true, true, true);
                    // The glyph is turned by the middle of its advance, not by theta, which
                    // follows its own centre; the minus is there because a grows clockwise.
                    sprites.setSpriteRotation(id, vec3{0, 0, -(a + advance * 0.5f)});
                    sprites.setSpriteScale(id, size);
                }
            }
            a += advance;
        }
    }
}

void FontEngine::removeStringWithAnchor(int anchorId) {
    m_spriteEngine->removeSprite(anchorId);
}

void FontEngine::setStringColor(int anchorId, engine::Color color) {
    m_spriteEngine->setSpriteColor(anchorId, color, false);
}

void FontEngine::setStringAlpha(int anchorId, float alpha) {
    m_spriteEngine->setSpriteAlpha(anchorId, alpha);
}

void FontEngine::setStringScale(int anchorId, float scale) {
    m_spriteEngine->setSpriteChildScale(anchorId, scale);
    m_spriteEngine->setSpriteScale(anchorId, scale);
}

void FontEngine::setStringOrientation(int anchorId, float angle) {
    m_spriteEngine->setSpriteChildRotation(anchorId, vec3{0, 0, angle});
    m_spriteEngine->setSpriteRotation(anchorId, vec3{0, 0, angle});
}

// Turns the string relative to its present angle: 30 turned by 15 becomes 45. The hidden anchor
// still holds that angle, because setStringOrientation writes it there as well as to the glyphs.
// The id is checked first, since the anchor is read directly.
void FontEngine::rotateString(int anchorId, float angle) {
    if (!m_spriteEngine->isValidId(anchorId)) return;
    const VarnoSprite& anchor = m_spriteEngine->sprite(anchorId);
    const float current = m_spriteEngine->is2dMode() ? anchor.angle : engine::quatToEuler(anchor.rotation).z;
    setStringOrientation(anchorId, current + angle);
}

void FontEngine::update() {
    m_spriteEngine->update();
}

// Bakes all the text of this font into one entity and then empties the font, so earlier anchor ids
// must not be used afterwards. The entity is added first: if that fails, the negative id is
// returned and the strings stay as they are.
int FontEngine::createEntityFromEngineAndClear(FEntityEngine& entityEngine, engine::vec3 position) {
    const int id = entityEngine.addEntity(position, false);
    if (id < 0) return id;
    m_spriteEngine->update(); // the mesh as it stands after this frame's changes
    engine::Object* clone = m_spriteEngine->cloneAsGameObject();
    if (clone) {
        // The clone would share the layer's mesh, which the clear below empties: give it a copy.
        if (auto* renderer = clone->getComponent<engine::MeshRenderer>(); renderer && renderer->mesh()) {
            const engine::Mesh& drawn = *renderer->mesh();
            auto copy = std::make_shared<engine::Mesh>();
            copy->setPositions({drawn.positions().begin(), drawn.positions().end()});
            copy->setColors({drawn.colors().begin(), drawn.colors().end()});
            copy->setUvs({drawn.uvs().begin(), drawn.uvs().end()});
            copy->setIndices({drawn.indices().begin(), drawn.indices().end()});
            copy->recalculateBounds();
            renderer->setMesh(std::move(copy));
        }
    }
    entityEngine.createEntityGameObject(id, clone, 1.0f, "FontEngineClone");
    engine::destroy(clone);
    clear();
    return id;
}

void FontEngine::clear() {
    m_spriteEngine->clear();
}

void FontEngine::destroy() {
    m_spriteEngine->destroy();
}

void FontEngine::setGlobalScale(float scale) {
    m_spriteEngine->setEngineGlobalScale(scale);
}
