// Loading and instancing by path, looks changed through renderers, and the small scene helpers.
#include "CoreFixture.h"
#include "core/resources/DelayOneFrame.h"
#include "core/resources/GameObjectExtensions.h"
#include "core/resources/GameObjectTools.h"
#include "core/resources/MonoSingleton.h"
#include "core/resources/ResourcesHelper.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/ComponentTypes.h"

using namespace coretest;
using engine::Object;
using engine::Ref;

namespace {

// The name given in describe is the key that the template files use, so `Price: { coins: 100 }`
// arrives in the field of the same name.
struct Price : engine::Component {
    int coins = 0;
    void describe(engine::Fields& f) override { f.add("coins", coins); }
};
/// Counts its enable and disable hooks.
struct Switches : engine::Component {
    int enables = 0;
    int disables = 0;
    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
};
// Left out of the registrations in SetUp because no template file names it; the singleton test
// needs only the type.
struct Jukebox : engine::Component {};

// Registers the components that template files name before a test writes such files, and collects
// each log message that isn't Info, so that tests can compare texts and counts.
class Helpers : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::ComponentTypes::add<Price>("Price");
        engine::ComponentTypes::add<Switches>("Switches");
        errors = engine::log::addSink([this](engine::log::Level level, std::string_view text) {
            if (level != engine::log::Level::Info) logged.emplace_back(text);
        });
    }
    void TearDown() override {
        // The sink captured `this`, so it has to go before the fixture does; a later log message
        // would otherwise be written into a dead vector.
        engine::log::removeSink(errors);
        CoreTest::TearDown();
    }
    // Puts a small texture under `path` without any file on disk. The returned pointer lets a test
    // check that a renderer ends up with this very texture.
    std::shared_ptr<engine::Texture> texture(const std::string& path) {
        auto made = std::make_shared<engine::Texture>(2, 2);
        engine::Resources::add(typeid(engine::Texture), path, made);
        return made;
    }
    // The id of the log sink, needed to remove it again, not a number of errors.
    int errors = 0;
    std::vector<std::string> logged;
};

TEST_F(Helpers, TemplatesByPathWithAndWithoutAnInstance) {
    write("Shop/Bat.yaml", "components:\n  - Price: { coins: 100 }\n");
    write("Shop/Katana.yaml", "components:\n  - Price: { coins: 900 }\n");
    write("Shop/Poster.yaml", "object: Poster\n");
    EXPECT_EQ(ResourcesHelper::Load<engine::Texture>("Shop/Bat"), nullptr) << "nothing of that class there";

    // Counted before the calls below, because reading a component inside a template, or asking for
    // a missing path, must leave no new object at the top of the world.
    const size_t tops = world->roots().size();
    Price* inTemplate = ResourcesHelper::LoadPrefabComponent<Price>("Shop/Bat");
    ASSERT_NE(inTemplate, nullptr);
    EXPECT_EQ(inTemplate->coins, 100);
    EXPECT_TRUE(inTemplate->object().isTemplate());
    EXPECT_EQ(ResourcesHelper::InstantiateGetComponent<Price>("Shop/Missing"), nullptr);
    EXPECT_EQ(world->roots().size(), tops) << "no instance of either";

    Price* made = ResourcesHelper::InstantiateGetComponent<Price>("Shop/Katana");
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->object().isTemplate());
    EXPECT_EQ(made->object().name(), "Katana(Clone)");
    Object* placed = ResourcesHelper::LoadAndInstantiate("Shop/Bat", {1, 2, 3}, engine::quat{1, 0, 0, 0});
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform().position(), engine::vec3(1, 2, 3));

    // The lookups above may have logged too; from here on only the folder load counts.
    logged.clear();
    // The folder sorts as Bat, Katana, Poster. Walked from the end, Poster is passed over for lack
    // of a Price, then Katana gives 900 and Bat 100.
    const auto prices = ResourcesHelper::LoadAllPrefabComponents<Price>("Shop");
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices[0]->coins, 900) << "in the reverse of the sorted load order";
    EXPECT_EQ(prices[1]->coins, 100);
    EXPECT_EQ(logged.size(), 1u) << "the poster has no price: a warning";
}

