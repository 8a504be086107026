// The menu avatar's choreography on a small avatar of half-second clips: the walk-in and
// greeting, the idle pattern of two ordinary picks and a special, the fanfare's clip by level
// and its FanfareOver, which leaving the menu cancels.
#include "CoreFixture.h"
#include "core/persistence/SaveManager.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/animation/Animations.h"
#include "progression/avatar/AvatarModule.h"

#include <algorithm>

using namespace engine;

namespace {

// SetUp makes both the clip files and the avatar's clip list from these names, so a clip added
// here gets both. The test for special picks relies on the menuIdleSpecial prefix.
const char* const Clips[] = {"menuTransitionIn",     "menuTransitionOut", "menuEnterWelcome",
                             "menuIdleLoop1",        "menuIdleLoop2",     "menuIdleSpecial1",
                             "menuIdleSpecial2",     "menuIdleSpecial3",  "menuScoring",
                             "menuFanfareHighscore", "menuFanfareRich",   "menuFanfareNormal1",
                             "menuFanfareNormal2",   "menuFanfareNormal3"};

class Avatar : public coretest::CoreTest {
protected:
    // The clip files, the avatar's template and the saved RoundCount are written before
    // makeController, so they are there for whatever the controller loads. The probe then records
    // the name of each clip announced by AvatarAnimation, in order.
    void SetUp() override {
        CoreTest::SetUp();
        registerAnimationComponents();
        registerAnimationResources();
        world->addSystem<Animations>();
        std::string list;
        for (const char* clip : Clips) {
            write(std::string("Clips/") + clip + ".clip.yaml",
                  "length: 0.5\ntracks:\n  - path: Armature\n    position: [{ time: 0, value: [0, 0, 0] }, { "
                  "time: 0.5, "
                  "value: [0, 1, 0] }]\n");
            // The separator goes in front of every name but the first, giving
            // "Clips/menuTransitionIn, Clips/menuTransitionOut" and so on, which fits inside the
            // YAML list below.
            list += std::string(list.empty() ? "" : ", ") + "Clips/" + clip;
        }
        write("T3DRaw/Avatar.yaml",
              "object: Avatar\ncomponents:\n  - Animation: { clips: [" + list +
                  "], playAutomatically: false }\nchildren:\n  - object: Armature\n    "
                  "children:\n      - object: Bust\n        children:\n          - object: Head\n");
        SaveManager::saveValue("RoundCount", 3);
        makeController();
        probe("probe").react = [this](coretest::ProbeModule&, const PEventObject& e) {
            if (const auto* clip = e.payload<MessagePEventObject>();
                clip && e.m_event == PEvent::AvatarAnimation)
                played.push_back(clip->m_message);
        };
    }
    static bool special(const std::string& clip) { return clip.starts_with("menuIdleSpecial"); }
    std::vector<std::string> played;
};

TEST_F(Avatar, WalksInGreetsThenIdlesWithEveryThirdPickSpecial) {
    ASSERT_GT(timeOf("probe", PEvent::EnterMenu), 0);
    // Twelve clips of half a second need about 6 seconds, well within the limit of 20. The wait
    // may also end by running out of time, so the size is asserted before the iterators below rely
    // on it.
    timeWhen([&] { return played.size() >= 12; }, 20);
    ASSERT_GE(played.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(played.begin(), played.begin() + 3),
              (std::vector<std::string>{"menuTransitionOut", "menuTransitionIn", "menuEnterWelcome"}));
    // The first three clips are the fixed entrance; the nine after it make three full rounds of
    // the pattern, with the specials at indices 2, 5 and 8.
    std::vector<std::string> picks(played.begin() + 3, played.end());
    for (size_t i = 0; i < picks.size(); ++i)
        EXPECT_EQ(special(picks[i]), i % 3 == 2) << i << ": " << picks[i];
    AvatarModule* module = Kelvane::instance()->findModule<AvatarModule>();
    ASSERT_NE(module->avatarObject(), nullptr);
    EXPECT_FLOAT_EQ(module->avatarObject()->transform().localScale().x, 1) << "seen once it has walked in";
}

TEST_F(Avatar, TheFanfarePlaysItsLevelsClipAndLeavingTheMenuCancelsItsEnd) {
    ASSERT_GT(timeOf("probe", PEvent::EnterMenu), 0);
    for (auto [level, clip] : {std::pair{5, "menuFanfareHighscore"}, std::pair{3, "menuFanfareRich"}}) {
        // Both records are emptied on each pass, so the first clip belongs to this fanfare and a
        // FanfareOver from the pass before cannot satisfy the wait.
        played.clear();
        coretest::journal().clear();
        Kelvane::dispatchEvent(IntPEventObject{PEvent::Fanfare, level});
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played.front(), clip);
        // One second is twice the clip's length, which leaves room for the end to be reported.
        EXPECT_GT(timeOf("probe", PEvent::FanfareOver, Time::time() + 1), 0) << "over with its clip";
    }
    played.clear();
    Kelvane::dispatchEvent(IntPEventObject{PEvent::Fanfare, 0});
    EXPECT_TRUE(played.front().starts_with("menuFanfareNormal"));
    // The normal clips are numbered 1 to 3, so a 4 would mean the pick ran one past the end.
    EXPECT_NE(played.front(), "menuFanfareNormal4");
    // Cleared once the fanfare has begun, so a FanfareOver counted below can only have come from
    // the time after the menu was left.
    coretest::journal().clear();
    Kelvane::dispatchEvent(PEventObject{PEvent::ExitMenu});
    frames(60);
    const auto& seen = coretest::journal();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), coretest::Seen{"probe", PEvent::FanfareOver}), 0);
}

} // namespace
