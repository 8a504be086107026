/// A frame of an atlas drawn over the widget's rectangle: stretched whole (`Simple`), cut in nine
/// so its corners keep their size and its edges and middle stretch (`Sliced`, rounded panels and
/// buttons), repeated (`Tiled`), or shown only in part (`Filled`: from the left, from the bottom
/// or round from the top clockwise, by `fillAmount` 0..1; `invert` fills from the other side).
/// Borders and tiles are `pixelSize` canvas units per atlas texel.
#pragma once

#include "engine/widgets/UIWidget.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class UIAtlas;
struct UIAtlasFrame;

enum class UISpriteType { Simple, Sliced, Tiled, Filled };
enum class UIFillDirection { Horizontal, Vertical, Radial360 };
template <> struct EnumNames<UISpriteType> {
    static constexpr std::array<std::string_view, 4> names{"Simple", "Sliced", "Tiled", "Filled"};
};
template <> struct EnumNames<UIFillDirection> {
    static constexpr std::array<std::string_view, 3> names{"Horizontal", "Vertical", "Radial360"};
};

class UISprite : public UIWidget {
public:
    const std::shared_ptr<UIAtlas>& atlas() const { return m_atlas; }
    void setAtlas(std::shared_ptr<UIAtlas> atlas);
    const std::string& spriteName() const { return m_spriteName; }
    void setSpriteName(std::string name);
    /// The frame shown; nullptr when the atlas has none of that name.
    const UIAtlasFrame* frame() const;

    UISpriteType type() const { return m_type; }
    void setType(UISpriteType type);
    UIFillDirection fillDirection() const { return m_fillDirection; }
    void setFillDirection(UIFillDirection direction);
    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount);
    bool invert() const { return m_invert; }
    void setInvert(bool invert);
    void setFillCenter(bool fill);
    void setPixelSize(float unitsPerTexel);
    /// Sizes the widget to its frame, one texel to `pixelSize` units.
    void makePixelPerfect();

    std::shared_ptr<Texture> texture() const override;
    void describe(Fields& f) override;

protected:
    void fillGeometry(UIGeometry& geometry) override;

private:
    void sliced(UIGeometry& geometry, const UIAtlasFrame& frame, Color color) const;
    void tiled(UIGeometry& geometry, const UIAtlasFrame& frame, Color color) const;
    void filled(UIGeometry& geometry, vec2 uvMin, vec2 uvMax, Color color) const;

    std::shared_ptr<UIAtlas> m_atlas;
    std::string m_spriteName;
    UISpriteType m_type = UISpriteType::Simple;
    UIFillDirection m_fillDirection = UIFillDirection::Horizontal;
    float m_fillAmount = 1;
    bool m_invert = false;
    bool m_fillCenter = true;
    float m_pixelSize = 1;
};

/// A whole texture, or a part of it in `uvRect` (x, y, width, height in texture coordinates),
/// stretched over the widget's rectangle: pictures made at run time, a title, a video frame.
class UITexture : public UIWidget {
public:
    void setTexture(std::shared_ptr<Texture> texture);
    vec4 uvRect() const { return m_uvRect; }
    void setUvRect(vec4 rect);

    std::shared_ptr<Texture> texture() const override { return m_texture; }
    void describe(Fields& f) override;

protected:
    void fillGeometry(UIGeometry& geometry) override;

private:
    std::shared_ptr<Texture> m_texture;
    vec4 m_uvRect{0, 0, 1, 1};
};

} // namespace engine
