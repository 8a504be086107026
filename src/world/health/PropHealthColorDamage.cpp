/*
 * Makes a prop flash and spill coins when it is hit. changeHealthBy starts the colour tween, lets
 * spillCoin throw the number of coins that coinsFor works out, and only then passes the change to
 * AbstractHealth, which may end the prop. Coins are borrowed from PropBreakPool.
 */
#include "world/health/PropHealthColorDamage.h"

#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/UITweens.h"
#include "toolkit/effects/VarnoCurves.h"
#include "world/breaking/PropBreakPool.h"

namespace {
constexpr float FlashSeconds = 0.1f;
constexpr float CoinLift = 3;           // units above the prop a coin appears
constexpr int MinCoinPush = 150;        // explosion strength, a whole number within
constexpr int MaxCoinPush = 220;        // (exclusive)
constexpr float MinCoinPushRadius = 10; // units
constexpr float MaxCoinPushRadius = 20;
constexpr float CoinPushUpward = 1;
constexpr float MaxCoinSpin = 360; // per axis, before the scale below
constexpr float MinCoinSpinScale = 1000;
constexpr float MaxCoinSpinScale = 1500;
} // namespace

void PropHealthColorDamage::describe(engine::Fields& f) {
    AbstractHealth::describe(f);
    f.add("DamageMesh", DamageMesh).add("DamageColor", DamageColor);
}

int PropHealthColorDamage::coinsFor(int _change) {
    const int damage = -_change;
    // Whole coins only, but at least one: if DamagePerCoin were 10, damage 4 would give 1 coin and
    // damage 25 would give 2.
    return damage < DamagePerCoin ? 1 : damage / DamagePerCoin;
}

void PropHealthColorDamage::changeHealthBy(int _change) {
    // Only invulnerability is checked here, so a prop whose health is already 0 still flashes and
    // spills.
    if (isInvulnerable) return;
    if (engine::MeshRenderer* mesh = DamageMesh.get()) {
        engine::UITweenColor* flash = engine::UITweenColor::begin(mesh->object(), FlashSeconds, DamageColor);
        flash->setCurve(VarnoCurves::getCurve(VarnoCurves::VarnoCurve::punchCurve));
        ColorDamageTween = flash;
    }
    // Spilled before the health changes, because that call can run the death components and
    // destroy the prop.
    for (int i = coinsFor(_change); i > 0; --i)
        spillCoin();
    AbstractHealth::changeHealthBy(_change);
    // The comparison is strict: damage equal to MIN_DAMAGE_FOR_PARTICLES throws no particles.
    if (_change < -MIN_DAMAGE_FOR_PARTICLES) explodeParticles();
}

void PropHealthColorDamage::spillCoin() {
    const engine::vec3 at = transform().position();
    // The random offset has a length of at most 1, so the coin appears 2 to 4 units above the
    // prop.
    engine::Object* coin = PropBreakPool::borrowCoin(
        at + engine::Random::insideUnitSphere() + engine::vec3{0, CoinLift, 0}, engine::quat{1, 0, 0, 0});
    if (!coin) return; // the pool is out of coins: this one is skipped
    auto* body = coin->getComponent<engine::Rigidbody>();
    if (!body) return;
    // Whole numbers from 150 to 219, as the upper end is excluded.
    const float strength = static_cast<float>(engine::Random::range(MinCoinPush, MaxCoinPush));
    // The blast is centred on the prop, below the coin, so it drives the coin up and away.
    body->addExplosionForce(strength, at, engine::Random::range(MinCoinPushRadius, MaxCoinPushRadius),
                            CoinPushUpward, engine::ForceMode::Force);
    const engine::vec3 spin{engine::Random::range(0.0f, MaxCoinSpin),
                            engine::Random::range(0.0f, MaxCoinSpin),
                            engine::Random::range(0.0f, MaxCoinSpin)};
    // One scale serves all three axes, so it changes the speed of the spin but not its direction.
    body->setAngularVelocity(spin * engine::Random::range(MinCoinSpinScale, MaxCoinSpinScale));
}
