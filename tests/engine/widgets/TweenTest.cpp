// Widget tweens: one that plays once lands on its goal, says so once and stops; delays wait,
// loops start over and ping-pongs come back; a curve shapes the way (a punch returns to where it
// began); tweens on real time run on while the game stands still; and colours reach widgets or,
// on a prop, its own material.
#include "WidgetFixture.h"
#include "engine/animation/Curve.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/UITweens.h"

using namespace widgets_test;

namespace {

// Starts tweens on sprites and a prop, steps the world at 60 frames a second and compares the
// animated property with the value worked out for that moment. A tween's static begin takes the
// current state as its start and the given value as its goal; delay, style, curve or ease are set
// before the next frame runs. This component counts the finish calls that arrive by operation
// name.
struct Ender : Component {
    int ends = 0;
    void ended() { ++ends; }
    void describe(Fields& f) override { f.operation<&Ender::ended>("OnTweenEnd"); }
};

class TweenTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ComponentTypes::add<Ender>("Ender");
        ui = &canvas();
    }
    /// Frames of 1/60 s, `seconds` long.
    void run(float seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }
    UIRoot* ui = nullptr;
};

TEST_F(TweenTest, OnceLandsOnItsGoalSaysSoOnceAndStops) {
    auto& s = sprite(ui->object(), vec2(10));
    auto* ender = s.object().addComponent<Ender>();
    int heard = 0;
    struct Listener {
        int* count;
        void on() { ++*count; }
    } listener{&heard};
    UITweenScale* grow = UITweenScale::begin(s.object(), 0.5f, vec3(2));
    // The finish is reported by two routes, a direct listener and a named operation on a
    // component, and each must count one.
    grow->finished.add(&listener, &Listener::on);
    grow->setOnFinished(ender, "OnTweenEnd");
    run(0.25f);
    EXPECT_NEAR(s.transform().localScale().x, 1.5f, 1e-3f) << "halfway, linear";
    // 15 frames and these 18 make 0.55 s, past the 0.5 s duration, so exact equality shows the
    // scale stops at the goal.
    run(0.3f);
    EXPECT_EQ(s.transform().localScale(), vec3(2));
    EXPECT_FALSE(grow->enabled());
    run(1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(ender->ends, 1);

    // Starting again reuses the tween already there, from where the object is now.
    UITweenScale* shrink = UITweenScale::begin(s.object(), 0.2f, vec3(1));
    EXPECT_EQ(shrink, grow);
    EXPECT_EQ(shrink->from, vec3(2));
    run(0.25f);
    EXPECT_EQ(s.transform().localScale(), vec3(1));
    // The listener added before the first run is still attached to the reused tween, hence two.
    EXPECT_EQ(heard, 2);
}

TEST_F(TweenTest, DelaysWaitLoopsStartOverPingPongsComeBack) {
    auto& a = sprite(ui->object(), vec2(10), vec3(0), "A");
    UITweenAlpha* fade = UITweenAlpha::begin(a.object(), 1, 0);
    fade->setDelay(0.5f);
    run(0.4f);
    EXPECT_EQ(a.alpha(), 1) << "still waiting";
    // 24 and 36 frames make 1 s; less the 0.5 s delay, half of the one-second fade is done. The
    // tolerance covers one frame's step of about 0.017.
    run(0.6f);
    EXPECT_NEAR(a.alpha(), 0.5f, 0.02f) << "half a second after the delay";

    auto& b = sprite(ui->object(), vec2(10), vec3(0), "B");
    UITweenPosition* slide = UITweenPosition::begin(b.object(), 1, {100, 0, 0});
    slide->setStyle(UITweenStyle::PingPong);
    // One second goes out to 100 and half a second comes back to 50.
    run(1.5f);
    EXPECT_NEAR(b.transform().localPosition().x, 50, 1) << "on the way back";
    run(0.5f);
    EXPECT_NEAR(b.transform().localPosition().x, 0, 1);
    EXPECT_TRUE(slide->enabled()) << "ping-pong goes on";

    auto& c = sprite(ui->object(), vec2(10), vec3(0), "C");
    UITweenPosition* loop = UITweenPosition::begin(c.object(), 1, {100, 0, 0});
    loop->setStyle(UITweenStyle::Loop);
    run(1.25f);
    EXPECT_NEAR(c.transform().localPosition().x, 25, 1) << "from the start again";
}

TEST_F(TweenTest, ACurveShapesTheWay) {
    auto& flash = sprite(ui->object(), vec2(10));
    // The alpha must be 0 before begin, which takes its starting colour from the sprite.
    flash.setColor({1, 1, 1, 0});
    auto punch = std::make_shared<Curve>(Curve::linear({{0, 0}, {0.5f, 1}, {1, 0}}));
    UITweenColor* tween = UITweenColor::begin(flash.object(), 0.2f, {1, 1, 1, 1});
    tween->setCurve(punch);
    run(0.1f);
    EXPECT_NEAR(flash.alpha(), 1, 0.02f) << "the punch at its height";
    // 0.25 s in all outlasts the 0.2 s tween. Its curve ends at 0, so it finishes on the starting
    // colour, not on the goal given to begin.
    run(0.15f);
    EXPECT_NEAR(flash.alpha(), 0, 1e-4f) << "and back where it began";

    auto& bounce = sprite(ui->object(), vec2(10), vec3(0), "Bounce");
    UITweenScale::begin(bounce.object(), 1, vec3(2))->setEase(Ease::OutQuad);
    // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, so a scale going from 1 to 2 stands at
    // 1.75.
    run(0.5f);
    EXPECT_NEAR(bounce.transform().localScale().x, 1.75f, 0.02f)
        << "out-quad is three quarters there at half time";
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameStandsStill) {
    auto& paused = sprite(ui->object(), vec2(10), vec3(0), "Game");
    auto& menu = sprite(ui->object(), vec2(10), vec3(0), "Menu");
    UITweenAlpha::begin(paused.object(), 1, 0);
    UITweenAlpha::begin(menu.object(), 1, 0)->setIgnoreTimeScale(true);
    Time::setTimeScale(0);
    run(0.5f);
    EXPECT_EQ(paused.alpha(), 1);
    EXPECT_NEAR(menu.alpha(), 0.5f, 0.02f);
    Time::setTimeScale(1);
}

TEST_F(TweenTest, ColoursReachWidgetsOrAPropsOwnMaterial) {
    Object* prop = Object::create("Prop");
    auto* renderer = prop->addComponent<MeshRenderer>();
    auto shared = std::make_shared<Material>(ShaderKind::Lit);
    shared->setColor({0, 0, 1, 1});
    renderer->setSharedMaterial(shared);
    UITweenColor* hit = UITweenColor::begin(*prop, 0.1f, {1, 0, 0, 1});
    EXPECT_EQ(hit->from, Color(0, 0, 1, 1)) << "from the colour it shows";
    run(0.2f);
    // The prop has no widget, so the tween colours the renderer's own material and the shared one
    // stays blue.
    EXPECT_EQ(renderer->material().color(), Color(1, 0, 0, 1));
    EXPECT_EQ(shared->color(), Color(0, 0, 1, 1)) << "other props keep theirs";
    EXPECT_EQ(hit->value(), Color(1, 0, 0, 1));
}

} // namespace
