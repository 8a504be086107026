// The 3D buttons: which touches click, which clips play, what reaches the bus, and how toggle
// buttons and their groups change state.
#include "ToolkitWorld.h"
#include "core/events/PEventObject.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/scene/World.h"
#include "toolkit/buttons/Button3D.h"
#include "toolkit/buttons/T3DEventButtons.h"
#include "toolkit/buttons/T3DToggleButton.h"
#include "toolkit/buttons/T3DToggleButtonGroup.h"
#include "toolkit/buttons/ToggleButton3D.h"
#include "toolkit/facade3d/T3D.h"

#include <initializer_list>

using engine::vec2;
using engine::vec3;
using Codes = std::vector<PEvent>;

namespace {

/// A clip of that name and length that holds the scale at 1.
std::shared_ptr<engine::AnimationClip> clip(std::string name, float length) {
    engine::ClipTrack track;
    // Two equal keys give the clip its length without changing the object's size, so a touch aimed
    // at a button still hits while a clip runs.
    track.scale = {{0, vec3(1)}, {length, vec3(1)}};
    auto c = std::make_shared<engine::AnimationClip>();
    c->setName(std::move(name));
    c->setTracks({track});
    return c;
}

const std::initializer_list<const char*> AllClips = {"ButtonTweenIn", "ButtonIdle",           "ButtonPress",
                                                     "ButtonRelease", "ButtonReleaseOutside", "ButtonRollIn",
                                                     "ButtonRollOut", "ButtonTweenOut"};

// Buttons with animation clips, seen from two sides: which clip is playing, and which events the
// bus log has heard, in order.
class Buttons : public ToolkitWorld {
protected:
    Buttons() : log(bus()) {}

