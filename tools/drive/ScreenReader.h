/// What the screen shows, as a player sees it: the texts (widget labels, the 2D layer's bitmap
/// strings, a waiting system alert) and what can be tapped (widgets with a touch handler, the
/// toolkit's 3D buttons under the 3D UI camera, the buttons of a waiting alert), each with where
/// it is in screen pixels (origin bottom left). Reads the current world; changes nothing.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FontEngine;
namespace engine {
class Object;
class UIScrollView;
} // namespace engine

namespace drive {

struct ShownText {
    std::string object;
    std::string text;
    /// x, y of the bottom-left corner, width, height; nothing for an alert, which has no place.
    std::optional<engine::vec4> rect;
};

struct TapTarget {
    enum class Kind { Widget, Button3D, AlertButton };
    Kind kind = Kind::Widget;
    std::string name;  // the object's name; an alert button's label
    std::string label; // the text on it, when it shows one
    engine::vec2 screen{0};
    /// Nothing covers it: a finger put there reaches it.
    bool onTop = false;
    int alertButton = -1; // 0 or 1 for an alert's buttons
};

/// A drag that brings a widget scrolled out of its window nearer to the window's middle.
struct ScrollDrag {
    engine::Ref<engine::UIScrollView> view;
    engine::vec2 from{0};
    engine::vec2 to{0};
};

class ScreenReader {
public:
    static std::vector<ShownText> texts();
    /// Tappable things, those on top first.
    static std::vector<TapTarget> tappables();
    /// The tappable one whose name is `name`, or else the one whose label is; on top preferred.
    static std::optional<TapTarget> find(std::string_view name);
    /// The next drag towards a widget of that name (or label) inside a scroll view, whether it
    /// shows or not; nothing when no scroll view holds one.
    static std::optional<ScrollDrag> scrollTowards(std::string_view name);

    /// The text of a string laid out on the font engine, read back from its glyphs (a string
    /// keeps no text of its own): spaces from the gaps, line breaks where the glyphs drop a line.
    static std::string readBack(const FontEngine& font, int anchorId);

private:
    static void addStrings(std::vector<ShownText>& shown);
    static void addButtons3D(std::vector<TapTarget>& found);
};

} // namespace drive
