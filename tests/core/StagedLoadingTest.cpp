// Staged loading of a room: props created from placeholders a few a frame, loaders one after
// another, activation in groups, and the forced finish when a room is entered early.
#include "CoreFixture.h"
#include "core/device/TheDevice.h"
#include "core/loading/MasterLoader.h"
#include "core/loading/RandomizedPrefabLoader.h"
#include "core/persistence/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/resources/Template.h"
#include "engine/scene/ComponentTypes.h"
#include "world/props/PropLayeringObject.h"

using namespace coretest;
using engine::Object;

namespace {

// One prop instance as it was made: its object name and the number of the frame.
struct Created {
    std::string name;
    int64_t frame;
};
// The marks are made by the engine and know no fixture, so they write to this shared list. It
// outlives each test, which is why SetUp empties it.
std::vector<Created>& created() {
    static std::vector<Created> list;
    return list;
}

/// On every prop template: notes when its instance is made.
struct PropMark : engine::Component {
    // Runs for instances placed in the world, not for the unplaced object a template is built
    // from, so a template adds no entry of its own.
    void awake() override { created().push_back({object().name(), engine::Time::frameCount()}); }
};
/// The props' layering, counting the times its prop goes live.
struct PropLayering : PropLayeringObject {
    int activations = 0;
    void activate() override { ++activations; }
};
// Registered in SetUp under the name "PropTutorialTargetable", so a component added by that name
// turns out to be this one.
struct TutorialTarget : engine::Component {};

// Plain pointers into a built room; spots[i][j] is placeholder j of loaders[i]. The master loader
// and the placeholders are destroyed during a test, so take a Ref before the call that ends them
// if their removal is to be checked.
struct Room {
    Object* root = nullptr;
    MasterLoader* master = nullptr;
    std::vector<PrefabLoader*> loaders;
    std::vector<std::vector<PrefabTransform*>> spots;
};

// Builds rooms in code, with templates that record when and in what order their props are made.
// Tests then start or enter the room, step frames, and compare that record with the state of the
// loaders.
class StagedLoading : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::ComponentTypes::add<PropMark>("PropMark");
        engine::ComponentTypes::add<PropLayering>("PropLayering");
        engine::ComponentTypes::add<TutorialTarget>("PropTutorialTargetable");
        frames(1);
        created().clear();
    }

    // Makes a template that carries the mark and the layering component. The default layer, 9, is
    // one that the lowest device tier still makes.
    std::shared_ptr<engine::Template> prop(const std::string& name, int layer = 9) {
        Object* root = Object::createUnplaced(name);
        root->addComponent<PropMark>();
        root->addComponent<PropLayering>()->myPropLayer = layer;
        return std::make_shared<engine::Template>(*root);
    }

    /// A room with a loader per entry of `counts`, each with that many placeholders named
    /// "<loader>.<placeholder>", their props named the same.
    Room room(const std::vector<int>& counts, bool randomized = false, int keep = 2) {
        Room r;
        // Everything is put together unplaced, so no component wakes before its lists are filled;
        // placing the root at the end wakes the whole room at once.
        r.root = Object::createUnplaced("Room");
        for (size_t i = 0; i < counts.size(); ++i) {
            Object* holder = Object::createUnplaced("Loader " + std::to_string(i));
            holder->place(r.root);
            PrefabLoader* loader = nullptr;
            if (randomized) {
                auto* random = holder->addComponent<RandomizedPrefabLoader>();
                // The same number for both counts leaves the draw free to choose which
                // placeholders stay, but not how many.
                random->setItemCounts(keep, keep);
                loader = random;
            } else {
                loader = holder->addComponent<PrefabLoader>();
            }
            r.spots.emplace_back();
            for (int j = 0; j < counts[i]; ++j) {
                const std::string name = std::to_string(i) + "." + std::to_string(j);
                // Spots hang under the room, not under their loader's holder; a prop made beside
                // its placeholder therefore has the room as parent.
                Object* spot = Object::createUnplaced("Spot " + name);
                spot->place(r.root);
                spot->transform().setLocalPosition({static_cast<float>(j), 0, -static_cast<float>(i)});
                auto* placeholder = spot->addComponent<PrefabTransform>();
                placeholder->setPrefabLink(prop(name));
                loader->prefabData.emplace_back(placeholder);
                r.spots.back().push_back(placeholder);
            }
            r.loaders.push_back(loader);
        }
        r.master = r.root->addComponent<MasterLoader>();
        for (PrefabLoader* loader : r.loaders)
            r.master->loaders.emplace_back(loader);
        // From here the components are awake. A randomized group has made its draw by the time
        // this returns, which needs prefabData complete.
        r.root->place();
        return r;
    }

    /// The props made so far, each with the frame it was made in, counted from `since`.
    std::vector<std::pair<std::string, int64_t>> madeSince(int64_t since) const {
        std::vector<std::pair<std::string, int64_t>> made;
        // Cuts the suffix of an instance: "0.6(Clone)" made in frame 12, counted from 10, becomes
        // {"0.6", 2}.
        for (const Created& c : created())
            made.emplace_back(c.name.substr(0, c.name.find('(')), c.frame - since);
        return made;
    }
    // Going live clears the placeholder's template link, so an empty link on a placeholder that
    // still exists marks it as activated.
    static bool activated(const PrefabTransform* spot) { return spot && !spot->prefabLink; }
};

