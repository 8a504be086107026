// Templates read from YAML: reading without instancing, instances and their references,
// includes with overrides, `set:` and repeats, and every kind of field.
#include "ContentFixture.h"

#include <glm/gtc/epsilon.hpp>

namespace engine::test {
namespace {

// Compares each component with an absolute tolerance of 1e-4. Angles pass through quaternions and
// back, so 90 degrees seldom returns as exactly 90.
bool near(vec3 a, vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

using TemplateTest = ContentTest;

TEST_F(TemplateTest, ComponentsAreReadableWithoutAnInstanceAndNothingWakes) {
    const auto lamp = Template::load("Props/Lamp");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->name(), "Lamp");
    EXPECT_EQ(lamp->path(), "Props/Lamp");
    EXPECT_EQ(lamp->root().name(), "Lamp"); // no `object:` key: the file's name
    EXPECT_TRUE(lamp->root().isTemplate());
    const Coin* coin = lamp->component<Coin>();
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->value, 5);
    // Comparing addresses shows that the reference was resolved to the very object in the
    // template's own tree, not merely to one of the same name.
    EXPECT_EQ(coin->target.get(), lamp->root().find("Shine"));
    EXPECT_EQ(coin->light.get(), lamp->root().find("Shine/Bulb")->getComponent<Glow>());
    EXPECT_EQ(lamp->component<Glow>(), nullptr); // the root's own components only
    EXPECT_TRUE(Recorder::hooks.empty());
    EXPECT_TRUE(world.roots().empty());
    EXPECT_EQ(Template::load("Props/Lamp"), lamp); // cached
    EXPECT_TRUE(errors.empty());
}

// One template is instantiated twice so that a reference leading into the template, or into the
// other instance, would show as a wrong address.
TEST_F(TemplateTest, InstancePointsIntoItselfAndWakesWithFieldsSet) {
    const auto lamp = Template::load("Props/Lamp");
    ASSERT_TRUE(lamp);
    Object* a = lamp->instantiate();
    // Given a position and rotation, the instance takes them in place of the template's pose;
    // instance a, made without them, keeps the pose from the file.
    Object* b = lamp->instantiate(vec3{10, 0, 0}, eulerToQuat({0, 180, 0}));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "Lamp(Clone)");
    EXPECT_FALSE(a->isTemplate());
    EXPECT_TRUE(near(a->transform().localPosition(), {1, 2, 3})); // the template's own pose
    EXPECT_TRUE(near(a->transform().localEulerAngles(), {0, 90, 0}));
    EXPECT_TRUE(near(a->transform().localScale(), vec3{2}));
    EXPECT_TRUE(near(b->transform().position(), {10, 0, 0}));
    for (Object* instance : {a, b}) {
        const Coin* coin = instance->getComponent<Coin>();
        EXPECT_EQ(coin->target.get(), instance->find("Shine"));
        EXPECT_EQ(coin->light.get(), instance->find("Shine/Bulb")->getComponent<Glow>());
    }
    // One line per instance, each already reading "Shine": the reference had been pointed into the
    // copy before the creation hook ran. Both instances get the same name, with no number added.
    EXPECT_EQ(Recorder::hooks, (std::vector<std::string>{"Lamp(Clone):Shine", "Lamp(Clone):Shine"}));
}

