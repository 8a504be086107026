/*
 * Copies small object trees and checks that values carry over, that references within the tree
 * lead into the copy, and that hooks run only once the copy is complete and active. makeTree
 * builds the usual source, a root and a child with a Probe each, and leaves it as a sleeping
 * template or places it live in the world. Probes write their hooks to a journal that outlives
 * each test, so SetUp empties it, and a test with a live source empties it again before cloning.
 */
#include "Probe.h"
#include "engine/base/Time.h"

#include <gtest/gtest.h>

using namespace engine;
using test::journal;
using test::Probe;

namespace {

class Cloning : public ::testing::Test {
protected:
    void SetUp() override {
        Time::reset();
        journal().clear();
        test::registerProbe();
    }
    std::unique_ptr<World> world = std::make_unique<World>();
};

// A little tree: Root(Probe "root" -> target Child, peer child probe) / Child(Probe "child")
Object* makeTree(bool asTemplate) {
    Object* root = Object::createUnplaced("Root");
    Object* child = Object::createUnplaced("Child");
    child->place(root);
    Probe* rootProbe = root->addComponent<Probe>();
    Probe* childProbe = child->addComponent<Probe>();
    // The labels can be set after attaching because nothing wakes on an unplaced tree; the first
    // hook to run already sees them.
    rootProbe->label = "root";
    childProbe->label = "child";
    // One reference to an object and one to a component, both within the tree, so cloning has to
    // redirect each kind.
    rootProbe->target = child;
    rootProbe->peer = childProbe;
    rootProbe->numbers = {1, 2, 3};
    child->transform().setLocalPosition({0, 2, 0});
    if (asTemplate) {
        root->makeTemplate();
    } else {
        // Placing brings the tree to life, so its own hooks may enter the journal here.
        root->place();
    }
    return root;
}

TEST_F(Cloning, TemplateComponentsAreReadableWithoutWaking) {
    Object* source = makeTree(true);
    EXPECT_TRUE(source->isTemplate());
    EXPECT_EQ(source->getComponent<Probe>()->label, "root");
    EXPECT_TRUE(journal().empty()) << "a template never wakes";
}

TEST_F(Cloning, ReferencesInsideTheTreePointIntoTheCopy) {
    Object* source = makeTree(true);
    Object* copy = Object::clone(*source, vec3{5, 0, 0}, quat{1, 0, 0, 0});
    EXPECT_EQ(copy->name(), "Root(Clone)");
    Probe* p = copy->getComponent<Probe>();
    Object* copiedChild = copy->find("Child");
    ASSERT_NE(copiedChild, nullptr);
    EXPECT_EQ(p->target.get(), copiedChild);
    EXPECT_EQ(p->peer.get(), copiedChild->getComponent<Probe>());
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    // The child sits at (0, 2, 0) below a copy placed at (5, 0, 0), so its world position is (5,
    // 2, 0).
    EXPECT_FLOAT_EQ(copiedChild->transform().position().x, 5.0f);
    EXPECT_FLOAT_EQ(copiedChild->transform().position().y, 2.0f);
}

TEST_F(Cloning, CreationHooksRunAfterAllFieldsAndParentsAreSet) {
    // Notes what awake could see at that moment; checking the fields after the clone could not
    // tell whether they were set too late.
    struct Checker : Component {
        Ref<Object> expected;
        bool sawReference = false;
        bool sawParent = false;
        void describe(Fields& f) override { f.add("expected", expected); }
        void awake() override {
            sawReference = expected.get() != nullptr;
            sawParent = object().parent() != nullptr;
        }
    };
    ComponentTypes::add<Checker>("Checker");
    Object* tmpl = Object::createUnplaced("T");
    Object* inner = Object::createUnplaced("Inner");
    inner->place(tmpl);
    Object* deep = Object::createUnplaced("Deep");
    deep->place(inner);
    // Refers from the deepest object up to the root, so the link crosses the whole tree.
    deep->addComponent<Checker>()->expected = tmpl;
    tmpl->makeTemplate();
    Object* holder = Object::create("Holder");
    Object* copy = Object::clone(*tmpl, holder);
    auto* checker = copy->find("Inner/Deep")->getComponent<Checker>();
    EXPECT_TRUE(checker->sawReference);
    EXPECT_TRUE(checker->sawParent);
    // sawReference would also be true if the reference still led to the template; this line rules
    // that out.
    EXPECT_EQ(checker->expected.get(), copy);
}

TEST_F(Cloning, LiveObjectsCloneWithTheirCurrentValues) {
    Object* live = makeTree(false);
    live->getComponent<Probe>()->value = 42;
    live->find("Child")->setActive(false);
    // Drops the hooks of the source, so that what follows comes from the copy alone.
    journal().clear();
    Object* copy = Object::clone(*live);
    EXPECT_EQ(copy->getComponent<Probe>()->value, 42);
    EXPECT_FALSE(copy->find("Child")->activeSelf());
    // Only the active part of the copy woke.
    EXPECT_EQ(journal(), (std::vector<std::string>{"root:awake", "root:enable"}));
}

TEST_F(Cloning, InactiveCopiesSleepUntilActivated) {
    Object* source = makeTree(true);
    // The copy takes over the inactive state, which is why cloning wakes nothing until
    // setActive(true).
    source->setActive(false);
    Object* copy = Object::clone(*source);
    EXPECT_TRUE(journal().empty());
    copy->setActive(true);
    EXPECT_EQ(journal().size(), 4u); // root and child: awake and enable each
}

} // namespace