    /// A touchable object with the given clips of 0.25 s each.
    engine::Object& animated(const char* name, std::initializer_list<const char*> clips = AllClips) {
        engine::Object& o = touchable(name, {0, 0, 0});
        auto* animation = o.addComponent<engine::Animation>();
        // With automatic play off, a playing clip can only have been started by the button.
        animation->setPlayAutomatically(false);
        for (const char* c : clips)
            animation->addClip(clip(c, 0.25f));
        return o;
    }
    static engine::Animation& clips(engine::Object& o) { return *o.getComponent<engine::Animation>(); }
    // Hands over the log and leaves it empty, so each check sees only what was sent since the one
    // before.
    Codes heard() { return std::exchange(log.heard, {}); }
    EventLog& log;
};

TEST_F(Buttons, ATouchThatBeganAndEndedOnTheButtonClicks) {
    engine::Object& o = animated("Play");
    o.addComponent<T3DEventButton>()->setEvent(event(PEvent::DiscButtonPress));
    rest();
    EXPECT_TRUE(clips(o).isPlaying("ButtonTweenIn")) << "tweened in before the first frame";
    // Half a second outlasts the 0.25 s tween-in, so the idle clip has taken over.
    seconds(0.5f);
    EXPECT_TRUE(clips(o).isPlaying("ButtonIdle")) << "then idling";

    down(0, screenPointOf(o));
    EXPECT_TRUE(clips(o).isPlaying("ButtonPress"));
    // A press is silent on the bus; the reports wait for the release, when it is known whether the
    // touch ends on the button.
    EXPECT_EQ(heard(), Codes{});
    up(0);
    EXPECT_TRUE(clips(o).isPlaying("ButtonRelease"));
    // The button's own release report goes out before the event it was given.
    EXPECT_EQ(heard(), (Codes{PEvent::ButtonRelease, PEvent::DiscButtonPress}));
    seconds(0.5f);
    EXPECT_TRUE(clips(o).isPlaying("ButtonIdle")) << "idle was queued after the release";
}

TEST_F(Buttons, ATouchThatBeganElsewherePlaysNothingAndDoesNotClick) {
    engine::Object& o = animated("Play");
    o.addComponent<T3DEventButton>()->setEvent(event(PEvent::DiscButtonPress));
    seconds(0.5f);
    // The touch begins off the button and only slides onto it, so the release over the button must
    // count as nothing.
    down(0, Nowhere);
    moveTo(0, screenPointOf(o));
    up(0);
    EXPECT_TRUE(clips(o).isPlaying("ButtonIdle"));
    EXPECT_FALSE(clips(o).isPlaying("ButtonRollIn")) << "a roll-in counts only for a touch that began here";
    EXPECT_EQ(heard(), Codes{});
}

TEST_F(Buttons, ATouchThatLeavesAndEndsOffTheButtonDoesNotClick) {
    engine::Object& o = animated("Play");
    o.addComponent<T3DEventButton>()->setEvent(event(PEvent::DiscButtonPress));
    seconds(0.5f);
    down(0, screenPointOf(o));
    moveTo(0, Nowhere);
    EXPECT_TRUE(clips(o).isPlaying("ButtonRollOut"));
    moveTo(0, screenPointOf(o));
    EXPECT_TRUE(clips(o).isPlaying("ButtonRollIn"));
    // Leaves a second time, so the touch ends off the button although it came back in between. The
    // bus stays silent, without even the plain release report.
    moveTo(0, Nowhere);
    up(0);
    EXPECT_TRUE(clips(o).isPlaying("ButtonReleaseOutside"));
    EXPECT_EQ(heard(), Codes{});
    seconds(0.5f);
    EXPECT_TRUE(clips(o).isPlaying("ButtonIdle"));
}

TEST_F(Buttons, MissingRollClipsFallBackToPressAndRelease) {
    // The clip set has neither roll-in nor roll-out, so leaving has to play the release clip and
    // coming back the press clip.
    engine::Object& o = animated("Play", {"ButtonIdle", "ButtonPress", "ButtonRelease"});
    o.addComponent<T3DEventButton>();
    rest();
    down(0, screenPointOf(o));
    // The wait lets the press clip run out, as the later one does for the release clip. What plays
    // after each move was therefore started by that move.
    seconds(0.5f);
    moveTo(0, Nowhere);
    EXPECT_TRUE(clips(o).isPlaying("ButtonRelease"));
    seconds(0.5f);
    moveTo(0, screenPointOf(o));
    EXPECT_TRUE(clips(o).isPlaying("ButtonPress"));
}

TEST_F(Buttons, AButtonWithoutClipsStillClicks) {
    // This object has no Animation at all, so each attempt to play a clip has to be passed over
    // without stopping the click.
    engine::Object& o = touchable("Bare", {0, 0, 0});
    o.addComponent<T3DEventButton>()->setEvent(event(PEvent::DiscButtonPress));
    rest();
    click(o);
    EXPECT_EQ(heard(), (Codes{PEvent::ButtonRelease, PEvent::DiscButtonPress}));
}

TEST_F(Buttons, AfterAClickTouchesWaitForTheCooldown) {
    struct Case {
        float cooldown;
        float waited;
        bool pressPlays;
        int clicks;
    };
    // A wait of 0 s resumes after the next frame's hooks: a press in that very frame is ignored,
    // though the touch's release a frame later is not.
    for (const Case c :
         {Case{0, 0, false, 2}, Case{0, Frame, true, 2}, Case{2, 1.5f, false, 1}, Case{2, 2.1f, true, 2}}) {
        engine::Object& o = animated("Shop item");
        auto* button = o.addComponent<T3DEventActionButton>();
        int clicks = 0;
        // The callback refers to a local of this pass of the loop, so the button must be gone
        // before the pass ends.
        button->SetOnButtonPress([&clicks] { ++clicks; });
        button->SetCoolDown(c.cooldown);
        rest();
        click(o);
        EXPECT_TRUE(button->isCoolingDown);
        seconds(c.waited);
        down(0, screenPointOf(o));
        EXPECT_EQ(clips(o).isPlaying("ButtonPress"), c.pressPlays)
            << "cooldown " << c.cooldown << ", waited " << c.waited;
        up(0);
        EXPECT_EQ(clicks, c.clicks) << "cooldown " << c.cooldown << ", waited " << c.waited;
        // Each item stands at the same place, so one left over would lie in the way of the next
        // case's touches. The frame after it lets the removal take effect.
        engine::destroy(&o);
        rest();
    }
}

TEST_F(Buttons, AnActionButtonRunsItsCallbackBetweenTheReportAndItsEvent) {
    engine::Object& o = touchable("Weapon", {0, 0, 0});
    // The callback writes PEvent::None into the same log the bus fills, so one list shows its
    // place among the events.
    auto* button = T3D::makeEventActionButton(o, event(PEvent::WeaponSelectButtonPressed),
                                              [this] { log.heard.push_back(PEvent::None); });
    // The object came with a box, and the factory must use it instead of adding another.
    EXPECT_EQ(o.getComponents<engine::BoxCollider>().size(), 1u) << "it kept the one box collider";
    rest();
    click(o);
    EXPECT_EQ(heard(), (Codes{PEvent::ButtonRelease, PEvent::None, PEvent::WeaponSelectButtonPressed}));
    button->destroy();
    rest(2);
    EXPECT_EQ(world->find("Weapon"), nullptr);
}

TEST_F(Buttons, AToggleButtonStartsOffAndEachClickFlipsIt) {
    engine::Object& o = touchable("Sound", {0, 0, 0});
    giveLook(o);
    addSparkles(o);
    // The first event is sent when the button goes on, the second when it goes off.
    T3DToggleButton* button =
        T3D::makeToggleButton(o, event(PEvent::OpenSettings), event(PEvent::CloseSettings));
    std::vector<bool> told;
    struct Listener : engine::Component {
        std::vector<bool>* told = nullptr;
        // Keeps the raw argument, so that the test can tell whether the signal carries the state
        // before or after the flip.
        void toggled(bool state) { told->push_back(state); }
    };
    auto* listener = o.addComponent<Listener>();
    listener->told = &told;
    button->buttonToggled.add(listener, &Listener::toggled);
    // Mind the sense of the flag: isToggled() is true while the button is off and false while it
    // is on.
    EXPECT_TRUE(button->isToggled()) << "a new button is off";
    EXPECT_FALSE(sparklesPlaying(o)) << "and its particles are stopped";
    rest();
    click(o);
    EXPECT_FALSE(button->isToggled());
    EXPECT_EQ(textureOffset(o), (vec2{0.5f, 0})) << "the right half of the texture shows on";
    EXPECT_TRUE(sparklesPlaying(o));
    // A toggle button reports ButtonToggle where a plain one reports ButtonRelease, then sends the
    // event for its new state.
    EXPECT_EQ(heard(), (Codes{PEvent::ButtonToggle, PEvent::OpenSettings}));
    // The click blocks touches for a moment, so a frame must pass before the second click can
    // count.
    rest();
    click(o);
    EXPECT_TRUE(button->isToggled());
    EXPECT_EQ(textureOffset(o), (vec2{0, 0}));
    EXPECT_FALSE(sparklesPlaying(o));
    EXPECT_EQ(sparkleCount(o), 0) << "stopped and cleared";
    EXPECT_EQ(heard(), (Codes{PEvent::ButtonToggle, PEvent::CloseSettings}));
    // The button was off, flag true, at the first click, so the signal said true although the
    // button had just gone on.
    EXPECT_EQ(told, (std::vector<bool>{true, false})) << "each time with the state held until then";
}

TEST_F(Buttons, ALockedButtonReportsEachPressAndNothingElse) {
    engine::Object& o = animated("Locked");
    T3D::makeDisabledButton(o);
    seconds(0.5f);
    for (int i = 0; i < 2; ++i) {
        down(0, screenPointOf(o));
        EXPECT_FALSE(clips(o).isPlaying("ButtonPress"));
        up(0);
    }
    // Two touches give two reports and no ButtonRelease; no wait is needed between them, as a
    // locked button's report starts no block that would swallow the second.
    EXPECT_EQ(heard(), (Codes{PEvent::ButtonLocked, PEvent::ButtonLocked}));
}

TEST_F(Buttons, DestroyTweensOutThenRemovesTheObject) {
    engine::Object& withClip = animated("Fancy");
    withClip.addComponent<T3DEventButton>();
    engine::Object& plain = touchable("Plain", {5, 0, 0});
    plain.addComponent<T3DEventButton>();
    engine::Ref<engine::Object> fancy(&withClip);
    engine::Ref<engine::Object> bare(&plain);
    // safeDestroy clears the reference it is given, so a copy is passed and `fancy` is kept to
    // watch the object itself.
    engine::Ref<engine::Object> fancyRef = fancy;
    rest();
    T3D::safeDestroy(fancyRef);
    T3D::safeDestroy(bare);
    EXPECT_EQ(bare, nullptr) << "the caller's reference is cleared";
    EXPECT_TRUE(clips(withClip).isPlaying("ButtonTweenOut"));
    // One frame removes the plain object, while the other still has most of its tween-out to play.
    rest();
    EXPECT_EQ(world->find("Plain"), nullptr) << "without a tween-out clip it goes a frame later";
    // After 0.15 s the 0.25 s clip is still running; the further 0.2 s takes it past its end.
    seconds(0.15f);
    EXPECT_TRUE(fancy);
    seconds(0.2f);
    EXPECT_FALSE(fancy) << "gone after the clip's 0.25 s";
}

class Button3Ds : public ToolkitWorld {
protected:
    Button3Ds() : log(bus()) {}