// Classroom includes a desk repeated six times and a lamp, overriding parts of both. The test
// walks the copies in order, then checks the references that the room itself holds.
TEST_F(TemplateTest, IncludeTakesOverridesSetAndRepeatsOnAGrid) {
    const auto room = Template::load("Rooms/Classroom");
    // The message reads errors.front() only when there is an error, since front() on an empty
    // vector is undefined.
    ASSERT_TRUE(room) << (errors.empty() ? "" : errors.front());
    const Object& root = room->root();
    std::vector<std::string> names;
    for (const Transform* child : root.transform().children())
        names.push_back(child->object().name());
    // The first copy keeps the plain name and the following ones count from 1, so six desks end at
    // "Desk (5)". Paths in content depend on this numbering.
    EXPECT_EQ(names, (std::vector<std::string>{"Desk", "Desk (1)", "Desk (2)", "Desk (3)", "Desk (4)",
                                               "Desk (5)", "ReadingLamp"}));
    // count [3, 2] is three along x by two along z; step [4, 0, 3] from the written position.
    const std::array<vec3, 6> places{vec3{1, 0, 2}, vec3{5, 0, 2}, vec3{9, 0, 2},
                                     vec3{1, 0, 5}, vec3{5, 0, 5}, vec3{9, 0, 5}};
    // The index runs along x first, then z. For k = 4 the column is 1 and the row is 1, so the
    // place is x = 1 + 4 = 5 and z = 2 + 3 = 5.
    for (size_t k = 0; k < places.size(); ++k) {
        const Object& desk = root.transform().child(k).object();
        SCOPED_TRACE(desk.name());
        EXPECT_TRUE(near(desk.transform().localPosition(), places[k]));
        // Each copy's references point inside that copy.
        const Coin* coin = desk.getComponent<Coin>();
        // Ends the test here if the component is absent, since the next lines read through the
        // pointer.
        ASSERT_TRUE(coin);
        EXPECT_EQ(coin->target.get(), desk.find("Drawer"));
        EXPECT_EQ(coin->light.get(), desk.find("Drawer")->getComponent<Glow>());
        // A listed type the root has is overridden, not doubled; one it lacks is added.
        EXPECT_EQ(desk.getComponents<Spinner>().size(), 1u);
        EXPECT_EQ(desk.getComponent<Spinner>()->rate, 10);
        EXPECT_EQ(desk.getComponent<Glow>()->intensity, 7);
        // `set:` reaches inside the included tree.
        EXPECT_EQ(desk.find("Drawer")->getComponent<Glow>()->intensity, 2);
        EXPECT_EQ(desk.find("Drawer")->tag(), "Drawers");
    }
    const Object* lamp = root.find("ReadingLamp");
    EXPECT_TRUE(near(lamp->transform().localPosition(), {0, 3, 0}));
    EXPECT_TRUE(near(lamp->transform().localEulerAngles(), {0, 90, 0})); // not overridden: kept
    EXPECT_NE(lamp->find("Extra"), nullptr);
    EXPECT_EQ(lamp->getComponent<Coin>()->target.get(), lamp->find("Shine"));
    // The room's own references use paths from its root, repeat names included.
    const Loader* loader = room->component<Loader>();
    // Asserted rather than expected, because the lines below index the list.
    ASSERT_EQ(loader->desks.size(), 2u);
    EXPECT_EQ(loader->desks[0].get(), root.find("Desk")->getComponent<Coin>());
    EXPECT_EQ(loader->desks[1].get(), root.find("Desk (5)")->getComponent<Coin>());
    EXPECT_EQ(loader->lamp.get(), root.find("ReadingLamp/Shine/Bulb")->getComponent<Glow>());
    // The included template itself is untouched.
    EXPECT_EQ(Template::load("Props/Desk")->component<Spinner>()->rate, 1);
    EXPECT_TRUE(errors.empty());
}

// Wing includes Classroom, which in turn includes desks and a lamp. References written at each
// level must still resolve after the tree has been copied into the next one.
TEST_F(TemplateTest, NestedIncludesKeepReferencesInsideTheirOwnCopy) {
    const auto wing = Template::load("Rooms/Wing");
    ASSERT_TRUE(wing) << (errors.empty() ? "" : errors.front());
    const Object* room = wing->root().find("Classroom");
    ASSERT_TRUE(room);
    const Loader* loader = room->getComponent<Loader>();
    // Classroom wrote this path from its own root; it still leads into the room now that the room
    // is a child of the wing.
    EXPECT_EQ(loader->lamp.get(), room->find("ReadingLamp/Shine/Bulb")->getComponent<Glow>());
    // Overridden twice: the last list wins, with paths from the wing's root.
    const Object& root = wing->root();
    // Classroom's list had two entries and the wing's has three. A result of five would mean that
    // the override was appended instead of replacing the list.
    ASSERT_EQ(loader->desks.size(), 3u);
    EXPECT_EQ(loader->desks[0].get(), root.find("Spare (1)")->getComponent<Coin>());
    EXPECT_EQ(loader->desks[1].get(), root.find("Classroom/Desk")->getComponent<Coin>());
    EXPECT_EQ(loader->desks[2].get(), root.find("Classroom/Desk (1)")->getComponent<Coin>());
    // The wing changes the drawer of one repeated desk to 9; its neighbour keeps the 2 that the
    // room had set, so an override reaches a single copy.
    EXPECT_EQ(room->find("Desk (4)/Drawer")->getComponent<Glow>()->intensity, 9);
    EXPECT_EQ(room->find("Desk (3)/Drawer")->getComponent<Glow>()->intensity, 2);
    const Object* spare = wing->root().find("Spare (1)");
    ASSERT_TRUE(spare);
    EXPECT_TRUE(near(spare->transform().localPosition(), {0, 0, -2}));
    EXPECT_EQ(spare->getComponent<Coin>()->target.get(), spare->find("Drawer"));

    // An instance of the whole wing still points inside itself, three includes deep.
    Object* instance = wing->instantiate();
    // Paths are looked up from the instance, so its own name, with the added "(Clone)", plays no
    // part in them.
    const Loader* copied = instance->find("Classroom")->getComponent<Loader>();
    EXPECT_EQ(copied->desks[0].get(), instance->find("Spare (1)")->getComponent<Coin>());
    EXPECT_EQ(copied->lamp.get(), instance->find("Classroom/ReadingLamp/Shine/Bulb")->getComponent<Glow>());
}

