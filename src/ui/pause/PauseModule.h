/// Switches the pause menu between its three states as the round starts, pauses, resumes and
/// ends. The pause itself (held clocks, removed controls) is the in-game module's.
#pragma once

#include "core/modules/AbstractModule.h"
#include "ui/pause/PauseView.h"

class PauseModule : public AbstractModule {
public:
    /// Where the pause menu lies below the menu canvas.
    static constexpr const char* PauseViewPath = "MenuCanvas/PauseMenu";

    void awake() override;
    void handleEvent(const PEventObject& thisEvent) override;

    PauseView* pauseView();

private:
    engine::Ref<PauseView> m_pauseView;
};
