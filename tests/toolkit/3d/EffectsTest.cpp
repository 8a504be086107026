// The shared curves and the effects that run on them: screen flashes, border pulses, the dimmer,
// the controls' attention bounce and the hit flash, frame by frame.
#include "ToolkitWorld.h"
#include "engine/animation/Curve.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "toolkit/effects/AttentionBouncer.h"
#include "toolkit/effects/Flasher.h"
#include "toolkit/effects/ScreenBorderFlasher.h"
#include "toolkit/effects/ScreenDimmer.h"
#include "toolkit/effects/ScreenFlasher.h"
#include "toolkit/effects/VarnoCurves.h"

#include <algorithm>
#include <cmath>

using engine::Color;
using engine::vec3;
using Curve = VarnoCurves::VarnoCurve;

namespace {

// Each test starts with the game's resources in place, because the constructor calls
// useGameResources before the test body runs.
class Effects : public ToolkitWorld {
protected:
    Effects() { useGameResources(); }

    // Every call makes a fresh Material, so widgets built here share none. The border test relies
    // on this: a colour read from one edge says nothing about another unless the flasher set both.
    static engine::MeshRenderer& widget(engine::Object& o) {
        auto* r = o.addComponent<engine::MeshRenderer>();
        r->setSharedMaterial(std::make_shared<engine::Material>(engine::ShaderKind::Transparent));
        return *r;
    }
    static Color colorOf(engine::MeshRenderer& r) { return r.material().color(); }
    // The lookup result is dereferenced unchecked, so a curve that can't be found crashes here;
    // only the first test asserts that the curves exist.
    static float curve(Curve c, float t) { return VarnoCurves::getCurve(c)->evaluate(t); }
};

/// The curves sampled finely over 0..1.
struct Shape {
    // The starting values lie far outside any curve's range, so the first sample replaces both
    // peak and low.
    float peak = -1e9f, peakAt = 0, low = 1e9f;
};
// Takes 201 samples 0.005 apart, both ends included, since i runs up to 200 and 200 / 200 is
// exactly 1.
Shape sample(const engine::Curve& c) {
    Shape s;
    for (int i = 0; i <= 200; ++i) {
        const float t = static_cast<float>(i) / 200;
        const float v = c.evaluate(t);
        // The strict comparison keeps the earliest time of a peak that is held or repeated. The
        // cases below bound that time from above, so a later sample of equal height must not move
        // it.
        if (v > s.peak) s.peak = v, s.peakAt = t;
        s.low = std::min(s.low, v);
    }
    return s;
}

TEST_F(Effects, TheFourCurvesHaveTheirShapes) {
    struct Case {
        Curve curve;
        // atEnd is the value at 1, minPeak and maxPeak enclose the highest sample, and latestPeak
        // is the latest time at which that height may first be reached.
        float atEnd, minPeak, maxPeak, latestPeak;
    };
    const Case cases[] = {
        {Curve::slamIn, 1, 1.15f, 1.3f, 0.6f},               // lands past the goal, then settles
        {Curve::letterBounce, 1, 1, 1.02f, 0.8f},            // reaches the goal, bounces, no overshoot
        {Curve::punchCurve, 0, 0.99f, 1.01f, 0.3f},          // up fast and back to the start
        {Curve::controllerAttenttion, 0, 0.99f, 1.01f, 0.2f} // a pop early in the cycle
    };
    for (const Case& c : cases) {
        const auto curve = VarnoCurves::getCurve(c.curve);
        ASSERT_NE(curve, nullptr);
        const Shape s = sample(*curve);
        // Messages carry the enumerator's number, so a failure inside the loop can be traced to
        // its row.
        const int id = static_cast<int>(c.curve);
        EXPECT_FLOAT_EQ(curve->evaluate(0), 0) << id;
        EXPECT_NEAR(curve->evaluate(1), c.atEnd, 1e-4f) << id;
        EXPECT_GE(s.peak, c.minPeak) << id;
        EXPECT_LE(s.peak, c.maxPeak) << id;
        EXPECT_LE(s.peakAt, c.latestPeak) << id;
        EXPECT_GE(s.low, -0.05f) << id << ": none dips far below its start";
    }
    // The case table only bounds the extremes, so these three samples pin down what happens in
    // between.
    EXPECT_LT(curve(Curve::letterBounce, 0.55f), 0.9f) << "the letters bounce back up";
    EXPECT_LT(curve(Curve::slamIn, 0.7f), 1) << "the slam dips under the goal before it rests";
    // On the bouncer's 1.5 s cycle this sample falls at 1.125 s, inside the pause between two
    // pops.
    EXPECT_FLOAT_EQ(curve(Curve::controllerAttenttion, 0.75f), 0) << "and the controls rest";
}

TEST_F(Effects, CurvesKeepTheirLibraryWhileHeld) {
    const auto punch = VarnoCurves::getCurve(Curve::punchCurve);
    // This compares the handles, not the curves' contents: a second lookup must yield the very
    // same curve object.
    EXPECT_EQ(punch, VarnoCurves::getCurve(Curve::punchCurve));
    engine::Resources::unloadUnused();
    EXPECT_FLOAT_EQ(punch->evaluate(0.2f), 1) << "still readable";
}

TEST_F(Effects, AScreenFlashPunchesItsAlphaAndHidesAfterAFifthOfASecond) {
    engine::Object& canvas = *engine::Object::create("Flash");
    auto* flasher = canvas.addComponent<ScreenFlasher>();
    flasher->flashCanvas = &widget(canvas);
    engine::MeshRenderer& r = *flasher->flashCanvas;
    // Switched off first, so that finding it enabled after flashColor proves the call itself
    // turned it on.
    r.setEnabled(false);

    ScreenFlasher::flashColor({1, 1, 1, 1});
    EXPECT_TRUE(r.enabled());
    // The alpha passed in was 1, yet the flash begins at 0, the punch curve's own starting value,
    // before any frame has run.
    EXPECT_EQ(colorOf(r), (Color{1, 1, 1, 0}));
    float peak = 0;
    // Twelve frames of a sixtieth make up the 0.2 s. The loop stops at frame 11, about 0.183 s, so
    // the hide can't be due yet; the two frames after it reach about 0.217 s, safely past it.
    for (int frame = 1; frame <= 11; ++frame) {
        rest();
        const float shown = colorOf(r).a;
        peak = std::max(peak, shown);
        // Frame 3, for example, lies at 0.05 s and so at 0.25 on the curve.
        const float t = std::min(1.0f, frame * Frame / 0.2f);
        EXPECT_NEAR(shown, curve(Curve::punchCurve, t), 0.02f) << "frame " << frame;
        EXPECT_TRUE(r.enabled()) << "frame " << frame;
    }
    EXPECT_GT(peak, 0.9f);
    rest(2);
    EXPECT_FALSE(r.enabled());
}

TEST_F(Effects, AFlashHidesWhenTheFirstOfOverlappingFlashesIsDue) {
    engine::Object& canvas = *engine::Object::create("Flash");
    auto* flasher = canvas.addComponent<ScreenFlasher>();
    flasher->flashCanvas = &widget(canvas);
    ScreenFlasher::flashColor({1, 0, 0, 1});
    rest(6);
    // The second flash starts at 0.1 s. Five frames later, at about 0.183 s, the canvas still
    // shows; two more bring it to about 0.217 s and it is hidden, though the second flash is then
    // only about 0.117 s old.
    ScreenFlasher::flashColor({0, 0, 1, 1});
    rest(5);
    EXPECT_TRUE(flasher->flashCanvas->enabled());
    rest(2);
    EXPECT_FALSE(flasher->flashCanvas->enabled()) << "the first flash's hide, 0.2 s after it began";
}

TEST_F(Effects, TheBorderPulsesFromFaintToHalfAndStartsOverEveryCycle) {
    engine::Object& frame = *engine::Object::create("Border");
    auto* flasher = frame.addComponent<ScreenBorderFlasher>();
    engine::MeshRenderer* borders[4];
    for (int i = 0; i < 4; ++i) {
        engine::Object& edge = *engine::Object::create("Edge", &frame);
        borders[i] = &widget(edge);
        borders[i]->setEnabled(false);
    }
    flasher->border1 = borders[0];
    flasher->border2 = borders[1];
    flasher->border3 = borders[2];
    flasher->border4 = borders[3];

    // The borders are already off, so this checks that stop may be called with nothing running and
    // doesn't switch them on.
    ScreenBorderFlasher::stop();
    for (auto* b : borders)
        EXPECT_FALSE(b->enabled()) << "stop without a pulse only hides the borders";

    ScreenBorderFlasher::flashColor({1, 0, 1, 1});
    for (auto* b : borders) {
        EXPECT_TRUE(b->enabled());
        // The alpha of 1 in the argument is replaced by the pulse's faint start of 0.2, at once
        // and on all four edges.
        EXPECT_EQ(colorOf(*b), (Color{1, 0, 1, 0.2f}));
    }
    // Zero in highest means that no bright frame has been seen yet, and lowestAfterHigh starts
    // above every alpha the pulse may show.
    float highest = 0, lowestAfterHigh = 1;
    for (int i = 0; i < 84; ++i) { // 1.4 s: two cycles of 0.7 s
        rest();
        const float a = colorOf(*borders[2]).a;
        EXPECT_GE(a, 0.2f - 1e-4f);
        EXPECT_LE(a, 0.5f + 1e-4f);
        // Any alpha above 0.45 marks the bright part of a cycle as reached. Only from then on is
        // the minimum tracked, so the faint opening of the first cycle can't satisfy the check for
        // a restart.
        if (a > 0.45f) highest = a;
        if (highest > 0) lowestAfterHigh = std::min(lowestAfterHigh, a);
    }
    EXPECT_GT(highest, 0.45f);
    EXPECT_LT(lowestAfterHigh, 0.3f) << "each cycle starts again from the faint colour";
    EXPECT_EQ(colorOf(*borders[0]), colorOf(*borders[3])) << "all four take the same colour";

    ScreenBorderFlasher::stop();
    for (auto* b : borders)
        EXPECT_FALSE(b->enabled());
    // The colour is read after stop, so whatever tint stop leaves behind is accepted; it just must
    // not change over the next ten frames.
    const Color stopped = colorOf(*borders[0]);
    rest(10);
    EXPECT_EQ(colorOf(*borders[0]), stopped) << "the pulse is over";
}

TEST_F(Effects, TheDimmerShowsAndHidesItsObject) {
    engine::Object& overlay = *engine::Object::create("Dimmer");
    overlay.addComponent<ScreenDimmer>();
    ScreenDimmer::hide();
    // Hiding twice must be harmless and must not toggle the object back on.
    ScreenDimmer::hide();
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_FALSE(ScreenDimmer::isShown());
    // The object carrying the component is inactive by now, so the static call has to reach it
    // even in that state.
    ScreenDimmer::show();
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_TRUE(ScreenDimmer::isShown());
}

TEST_F(Effects, AnAttentionBounceScalesAlongItsCurveAndIsUndoneWhenRemoved) {
    engine::Object& stick = *engine::Object::create("Joystick");
    auto* bouncer = stick.addComponent<AttentionBouncer>();
    rest(); // the bounce starts before the first frame and moves in it already
    float biggest = 1;
    // With the frame before the loop, frame n shows the curve at n + 1 frames. The cycle lasts 90
    // frames, so the last pass has already wrapped into the second one. At the seam, rounding may
    // put t near 0 or near 1, which makes no difference because this curve is 0 at both ends.
    for (int frame = 1; frame <= 90; ++frame) {
        rest();
        const float scale = stick.transform().localScale().x;
        biggest = std::max(biggest, scale);
        const float t = std::fmod((frame + 1) * Frame, 1.5f) / 1.5f;
        EXPECT_NEAR(scale, 1 + curve(Curve::controllerAttenttion, t), 0.02f) << "frame " << frame;
    }
    EXPECT_GT(biggest, 1.9f) << "an absolute scale of 2 at the curve's peak";
    // Only the component is destroyed; the object stays, and its scale must return to exactly 1.
    engine::destroy(bouncer);
    rest(2);
    EXPECT_EQ(stick.transform().localScale(), vec3(1));
}

TEST_F(Effects, AHitFlashTurnsWhiteAndComesBack) {
    engine::Object& prop = *engine::Object::create("Prop");
    engine::MeshRenderer& r = widget(prop);
    // The colour has to be set before the Flasher is added, since the flasher takes its resting
    // colour from the renderer when it is created.
    r.material().setColor({1, 0, 0, 1});
    auto* flasher = prop.addComponent<Flasher>();
    EXPECT_EQ(flasher->getNonFlashingColor(), (Color{1, 0, 0, 1})) << "it adopts its renderer's colour";

    flasher->flash();
    EXPECT_EQ(colorOf(r), (Color{1, 1, 1, 1}));
    // Two steps bracket the length of the flash: still white after 0.1 s, back to red by 0.2 s.
    seconds(0.1f);
    EXPECT_EQ(colorOf(r), (Color{1, 1, 1, 1}));
    seconds(0.1f);
    EXPECT_EQ(colorOf(r), (Color{1, 0, 0, 1}));

    flasher->flashWithColor({0, 0, 1, 1});
    // The given colour is mixed half and half with the resting one: red (1, 0, 0) and blue (0, 0,
    // 1) give (0.5, 0, 0.5).
    EXPECT_EQ(colorOf(r), (Color{0.5f, 0, 0.5f, 1}));
    // The resting colour returns within the call; no frame passes before the check.
    flasher->flashBackNow();
    EXPECT_EQ(colorOf(r), (Color{1, 0, 0, 1}));
}

} // namespace
