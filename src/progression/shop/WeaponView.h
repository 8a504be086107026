/// The weapons tab of the gear shop: a row of weapon cards in buying order, with the colours and
/// scales the cards take in each state. Made once from "Views/WeaponView" when the shop module is
/// created, stored inactive, shown and hidden with the tab.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace engine {
class UIScrollView;
}
class WeaponCard;

class WeaponView : public engine::Component {
public:
    static constexpr std::string_view PREFAB_PATH = "Views/WeaponView";

    engine::Color bgSelected{1};
    engine::Color bgUnselected{1};
    engine::Color textAvailable{1};
    engine::Color textUnavailable{0.5f, 0.5f, 0.5f, 1};
    engine::Color weaponSelected{1};
    engine::Color weaponAvailable{1};
    engine::Color weaponUnavailable{0, 0, 0, 1};
    engine::vec3 weaponScaleUnselected{1};
    engine::vec3 weaponScaleSelected{1.2f};
    engine::Ref<engine::UIScrollView> scrollView;
    /// In buying order: the index is the card's place in it.
    std::vector<engine::Ref<WeaponCard>> weaponCards;

    /// Instantiates the template under the shop's host canvas (local position 0, scale 1).
    static WeaponView* createPrefabInstance();

    void show();
    void hide();
    int getIndexOf(const WeaponCard* _card) const;
    std::vector<WeaponCard*> getWeaponCards() const;

    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    /// A row that fits cannot be dragged; a longer one starts at its first card.
    void setUpScrolling();
    bool m_scrollingSetUp = false;
};
