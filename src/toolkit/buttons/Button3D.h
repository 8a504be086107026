/// The toolkit's event-based 3D touch button: turns the "handleTouch" message of the 3D touch
/// manager into seven signals, ignores touches for a cooldown after a click (at least until the
/// next frame), and by default sends its stored event on the bus when clicked. It has no looks
/// of its own; listeners do the visual work.
///
/// Its own handlers are subscribed first to six of its signals at creation, so they always run
/// before any other listener; a subclass's overrides are what is subscribed.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "toolkit/touch/TouchRecords.h"

#include <memory>

class PEventObject;

class Button3D : public engine::Component {
public:
    /// A touch that began on the button ended on it.
    engine::Signal<Button3D*> buttonClicked;
    /// `destroy` is about to remove the object.
    engine::Signal<Button3D*> buttonIsDestroying;
    /// A touch began on the button.
    engine::Signal<Button3D*> buttonDown;
    /// A touch that began on the button came back onto it.
    engine::Signal<Button3D*> buttonRollIn;
    /// A touch that began on the button left it.
    engine::Signal<Button3D*> buttonRollOut;
    /// A touch ended on the button, wherever it began.
    engine::Signal<Button3D*> buttonReleased;
    /// A touch that began on the button ended off it.
    engine::Signal<Button3D*> buttonReleasedOutside;

    /// True while the cooldown after a click runs.
    bool isCoolingDown = false;
    /// Touches are ignored while set; the toolkit never sets it (a subclass may).
    bool isExiting = false;

    void Disable() { isDisabled = true; }
    void Enable() { isDisabled = false; }
    /// The event the default click handler sends.
    void setpressedEvent(std::shared_ptr<const PEventObject> _event) { m_event = std::move(_event); }

    /// Raises `buttonIsDestroying`, then destroys the object at once (at the end of the frame).
    virtual void destroy();
    /// The cooldown routine; the button starts it itself after a click.
    virtual engine::Routine activateCooldown();
    /// The receiver of the 3D touch manager's message.
    virtual void handleTouch(TouchDataObject _touchDataObject);

    void awake() override;
    void describe(engine::Fields& f) override;

protected:
    /// Sends the stored event when it is set.
    virtual void onButtonClicked(Button3D* b);
    virtual void onButtonReleasedOutside(Button3D* b) { (void)b; }
    virtual void onButtonRollOut(Button3D* b) { (void)b; }
    virtual void onButtonRollIn(Button3D* b) { (void)b; }
    virtual void onButtonPressedDown(Button3D* b) { (void)b; }
    virtual void onButtonReleased(Button3D* b) { (void)b; }

    bool isDisabled = false;
    bool disabledByDrag = false;
    /// Seconds of the cooldown after a click; nothing changes it.
    float cooldownTime = 0;
    std::shared_ptr<const PEventObject> m_event;

private:
    void onDragStart() { disabledByDrag = true; }
    void onDragEnd(bool _screen) {
        (void)_screen;
        disabledByDrag = false;
    }
};
