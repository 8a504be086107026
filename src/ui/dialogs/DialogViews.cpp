/*
 * Makes dialog views from templates, fills their labels and passes button presses on as events.
 * The path starts in createFrom(), which instantiates a template, finds the view on it and hangs
 * it under the dialog root; the owning dialog then sets the texts and listens. A press reaches a
 * UI_ operation registered by name in describe(), which raises the matching event, and the owner
 * finally calls destroy().
 */
#include "ui/dialogs/DialogViews.h"

#include "core/resources/ResourcesHelper.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/UIInput.h"
#include "engine/widgets/UILabel.h"
#include "ui/dialogs/VarnoDialogUIRoot.h"

void DialogView::setLabel(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* l = label.get()) l->setText(text);
}

void DialogView::setTitle(const std::string& text) {
    setLabel(titleLabel, text);
}

void DialogView::setDescription(const std::string& text) {
    setLabel(descriptionLabel, text);
}

// titleLabel doubles as the sign of life, so a template has to link a title for its view to be
// removable. Derived views drop their own labels in forgetLabels() before the object goes.
void DialogView::destroy() {
    // The labels are the mark of a view not yet destroyed.
    if (!titleLabel) return;
    titleLabel = nullptr;
    descriptionLabel = nullptr;
    forgetLabels();
    engine::destroy(&object());
}

void DialogView::describe(engine::Fields& f) {
    f.add("titleLabel", titleLabel).add("descriptionLabel", descriptionLabel);
}

// viewOf carries the view type chosen in createView(), so loading and placing are written once for
// all types. A failure gives null, which callers have to expect.
DialogView* DialogView::createFrom(std::string_view templatePath, bool exactlyAtFront,
                                   DialogView* (*viewOf)(engine::Object&)) {
    engine::Object* made = ResourcesHelper::LoadAndInstantiate(templatePath);
    if (!made) {
        engine::log::error("no dialog template {}", templatePath);
        return nullptr;
    }
    DialogView* view = viewOf(*made);
    if (!view) {
        engine::log::error("the dialog template {} has no view of its kind", templatePath);
        // The instance already exists at this point and would otherwise stay in the scene without
        // an owner.
        engine::destroy(made);
        return nullptr;
    }
    engine::Transform& t = made->transform();
    // The template's own placement is taken as a place on the dialog root: a template made in
    // the world at its origin would otherwise land far off the canvas.
    t.setParent(VarnoDialogUIRoot::getDialogRoot(), false);
    // A template at local (10, 20, 0) ends at (10, 20, -1600), or at (0, 0, -1600) when it is to
    // sit exactly at the front.
    if (exactlyAtFront) {
        t.setLocalPosition({0, 0, FrontDepth});
    } else {
        t.setLocalPosition(t.localPosition() + engine::vec3(0, 0, FrontDepth));
    }
    t.setLocalScale(engine::vec3(1));
    return view;
}

// The listener may close the dialog and destroy this view during the raise, so no work on the view
// should follow it.
void VarnoDialogUI::UI_onPositivePress() {
    if (!positiveEvent.empty()) positiveEvent.raise();
}

void VarnoDialogUI::UI_onNegativePress() {
    if (!negativeEvent.empty()) negativeEvent.raise();
}

void VarnoDialogUI::forgetLabels() {
    positiveLabel = nullptr;
    negativeLabel = nullptr;
}

void VarnoDialogUI::describe(engine::Fields& f) {
    DialogView::describe(f);
    f.add("positiveLabel", positiveLabel).add("negativeLabel", negativeLabel);
    f.operation<&VarnoDialogUI::UI_onPositivePress>("UI_onPositivePress");
    f.operation<&VarnoDialogUI::UI_onNegativePress>("UI_onNegativePress");
}

// Prefers the text shown by the field's label and falls back to the stored value when there is no
// label; without a field the result is empty.
std::string VarnoInputDialogUI::getCurrentInput() const {
    const engine::UIInput* input = inputField.get();
    if (!input) return {};
    if (const engine::UILabel* label = input->label()) return label->visibleText();
    return input->value();
}

void VarnoInputDialogUI::describe(engine::Fields& f) {
    VarnoDialogUI::describe(f);
    f.add("inputField", inputField);
}

void VarnoOneButtonDialogUI::UI_onPositivePress() {
    if (!positiveEvent.empty()) positiveEvent.raise();
}

void VarnoOneButtonDialogUI::describe(engine::Fields& f) {
    DialogView::describe(f);
    f.add("buttonLabel", buttonLabel);
    f.operation<&VarnoOneButtonDialogUI::UI_onPositivePress>("UI_onPositivePress");
}

void VarnoWaitDialogUI::disableButton() {
    if (engine::Object* root = buttonRoot.get()) root->setActive(false);
}

void VarnoWaitDialogUI::enableButton() {
    if (engine::Object* root = buttonRoot.get()) root->setActive(true);
}

void VarnoWaitDialogUI::UI_onButtonPress() {
    if (!canceledEvent.empty()) canceledEvent.raise();
}

void VarnoWaitDialogUI::describe(engine::Fields& f) {
    DialogView::describe(f);
    f.add("buttonLabel", buttonLabel).add("buttonRoot", buttonRoot);
    f.operation<&VarnoWaitDialogUI::UI_onButtonPress>("UI_onButtonPress");
}
