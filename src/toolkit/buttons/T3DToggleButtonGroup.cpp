/*
 * Listens to the `buttonClicked` of its members and, on a click, switches off the others that are
 * on. `AddButton` and `RemoveButton` keep the subscription and the list in step, and `onDestroy`
 * ends the remaining subscriptions so that no surviving button calls a group that is gone.
 */
#include "toolkit/buttons/T3DToggleButtonGroup.h"

#include "toolkit/buttons/ToggleButton3D.h"

#include <algorithm>

namespace {
constexpr size_t InitialCapacity = 10;
}

void T3DToggleButtonGroup::awake() {
    buttons.reserve(InitialCapacity);
}

void T3DToggleButtonGroup::AddButton(ToggleButton3D* _button) {
    if (!_button) return;
    _button->buttonClicked.add(this, &T3DToggleButtonGroup::OnButtonToggled);
    buttons.emplace_back(_button);
}

void T3DToggleButtonGroup::RemoveButton(ToggleButton3D* _button) {
    if (!_button) return;
    _button->buttonClicked.remove(this, &T3DToggleButtonGroup::OnButtonToggled);
    const auto at = std::find(buttons.begin(), buttons.end(), engine::Ref<ToggleButton3D>(_button));
    if (at != buttons.end()) buttons.erase(at);
}

void T3DToggleButtonGroup::OnButtonToggled(Button3D* _clicked) {
    for (const engine::Ref<ToggleButton3D>& member : buttons) {
        ToggleButton3D* other = member.get();
        // `toggle` true means off, so members already off are passed over: with A on and B just
        // clicked on, A alone is set to true and hears it.
        if (!other || other == _clicked || other->toggle) continue;
        // Switched off quietly: the member hears it, the bus does not.
        other->toggle = true;
        other->buttonToggled.raise(true);
    }
}

void T3DToggleButtonGroup::onDestroy() {
    for (const engine::Ref<ToggleButton3D>& member : buttons)
        if (ToggleButton3D* button = member.get())
            button->buttonClicked.remove(this, &T3DToggleButtonGroup::OnButtonToggled);
    buttons.clear();
    buttons.shrink_to_fit();
}