TEST_F(StagedLoading, APlaceholderGroupMakesAtMostTwoPropsAFrame) {
    Room r = room({7});
    // The callback is passed as a plain function pointer, which can't capture, so the counter has
    // to be static; it is set to 0 apart from its declaration because a static keeps its value
    // when the test is repeated.
    static int completions;
    completions = 0;
    r.loaders[0]->loadingComplete.add(+[](PrefabLoader&) { ++completions; });
    const int64_t begin = engine::Time::frameCount();
    r.master->startLoading();
    frames(5);
    // Seven placeholders go from the highest index down, as 1, 1, 2, 1 and 2 props over frames 0
    // to 4. Frame 0 is the startLoading call itself.
    EXPECT_EQ(madeSince(begin),
              (std::vector<std::pair<std::string, int64_t>>{
                  {"0.6", 0}, {"0.5", 1}, {"0.4", 2}, {"0.3", 2}, {"0.2", 3}, {"0.1", 4}, {"0.0", 4}}));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(r.master->isCompletelyLoaded());
    EXPECT_EQ(r.loaders[0]->lastLoadedIndex, 0);
    for (PrefabTransform* spot : r.spots[0]) {
        ASSERT_NE(spot->spawnedObject(), nullptr);
        EXPECT_EQ(spot->spawnedObject()->parent(), r.root) << "beside the placeholder, not under it";
        EXPECT_EQ(spot->spawnedObject()->getComponent<PropLayering>()->activations, 0) << "hidden rooms wait";
    }
}

TEST_F(StagedLoading, LoadersRunOneAfterAnotherFromTheLast) {
    Room r = room({1, 1, 2});
    static int done;
    done = 0;
    r.master->masterLoaderComplete.add(+[] { ++done; });
    const int64_t begin = engine::Time::frameCount();
    r.master->startLoading();
    // No frame is stepped between the start and this check, so all four props and the completion
    // signal come from inside the call.
    EXPECT_EQ(madeSince(begin),
              (std::vector<std::pair<std::string, int64_t>>{{"2.1", 0}, {"2.0", 0}, {"1.0", 0}, {"0.0", 0}}))
        << "a one-placeholder group completes inside its start, and the next starts in the same frame";
    EXPECT_EQ(done, 1);
}

TEST_F(StagedLoading, AnEnteredRoomSwitchesItsLoadersLiveInGroupsOfThree) {
    struct Case {
        int loaders;
        // For 7 loaders none goes live in the call, then 3, 3 and 1; for 5 loaders one goes live
        // in the call, then 3 and 1. The call takes what a division by three leaves beyond the
        // first remainder handled at the end, so the entries add up to the number of loaders.
        std::vector<int> groups; // loaders switched live in the call, then in each frame
    };
    for (const Case& c : {Case{7, {0, 3, 3, 1}}, Case{5, {1, 3, 1}}}) {
        // With a single placeholder each, every loader finishes inside startLoading, and counting
        // activated spots counts loaders.
        Room r = room(std::vector<int>(static_cast<size_t>(c.loaders), 1));
        Object* extra = Object::create("Lamp", r.root);
        extra->setActive(false);
        // Objects that aren't props are switched on in the activateNow call itself and don't wait
        // for the groups.
        r.master->nonPropObjectsToActivate.emplace_back(extra);
        r.master->startLoading();
        ASSERT_TRUE(r.master->isCompletelyLoaded());
        // The component removes itself after the last group, and r.master dangles from then on;
        // only the Ref may be asked later.
        const engine::Ref<MasterLoader> master(r.master);
        r.master->activateNow();
        EXPECT_TRUE(extra->activeSelf());
        std::vector<int> groups;
        int before = 0;
        for (size_t step = 0; step < c.groups.size(); ++step) {
            if (step > 0) frames(1);
            int now = 0;
            for (const auto& spots : r.spots)
                now += activated(spots[0]) ? 1 : 0;
            groups.push_back(now - before);
            before = now;
        }
        EXPECT_EQ(groups, c.groups) << c.loaders << " loaders";
        frames(1);
        EXPECT_FALSE(master) << "the master loader goes when done";
        // The master loader's end leaves the room standing, so it is removed here to let the next
        // case start without it.
        engine::destroy(r.root);
        frames(1);
    }
}

