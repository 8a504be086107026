/// The outfits panel of the gear shop's outfits tab: the outfit cards, shown and hidden by the
/// shop.
#pragma once

#include "engine/scene/Component.h"

#include <string_view>

class OutfitView : public engine::Component {
public:
    static constexpr std::string_view PREFAB_PATH = "Views/OutfitView";
    /// Where the panel goes on the menu canvas.
    static constexpr std::string_view ParentPath = "MenuCanvas/Anchor_Center";
    static constexpr std::string_view CanvasName = "MenuCanvas";
    static constexpr engine::vec3 HiddenPosition{0, -1000, 0};

    /// A new panel on the menu canvas, hidden; none without the template.
    static OutfitView* createPrefabInstance();
    /// Hangs the panel on the menu canvas's centre anchor, on the canvas's layer. The shop makes
    /// the panel before the menu canvas exists, so its canvas calls this again once it does; until
    /// then, and without a menu canvas, the panel stays where it is.
    void placeOnMenuCanvas();

    void showView();
    void hideView();
    bool isShown() const;

    void describe(engine::Fields& f) override { f.add("hideShowRoot", hideShowRoot); }

private:
    engine::Ref<engine::Object> hideShowRoot;
};
