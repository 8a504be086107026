/// Marks where modal dialog views go: every view is parented under this object's transform, on
/// the menu canvas above all the menus.
#pragma once

#include "engine/scene/Component.h"

class VarnoDialogUIRoot : public engine::Component {
public:
    static engine::Transform* getDialogRoot() { return dialogRoot; }

    void awake() override;
    void onDestroy() override;

private:
    // The root's transform lives as long as its component, which clears this when it goes.
    static inline engine::Transform* dialogRoot = nullptr;
};
