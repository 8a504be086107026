/*
 * Checks that broken props of the wanted type fill a combo, and that its meter shows the progress.
 * A test raises the static prop-destroyed event itself; the combo counts the prop, shows or
 * redraws the meter and, at the full count, raises its completion event and calls the reward
 * delegate. The last meter is reached through a static handle that turns empty when the meter
 * fades, so the tests must mind the time between two props.
 */
#include "../PickupFixture.h"
#include "engine/resources/Template.h"
#include "round/combos/ComboPip.h"
#include "round/combos/ComboPropDestruction.h"
#include "round/combos/SceneComboMeter.h"
#include "world/props/BaseProp.h"

namespace pickuptest {
namespace {

class Combos : public PickupTest {
protected:
    void SetUp() override {
        PickupTest::SetUp();
        // The template has to be written before the load below can find it.
        write("Pip.yaml", "object: Pip\ncomponents:\n  - ComboPip: { activeWidth: 1, inactiveWidth: 1 }\n");
        combo = engine::Object::create("Combo")->addComponent<ComboPropDestruction>();
        combo->meterPipTemplate = engine::Template::load("Pip");
        ComboPropDestruction::comboCompleteEvent.add(this, &Combos::onComplete);
    }
    void TearDown() override {
        // The event is static and holds this fixture, so it is cleared before the fixture goes
        // away.
        ComboPropDestruction::comboCompleteEvent.clear();
        PickupTest::TearDown();
    }
    // Without a type the prop gets no type component at all, which differs from having the type
    // DEFAULT. Type and position are set before the event, whose listeners read them at once.
    void breakProp(std::optional<PropType> type, engine::vec3 at = {0, 0, 0}) {
        engine::Object& prop = *engine::Object::create("Prop");
        prop.transform().setPosition(at);
        if (type) prop.addComponent<PropTypeComponent>()->myType = *type;
        BaseProp::PropDestroyed.raise(prop.addComponent<BaseProp>());
    }
    /// The pips of the meter shown last, filled or not.
    std::vector<bool> meter() const {
        // Stays empty when no meter is alive; a missing pip counts as unfilled.
        std::vector<bool> pips;
        if (SceneComboMeter* m = SceneComboMeter::LastInstance.get())
            for (const auto& pip : m->pips())
                pips.push_back(pip && pip->isFilled());
        return pips;
    }
    void onComplete(ComboPropDestruction*) { ++completed; }

    ComboPropDestruction* combo = nullptr;
    int completed = 0;
};

TEST_F(Combos, ThreePropsOfTheTypeFillTheMeterAndCompleteTheCombo) {
    // The combo starts out wanting three props of type DEFAULT, as no setCombo call is made here.
    breakProp(std::nullopt);
    breakProp(PropType::Chair);
    EXPECT_EQ(combo->pickedUpAlready, 0) << "props without the type, or of another, count nothing";
    breakProp(PropType::DEFAULT);
    EXPECT_EQ(meter(), (std::vector<bool>{true, false, false}));
    breakProp(PropType::DEFAULT);
    EXPECT_EQ(meter(), (std::vector<bool>{true, true, false}));
    int rewards = 0;
    combo->rewardDelegate = [&] { ++rewards; };
    breakProp(PropType::DEFAULT);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(combo->pickedUpAlready, 0);
}

TEST_F(Combos, ACountWithinASecondRedrawsTheSameMeterAndLaterMakesANewOne) {
    breakProp(PropType::DEFAULT, {0, 0, 0});
    SceneComboMeter* first = SceneComboMeter::LastInstance.get();
    ASSERT_NE(first, nullptr);
    seconds(0.5f);
    breakProp(PropType::DEFAULT, {10, 0, 0});
    EXPECT_EQ(SceneComboMeter::LastInstance.get(), first);
    // The anchor is 7 above the first prop; the second one, at x = 10, redraws the meter without
    // moving it.
    EXPECT_EQ(first->anchor(), (engine::vec3{0, 7, 0}));
    // Counted from the second showing, so 1.2 s is past the one second a meter lasts.
    seconds(1.2f);
    EXPECT_FALSE(SceneComboMeter::LastInstance) << "a meter fades a second after its last showing";
    // Two props are counted by now, so the next would complete the combo instead of opening a
    // meter.
    combo->pickedUpAlready = 0;
    breakProp(PropType::DEFAULT, {10, 0, 0});
    ASSERT_TRUE(SceneComboMeter::LastInstance);
    EXPECT_EQ(SceneComboMeter::LastInstance->anchor(), (engine::vec3{10, 7, 0}));
}

TEST_F(Combos, AComboOfOneCompletesAtOnceWithoutAMeter) {
    combo->setCombo(PropType::Copier, 1, nullptr);
    breakProp(PropType::Copier);
    // The second prop completes the combo again, which shows that the count starts over after a
    // completion.
    breakProp(PropType::Copier);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(SceneComboMeter::LastInstance);
}

} // namespace
} // namespace pickuptest
