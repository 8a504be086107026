/*
 * Writes the build's version into a label that static calls show and hide through the registered
 * instance, and lets the quality button flip the device's performance tier.
 */
#include "ui/menu/VersionUI.h"

#include "core/device/TheDevice.h"
#include "core/device/VarnoBuildInfo.h"
#include "engine/widgets/UILabel.h"

void VersionUI::awake() {
    if (engine::UILabel* l = label.get()) l->setText(VarnoBuildInfo::getInstance().getVersion());
    instance = this;
}

void VersionUI::onDestroy() {
    // Another instance may have registered since this one woke; clearing only its own entry keeps
    // the newer one reachable.
    if (instance.get() == this) instance = nullptr;
}

void VersionUI::show() {
    setShown(true);
}

void VersionUI::hide() {
    setShown(false);
}

void VersionUI::setShown(bool shown) {
    VersionUI* ui = instance.get();
    engine::UILabel* l = ui ? ui->label.get() : nullptr;
    if (l) l->object().setActive(shown);
}

void QualityButton::SetText() {
    if (engine::UILabel* l = m_label.get()) l->setText(textForTier(TheDevice::performanceTier()));
}

void QualityButton::OnClick() {
    TheDevice::toggleTier();
}

void QualityButton::describe(engine::Fields& f) {
    f.add("m_label", m_label);
    f.operation<&QualityButton::OnClick>("OnClick");
}
