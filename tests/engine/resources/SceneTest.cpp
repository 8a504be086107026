// Scenes from YAML: creation hooks in file order with every field set, single and additive
// loads, objects kept across loads, and loads deferred to the end of the frame.
#include "ContentFixture.h"
#include "engine/resources/Scenes.h"

namespace engine::test {
namespace {

class SceneTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        world.sceneLoaded.add(&SceneTest::countLoad);
        loadsSeen().clear();
    }
    static std::vector<std::string>& loadsSeen() {
        static std::vector<std::string> names;
        return names;
    }
    static void countLoad(Scene& scene) { loadsSeen().push_back(scene.name()); }

    std::vector<std::string> rootNames() const {
        std::vector<std::string> names;
        for (Object* root : world.roots())
            if (!root->isDestroyed()) names.push_back(root->name());
        return names;
    }
};

TEST_F(SceneTest, CreationHooksRunInFileOrderWithEveryReferenceSet) {
    Scene* scene = Scenes::loadNow("Main");
    ASSERT_TRUE(scene) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(scene->name(), "Main");
    EXPECT_EQ(world.activeScene(), scene);
    // First already sees Third, which the file writes after it.
    EXPECT_EQ(Recorder::hooks,
              (std::vector<std::string>{"First:Third", "Second:First", "Inner:Deep", "Third:none"}));
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(loadsSeen(), (std::vector<std::string>{"Main"}));
}

TEST_F(SceneTest, AdditiveAddsAndSingleReplacesAllButKeptObjects) {
    Object* keeper = Object::create("Keeper");
    Object* loose = Object::create("Loose");
    world.keepAcrossLoads(*keeper);
    const Ref<Object> keeperRef(keeper);
    const Ref<Object> looseRef(loose);

    Scene* main = Scenes::loadNow("Main", SceneMode::Single);
    ASSERT_TRUE(main);
    world.step(1 / 60.0f);
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(looseRef);
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"Keeper", "First", "Second", "Third"}));

    Scene* extra = Scenes::loadNow("Extra", SceneMode::Additive);
    ASSERT_TRUE(extra);
    EXPECT_EQ(world.activeScene(), main); // additive leaves the active scene be
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"Keeper", "First", "Second", "Third", "Lamp", "Marker",
                                                     "Marker (1)"}));
    // An included template at a scene's top level keeps its name and points into its copy.
    Object* lamp = world.find("Lamp");
    EXPECT_EQ(lamp->getComponent<Coin>()->target.get(), lamp->find("Shine"));
    EXPECT_EQ(world.find("Marker (1)")->getComponent<Coin>()->target.get(), world.find("Lamp/Shine"));
    EXPECT_EQ(world.find("Marker (1)")->transform().position(), (vec3{2, 0, 0}));

    // Deferred: nothing happens until the end of the frame.
    Scenes::load("Main", SceneMode::Single);
    EXPECT_EQ(rootNames().size(), 7u);
    const Ref<Object> oldFirst(world.find("First"));
    Recorder::hooks.clear();
    world.step(1 / 60.0f);
    EXPECT_FALSE(oldFirst);
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"Keeper", "First", "Second", "Third"}));
    EXPECT_EQ(Recorder::hooks.size(), 4u);
    EXPECT_EQ(loadsSeen(), (std::vector<std::string>{"Main", "Extra", "Main"}));
    // Only the scene that still holds the keeper is left beside the new one.
    EXPECT_EQ(world.scenes().size(), 2u);
}

TEST_F(SceneTest, BrokenOrMissingSceneChangesNothing) {
    ASSERT_TRUE(Scenes::loadNow("Main"));
    Recorder::hooks.clear();
    EXPECT_EQ(Scenes::loadNow("broken/Dangling"), nullptr);
    EXPECT_EQ(Scenes::loadNow("Nowhere"), nullptr);
    world.step(1 / 60.0f);
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_TRUE(Recorder::hooks.empty());
    EXPECT_EQ(loadsSeen(), (std::vector<std::string>{"Main"}));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], fileOf("scenes/broken/Dangling.scene.yaml") +
                             ":7: Recorder.other: there is no object 'Main Camera' in this scene");
    EXPECT_NE(errors[1].find("no scene 'Nowhere'"), std::string::npos);
}

} // namespace
} // namespace engine::test
