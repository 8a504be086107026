/*
 * Shows, hides and flips the one sound toggle through static state: s_isOn is the choice,
 * s_isShown says whether the faces may be drawn. onEnable takes the choice from the save without
 * an event, while a tap passes isManuallySet as true and so dispatches one. showFaces turns one
 * sprite on and the other off.
 */
#include "ui/buttons/MuteButton.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/widgets/UISprite.h"
#include "ui/menu/MenuRoot.h"

void MuteButton::ensureInstance() {
    if (instance) return;
    if (MenuRoot* root = MenuRoot::instanceObject()) instance = root->getMuteButtonInstance();
}

void MuteButton::show() {
    ensureInstance();
    if (s_isShown) return;
    // Set before setActive, since onEnable goes through showFaces, which does nothing while the
    // flag is false.
    s_isShown = true;
    MuteButton* button = instance.get();
    if (!button) return;
    button->object().setActive(true);
    // Sets the face here too, so it does not depend on onEnable running when the object is
    // switched on.
    if (s_isOn) {
        button->setStateAsOn(false);
    } else {
        button->setStateAsOff(false);
    }
}

void MuteButton::hide() {
    ensureInstance();
    if (!s_isShown) return;
    if (MuteButton* button = instance.get()) {
        if (engine::UISprite* on = button->audioOnSprite.get()) on->setEnabled(false);
        if (engine::UISprite* off = button->audioOffSprite.get()) off->setEnabled(false);
        button->object().setActive(false);
    }
    s_isShown = false;
}

void MuteButton::onEnable() {
    if (SaveManager::loadValueBool(DataKeys::AUDIO_MUTED)) {
        setStateAsOff(false);
    } else {
        setStateAsOn(false);
    }
}

void MuteButton::showFaces(bool on) {
    // A hidden button still takes the new s_isOn; show draws the matching face later.
    if (!s_isShown) return;
    if (engine::UISprite* s = audioOnSprite.get()) s->setEnabled(on);
    if (engine::UISprite* s = audioOffSprite.get()) s->setEnabled(!on);
}

void MuteButton::setStateAsOff(bool isManuallySet) {
    // Changed before the event goes out, so a listener that asks isOn gets the new answer.
    s_isOn = false;
    if (isManuallySet) Kelvane::dispatchEvent(PEventObject{PEvent::ToggleAudioOff});
    showFaces(false);
}

void MuteButton::setStateAsOn(bool isManuallySet) {
    s_isOn = true;
    if (isManuallySet) Kelvane::dispatchEvent(PEventObject{PEvent::ToggleAudioOn});
    showFaces(true);
}

void MuteButton::UI_onTogglePressed() {
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, "ButtonToggle"});
    if (s_isOn) {
        setStateAsOff(true);
    } else {
        setStateAsOn(true);
    }
}

void MuteButton::onDestroy() {
    if (instance.get() == this) instance = nullptr;
    // A reloaded scene brings a new button, hidden until shown.
    s_isShown = false;
}

void MuteButton::describe(engine::Fields& f) {
    f.add("audioOnSprite", audioOnSprite).add("audioOffSprite", audioOffSprite);
    f.operation<&MuteButton::UI_onTogglePressed>("UI_onTogglePressed");
}
