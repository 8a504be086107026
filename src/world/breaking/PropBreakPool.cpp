/*
 * Builds a fixed stock of debris and coins up front, then lends and takes back the same objects.
 * Each piece waits inactive in a queue, one per name, with the generic shapes mixed in a queue of
 * their own. Borrowing takes from the front, places the piece and activates it, which starts its
 * return component; returning clears its motion, parks it and appends it to the back. The static
 * calls reach the pool through the instance set in awake. A piece is queued only while parked, and
 * its name is its way back.
 */
#include "world/breaking/PropBreakPool.h"

#include "core/device/TheDevice.h"
#include "core/lifetime/DestroyOnBecameHidden.h"
#include "core/lifetime/NotifiedEnds.h"
#include "core/lifetime/TimedEnds.h"
#include "core/random/ArrayTools.h"
#include "engine/base/Log.h"
#include "engine/physics/Rigidbody.h"
#include "world/breaking/BreakLooks.h"
#include "world/breaking/ReturnToPool.h"
#include "world/breaking/ReturnToPoolTimed.h"
#include "world/props/PropLayeringObject.h"

#include <fmt/format.h>

namespace {

constexpr std::array<std::string_view, 3> GenericNames{"breakGeneric0", "breakGeneric1", "breakGeneric2"};
constexpr int LowTierGenericCount = 2;
constexpr int GenericCount = 10;
constexpr int PropCoinLayer = static_cast<int>(PropLayeringObject::PropLayer::PropCoin);

/// The first component of type T on the object or below it, inactive ones included.
template <class T> void destroyFirst(engine::Object& piece) {
    if (T* found = piece.getComponentInChildren<T>(true)) engine::destroy(found);
}

} // namespace

// Named stock comes to 171 pieces: 3 times 2 magazines, 3 times 5 books and 150 coins. Names
// double as template file names and queue keys.
PropBreakPool::PropBreakPool()
    : itemData{{"breakMagazine0", 2}, {"breakMagazine1", 2}, {"breakMagazine2", 2},        {"breakBook0", 5},
               {"breakBook1", 5},     {"breakBook2", 5},     {std::string(COINBREAK), 150}} {}

void PropBreakPool::awake() {
    // The count is static, so a tier other than 1 or 3 keeps whatever value it already holds, 10
    // at program start. Three shapes make 6 generic pieces on tier 1 and 30 at a count of 10.
    if (TheDevice::performanceTier() == 1) GenericBreakCount = LowTierGenericCount;
    if (TheDevice::performanceTier() == 3) GenericBreakCount = GenericCount;

    engine::Object* parent = engine::Object::create("BreakPool");
    parent->transform().setPosition(storagePosition);
    // Must be set before the loops below, since makePiece hangs every piece under this parent.
    poolParent = parent;
    s_instance = this;

    for (const auto& [name, count] : itemData) {
        auto prefab = engine::Template::load(fmt::format("{}{}", poolsPath, name));
        if (!prefab) continue; // logged by the loader; that kind lends nothing
        prefabList[name] = prefab;
        auto& queue = pools[name];
        for (int i = 0; i < count; ++i)
            if (engine::Object* piece = makePiece(prefab, name)) queue.emplace_back(piece);
    }

    std::vector<engine::Object*> generic;
    for (std::string_view name : GenericNames) {
        auto prefab = engine::Template::load(fmt::format("{}{}", poolsPath, name));
        if (!prefab) continue;
        prefabList[std::string(name)] = prefab;
        for (int i = 0; i < GenericBreakCount; ++i)
            if (engine::Object* piece = makePiece(prefab, std::string(name))) generic.push_back(piece);
    }
    // Shuffled, so one prop's pieces are of mixed shapes.
    ArrayTools::shuffleArray(generic);
    for (engine::Object* piece : generic)
        genericBreaks.emplace_back(piece);
}

void PropBreakPool::onDestroy() {
    // Only the current instance clears the pointer, so a pool destroyed after a newer one has
    // woken doesn't unhook its successor.
    if (s_instance.get() == this) s_instance.reset();
    engine::destroy(poolParent.get());
}

engine::Object* PropBreakPool::makePiece(const std::shared_ptr<engine::Template>& _template,
                                         const std::string& _name) {
    engine::Object* piece =
        _template->instantiate(storagePosition, engine::quat{1, 0, 0, 0}, poolParent.get());
    if (!piece) return nullptr;
    // returnToPool finds the queue by this name, so a borrower that renames a piece cuts it off
    // from its queue.
    piece->setName(_name);
    preparePiece(*piece, *_template);
    // Deactivated only after preparation, which puts an end to any return timer the new components
    // may have started while the piece was active.
    piece->setActive(false);
    return piece;
}

