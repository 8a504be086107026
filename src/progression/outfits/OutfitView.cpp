/*
 * Makes the outfits panel from its template, hangs it on the menu canvas and switches it through
 * hideShowRoot.
 */
#include "progression/outfits/OutfitView.h"

#include "core/resources/ResourcesHelper.h"
#include "engine/scene/World.h"
#include "engine/widgets/UIRoot.h"

OutfitView* OutfitView::createPrefabInstance() {
    OutfitView* view = ResourcesHelper::InstantiateGetComponent<OutfitView>(PREFAB_PATH);
    if (!view) return nullptr;
    view->placeOnMenuCanvas();
    view->hideView();
    return view;
}

void OutfitView::placeOnMenuCanvas() {
    if (!engine::World::exists()) return;
    engine::Object* anchor = engine::World::current().find(ParentPath);
    // Returns when the panel already hangs there, so repeated calls change nothing.
    if (!anchor || transform().parent() == &anchor->transform()) return;
    transform().setParent(&anchor->transform(), false);
    // Puts the panel on the anchor's origin at normal scale, whatever the template held.
    transform().setLocalPosition(engine::vec3(0));
    transform().setLocalScale(engine::vec3(1));
    if (const engine::Object* canvas = engine::World::current().find(CanvasName))
        if (const engine::UIRoot* root = canvas->getComponent<engine::UIRoot>())
            object().setLayerRecursively(root->layer());
}

void OutfitView::showView() {
    if (engine::Object* root = hideShowRoot.get()) {
        root->transform().setLocalPosition(engine::vec3(0));
        root->setActive(true);
    }
}

// Switched off before it is moved away, while showView moves it back before switching it on, so
// the panel is never moved while switched on.
void OutfitView::hideView() {
    if (engine::Object* root = hideShowRoot.get()) {
        root->setActive(false);
        root->transform().setLocalPosition(HiddenPosition);
    }
}

// A panel without a root counts as hidden.
bool OutfitView::isShown() const {
    engine::Object* root = hideShowRoot.get();
    return root && root->activeSelf();
}
