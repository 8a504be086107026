/// A panel that opens over the main menu or the pause menu (the missions view, the daily-word
/// dialog): the menu root opens and closes it, and the back key asks whether it is open.
#pragma once

#include "engine/scene/Component.h"

class MenuPanel : public engine::Component {
public:
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool isShown() const = 0;
};
