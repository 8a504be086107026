// The menus' tests: the core's world with the menu components registered, a back key to press,
// and alerts answered by hand.
#pragma once

#include "CoreFixture.h"
#include "core/device/AppSuspension.h"
#include "engine/input/Input.h"
#include "engine/platform/Alert.h"
#include "engine/platform/HeadlessAlerts.h"
#include "engine/widgets/WidgetRegistration.h"
#include "engine/widgets/Widgets.h"
#include "ui/UiComponents.h"
#include "ui/back/BackStack.h"

namespace menutest {

class MenuTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::registerWidgetComponents();
        engine::registerWidgetResources();
        registerMenuComponents();
        world->addSystem<engine::Widgets>();
        engine::Input::reset();
        auto presenter = std::make_unique<engine::HeadlessAlerts>();
        alerts = presenter.get();
        engine::Alert::setPresenter(std::move(presenter));
    }
    void TearDown() override {
        BackStack::onPressEvent.clear();
        AppSuspension::suspendingAppEvent.clear();
        engine::Alert::setPresenter(std::make_unique<engine::HeadlessAlerts>());
        CoreTest::TearDown();
    }

    /// Frames with fresh input each, so a key is down in one frame only.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine::Input::beginFrame();
            frames(1);
        }
    }
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60 + 0.5f)); }
    /// The back key goes down for one frame.
    void pressBack() {
        engine::Input::beginFrame();
        engine::Input::pressKey(engine::Key::Back);
        frames(1);
        engine::Input::releaseKey(engine::Key::Back);
    }
    BackStack& makeBackStack() { return *engine::Object::create("BackKey")->addComponent<BackStack>(); }

    engine::HeadlessAlerts* alerts = nullptr;
};

} // namespace menutest
