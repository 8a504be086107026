/// The build's version in a corner of the main menu, and the button that switches the graphics
/// quality between "HI-Q" (tier 3) and "LOW-Q" (tiers 1 and 2), reloading the game.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/UILabel.h"

#include <string>

class VersionUI : public engine::Component {
public:
    engine::Ref<engine::UILabel> label;

    /// Show or hide the label; nothing without one.
    static void show();
    static void hide();

    void awake() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override { f.add("label", label); }

private:
    static void setShown(bool shown);
    static inline engine::Ref<VersionUI> instance;
};

class QualityButton : public engine::Component {
public:
    engine::Ref<engine::UILabel> m_label;

    static std::string textForTier(int tier) { return tier == 3 ? "HI-Q" : "LOW-Q"; }

    void SetText();
    void OnClick();

    void start() override { SetText(); }
    void describe(engine::Fields& f) override;
};