TEST_F(StagedLoading, EnteringARoomMidLoadFinishesItAtOnceWithoutTheCompletionSignal) {
    Room r = room({3, 3, 3, 3, 3}); // each group takes the call's frame and one more
    static int done;
    done = 0;
    r.master->masterLoaderComplete.add(+[] { ++done; });
    r.master->startLoading();
    frames(2); // loaders 4 and 3 done, 2 under way
    ASSERT_EQ(r.master->currentLoaderIndex, 2);
    // The group under way has made only its prop at index 2. With the two finished groups that is
    // 3 + 3 + 1 = 7 props, so the call below still has 8 to make.
    ASSERT_EQ(r.loaders[2]->lastLoadedIndex, 2);
    const engine::Ref<MasterLoader> master(r.master);
    r.master->activateNow();
    for (const auto& spots : r.spots)
        for (PrefabTransform* spot : spots)
            EXPECT_TRUE(activated(spot));
    // The half-finished group must go on from where it stood; starting it over would make its
    // first prop twice and give 16.
    EXPECT_EQ(created().size(), 15u) << "each prop made once";
    // The index counts down through the loaders, and -1 says that none is left.
    EXPECT_EQ(r.master->currentLoaderIndex, -1);
    EXPECT_EQ(done, 0);
    frames(1);
    EXPECT_FALSE(master);
}

TEST_F(StagedLoading, ARoomEnteredRightAwayIsBuiltInTheCall) {
    Room r = room({3, 3});
    const engine::Ref<MasterLoader> master(r.master);
    // startLoading was never called, so this one call has to make the props as well as switch them
    // live.
    r.master->activateNow();
    EXPECT_EQ(created().size(), 6u);
    for (const auto& spots : r.spots)
        for (PrefabTransform* spot : spots)
            EXPECT_TRUE(activated(spot));
    frames(1);
    EXPECT_FALSE(master);
}

TEST_F(StagedLoading, ActivationPutsPropsOnTheirLayerAndRemovesThePlaceholdersSoonAfter) {
    Room r = room({3});
    // Only the middle placeholder is flagged, so only the prop at index 1 may gain the tutorial
    // component.
    r.spots[0][1]->isTutorialTargetable = true;
    r.master->startLoading();
    frames(3);
    // Taken before activation: the placeholders are about to be destroyed, and with them the way
    // to reach their props.
    std::vector<engine::Ref<Object>> props, spots;
    for (PrefabTransform* spot : r.spots[0]) {
        props.emplace_back(spot->spawnedObject());
        spots.emplace_back(&spot->object());
    }
    r.master->activateNow();
    frames(1);
    for (size_t i = 0; i < props.size(); ++i) {
        ASSERT_TRUE(props[i]);
        EXPECT_EQ(props[i]->getComponent<PropLayering>()->activations, 1);
        EXPECT_EQ(props[i]->getComponent<TutorialTarget>() != nullptr, i == 1);
    }
    const float activatedAt = engine::Time::time();
    float lastGone = 0;
    // Runs until the last placeholder has gone, or gives up after 1.2 s, later than the latest
    // removal allowed below.
    while (engine::Time::time() < activatedAt + 1.2f) {
        frames(1);
        // Overwritten in each frame in which some placeholder is gone. The loop stops in the frame
        // where the last one goes, so that is the time left here.
        for (const auto& spot : spots)
            if (!spot) lastGone = std::max(lastGone, engine::Time::time());
        if (std::none_of(spots.begin(), spots.end(), [](const auto& s) { return static_cast<bool>(s); }))
            break;
    }
    for (const auto& spot : spots)
        EXPECT_FALSE(spot);
    // Removal falls 0.1 to 0.9 s after activation. activatedAt was read one frame late, so the
    // lower bound gives way by a frame, and the upper one allows two for stepping.
    EXPECT_GE(lastGone - activatedAt, 0.1f - FrameSeconds);
    EXPECT_LE(lastGone - activatedAt, 0.9f + 2 * FrameSeconds);
    for (const auto& p : props)
        EXPECT_TRUE(p) << "the props stay";
}