TEST_F(TemplateTest, EveryKindOfFieldIsRead) {
    const auto sign = Template::load("Props/Sign");
    ASSERT_TRUE(sign) << (errors.empty() ? "" : errors.front());
    const Object& root = sign->root();
    EXPECT_FALSE(root.activeSelf());
    EXPECT_EQ(root.layer(), 23);
    EXPECT_EQ(root.tag(), "Signs");
    EXPECT_TRUE(near(root.transform().localScale(), {1, 2, 3}));
    const Prop* prop = sign->component<Prop>();
    ASSERT_TRUE(prop);
    EXPECT_EQ(prop->kind, Kind::Chair);
    EXPECT_EQ(prop->kinds, (std::vector<Kind>{Kind::Board, Kind::Desk})); // by name or by number
    EXPECT_TRUE(prop->breakable);
    // Larger than 2147483647, the greatest 32-bit signed value, so reading it through an int would
    // fail here.
    EXPECT_EQ(prop->points, 12345678901);
    EXPECT_EQ(prop->size, (vec2{1.5f, 2}));
    EXPECT_EQ(prop->offset, (vec3{1, 2, 3}));
    // Compared as angles because a quaternion and its negative describe the same rotation, and
    // comparing components would tell them apart.
    EXPECT_TRUE(near(quatToEuler(prop->tilt), {0, 90, 0}));
    EXPECT_EQ(prop->label, "Hello");
    EXPECT_EQ(prop->note, "");
    // 128 / 255 is about 0.502 and has no exact float form, so the colour gets a small tolerance.
    // The components of shade, such as 0.25 and 0.75, are exact and can be compared directly.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(prop->tint, Color{0, 1, 0, 128 / 255.0f}, 1e-6f)));
    EXPECT_EQ(prop->shade, (Color{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(prop->settings.mass, 2.5f);
    EXPECT_EQ(prop->settings.ids, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(prop->lights.size(), 2u);
    EXPECT_EQ(prop->lights[0].get(), root.find("Bulb")->getComponent<Glow>());
    // The list mixes a reference to a child's component with one to a component on the sign's own
    // root.
    EXPECT_EQ(prop->lights[1].get(), root.getComponent<Glow>());
    // Pointer equality holds because the cache hands out the same template for the same path.
    EXPECT_EQ(prop->debris, Template::load("Props/Lamp"));
    EXPECT_EQ(prop->nothing, nullptr);
}

TEST_F(TemplateTest, TemplateMadeAtRunTimeIsFreedWithItsResource) {
    // Built unplaced, so the tree stays out of the world's roots and can become a template.
    Object* root = Object::createUnplaced("Made");
    root->addComponent<Glow>()->intensity = 6;
    Object* part = Object::createUnplaced("Part");
    part->place(root);
    // From here the tree's life is bound to the resource: when the template is released, root and
    // part go with it.
    auto made = std::make_shared<Template>(*root);
    Resources::add(typeid(Template), "Runtime/Made", made);
    // Found through the entry just added, under the same class and path.
    EXPECT_EQ(Template::load("Runtime/Made"), made);
    EXPECT_EQ(made->name(), "Made");
    EXPECT_EQ(made->instantiate()->find("Part")->name(), "Part");
    // Handles are taken while the objects live. After the release the raw pointers dangle, and
    // only a Ref can still be asked whether its object exists.
    const Ref<Object> keptRoot(root);
    const Ref<Object> keptPart(part);
    // Drops the test's own hold. While it lasted, unloadUnused would count the template as in use
    // and release nothing.
    made.reset();
    EXPECT_EQ(Resources::unloadUnused(), 1u);
    EXPECT_FALSE(keptRoot);
    EXPECT_FALSE(keptPart);
}

} // namespace
} // namespace engine::test
