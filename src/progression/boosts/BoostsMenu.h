/// The boosts panel of the menus: the root that holds the boost buttons, shown for the boost
/// selection state and parked out of sight otherwise.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

class BoostButton;

class BoostsMenu : public engine::Component {
public:
    /// The one panel, while it exists.
    static BoostsMenu* instanceObject() { return s_instance.get(); }
    /// Far below the screen, where a hidden panel waits.
    static constexpr engine::vec3 HiddenPosition{0, -1000, 0};

    /// Shows the panel and refreshes every button from the store (the last button first).
    static void Show();
    static void Hide();

    const std::vector<engine::Ref<BoostButton>>& buttons() const { return boostButtons; }
    engine::Object* root() const { return BoostsRoot.get(); }

    void describe(engine::Fields& f) override;
    void awake() override;
    void onDestroy() override;

private:
    void showPanel();
    void hidePanel();

    engine::Ref<engine::Object> BoostsRoot;
    std::vector<engine::Ref<BoostButton>> boostButtons;
    static inline engine::Ref<BoostsMenu> s_instance;
};
