// The resources folder: loading by path and folder, the cache and its release, content files.
#include "ContentFixture.h"

namespace engine::test {
namespace {

using ResourcesTest = ContentTest;

std::vector<std::string> pathsOf(const std::vector<std::shared_ptr<Template>>& loaded) {
    std::vector<std::string> paths;
    for (const auto& t : loaded)
        paths.push_back(t->path());
    return paths;
}

TEST_F(ResourcesTest, LoadAllIsRecursiveSortedAndOnlyOfTheAskedClass) {
    // Sorted/ also holds z.tune.yaml: a tune, not a template, though it ends in ".yaml".
    EXPECT_EQ(pathsOf(Resources::loadAll<Template>("Sorted")),
              (std::vector<std::string>{"Sorted/a", "Sorted/b", "Sorted/sub/c"}));
    EXPECT_EQ(pathsOf(Resources::loadAll<Template>("/Sorted/sub/")),
              (std::vector<std::string>{"Sorted/sub/c"}));
    ASSERT_EQ(Resources::loadAll<Tune>("Sorted").size(), 1u);
    EXPECT_TRUE(Resources::loadAll<Template>("Nowhere").empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesTest, PathsAnswerOnlyForTheirClass) {
    EXPECT_TRUE(Resources::exists<Template>("Props/Desk"));
    EXPECT_FALSE(Resources::exists<Tune>("Props/Desk"));
    EXPECT_TRUE(Resources::exists<Tune>("Data/Song"));
    EXPECT_FALSE(Resources::exists<Template>("Data/Song"));
    EXPECT_FALSE(Resources::exists<Template>("Data/Song.tune")); // the ending belongs to the tune
    EXPECT_EQ(Resources::load<Tune>("Props/Desk"), nullptr);
    EXPECT_EQ(Template::load("Props/Nowhere"), nullptr);
    EXPECT_EQ(Resources::cachedCount(), 0u);
    EXPECT_TRUE(errors.empty()); // asking for what is not there is no content error
}

TEST_F(ResourcesTest, UnloadUnusedReleasesOnlyWhatNobodyHolds) {
    auto sign = Template::load("Props/Sign"); // its Prop holds Props/Lamp
    ASSERT_TRUE(sign);
    const Ref<Object> deskRoot(&Template::load("Props/Desk")->root());
    const Ref<Object> lampRoot(&Template::load("Props/Lamp")->root());
    EXPECT_EQ(Resources::cachedCount(), 3u);

    EXPECT_EQ(Resources::unloadUnused(), 1u); // the desk
    EXPECT_FALSE(deskRoot);                   // and its objects with it
    EXPECT_TRUE(lampRoot);
    EXPECT_EQ(Template::load("Props/Sign"), sign);

    sign.reset();
    EXPECT_EQ(Resources::unloadUnused(), 2u); // the sign, then the lamp it held
    EXPECT_FALSE(lampRoot);
    EXPECT_EQ(Resources::cachedCount(), 0u);
}

TEST_F(ResourcesTest, ContentFileFieldsAreRead) {
    const auto song = Resources::load<Tune>("Data/Song");
    ASSERT_TRUE(song);
    EXPECT_EQ(song->name(), "Song");
    EXPECT_EQ(song->tempo, 120);
    EXPECT_EQ(song->notes, (std::vector<int>{60, 62, 64}));
    EXPECT_EQ(song->next, Template::load("Props/Desk"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesTest, LineOfFindsAValueByTheReadersPathOrTheNearestPartThatExists) {
    const LoadRequest desk{fileOf("Props/Desk.yaml"), "Props/Desk"};
    const std::pair<const char*, int> cases[] = {
        {"", 1},
        {"children", 6},
        {"components[1].Spinner.rate", 4},
        {"children[0].components[0]", 8},
        {"components[7]", 3},      // no eighth component: the list
        {"children[0].colour", 6}, // no such key: the child
        {"nothing.here", 1},       // the whole file
    };
    for (const auto& [where, line] : cases)
        EXPECT_EQ(Resources::lineOf(desk, where), line) << where;
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace engine::test
