/*
 * Sends game events to the background module and checks the three screen effects it drives: the
 * dimmer, the full-screen flash and the pulsing border. The fixture gives the flash and the border
 * a renderer that starts disabled, so an enabled renderer means that its effect is running. Events
 * go straight to the module's handler, and the results are read back from the renderers and the
 * dimmer's static state. The border depends on more than the last event: a pause or a frozen clock
 * hides it, and it returns only while the frenzy lasts.
 */
#include "MenuFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "toolkit/effects/ScreenBorderFlasher.h"
#include "toolkit/effects/ScreenDimmer.h"
#include "toolkit/effects/ScreenFlasher.h"
#include "ui/background/BackgroundModule.h"

#include <optional>
#include <set>
#include <tuple>

namespace menutest {
namespace {

class BackgroundTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        dimmer = engine::Object::create("Dimmer");
        dimmer->addComponent<ScreenDimmer>();
        engine::Object* flashObject = engine::Object::create("Flash");
        flash = widget(*flashObject);
        // The effects get their renderers, and the module is made after them, before the first
        // step lets everything start.
        flashObject->addComponent<ScreenFlasher>()->flashCanvas = flash;
        engine::Object* borders = engine::Object::create("Borders");
        border = widget(*engine::Object::create("Top", borders));
        borders->addComponent<ScreenBorderFlasher>()->border1 = border;
        module = engine::Object::create("Modules")->addComponent<BackgroundModule>();
        step();
    }
    // Each renderer has a material of its own, so colouring the flash cannot change the border.
    static engine::MeshRenderer* widget(engine::Object& o) {
        auto* r = o.addComponent<engine::MeshRenderer>();
        r->setSharedMaterial(std::make_shared<engine::Material>(engine::ShaderKind::Transparent));
        r->setEnabled(false);
        return r;
    }
    void send(PEvent e) { module->handleEvent(PEventObject{e}); }
    bool borderPulsing() const { return border->enabled(); }
    /// The colour of the flash under way, or nothing.
    std::optional<std::tuple<float, float, float>> flashColour() const {
        if (!flash->enabled()) return std::nullopt;
        const engine::Color c = flash->material().color();
        return std::tuple{c.r, c.g, c.b};
    }

    engine::Object* dimmer = nullptr;
    engine::MeshRenderer* flash = nullptr;
    engine::MeshRenderer* border = nullptr;
    BackgroundModule* module = nullptr;
};

TEST_F(BackgroundTest, AFrenzyFlashesWhiteAndPulsesTheBorderThroughAPause) {
    send(PEvent::StartGame);
    EXPECT_FALSE(ScreenDimmer::isShown());
    send(PEvent::EnterFrenzy);
    EXPECT_TRUE(borderPulsing());
    EXPECT_EQ(flashColour(), (std::tuple{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(border->material().color().g, 0) << "magenta";

    // The pause hides the border without ending the frenzy, so resuming has to bring it back and
    // clear the dimmer as well.
    send(PEvent::Pause);
    EXPECT_FALSE(borderPulsing());
    EXPECT_TRUE(ScreenDimmer::isShown());
    EXPECT_TRUE(dimmer->activeSelf());
    send(PEvent::Resume);
    EXPECT_FALSE(ScreenDimmer::isShown());
    EXPECT_TRUE(borderPulsing()) << "the frenzy's border comes back";

    send(PEvent::TimerSleepStarted);
    EXPECT_FALSE(borderPulsing()) << "held while the clock is frozen";
    send(PEvent::TimerSleepEnded);
    EXPECT_TRUE(borderPulsing());

    send(PEvent::ExitFrenzy);
    EXPECT_FALSE(borderPulsing());
    // The same two events brought the border back during the frenzy. Sent after its end they must
    // not, so both have to check that a frenzy is still on.
    send(PEvent::TimerSleepEnded);
    send(PEvent::Resume);
    EXPECT_FALSE(borderPulsing()) << "no frenzy, no border";
}

TEST_F(BackgroundTest, TheMenusAndGameOverDimTheScreenAndPlayClearsIt) {
    // Dimming and clearing take turns, so each event has to change the state left by the one
    // before and none passes by doing nothing.
    for (const auto& [event, dimmed] :
         {std::pair{PEvent::EnterMenu, true}, std::pair{PEvent::EnterGame, false},
          std::pair{PEvent::GameOver, true}, std::pair{PEvent::StartTutorial, false}}) {
        send(event);
        EXPECT_EQ(ScreenDimmer::isShown(), dimmed) << static_cast<int>(event);
    }
}

TEST_F(BackgroundTest, TheEndBlastFlashesOneOfRedGreenAndBlue) {
    std::set<std::tuple<float, float, float>> seen;
    // If the three colours are equally likely, the chance that a given one never comes up in 60
    // blasts is (2/3)^60, about 3 in 100 billion.
    for (int i = 0; i < 60; ++i) {
        send(PEvent::EndBlast);
        const auto colour = flashColour();
        ASSERT_TRUE(colour.has_value());
        seen.insert(*colour);
        stepSeconds(0.25f); // the flash is over
        ASSERT_FALSE(flashColour().has_value());
    }
    // Comparing whole sets also rules out a fourth colour, which a check for the three alone would
    // let through.
    EXPECT_EQ(seen, (std::set<std::tuple<float, float, float>>{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
}

} // namespace
} // namespace menutest
