/// A menu board that hides its social-login reward hint once that reward has been paid.
/// No shipped menu places it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/widgets/UILabel.h"

class ScoreboardView : public engine::Component {
public:
    engine::Ref<engine::UILabel> loginRewardLabel;

    void describe(engine::Fields& f) override { f.add("loginRewardLabel", loginRewardLabel); }
    void awake() override;
    /// The board shows and hides with its menu; nothing of its own changes.
    void Show() {}
    void Hide() {}
};
