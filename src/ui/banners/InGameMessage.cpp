/*
 * Runs each banner as four steps on one static TimingQueue: set up and slide in, wait, slide out,
 * wait. The static ShowMessage only adds steps; when their turn comes they look up the scene's
 * banner and call its member functions. MessageSetup picks the widgets, the slides move
 * MessageRoot, and onComplete switches it off after the slide out. Destroying the banner drops the
 * queue with its pending steps.
 */
#include "ui/banners/InGameMessage.h"

#include "core/debug/DevKeys.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"

using namespace engine;

namespace {

void enable(Component* widget, bool on) {
    if (widget) widget->setEnabled(on);
}

} // namespace

void InGameMessage::ShowMessage(const std::string& _text, std::optional<std::string> _boxedText,
                                bool _useCheckmark, Callback _callback) {
    if (!s_queue) {
        s_queue = std::make_unique<TimingQueue>();
        // The game's pause holds every timer; banners run on through it.
        s_queue->setGlobalPauseability(false);
    }
    // A banner whose turn comes while the scene has none (not made yet, or gone with the scene)
    // is skipped, callback and all: a reward is paid only when its banner is seen.
    s_queue->addAction([text = _text, boxed = std::move(_boxedText), check = _useCheckmark,
                        callback = std::move(_callback)] {
        InGameMessage* banner = instanceObject();
        if (!banner) return;
        banner->MessageSetup(text, boxed, check);
        banner->ShowMessage();
        if (callback) callback();
    });
    // Counted from the banner's start, the slide out begins at 0.3 + 0.5 = 0.8 s, and the 0.5 s
    // delay after it brings the next banner's turn at 1.3 s.
    s_queue->addDelay(SHOW_TIME + VIEW_TIME);
    s_queue->addAction([] {
        if (InGameMessage* banner = instanceObject()) banner->HideMessage();
    });
    s_queue->addDelay(HIDE_TIME);
    if (!s_queue->isWaiting()) s_queue->start();
}

void InGameMessage::MessageSetup(const std::string& _contentText,
                                 const std::optional<std::string>& _boxedText, bool _useCheckMark) {
    // The check mark wins over a boxed text given with it. For "MISSIONSET CLEAR" with "X6" and no
    // check mark, boxed is true and longText false, so the background, Box_Label and Message_label
    // show; with neither extra, only Message_label_long does.
    const bool boxed = !_useCheckMark && _boxedText.has_value();
    const bool longText = !_useCheckMark && !_boxedText.has_value();
    enable(Box_BG_Sprite.get(), !longText);
    enable(Box_Sprite.get(), _useCheckMark);
    enable(Box_Label.get(), boxed);
    enable(Message_label.get(), !longText);
    enable(Message_label_long.get(), longText);
    if (longText) {
        if (Message_label_long) Message_label_long->setText(_contentText);
        return;
    }
    if (Message_label) Message_label->setText(_contentText);
    if (boxed && Box_Label) Box_Label->setText(*_boxedText);
}

void InGameMessage::ShowMessage() {
    if (!MessageRoot) return;
    MessageRoot->setActive(true);
    Tween::moveLocal(*MessageRoot, ShowLocation, SHOW_TIME, ht_ShowMessage);
    // The punch starts as the slide ends at 0.3 s and lasts 1 s, so it overlaps the slide out; one
    // works on the scale, the other on the position.
    schedule(SHOW_TIME, [this] { MessagePunch(); });
}

void InGameMessage::MessagePunch() {
    if (MessageRoot)
        Tween::punchScale(*MessageRoot, vec3(PunchAmount, PunchAmount, 0), PunchSeconds, 10, 1,
                          ht_PunchMessage);
}

void InGameMessage::HideMessage() {
    if (!MessageRoot) return;
    // A copy, so the stored ht_HideMessage gets no callback. The callback checks its Ref because
    // the banner may be destroyed during the slide.
    TweenSettings settings = ht_HideMessage;
    Ref<InGameMessage> self(this);
    settings.onComplete = [self] {
        if (self) self->onComplete();
    };
    Tween::moveLocal(*MessageRoot, HideLocation, HIDE_TIME, settings);
}

void InGameMessage::onComplete() {
    if (MessageRoot) MessageRoot->setActive(false);
}

void InGameMessage::InstaHideMessage() {
    if (!MessageRoot) return;
    // Stopped first, or a slide still running would move the root away from HideLocation again.
    Tween::stop(*MessageRoot);
    MessageRoot->transform().setLocalPosition(HideLocation);
}

void InGameMessage::awake() {
    s_instance = Ref<InGameMessage>(this);
    // These assignments replace the header's initial values, and describe does not list the two
    // fields, so the positions are changed here.
    ShowLocation = {0, -150, -1200};
    HideLocation = {0, 140, -1200};
    ht_ShowMessage = TweenSettings{.ease = Ease::OutBack};
    ht_HideMessage = TweenSettings{.ease = Ease::InBack};
    ht_PunchMessage = TweenSettings{};
}

void InGameMessage::start() {
    InstaHideMessage();
    onComplete();
    MessageSetup("TEXT", std::nullopt, true);
}

void InGameMessage::update() {
    // Development aids: a keyboard's P and O queue test banners, with the development keys only.
    if (!DevKeys::enabled()) return;
    if (Input::keyDown(Key::P)) ShowMessage("MISSIONSET CLEAR", std::string("X6"), false);
    if (Input::keyDown(Key::O)) ShowMessage("MISSION CLEAR", std::nullopt, true);
}

void InGameMessage::onDestroy() {
    if (s_instance.get() == this) s_instance = {};
    s_queue.reset();
}

void InGameMessage::describe(Fields& f) {
    f.add("SpriteIsNeeded", SpriteIsNeeded)
        .add("MessageRoot", MessageRoot)
        .add("Message_label_OBJ", Message_label_OBJ);
    f.add("Message_label", Message_label)
        .add("Message_label_long", Message_label_long)
        .add("Box_Label", Box_Label);
    f.add("Box_Sprite", Box_Sprite).add("Box_BG_Sprite", Box_BG_Sprite);
}
