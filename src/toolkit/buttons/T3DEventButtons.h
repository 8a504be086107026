/// The 3D buttons that report to the event bus: a locked button that only says so, a button that
/// sends an event when clicked, and one that also runs a callback (the gear shop's items).
#pragma once

#include "toolkit/buttons/T3DButton.h"

#include <functional>
#include <memory>

class PEventObject;

/// A locked button: a press reports ButtonLocked; it never animates on touch or cools down.
class T3DDisabledButton : public T3DButton {
public:
    void handleTouch(TouchDataObject _touchDataObject) override;

protected:
    void onButtonRelease() override {}
};

/// Reports ButtonRelease, then sends its event (when set and not None).
class T3DEventButton : public T3DButton {
public:
    void setEvent(std::shared_ptr<const PEventObject> _pEventObject) {
        pEventObject = std::move(_pEventObject);
    }

protected:
    void onButtonRelease() override;

private:
    std::shared_ptr<const PEventObject> pEventObject;
};

/// Reports ButtonRelease, runs its callback, then sends its event (when set and not None).
class T3DEventActionButton : public T3DButton {
public:
    void setEvent(std::shared_ptr<const PEventObject> _pEventObject) {
        pEventObject = std::move(_pEventObject);
    }
    void SetOnButtonPress(std::function<void()> _callBack) { OnButtonPress = std::move(_callBack); }
    /// Seconds during which touches are ignored after a click.
    void SetCoolDown(float _cooldowntime) { cooldownTime = _cooldowntime; }

    /// Drops the callback, then tweens out and goes like any button.
    void destroy() override;

protected:
    void onButtonRelease() override;

private:
    std::shared_ptr<const PEventObject> pEventObject;
    std::function<void()> OnButtonPress;
};