    /// Writes down the signals of the buttons it listens to.
    struct Listener : engine::Component {
        std::vector<std::string> said;
        void clicked(Button3D* b) { said.push_back("clicked " + b->object().name()); }
        void down(Button3D* b) { said.push_back("down " + b->object().name()); }
        void released(Button3D* b) { said.push_back("released " + b->object().name()); }
        void outside(Button3D* b) { said.push_back("outside " + b->object().name()); }
        void rolledIn(Button3D* b) { said.push_back("in " + b->object().name()); }
        void rolledOut(Button3D* b) { said.push_back("out " + b->object().name()); }
        void listen(Button3D& b) {
            b.buttonClicked.add(this, &Listener::clicked);
            b.buttonDown.add(this, &Listener::down);
            b.buttonReleased.add(this, &Listener::released);
            b.buttonReleasedOutside.add(this, &Listener::outside);
            b.buttonRollIn.add(this, &Listener::rolledIn);
            b.buttonRollOut.add(this, &Listener::rolledOut);
        }
    };
    Listener& listener() {
        // Made at first use and then kept. The world owns the object, so the pointer is good for
        // as long as the test does not destroy it.
        if (!m_listener) m_listener = engine::Object::create("Listener")->addComponent<Listener>();
        return *m_listener;
    }
    std::vector<std::string> said() { return std::exchange(listener().said, {}); }

