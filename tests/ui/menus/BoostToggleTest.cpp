// The 3D boost toggle of the older shop layout and the tint that follows it: arming charges the
// price or refuses with NoCoins, disarming refunds it, the stored state survives, and the tint is
// right from the first frame whichever of the two components woke first.
#include "MenuFixture.h"
#include "core/persistence/SaveManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "ui/buttons/ChangeColorOnBoostToggle.h"
#include "ui/buttons/T3DToggleBoostButton.h"

namespace {

constexpr int Price = 300;
const engine::Color Armed{1, 0.8f, 0.2f, 1};
const engine::Color Idle{0.3f, 0.3f, 0.3f, 1};

// Each test makes its buttons through make(), which also points renderer at the newest one, so
// tint() has to be read before that button is destroyed.
class BoostToggleTest : public menutest::MenuTest {
protected:
    /// A button for "endBlast" with its tint; `tintFirst` puts the tint on before the button.
    T3DToggleBoostButton& make(bool tintFirst = false) {
        engine::Object* o = engine::Object::create("Boost");
        // The object stays inactive while its parts are added and filled in, so neither component
        // wakes before the cost, the save key and both colours are set. Waking happens at
        // setActive(true).
        o->setActive(false);
        o->addComponent<engine::MeshRenderer>()->setSharedMaterial(
            std::make_shared<engine::Material>(engine::ShaderKind::Transparent));
        // The order of adding is what sets which component wakes first. The tint must come out the
        // same either way, as it may wake before the button has a state to show.
        ChangeColorOnBoostToggle* tint = tintFirst ? o->addComponent<ChangeColorOnBoostToggle>() : nullptr;
        auto* button = o->addComponent<T3DToggleBoostButton>();
        if (!tint) tint = o->addComponent<ChangeColorOnBoostToggle>();
        tint->selectedColor = Armed;
        tint->deselectedColor = Idle;
        button->boostCost = Price;
        button->boostLoadName = "endBlast";
        o->setActive(true);
        renderer = o->getComponent<engine::MeshRenderer>();
        return *button;
    }
    /// A tap on the button, as the 3D touch manager delivers it.
    void tap(T3DToggleBoostButton& b) {
        // A tap needs both halves, press and release, and the two frames after it let the toggle
        // and the tint settle before anything is read.
        b.handleTouch(TouchDataObject{TouchEventType::press, true, true, 0});
        b.handleTouch(TouchDataObject{TouchEventType::release, true, true, 0});
        step(2);
    }
    engine::Color tint() const { return renderer->material().color(); }

    engine::MeshRenderer* renderer = nullptr;
};

TEST_F(BoostToggleTest, ArmingChargesThePriceOrRefusesWhenShortAndDisarmingRefunds) {
    makeController();
    probe("probe");
    struct Case {
        int coins;
        bool arms;
    };
    // With exactly 300 coins the button arms and 0 are left. With 299 it stays off, the 299 are
    // untouched and one NoCoins is heard.
    for (const Case c : {Case{Price, true}, Case{Price - 1, false}}) {
        // Coins and stored state are saved before make(), because the button takes up its stored
        // state when it wakes. The journal is cleared so that NoCoins is counted for this case
        // alone.
        SaveManager::saveValue("Coins", c.coins);
        SaveManager::saveValue("endBlast", 0);
        coretest::journal().clear();
        T3DToggleBoostButton& button = make();
        tap(button);
        EXPECT_EQ(button.isToggled(), c.arms) << c.coins;
        EXPECT_EQ(SaveManager::loadValueInt("endBlast"), c.arms ? 1 : 0) << c.coins;
        EXPECT_EQ(SaveManager::loadValueInt("Coins"), c.arms ? 0 : Price - 1) << c.coins;
        const std::vector<PEvent> seen = seenBy("probe");
        EXPECT_EQ(std::count(seen.begin(), seen.end(), PEvent::NoCoins), c.arms ? 0 : 1) << c.coins;
        EXPECT_EQ(tint(), c.arms ? Armed : Idle) << c.coins;
        if (c.arms) {
            // The second tap disarms, and the coins go from 0 back to 300.
            tap(button);
            EXPECT_FALSE(button.isToggled());
            EXPECT_EQ(SaveManager::loadValueInt("Coins"), Price) << "the disarm gives the price back";
            EXPECT_EQ(tint(), Idle);
        }
        engine::destroy(&button.object());
        step();
    }
}

TEST_F(BoostToggleTest, AStoredArmingShowsArmedFromCreationWithoutACharge) {
    makeController();
    for (const bool tintFirst : {false, true}) {
        // 50 coins could not pay the price of 300, so a button that is armed here with all 50
        // still in place was restored and not bought.
        SaveManager::saveValue("Coins", 50);
        SaveManager::saveValue("endBlast", 1);
        T3DToggleBoostButton& button = make(tintFirst);
        // These checks run before any step(), so state and tint must already be right when make()
        // returns.
        EXPECT_TRUE(button.isToggled());
        EXPECT_EQ(button.getState(), T3DToggleBoostButton::BoostSelectionState::Selected);
        EXPECT_EQ(tint(), Armed) << (tintFirst ? "tint woke first" : "button woke first");
        step(2);
        EXPECT_EQ(SaveManager::loadValueInt("Coins"), 50);
        engine::destroy(&button.object());
        step();
    }
}

// Four digits are shown in full, so 9999 stays as it is. From 12000 the thousands are cut and not
// rounded: 25999 reads 25K, not 26K.
TEST_F(BoostToggleTest, LongPricesLoseTheirLastThreeDigitsToAK) {
    struct Case {
        int price;
        const char* shown;
    };
    for (const Case c :
         {Case{0, "0"}, Case{1000, "1000"}, Case{9999, "9999"}, Case{12000, "12K"}, Case{25999, "25K"}})
        EXPECT_EQ(T3DToggleBoostButton::priceText(c.price), c.shown) << c.price;
}

} // namespace