TEST_F(StagedLoading, TheLowestTierMakesNoDecorationsButStillClearsTheirPlaceholders) {
    // Saved before the device component exists, so that the setting is there when it starts.
    SaveManager::saveValue("opt", 1);
    Object::create("Device")->addComponent<TheDevice>();
    Room r = room({2});
    // Replaces the default prop of placeholder 0 with one on the decorations layer; placeholder 1
    // stays an ordinary prop and is the only one made.
    r.spots[0][0]->setPrefabLink(prop("lamp", PrefabTransform::DecorationsLayer));
    EXPECT_EQ(r.spots[0][0]->targetLayer, PrefabTransform::DecorationsLayer) << "taken from the template";
    const engine::Ref<Object> decoration(&r.spots[0][0]->object());
    r.master->activateNow();
    EXPECT_EQ(madeSince(0).size(), 1u);
    EXPECT_EQ(created().front().name, "0.1(Clone)");
    // Allows 1.5 s, well past the 0.9 s by which a placeholder goes. One whose prop was never made
    // has to be cleared too.
    timeWhen([&] { return !decoration; }, engine::Time::time() + 1.5f);
    EXPECT_FALSE(decoration);
}

TEST_F(StagedLoading, ARandomizedGroupKeepsItsDrawnPlaceholdersInOrderAndMakesTheHigherFirst) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        engine::Random::seed(seed);
        created().clear();
        Room r = room({5}, true, 2);
        auto* random = static_cast<RandomizedPrefabLoader*>(r.loaders[0]);
        ASSERT_EQ(random->activationList.size(), 2u);
        // The list holds indices into the placeholders in rising order, and loading walks it from
        // the end: a draw of 1 and 4 makes "0.4" first and then "0.1".
        EXPECT_LT(random->activationList[0], random->activationList[1]);
        r.master->startLoading();
        frames(2);
        ASSERT_EQ(created().size(), 2u);
        EXPECT_EQ(created()[0].name, "0." + std::to_string(random->activationList[1]) + "(Clone)");
        EXPECT_EQ(created()[1].name, "0." + std::to_string(random->activationList[0]) + "(Clone)");
        engine::destroy(r.root);
        frames(1);
    }
}

TEST_F(StagedLoading, ANegativeCountInTheDataKeepsNothingInsteadOfFailing) {
    Object* root = Object::createUnplaced("Room");
    auto* group = root->addComponent<RandomizedPrefabLoader>();
    for (int i = 0; i < 3; ++i) {
        Object* spot = Object::createUnplaced("Spot");
        spot->place(root);
        auto* placeholder = spot->addComponent<PrefabTransform>();
        placeholder->setPrefabLink(prop("p"));
        group->prefabData.emplace_back(placeholder);
    }
    // With counts of 1 and -1 the draw has no usable size and must end in an empty list.
    group->setItemCounts(1, -1);
    root->place();
    EXPECT_TRUE(group->activationList.empty());
    // Forcing the load with nothing drawn must make none of the three props, rather than fall back
    // to all of them.
    group->forceInstantLoad();
    EXPECT_TRUE(created().empty());
}

TEST_F(StagedLoading, AMasterLoaderWithoutLoadersReportsLoadedAndGoes) {
    int warnings = 0;
    const int sink = engine::log::addSink([&](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Warning && text == "Empty MasterLoader, no PrefabLoaders.")
            ++warnings;
    });
    Room r = room({});
    const engine::Ref<MasterLoader> master(r.master);
    r.master->startLoading();
    // r.master may still be read here, as the component goes only in the next frame.
    EXPECT_TRUE(r.master->isCompletelyLoaded());
    EXPECT_EQ(warnings, 1);
    frames(1);
    EXPECT_FALSE(master);
    // The sink refers to a local counter, so it must be removed before the test returns.
    engine::log::removeSink(sink);
}

} // namespace
