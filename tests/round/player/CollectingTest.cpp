// What Rufus's template does beyond walking and swinging: his collector picks things up, his
// magnet pulls loose coins in, and in a frenzy his bat's spin breaks what it sweeps through.
#include "RufusFixture.h"
#include "round/frenzy/Frenzy.h"
#include "round/pickups/CollectableItem.h"
#include "round/pickups/PowerUpItem.h"

#include <glm/geometric.hpp>

using namespace rufustest;

namespace {

constexpr int LooseCoinLayer = 23;

class Collecting : public RufusTest {
protected:
    struct Counter : engine::Handled {
        int n = 0;
        void on() { ++n; }
    };
    /// A pickup that only counts its collections.
    CollectableItem& pickup(vec3 at, Counter& counter) {
        Object* o = Object::create("Pickup");
        o->transform().setPosition(at);
        o->addComponent<engine::SphereCollider>()->setTrigger(true);
        auto* item = o->addComponent<CollectableItem>();
        item->collectedEvent.add(&counter, &Counter::on);
        return *item;
    }
    /// A loose coin as the debris pool lends one: a small body on the coin layer.
    CollectableItem& looseCoin(vec3 at, Counter& counter) {
        Object* o = Object::create("Coin");
        o->setLayer(LooseCoinLayer);
        o->transform().setPosition(at);
        o->addComponent<engine::SphereCollider>()->setRadius(0.45f);
        o->addComponent<engine::Rigidbody>()->setMass(0.3f);
        auto* item = o->addComponent<CollectableItem>();
        item->collectedEvent.add(&counter, &Counter::on);
        return *item;
    }
};

TEST_F(Collecting, HisCollectorPicksUpWhatHeWalksIntoFromFloorToHead) {
    PlayerCharacter& r = rufus();
    frames(2);
    const vec3 ahead = glm::normalize(hold(r, {1, 0, 0}, 0.2f));
    const vec3 side = glm::cross(ahead, vec3{0, 1, 0});
    const vec3 at = r.transform().position();
    // A power-up as the spawn queue places one (it floats at head height), a loose coin on the
    // floor beside his path, and a pickup well off his path, which stays.
    int powerUps = 0;
    struct Listener : engine::Handled {
        int* count;
        void on(PowerUpItem*) { ++*count; }
    } listener;
    listener.count = &powerUps;
    PowerUpItem::collectedEvent.add(&listener, &Listener::on);
    engine::Ref<Object> mug = engine::Template::load("Collectables/PowerupSpeed")
                                  ->instantiate(at + ahead * 5.0f, engine::quat{1, 0, 0, 0});
    Counter low, far;
    pickup(at + ahead * 5.0f + side + vec3{0, 0.4f, 0}, low);
    pickup(at + ahead * 5.0f + side * 8.0f + vec3{0, 2.2f, 0}, far);
    frames(2);
    EXPECT_EQ(powerUps + low.n, 0) << "nothing touches him yet";
    hold(r, {1, 0, 0}, 1.5f);
    EXPECT_EQ(powerUps, 1);
    EXPECT_FALSE(mug) << "a collected power-up goes";
    EXPECT_EQ(low.n, 1);
    EXPECT_EQ(far.n, 0);
    PowerUpItem::collectedEvent.remove(&listener, &Listener::on);
}

TEST_F(Collecting, HisMagnetPullsLooseCoinsInWithinItsRadiusOnly) {
    rufus();
    frames(2);
    Counter nearCoin, farCoin;
    CollectableItem& near = looseCoin({4.5f, 0.5f, 0}, nearCoin); // inside the magnet's 5 units
    looseCoin({9, 0.5f, 0}, farCoin);
    seconds(0.1f);
    EXPECT_EQ(nearCoin.n, 0) << "out of the collector's reach at first";
    seconds(2);
    EXPECT_EQ(nearCoin.n, 1) << "pulled in and collected";
    EXPECT_NE(near.object().layer(), LooseCoinLayer) << "found once";
    EXPECT_EQ(farCoin.n, 0);
}

TEST_F(Collecting, HisBatBreaksPropsOnlyWhileAFrenzySpinsHim) {
    Object::create("Round")->addComponent<Frenzy>();
    PlayerCharacter& r = rufus();
    frames(2);
    // Heavy boxes all round him, so that they outlast the hits.
    constexpr int Heavy = 10000;
    std::vector<PropHealth*> ring;
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 60.0f;
        ring.push_back(&prop(engine::angleAxis(a, {0, 1, 0}) * vec3{3, 0.75f, 0}, Heavy));
    }
    int attacks = 0;
    struct Listener : engine::Handled {
        int* count;
        void on() { ++*count; }
    } listener;
    listener.count = &attacks;
    r.attackEvent.add(&listener, &Listener::on);

    seconds(1);
    for (PropHealth* p : ring)
        EXPECT_EQ(p->currentHealth, Heavy) << "the frenzy reach is off outside a frenzy";

    Frenzy::ForceFrenzyEnter();
    r.Attack();
    seconds(1.5f);
    EXPECT_EQ(attacks, 0) << "no attacks in a frenzy";
    int hit = 0;
    for (PropHealth* p : ring) {
        EXPECT_EQ((Heavy - p->currentHealth) % 200, 0) << "200 a touch";
        hit += p->currentHealth < Heavy ? 1 : 0;
    }
    EXPECT_GE(hit, 4) << "the spin sweeps all round him";

    seconds(8); // the frenzy is over
    ASSERT_FALSE(Frenzy::isInFrenzy());
    r.Attack();
    EXPECT_EQ(attacks, 1);
}

} // namespace
