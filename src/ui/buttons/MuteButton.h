/// The sound on/off toggle of the menus, one instance on the menu canvas. It shows on the menu
/// and shop screens and in the pause menu, hidden during play; its face follows the stored
/// "AudioMute". A tap sends the click sound, then ToggleAudioOff or ToggleAudioOn, which the
/// audio module stores and applies.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/UISprite.h"

class MuteButton : public engine::Component {
public:
    engine::Ref<engine::UISprite> audioOnSprite;
    engine::Ref<engine::UISprite> audioOffSprite;

    static void show();
    static void hide();
    static bool isOn() { return s_isOn; }
    static bool isShown() { return s_isShown; }

    void UI_onTogglePressed();
    /// `isManuallySet`: the player chose it, so the audio module is told.
    void setStateAsOn(bool isManuallySet);
    void setStateAsOff(bool isManuallySet);

    void onEnable() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    static void ensureInstance();
    void showFaces(bool on);

    static inline engine::Ref<MuteButton> instance;
    static inline bool s_isOn = false;
    static inline bool s_isShown = false;
};
