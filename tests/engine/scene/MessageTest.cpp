/*
 * Checks how a message sent by operation name travels from the world or one object to the
 * components that registered that name. Each test attaches probes, sends, then reads either the
 * returned count or the shared journal. Hooks write to that journal too, so a test clears it after
 * setting its scene.
 */
#include "Probe.h"
#include "engine/base/Time.h"

#include <gtest/gtest.h>

using namespace engine;
using test::journal;
using test::Probe;

namespace {

class Messages : public ::testing::Test {
protected:
    void SetUp() override {
        Time::reset();
        journal().clear();
        test::registerProbe();
    }
    std::unique_ptr<World> world = std::make_unique<World>();
};

TEST_F(Messages, ReachActiveObjectsOnlyAndIgnoreThoseWithoutTheOperation) {
    Object* a = Object::create("A");
    Object* b = Object::create("B");
    Object* c = Object::create("C", a);
    a->addComponent<Probe>()->label = "a";
    b->addComponent<Probe>()->label = "b";
    c->addComponent<Probe>()->label = "c";
    Object::create("Plain")->addComponent<Component>();
    b->setActive(false);
    // Deactivating b has just written "b:disable"; without this second clear it would precede the
    // pings.
    journal().clear();
    // Only a and c count: b is inactive, and Plain's bare Component has no "Ping".
    EXPECT_EQ(world->sendToAll("Ping"), 2);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:ping", "c:ping"}));
    EXPECT_EQ(world->sendToAll("NoSuchOperation"), 0);
}

TEST_F(Messages, CarryOneArgument) {
    Object* a = Object::create("A");
    Probe* p = a->addComponent<Probe>();
    a->sendMessage("Add", 5);
    a->sendMessage("Add", 7);
    EXPECT_EQ(p->value, 12);
}

TEST_F(Messages, AReceiverMayDestroyOrDeactivateDuringDelivery) {
    struct Quitter : Component {
        void describe(Fields& f) override { f.operation<&Quitter::leave>("Ping"); }
        void leave() { object().setActive(false); }
    };
    ComponentTypes::add<Quitter>("Quitter");
    Object* a = Object::create("A");
    a->addComponent<Quitter>();
    Object* b = Object::create("B", a);
    b->addComponent<Probe>()->label = "b";
    journal().clear();
    world->sendToAll("Ping");
    // A is reached first, and switching it off takes child B along, so B logs its disable but no
    // ping.
    EXPECT_EQ(journal(), (std::vector<std::string>{"b:disable"}))
        << "the child went inactive before its turn";
}

} // namespace
