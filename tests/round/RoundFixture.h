// A game past its splash for the round's tests: the controller with every module, a player
// who has played before (so the splash leads to the menu), and helpers that play the bus's part
// of a round and find the round's texts on the controller's object.
#pragma once

#include "CoreFixture.h"
#include "core/persistence/SaveManager.h"
#include "toolkit/strings/T2DString.h"

#include <optional>
#include <string>
#include <vector>

namespace roundtest {

class RoundTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SaveManager::saveValue("RoundCount", 3);
        makeController();
        probe("probe");
        ASSERT_GT(timeOf("probe", PEvent::EnterMenu), 0) << "the splash leads to the menu";
        coretest::journal().clear();
    }

    static void send(PEvent e) { Kelvane::dispatchEvent(PEventObject{e}); }
    /// Runs frames for `seconds` of game time.
    void run(float seconds) { frames(static_cast<int>(seconds / coretest::FrameSeconds + 0.5f)); }

    /// The texts of the toolkit strings alive on the controller's object.
    static std::vector<std::string> texts() {
        std::vector<std::string> shown;
        for (T2DString* s : Kelvane::gameObjectInstance()->getComponents<T2DString>())
            if (!s->isDestroyed()) shown.push_back(s->getText());
        return shown;
    }
    static bool showing(const std::string& text) {
        const auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    static coretest::ProbeModule& theProbe() { return *module<coretest::ProbeModule>(); }
    template <class T> static T* module() { return Kelvane::instance()->findModule<T>(); }

    /// What the probe was handed, leaving out everything but `kept`.
    std::vector<PEvent> seen(std::initializer_list<PEvent> kept) const {
        std::vector<PEvent> out;
        for (PEvent e : seenBy("probe"))
            if (std::find(kept.begin(), kept.end(), e) != kept.end()) out.push_back(e);
        return out;
    }
};

} // namespace roundtest
