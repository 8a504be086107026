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
    static constexpr engine::vec3 HiddenPosition{0, -1000, 0};

    /// A new panel on the menu canvas, hidden; none without the template.
    static OutfitView* createPrefabInstance();

    void showView();
    void hideView();
    bool isShown() const;

    void describe(engine::Fields& f) override { f.add("hideShowRoot", hideShowRoot); }

private:
    engine::Ref<engine::Object> hideShowRoot;
};
