/// The two shared arrow buttons of the menus, bottom left (back) and bottom right (forward):
/// one scene instance each, shown, hidden and listened to by whichever screen owns them at the
/// moment (the gear shop, the boost selection). A tap raises `pressedEvent`; a screen that shows
/// the back button also puts the same handler on the back-key stack, so both run it.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

/// The shared body of the two buttons; `Self` keeps each its own statics.
template <class Self> class MenuNavigationButton : public engine::Component {
public:
    static inline engine::Signal<> pressedEvent;

    static void show() { setShown(true); }
    static void hide() { setShown(false); }
    /// Takes the scene instance from the menu root when none is cached yet.
    static void ensureInstanceCaching() {
        if (!instance) instance = Self::cachedInstanceFromMenuRoot();
    }
    static Self* cachedInstance() { return instance.get(); }

    /// The widget button's target.
    void UI_onPress() {
        if (!pressedEvent.empty()) pressedEvent.raise();
    }

    void onDestroy() override {
        if (instance.get() == this) instance = nullptr;
    }
    void describe(engine::Fields& f) override {
        f.operation<&MenuNavigationButton::UI_onPress>("UI_onPress");
    }

protected:
    static inline engine::Ref<Self> instance;

private:
    static void setShown(bool shown) {
        ensureInstanceCaching();
        if (Self* button = instance.get()) button->object().setActive(shown);
    }
};

class MenuBackButton : public MenuNavigationButton<MenuBackButton> {
public:
    static MenuBackButton* cachedInstanceFromMenuRoot();
};

class MenuForwardButton : public MenuNavigationButton<MenuForwardButton> {
public:
    static MenuForwardButton* cachedInstanceFromMenuRoot();
    /// A tap on the instance, as from code; nothing in the game calls it.
    static void simulatePress() {
        ensureInstanceCaching();
        if (MenuForwardButton* button = instance.get()) button->UI_onPress();
    }
};