    EventLog& log;

private:
    Listener* m_listener = nullptr;
};

TEST_F(Button3Ds, SignalsFollowTheTouch) {
    engine::Object& o = touchable("Go", {0, 0, 0});
    auto* button = o.addComponent<Button3D>();
    button->setpressedEvent(event(PEvent::DiscButtonRelease));
    listener().listen(*button);

    down(0, screenPointOf(o));
    moveTo(0, Nowhere);
    moveTo(0, screenPointOf(o));
    up(0);
    // Leaving and coming back does not spoil the click, because the touch both began and ended on
    // the button.
    EXPECT_EQ(said(), (std::vector<std::string>{"down Go", "out Go", "in Go", "released Go", "clicked Go"}))
        << "released, then clicked";
    EXPECT_EQ(log.heard, Codes{PEvent::DiscButtonRelease});

    // The click just made blocks further touches until a frame has passed.
    rest();
    down(0, Nowhere);
    moveTo(0, screenPointOf(o));
    up(0);
    // Sliding on from elsewhere gives no "in" either: roll signals, like clicks, belong to touches
    // that began on the button. The release alone is still told.
    EXPECT_EQ(said(), (std::vector<std::string>{"released Go"})) << "began elsewhere: no click";

    rest();
    down(0, screenPointOf(o));
    moveTo(0, Nowhere);
    up(0);
    // A release off the button has its own signal and takes the place of both "released" and
    // "clicked".
    EXPECT_EQ(said(), (std::vector<std::string>{"down Go", "out Go", "outside Go"}));

    button->Disable();
    rest();
    down(0, screenPointOf(o));
    up(0);
    EXPECT_EQ(said(), std::vector<std::string>{}) << "a disabled button says nothing";
    // Enabling is followed by a fresh touch, which shows that the button hears again and that
    // nothing from the disabled time is told late.
    button->Enable();
    rest();
    down(0, screenPointOf(o));
    EXPECT_EQ(said(), std::vector<std::string>{"down Go"});
}

TEST_F(Button3Ds, AButtonIsTouchedThroughABox) {
    // Three starting points: a sphere is replaced by a box, a 2D collider is enough by itself, and
    // an existing box leaves even a sphere beside it untouched.
    engine::Object& ball = *engine::Object::create("Ball");
    ball.addComponent<engine::SphereCollider>();
    ball.addComponent<Button3D>();
    rest();
    EXPECT_EQ(ball.getComponent<engine::SphereCollider>(), nullptr) << "another 3D shape goes";
    EXPECT_NE(ball.getComponent<engine::BoxCollider>(), nullptr);

    engine::Object& flat = *engine::Object::create("Flat");
    flat.addComponent<engine::BoxCollider2D>();
    flat.addComponent<Button3D>();
    EXPECT_EQ(flat.getComponent<engine::BoxCollider>(), nullptr) << "a 2D collider serves instead";

    engine::Object& boxed = touchable("Boxed", {0, 0, 0});
    boxed.addComponent<engine::SphereCollider>();
    boxed.addComponent<Button3D>();
    EXPECT_NE(boxed.getComponent<engine::SphereCollider>(), nullptr)
        << "with a box, colliders stay as they are";
    EXPECT_EQ(boxed.getComponents<engine::BoxCollider>().size(), 1u);
}

TEST_F(Button3Ds, AClickBlocksTouchesUntilTheNextFrame) {
    engine::Object& o = touchable("Go", {0, 0, 0});
    auto* button = o.addComponent<Button3D>();
    listener().listen(*button);
    click(o);
    EXPECT_TRUE(button->isCoolingDown);
    // The press goes straight to the button with no frame in between, because the next frame would
    // lift the block that is being tested.
    button->handleTouch(TouchDataObject{TouchEventType::press, true, true, 0});
    EXPECT_EQ(said(), (std::vector<std::string>{"down Go", "released Go", "clicked Go"}));
    rest();
    EXPECT_FALSE(button->isCoolingDown);
}

TEST_F(Button3Ds, AToggleButtonsFirstClickTurnsItOn) {
    engine::Object& o = touchable("Music", {0, 0, 0});
    auto* button = o.addComponent<ToggleButton3D>();
    button->setEvents(event(PEvent::OpenSettings), event(PEvent::CloseSettings));
    // This event is set only to show that it is passed over: a toggle button sends one of its two
    // own events instead.
    button->setpressedEvent(event(PEvent::DiscButtonRelease));
    click(o);
    EXPECT_FALSE(button->isToggled());
    EXPECT_EQ(log.heard, (Codes{PEvent::ButtonToggle, PEvent::OpenSettings})) << "not the stored event";
}

TEST_F(Button3Ds, AGroupKeepsAtMostTheClickedButtonOn) {
    auto* group = engine::Object::create("Tabs")->addComponent<T3DToggleButtonGroup>();
    std::vector<ToggleButton3D*> tabs;
    std::vector<std::string> toggled;
    struct Toggles : engine::Component {
        std::vector<std::string>* into = nullptr;
        // Here the signal carries the new state, false for on, so B's first click reads "B on".
        // T3DToggleButton's signal carries the state before the flip; a listener moved from one to
        // the other would read it backwards.
        void on(bool state) { into->push_back(object().name() + (state ? " off" : " on")); }
    };
    for (const char* name : {"A", "B", "C"}) {
        // The buttons stand at x = -3, 0 and 3, far enough apart for a touch to hit just one.
        engine::Object& o = touchable(name, {static_cast<float>(tabs.size()) * 3 - 3, 0, 0});
        tabs.push_back(o.addComponent<ToggleButton3D>());
        auto* t = o.addComponent<Toggles>();
        t->into = &toggled;
        tabs.back()->buttonToggled.add(t, &Toggles::on);
        group->AddButton(tabs.back());
    }
    click(tabs[1]->object());
    rest();
    // A and C were already off, so the group gives no signal for them.
    EXPECT_EQ(toggled, std::vector<std::string>{"B on"});
    toggled.clear();
    log.heard.clear();
    click(tabs[2]->object());
    // The clicked button changes first, and the group then switches off the one that was on.
    EXPECT_EQ(toggled, (std::vector<std::string>{"C on", "B off"}));
    EXPECT_EQ(log.heard, Codes{PEvent::ButtonToggle}) << "nothing on the bus for the one switched off";
    EXPECT_TRUE(tabs[0]->isToggled());
    EXPECT_TRUE(tabs[1]->isToggled());
    EXPECT_FALSE(tabs[2]->isToggled());
    rest();
    toggled.clear();
    click(tabs[2]->object());
    // The group does not insist on a button being on: it only switches off the others, and none is
    // left to take over.
    EXPECT_EQ(toggled, std::vector<std::string>{"C off"}) << "clicking the one that is on leaves all off";

    // With the group gone, the next two clicks must leave both A and B on, with no "A off" between
    // them. The buttons themselves outlive the group and keep working.
    engine::destroy(&group->object());
    rest();
    toggled.clear();
    click(tabs[0]->object());
    rest();
    click(tabs[1]->object());
    EXPECT_EQ(toggled, (std::vector<std::string>{"A on", "B on"})) << "a destroyed group ties nothing";
}

} // namespace