// Swaps the ways a template destroys itself for ways back to the pool. Without this a lent piece
// would be destroyed after its first use and the stock would shrink.
void PropBreakPool::preparePiece(engine::Object& _piece, const engine::Template& _template) {
    // The template's own root decides, before its self-destroy components are stripped below.
    if (_template.component<DestroyThisTimed>()) {
        _piece.addComponent<ReturnToPoolTimed>();
    } else {
        _piece.addComponent<ReturnToPoolOnBecameHidden>();
        _piece.addComponent<ReturnToPoolOnPrepareScene>();
    }
    destroyFirst<DestroyOnPrepareScene>(_piece);
    destroyFirst<DestroyOnBecameHidden>(_piece);
    destroyFirst<DestroyThisTimed>(_piece);
}

engine::Object* PropBreakPool::place(engine::Object& _piece, engine::vec3 _position, engine::quat _rotation) {
    // Posed while still inactive, so that whatever reacts to activation finds the piece at its new
    // place and not at the storage position.
    _piece.transform().setPose(_position, _rotation);
    _piece.setActive(true);
    return &_piece;
}

// Gives nullptr without a pool, for an unknown name, or once the queue has run dry. No replacement
// is made, so callers must expect nullptr.
engine::Object* PropBreakPool::borrow(std::string_view _name, engine::vec3 _position,
                                      engine::quat _rotation) {
    PropBreakPool* pool = instance();
    if (!pool) return nullptr;
    const auto found = pool->pools.find(_name);
    if (found == pool->pools.end()) return nullptr;
    auto& queue = found->second;
    while (!queue.empty()) {
        engine::Object* piece = queue.front().get();
        queue.pop_front();
        if (piece) return place(*piece, _position, _rotation); // a piece destroyed meanwhile is dropped
    }
    return nullptr;
}

engine::Object* PropBreakPool::borrowGeneric(engine::vec3 _position, engine::quat _rotation,
                                             UvFrame::frameType _color) {
    PropBreakPool* pool = instance();
    if (!pool) return nullptr;
    while (!pool->genericBreaks.empty()) {
        engine::Object* piece = pool->genericBreaks.front().get();
        pool->genericBreaks.pop_front();
        if (!piece) continue;
        // Recoloured before activation, so the look of the previous loan is not shown.
        if (auto* look = piece->getComponent<BreakGeneric>()) look->setColor(_color);
        return place(*piece, _position, _rotation);
    }
    return nullptr;
}

engine::Object* PropBreakPool::borrowCoin(engine::vec3 _position, engine::quat _rotation) {
    engine::Object* coin = borrow(COINBREAK, _position, _rotation);
    if (!coin) return nullptr;
    // Layer and gravity are set at every loan, whatever the last borrower left on the coin.
    coin->setLayer(PropCoinLayer);
    if (auto* body = coin->getComponent<engine::Rigidbody>()) body->setUseGravity(true);
    return coin;
}

void PropBreakPool::returnToPool(engine::Object& _object) {
    // Parked pieces are inactive; one that is already parked is already in its queue, and a
    // second entry would lend the same piece twice.
    if (!_object.activeSelf()) return;
    // A notifier attached during this loan must not stay on to report for the next borrower.
    destroyFirst<EventWhenDestroyed>(_object);
    if (auto* body = _object.getComponent<engine::Rigidbody>()) {
        // Cleared so that the next push acts on a body at rest instead of adding to leftover
        // speed.
        body->setVelocity(engine::vec3{0});
        body->setAngularVelocity(engine::vec3{0});
    }
    _object.transform().setPosition(storagePosition);
    _object.setActive(false);

    PropBreakPool* pool = instance();
    if (!pool) return; // the game scene is going: the piece goes with it
    // Has to come before the lookup by name: generic pieces are named "breakGeneric0" to
    // "breakGeneric2", which have no entry in pools, so they would be parked but never lent again.
    if (_object.getComponent<BreakGeneric>()) {
        pool->genericBreaks.emplace_back(&_object);
        return;
    }
    const auto found = pool->pools.find(_object.name());
    if (found != pool->pools.end()) found->second.emplace_back(&_object);
}

// Touches the template list only. No queue is made, so borrowing under the new name gives nothing
// by this call alone; a failed load leaves the list unchanged.
void PropBreakPool::LoadPrefabAs(std::string_view _prefabname, std::string_view _name) {
    if (auto prefab = engine::Template::load(fmt::format("{}{}", poolsPath, _prefabname)))
        prefabList[std::string(_name)] = std::move(prefab);
}

// Counts queue entries, so a piece destroyed while parked is still included until a borrow drops
// it. An unknown name counts as 0.
size_t PropBreakPool::parkedCount(std::string_view _name) const {
    if (_name == "generic") return genericBreaks.size();
    const auto found = pools.find(_name);
    return found == pools.end() ? 0 : found->second.size();
}
