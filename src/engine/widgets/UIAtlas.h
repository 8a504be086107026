/// Named frames of one texture, for sprites. Read from ".atlas.yaml" files:
/// ```yaml
/// texture: Menu/Atlas        # baked from Menu/Atlas.svg (full and -low sizes)
/// size: [1024, 1024]         # the full-size texels the rectangles are in (default: the texture's)
/// frames:
///   - { name: Chalkboard, rect: [0, 0, 256, 192], border: [48, 40, 48, 40] }
/// ```
/// A rectangle is x, y of its top-left corner (from the atlas's top-left), width and height; a
/// border is how far in the nine-slice cuts lie from the left, bottom, right and top edges.
#pragma once

#include "engine/base/Maths.h"
#include "engine/resources/Resource.h"
#include "engine/scene/Fields.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

struct UIAtlasFrame {
    std::string name;
    vec4 rect{0};
    vec4 border{0};
    void describe(Fields& f) { f.add("name", name).add("rect", rect).add("border", border); }
};

class UIAtlas : public Resource {
public:
    UIAtlas() = default;
    /// An atlas made at run time; `size` 0 takes the texture's.
    UIAtlas(std::shared_ptr<Texture> texture, std::vector<UIAtlasFrame> frames, vec2 size = vec2(0));
    /// An atlas of one frame, "Rounded": a white square of `texels` with corners rounded by
    /// `radius` and smooth edges, sliced at the radius. For panels drawn without a picture (the
    /// alert); sprites tint it.
    static std::shared_ptr<UIAtlas> rounded(int texels, float radius);

    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    vec2 size() const { return m_size; }
    /// The frame of that name; nullptr when there is none.
    const UIAtlasFrame* frame(std::string_view name) const;
    const std::vector<UIAtlasFrame>& frames() const { return m_frames; }
    /// Texture coordinates of a point given in the atlas's texels from its top-left corner.
    vec2 uvAt(vec2 texel) const;

    void describe(Fields& f);
    /// Fills in the size once read; what is wrong with the frames (one without a name, or
    /// reaching outside the atlas), empty when nothing is.
    std::string finishLoading();

private:
    std::shared_ptr<Texture> m_texture;
    vec2 m_size{0};
    std::vector<UIAtlasFrame> m_frames;
};

} // namespace engine
