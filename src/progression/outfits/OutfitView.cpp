#include "progression/outfits/OutfitView.h"

#include "core/resources/ResourcesHelper.h"
#include "engine/scene/World.h"

OutfitView* OutfitView::createPrefabInstance() {
    OutfitView* view = ResourcesHelper::InstantiateGetComponent<OutfitView>(PREFAB_PATH);
    if (!view) return nullptr;
    if (engine::Object* anchor = engine::World::current().find(ParentPath))
        view->transform().setParent(&anchor->transform(), false);
    view->transform().setLocalScale(engine::vec3(1));
    view->hideView();
    return view;
}

void OutfitView::showView() {
    if (engine::Object* root = hideShowRoot.get()) {
        root->transform().setLocalPosition(engine::vec3(0));
        root->setActive(true);
    }
}

void OutfitView::hideView() {
    if (engine::Object* root = hideShowRoot.get()) {
        root->setActive(false);
        root->transform().setLocalPosition(HiddenPosition);
    }
}

bool OutfitView::isShown() const {
    engine::Object* root = hideShowRoot.get();
    return root && root->activeSelf();
}