TEST_F(Helpers, PrefetchedTexturesKeepTheirIndicesAndBadIndicesChangeNothing) {
    Object* panel = Object::create("Panel");
    auto* renderer = panel->addComponent<engine::MeshRenderer>();
    const auto first = texture("Tex/Chalk");
    EXPECT_EQ(GameObjectExtensions::PreFetchTexture(*panel, "Tex/Missing"), -1);
    const int a = GameObjectExtensions::PreFetchTexture(*panel, "Tex/Chalk");
    // Fetching a path again gives a new index instead of the old one, and both entries hold the
    // same texture, so an index handed out earlier keeps its meaning.
    const int b = GameObjectExtensions::PreFetchTexture(*panel, "Tex/Chalk");
    EXPECT_NE(a, b);
    EXPECT_EQ(GameObjectExtensions::prefetched()[static_cast<size_t>(a)],
              GameObjectExtensions::prefetched()[static_cast<size_t>(b)]);
    logged.clear();
    // b was handed out last, so b + 1 is the first index past the end; -1 is also what a failed
    // prefetch returns, so passing that straight on must be harmless.
    for (const int bad : {-1, b + 1})
        GameObjectExtensions::setPrefetchedTexture(*panel, bad);
    EXPECT_EQ(logged, (std::vector<std::string>{"invealid index", "invealid index"}));
    EXPECT_FALSE(renderer->hasOwnMaterial()) << "nothing changed";
    GameObjectExtensions::setPrefetchedTexture(*panel, a);
    EXPECT_EQ(renderer->material().mainTexture(), first);

    // The texture path and the material below are both good, so the messages can come only from
    // the missing renderer.
    Object* bare = Object::create("Bare");
    logged.clear();
    GameObjectExtensions::setTexture(*bare, "Tex/Chalk");
    GameObjectExtensions::setMaterial(*bare, std::make_shared<engine::Material>());
    EXPECT_EQ(logged, (std::vector<std::string>{"texture is null or gameobject has no renderer",
                                                "material is null or gameobject has no renderer"}));
}

TEST_F(Helpers, SwitchingOnlyWhenItDiffers) {
    auto* switches = Object::create("Lamp")->addComponent<Switches>();
    // Adding the component to an active object has already run its enable hook once, so the counts
    // below start from 1.
    ASSERT_EQ(switches->enables, 1);
    GameObjectExtensions::setActiveIfNotAlready(switches->object(), true);
    EXPECT_EQ(switches->enables, 1);
    GameObjectExtensions::setActiveIfNotAlready(switches->object(), false);
    // The second call finds the object already off and must not run the disable hook again.
    GameObjectExtensions::setActiveIfNotAlready(switches->object(), false);
    EXPECT_EQ(switches->disables, 1);
}

TEST_F(Helpers, FirstLevelChildrenOnly) {
    Object* parent = Object::create("Desk");
    Object* legs = Object::create("Legs", parent);
    Object::create("Foot", legs);
    Object* top = Object::create("Top", parent);
    // Foot is a grandchild and stays out; the two direct children come in the order they were
    // created.
    EXPECT_EQ(GameObjectTools::getFirstLevelChildren(parent->transform()), (std::vector<Object*>{legs, top}));
    EXPECT_TRUE(GameObjectTools::getFirstLevelChildren(top->transform()).empty());
}

TEST_F(Helpers, ASingletonIsMadeOnceAndOutlivesSceneLoads) {
    write("scenes/Other.scene.yaml", "objects:\n  - object: Other\n");
    // Nothing in the scene holds a Jukebox, so the first call makes an object named after the
    // type, and the second has to find it instead of making another.
    Jukebox* first = MonoSingleton<Jukebox>::Instance();
    EXPECT_EQ(MonoSingleton<Jukebox>::Instance(), first);
    EXPECT_EQ(first->object().name(), "Jukebox");
    ASSERT_NE(engine::Scenes::loadNow("Other"), nullptr);
    // The frame after the load lets the change of scene take full effect before the instance is
    // asked for again.
    frames(1);
    EXPECT_EQ(MonoSingleton<Jukebox>::Instance(), first);
}

TEST_F(Helpers, ADelayedActionRunsOnTheNextFrame) {
    int runs = 0;
    // A Ref turns false once its target is destroyed, where a raw pointer would dangle, so it can
    // be tested after the object has gone.
    const Ref<DelayOneFrame> delay(DelayOneFrame::delayedAction([&] { ++runs; }));
    EXPECT_EQ(runs, 0);
    frames(1);
    EXPECT_EQ(runs, 1);
    frames(1);
    EXPECT_FALSE(delay) << "its object goes once the work is done";
    DelayOneFrame::delayedAction(nullptr);
    frames(2); // a missing callback is no harm
}

} // namespace
