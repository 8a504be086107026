/*
 * Checks which parts of the pause menu are shown and which events are sent as a round starts,
 * pauses, resumes and ends. The fixture builds a bare menu by hand and leaves PauseModule as the
 * controller's only module beside a probe that notes what goes over the bus. Tests drive it by
 * dispatched events, the back key or the signal that the app is being left, then compare the six
 * active flags and the event counts.
 */
#include "MenuFixture.h"
#include "core/device/AppSuspension.h"
#include "ui/buttons/SceneButtons.h"
#include "ui/pause/PauseModule.h"
#include "ui/pause/PauseView.h"

#include <vector>

namespace menutest {
namespace {

using coretest::ProbeModule;

class PauseTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        makeBackStack();
        engine::Object* canvas = engine::Object::create("MenuCanvas");
        engine::Object* menu = engine::Object::create("PauseMenu", canvas);
        // The menu is inactive while its fields are filled, so PauseView wakes with all six
        // objects in place.
        menu->setActive(false);
        view = menu->addComponent<PauseView>();
        const auto button = [menu](const char* name) { return engine::Object::create(name, menu); };
        view->resumeObject = button("Resume");
        view->restartObject = button("Restart");
        view->exitObject = button("Exit");
        view->missionsObject = button("Missions");
        view->dailyWordObject = button("DailyWord");
        view->pauseObject = button("Pause");
        // Only the pause button gets a working component. The other five are plain objects, as
        // just their active state is read.
        view->pauseObject->addComponent<VarnoPEventButton>()->dispatchWhenPressed = PEvent::Pause;
        menu->setActive(true);
        // The pause module alone on the bus, so no other module's reaction muddles what is heard.
        Kelvane& controller = makeController();
        // Loops over a copy of the list, because removeModule() changes the controller's own list
        // and would upset a loop running on it.
        for (const auto& module : std::vector(controller.modules()))
            if (!dynamic_cast<PauseModule*>(module.get())) controller.removeModule(module.get());
        // Added after the loop above, so that the clearing can't take the probe away too.
        probe("heard");
        step(2);
    }
    void dispatch(PEvent e) { Kelvane::dispatchEvent(PEventObject{e}); }
    // Counts from the start of the test, as the journal is not cleared in between, so the totals
    // grow with each event.
    int heardCount(PEvent e) const {
        int n = 0;
        for (PEvent seen : seenBy("heard"))
            n += seen == e;
        return n;
    }
    /// Which of resume, restart, exit, missions, daily word and pause are shown.
    std::vector<bool> shown() const {
        // The order here must match the three vectors below, where the pause button is last.
        std::vector<bool> on;
        for (const auto& o : {view->resumeObject, view->restartObject, view->exitObject, view->missionsObject,
                              view->dailyWordObject, view->pauseObject})
            on.push_back(o->activeSelf());
        return on;
    }

    PauseView* view = nullptr;
    const std::vector<bool> Nothing{false, false, false, false, false, false};
    const std::vector<bool> PauseButtonOnly{false, false, false, false, false, true};
    const std::vector<bool> PausedMenu{true, true, true, true, true, false};
};

TEST_F(PauseTest, OutOfARoundNothingShowsAndTheBackKeyIsNotOurs) {
    EXPECT_EQ(shown(), Nothing);
    pressBack();
    EXPECT_EQ(heardCount(PEvent::Pause), 0);
}

// The same key does both: in a running round it sends Pause, and in the paused menu Resume. The
// Pause count staying at 1 shows that the second press did not pause again.
TEST_F(PauseTest, TheBackKeyPausesThenResumes) {
    dispatch(PEvent::StartGame);
    EXPECT_EQ(shown(), PauseButtonOnly);
    pressBack();
    EXPECT_EQ(heardCount(PEvent::Pause), 1);
    EXPECT_EQ(shown(), PausedMenu);
    stepSeconds(0.6f);
    pressBack();
    EXPECT_EQ(heardCount(PEvent::Resume), 1);
    EXPECT_EQ(heardCount(PEvent::Pause), 1);
    EXPECT_EQ(shown(), PauseButtonOnly);
}

TEST_F(PauseTest, LeavingTheAppPausesOncePerLeave) {
    dispatch(PEvent::StartGame);
    AppSuspension::suspendingAppEvent.raise();
    EXPECT_EQ(heardCount(PEvent::Pause), 1);
    EXPECT_EQ(shown(), PausedMenu);
    // The round has to be resumed before the app is left again, so that there is a running round
    // to pause. The count then goes from 1 to 2.
    dispatch(PEvent::Resume);
    AppSuspension::suspendingAppEvent.raise();
    EXPECT_EQ(heardCount(PEvent::Pause), 2);
}

TEST_F(PauseTest, GameOverOrExitWhilePausedHidesEverythingAndDropsTheBackKey) {
    for (PEvent end : {PEvent::GameOver, PEvent::ExitGame}) {
        SCOPED_TRACE(static_cast<int>(end));
        dispatch(PEvent::StartGame);
        dispatch(PEvent::Pause);
        dispatch(end);
        EXPECT_EQ(shown(), Nothing);
        // Taken before the key press and the app signal, neither of which may add a Resume once
        // the round is over.
        const int resumes = heardCount(PEvent::Resume);
        stepSeconds(0.6f);
        pressBack();
        AppSuspension::suspendingAppEvent.raise();
        EXPECT_EQ(heardCount(PEvent::Resume), resumes);
        // Both endings run in one test, so the single Pause dispatched in each pass adds up to 1
        // after GameOver and 2 after ExitGame.
        EXPECT_EQ(heardCount(PEvent::Pause), end == PEvent::GameOver ? 1 : 2) << "only the dispatched ones";
    }
}

} // namespace
} // namespace menutest
