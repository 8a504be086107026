// A world for the round's pickups: the core's test world with physics, the round's and the
// tutorial's components registered, the controller with its modules past the splash (so the
// in-game module has added its frenzy, power-ups and spawn queue), and a recorder module that
// notes every event with its payload and the game time it arrived at.
#pragma once

#include "../core/CoreFixture.h"
#include "core/persistence/SaveManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "progression/ProgressionComponents.h"
#include "round/RoundComponents.h"

#include <optional>

namespace pickuptest {

struct Heard {
    PEvent event;
    float time = 0;
    std::string text;            // message, effect text
    std::optional<double> value; // int, float, coin count, score
};

class Recorder : public AbstractModule {
public:
    std::vector<Heard> heard;
    void handleEvent(const PEventObject& e) override {
        Heard h{e.m_event, engine::Time::time(), {}, {}};
        if (const auto* p = e.payload<IntPEventObject>()) h.value = p->m_int;
        if (const auto* p = e.payload<FloatPEventObject>()) h.value = p->m_float;
        if (const auto* p = e.payload<CoinPEventObject>()) h.value = p->coinCount;
        if (const auto* p = e.payload<ScorePEventObject>()) h.value = p->scoreCount;
        if (const auto* p = e.payload<MessagePEventObject>()) h.text = p->m_message;
        if (const auto* p = e.payload<EffectTextPEventObject>()) h.text = p->message;
        heard.push_back(std::move(h));
    }
};

class PickupTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        registerPickupComponents();
        registerTutorialComponents();
        world->addSystem<engine::PhysicsWorld>();
        // A player who has played before: the splash loads the game and leads to the menu.
        SaveManager::saveValue("RoundCount", 3);
        makeController();
        recorder = Kelvane::instance()->addModule<Recorder>();
        ASSERT_GT(timeWhen([&] { return count(PEvent::EnterMenu) > 0; }), 0) << "the game loads";
        recorder->heard.clear();
    }

    std::vector<Heard> heard(PEvent event) const {
        std::vector<Heard> found;
        for (const Heard& h : recorder->heard)
            if (h.event == event) found.push_back(h);
        return found;
    }
    size_t count(PEvent event) const { return heard(event).size(); }
    /// The game time of the last such event, or -1.
    float lastTime(PEvent event) const {
        const auto found = heard(event);
        return found.empty() ? -1 : found.back().time;
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

    Recorder* recorder = nullptr;
};

} // namespace pickuptest
