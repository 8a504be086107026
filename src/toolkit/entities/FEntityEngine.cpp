/*
 * Keeps a fixed pool of entities addressed by id, with a stack of free ids and a packed list of
 * the live ones whose order decides who hears touches first. Setters change an entity's record;
 * rotation, scale and colour go to its sprites and scene object at once, while position waits for
 * `update`. Each `update` sorts the list if an order value changed, advances the tweens, writes
 * their values into the entities, and then walks the list backwards to serve touches and place the
 * visuals. A removed entity's id is handed out again, so drop stored copies.
 */
#include "toolkit/entities/FEntityEngine.h"

#include "core/controller/Kelvane.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "toolkit/sprites/SpriteEngine.h"
#include "toolkit/touch/TouchManager2D.h"

#include <algorithm>

using engine::vec2;
using engine::vec3;

namespace {

// Given to anchor sprites, which are hidden and only carry other sprites.
constexpr T2DSpriteFrame EmptyFrame{0, 0, 0, 0, false, false};

void setRendererColor(engine::Object* object, engine::Color color) {
    if (!object) return;
    if (auto* renderer = object->getComponent<engine::MeshRenderer>()) renderer->material().setColor(color);
}

} // namespace

// ---- life -----------------------------------------------------------------------------------------

FEntityEngine::FEntityEngine(int maxEntityAmount, engine::Camera* camera, int layer)
    : m_maxEntities(std::max(0, maxEntityAmount)), m_tweener(2 * std::max(0, maxEntityAmount)),
      m_camera(camera), m_layer(layer) {
    // The pool gets its full size here and the methods below do not resize it, so an `FEntity&`
    // they hold stays valid across nested calls.
    m_entities.resize(static_cast<size_t>(m_maxEntities));
    for (FEntity& e : m_entities)
        e.visualData.anchorList.resize(AnchorsPerEntity);
    m_freeList.resize(static_cast<size_t>(m_maxEntities));
    for (int i = 0; i < m_maxEntities; ++i)
        m_freeList[static_cast<size_t>(i)] = i;
    // Ids are taken from the end of the free list: with a pool of 3 it holds 0, 1, 2 and the first
    // entity gets id 2.
    m_freeCount = m_maxEntities;
    // Slots from `m_aliveCount` on hold -1.
    m_aliveList.assign(static_cast<size_t>(m_maxEntities), -1);
    // Serves only to turn collision zones by an entity's pose.
    m_transformHelper = engine::Object::create("FEntityEngineTransformHelper");
}

FEntityEngine::~FEntityEngine() = default;

void FEntityEngine::clear() {
    // Walks the ids rather than the alive list, because each removal shifts that list.
    for (int id = 0; id < m_maxEntities; ++id)
        if (at(id).alive) removeEntity(id);
}

void FEntityEngine::destroy() {
    clear();
    // Add no collision spheres after this: their offsets are computed with the helper destroyed
    // here.
    engine::destroy(m_transformHelper.get());
    m_transformHelper.reset();
}

std::vector<int> FEntityEngine::aliveList() const {
    // A copy of the used part, so a caller may remove entities while walking it.
    return {m_aliveList.begin(), m_aliveList.begin() + m_aliveCount};
}

void FEntityEngine::update() {
    // However many order values changed since the last update, the list is sorted once.
    if (m_sortByZValue) {
        sortAliveListByZValue();
        m_sortByZValue = false;
    }
    // Tweens advance before the entities are walked, so a new position reaches the sprites in this
    // same update.
    m_tweener.update();
    for (int i = 0; i < m_aliveCount; ++i) {
        const int id = m_aliveList[static_cast<size_t>(i)];
        if (id >= 0 && at(id).tweenAmount > 0) getTweenedValues(id);
    }
    // From the end: later entities take touches first, and a removal only moves entries done.
    for (int i = m_aliveCount - 1; i >= 0; --i) {
        const int id = m_aliveList[static_cast<size_t>(i)];
        // A touch handler can remove several entities. With three alive, if the last one's handler
        // removes itself and the first, the list is one id and two -1 slots, and the walk meets a
        // -1 next.
        if (id < 0) continue;
        FEntity& e = at(id);
        if (e.hasVisualData && e.visualData.hasGameObject && !e.visualData.gameObject) {
            removeEntity(id); // its scene object was destroyed elsewhere
            continue;
        }
        // Flattened after the tweens have written positions and before touches and visuals read
        // them.
        if (m_ignoreZAxis) {
            e.position.z = 0;
            if (e.hasSimplePhysicsData) e.simplePhysicsData.velocity.z = 0;
        }
        if (e.hasLogicObject && e.logicObject && e.hasTouchData) updateTouches(id);
        // Harmless if the touch handler just removed this entity: removal has set the anchor count
        // to 0 and let go of the scene object.
        if (e.hasVisualData) updateVisuals(id);
    }
}

// ---- entities and placement -------------------------------------------------------------------------

int FEntityEngine::addEntity() {
    // The pool does not grow; -1 tells the caller that it is used up.
    if (m_freeCount < 1) return -1;
    const int id = m_freeList[static_cast<size_t>(--m_freeCount)];
    FEntity& e = at(id);
    e.alive = true;
    // A reused slot still holds the parts of its former entity. With the flags cleared, `update`
    // passes over them until an init method sets a flag again.
    e.hasLogicObject = e.hasSimplePhysicsData = e.hasSimpleCollisionData = e.hasVisualData = e.hasTouchData =
        false;
    e.logicObject.reset();
    e.scale = 1;
    e.rotation = vec3{0};
    e.position = vec3{0};
    e.zValue = 0;
    // Joins at the end, so it hears touches before the older entities until a sort moves it.
    m_aliveList[static_cast<size_t>(m_aliveCount++)] = id;
    return id;
}

int FEntityEngine::addEntity(vec3 position) {
    return addEntity(position, false);
}

int FEntityEngine::addEntity(vec3 position, bool hasSimplePhysics) {
    const int id = addEntity();
    if (id < 0) return id;
    if (hasSimplePhysics) initSimpleEntityPhysics(id);
    setEntityPosition(id, position);
    return id;
}

void FEntityEngine::removeEntity(int id) {
    // An id out of range or already removed is ignored, so removing twice does not put the id on
    // the free stack twice.
    if (id < 0 || id >= m_maxEntities || !at(id).alive) return;
    FEntity& e = at(id);
    e.alive = false;
    m_freeList[static_cast<size_t>(m_freeCount++)] = id;
    const auto first = m_aliveList.begin();
    const auto last = first + m_aliveCount;
    if (const auto found = std::find(first, last, id); found != last) {
        // Shifts the rest down instead of swapping in the last entry, because the order matters:
        // removing 2 from 5, 2, 7, 1 leaves 5, 7, 1 and a -1 behind them.
        std::move(found + 1, last, found);
        m_aliveList[static_cast<size_t>(--m_aliveCount)] = -1;
    }
    removeEntityTweens(id);
    e.logicObject.reset(); // the flag stays until the id is handed out again
    if (e.hasVisualData) removeEntityVisuals(id);
}

void FEntityEngine::setEntityPosition(int id, vec3 position) {
    // Only the record changes; `updateVisuals` moves the sprites and the scene object at the next
    // update.
    at(id).position = position;
}

void FEntityEngine::moveEntity(int id, vec3 change) {
    at(id).position += change;
}

void FEntityEngine::setEntityRotation(int id, vec3 rot) {
    FEntity& e = at(id);
    // An unchanged rotation ends here, which spares a resting tween or a repeated call the work
    // below.
    if (rot == e.rotation) return;
    e.rotation = rot;
    if (!e.hasVisualData) return;
    FVisualData& v = e.visualData;
    for (int a = 0; a < v.anchorCount; ++a) {
        const FEntityAnchorSprite& anchor = v.anchorList[static_cast<size_t>(a)];
        anchor.engine->setSpriteChildRotation(anchor.anchorId, rot);
        anchor.engine->setSpriteRotation(anchor.anchorId, rot);
    }
    if (engine::Object* o = v.gameObject.get()) o->transform().setRotation(engine::eulerToQuat(rot));
    if (e.hasSimpleCollisionData) calculateAllCollisionZoneRotations(id);
}

void FEntityEngine::rotateEntity(int id, vec3 rot) {
    setEntityRotation(id, at(id).rotation + rot);
}

void FEntityEngine::setEntityOrder(int id, float zValue) {
    // Higher values sort towards the end of the list, and the end hears touches first. The sort
    // itself waits for the next `update`, so the list is not reordered while something walks it.
    at(id).zValue = zValue;
    m_sortByZValue = true;
}

void FEntityEngine::setEntityWeight(int id, float weight) {
    at(id).simplePhysicsData.weight = weight;
}

void FEntityEngine::initSimpleEntityPhysics(int id) {
    FEntity& e = at(id);
    e.hasSimplePhysicsData = true;
    e.simplePhysicsData.weight = 1;
    e.simplePhysicsData.velocity = vec3{0};
    e.simplePhysicsData.affectedByGravity = true;
    e.simplePhysicsData.dampValue = 1;
}

// Insertion sort over the used part of the list, cheap when little has changed since the last
// sort. The strict comparison keeps entities with equal keys in their order: keys 2, 1a, 1b become
// 1a, 1b, 2.
template <class Key> void FEntityEngine::stableSortAliveList(Key key) {
    for (int i = 1; i < m_aliveCount; ++i) {
        const int moving = m_aliveList[static_cast<size_t>(i)];
        const float value = key(at(moving));
        int j = i - 1;
        while (j >= 0 && key(at(m_aliveList[static_cast<size_t>(j)])) > value) {
            m_aliveList[static_cast<size_t>(j + 1)] = m_aliveList[static_cast<size_t>(j)];
            --j;
        }
        m_aliveList[static_cast<size_t>(j + 1)] = moving;
    }
}

void FEntityEngine::sortAliveListByZValue() {
    stableSortAliveList([](const FEntity& e) { return e.zValue; });
}

void FEntityEngine::sortAliveListByDistanceFromWorldCenter(SortAxis axis) {
    const auto component = static_cast<int>(axis);
    for (int i = 0; i < m_aliveCount; ++i) {
        FEntity& e = at(m_aliveList[static_cast<size_t>(i)]);
        // The near edge of the bounding sphere along the axis, not its centre: an entity at 5 with
        // radius 2 gets 3 and sorts before one at 4 with radius 0. The order lasts until the next
        // sort by order value.
        e.simplePhysicsData.sortVal = e.position[component] - e.collisionData.bbRad;
    }
    stableSortAliveList([](const FEntity& e) { return e.simplePhysicsData.sortVal; });
}

// ---- visuals ----------------------------------------------------------------------------------------

void FEntityEngine::initEntityVisuals(int id) {
    FEntity& e = at(id);
    e.hasVisualData = true;
    FVisualData& v = e.visualData;
    // Lets go of the scene object and, through the count below, of the anchors without destroying
    // them. Call this only for an entity that carries none.
    v.gameObject.reset();
    v.hasGameObject = false;
    v.scale = 1;
    v.gameObjectInitialScale = 1;
    v.anchorCount = 0;
}

int FEntityEngine::createEntitySprite(int id, SpriteEngine& spriteEngine, vec3 localPos,
                                      T2DSpriteFrame frame) {
    const int spriteId = spriteEngine.addSprite(at(id).position, frame);
    if (spriteId < 0) return -1;
    // Attached first and placed afterwards, so that the local position counts from the anchor.
    addEntitySprite(id, spriteId, spriteEngine);
    spriteEngine.setSpritePosition(spriteId, localPos, true);
    return spriteId;
}

void FEntityEngine::addEntitySprite(int id, int spriteId, SpriteEngine& spriteEngine) {
    if (spriteId < 0) return; // a sprite the sprite engine could not give
    FEntity& e = at(id);
    if (!e.hasVisualData) initEntityVisuals(id);
    FVisualData& v = e.visualData;
    // Makes room before the search, so the store of a new anchor further down cannot run past the
    // list.
    if (v.anchorCount >= static_cast<int>(v.anchorList.size()))
        v.anchorList.resize(v.anchorList.size() + AnchorGrowth);
    for (int a = 0; a < v.anchorCount; ++a) {
        const FEntityAnchorSprite& anchor = v.anchorList[static_cast<size_t>(a)];
        // One anchor serves all of an entity's sprites in the same sprite engine. Two sprites from
        // engine A and one from engine B make two anchors: the second A sprite joins the first
        // anchor and ends the method here.
        if (anchor.engine != &spriteEngine) continue;
        if (anchor.anchorId >= 0) {
            spriteEngine.addChildToSprite(anchor.anchorId, spriteId, true, true, true, true);
            spriteEngine.setSpriteBillboarding(spriteId, false);
        }
        return;
    }
    const int anchorId = spriteEngine.addSprite(e.position, EmptyFrame);
    if (anchorId < 0) return; // the sprite stays on its own
    // Counted only once the sprite engine has given an anchor, so the entries below `anchorCount`
    // hold a usable engine pointer.
    v.anchorList[static_cast<size_t>(v.anchorCount++)] = {anchorId, &spriteEngine};
    spriteEngine.setSpriteVisibility(anchorId, false, false);
    spriteEngine.setSpriteBillboarding(anchorId, false);
    spriteEngine.addChildToSprite(anchorId, spriteId, true, true, true, true);
    spriteEngine.setSpriteBillboarding(spriteId, false);
}

void FEntityEngine::resizeEntitySprites(int id, float size) {
    const FVisualData& v = at(id).visualData;
    for (int a = 0; a < v.anchorCount; ++a) {
        const FEntityAnchorSprite& anchor = v.anchorList[static_cast<size_t>(a)];
        anchor.engine->setSpriteChildScale(anchor.anchorId, size);
        anchor.engine->setSpriteScale(anchor.anchorId, size);
    }
}

void FEntityEngine::setEntityVisualScale(int id, float scale) {
    FEntity& e = at(id);
    if (!e.hasVisualData) return;
    e.visualData.scale = scale;
    // The sprites get physical times visual scale and the scene object also its initial scale:
    // physical 2, visual 1.5 and initial 0.5 give 3 for the sprites and 1.5 for the object.
    const float total = e.scale * scale;
    resizeEntitySprites(id, total);
    if (engine::Object* o = e.visualData.gameObject.get())
        o->transform().setLocalScale(vec3(total * e.visualData.gameObjectInitialScale));
}

void FEntityEngine::setEntityVisualScale(int id, vec3 scale) {
    FEntity& e = at(id);
    if (!e.hasVisualData) return;
    // Reaches the scene object alone and is not stored in `visualData.scale`, so the next uniform
    // scale change replaces it.
    if (engine::Object* o = e.visualData.gameObject.get())
        o->transform().setLocalScale(scale * e.scale * e.visualData.gameObjectInitialScale);
}

void FEntityEngine::setEntityPhysicalScale(int id, float scale) {
    FEntity& e = at(id);
    e.scale = scale;
    // The zone offsets and the bounding radius both contain the physical scale and must follow it.
    if (e.hasSimplePhysicsData && e.hasSimpleCollisionData) {
        calculateAllCollisionZoneRotations(id);
        calculateCollisionMeshBB(id);
    }
    // Sets the stored visual scale again, which multiplies in the new physical one.
    setEntityVisualScale(id, e.visualData.scale);
}

engine::Object* FEntityEngine::createEntityGameObject(int id, const engine::Object* _gameObject,
                                                      float initialScale) {
    return createEntityGameObject(id, _gameObject, initialScale,
                                  "Ent. " + std::to_string(id) + " gameObject");
}

engine::Object* FEntityEngine::createEntityGameObject(int id, const engine::Object* _gameObject,
                                                      float initialScale, std::string name) {
    FEntity& e = at(id);
    if (!e.hasVisualData) initEntityVisuals(id);
    engine::Object* made = _gameObject
                               ? engine::Object::clone(*_gameObject, e.position, engine::quat{1, 0, 0, 0})
                               : engine::Object::create(name);
    made->setName(std::move(name));
    made->setLayer(m_layer);
    e.visualData.gameObject = made;
    e.visualData.gameObjectInitialScale = initialScale;
    e.visualData.hasGameObject = true;
    // Applies the initial scale to the new object. It also puts the physical scale back to 1, so
    // set another one after this call.
    setEntityPhysicalScale(id, 1);
    return made;
}

void FEntityEngine::setEntityColor(int id, engine::Color color, bool setAlpha) {
    FEntity& e = at(id);
    FVisualData& v = e.visualData;
    // Without `setAlpha` the stored alpha survives, which lets colour and alpha be tweened
    // independently.
    v.color = {color.r, color.g, color.b, setAlpha ? color.a : v.color.a};
    if (!e.hasVisualData) return;
    for (int a = 0; a < v.anchorCount; ++a) {
        const FEntityAnchorSprite& anchor = v.anchorList[static_cast<size_t>(a)];
        anchor.engine->setSpriteColor(anchor.anchorId, color, setAlpha);
    }
    if (v.hasGameObject) {
        // The scene object gets its colour multiplied by alpha: (1, 0.5, 0) at alpha 0.5 becomes
        // (0.5, 0.25, 0, 0.5). Without `setAlpha` the colour goes unscaled with alpha 1.
        const float alpha = setAlpha ? v.color.a : 1;
        setRendererColor(v.gameObject.get(),
                         {v.color.r * alpha, v.color.g * alpha, v.color.b * alpha, alpha});
    }
}

void FEntityEngine::setGameObjectColor(int id, engine::Object& _gameObject, engine::Color color) {
    // Stored for the entity, but painted on the given object only and without the multiplication
    // by alpha that `setEntityColor` does.
    at(id).visualData.color = color;
    setRendererColor(&_gameObject, color);
}

void FEntityEngine::removeEntityVisuals(int id) {
    FVisualData& v = at(id).visualData;
    for (int a = 0; a < v.anchorCount; ++a) {
        FEntityAnchorSprite& anchor = v.anchorList[static_cast<size_t>(a)];
        anchor.engine->removeSprite(anchor.anchorId);
        anchor = {};
    }
    v.anchorCount = 0;
    engine::destroy(v.gameObject.get());
    // `hasGameObject` stays set. On a live entity that had a scene object, `update` would take the
    // empty reference for an object destroyed elsewhere and remove the entity.
    v.gameObject.reset();
}

void FEntityEngine::updateVisuals(int id) {
    const FEntity& e = at(id);
    const FVisualData& v = e.visualData;
    for (int a = 0; a < v.anchorCount; ++a) {
        const FEntityAnchorSprite& anchor = v.anchorList[static_cast<size_t>(a)];
        // Compared first, so the anchors of a resting entity are not set again at each update.
        if (anchor.engine->sprite(anchor.anchorId).globalPos != e.position)
            anchor.engine->setSpritePosition(anchor.anchorId, e.position, false);
    }
    if (engine::Object* o = v.gameObject.get()) o->transform().setPosition(e.position);
}

// ---- logic and touch --------------------------------------------------------------------------------

void FEntityEngine::initEntityLogic(int id, std::shared_ptr<IEntityLogic> logicObject) {
    FEntity& e = at(id);
    e.hasLogicObject = true;
    e.logicObject = std::move(logicObject);
    // The logic learns its id and engine before a touch can reach it. A null logic is accepted,
    // and `update` then serves no touches for the entity.
    if (e.logicObject) {
        e.logicObject->entityId(id);
        e.logicObject->entityEngine(this);
    }
}

void FEntityEngine::initEntityTouchData(int id) {
    FEntity& e = at(id);
    e.hasTouchData = true;
    // Starts afresh, which also forgets a finger holding the entity.
    e.touchData = TouchData{};
}

void FEntityEngine::setEntityTouchCircle(int id, float radius, bool consumeTouches) {
    // Set up only when missing, so changing the area during a touch keeps the finger that holds
    // it.
    if (!at(id).hasTouchData) initEntityTouchData(id);
    TouchData& t = at(id).touchData;
    t.radius = radius * Kelvane::screenScaleFactor(); // 2D-layer units to pixels
    t.dimensions = vec2{0};
    t.consumeTouches = consumeTouches;
}

void FEntityEngine::setEntityTouchRect(int id, vec2 dimensions, bool consumeTouches) {
    if (!at(id).hasTouchData) initEntityTouchData(id);
    TouchData& t = at(id).touchData;
    t.dimensions = dimensions;
    // Must be 0, because `updateTouches` takes the circle whenever the radius is above 0.
    t.radius = 0;
    t.consumeTouches = consumeTouches;
}

void FEntityEngine::setEntityoldRadius(int id) {
    // A saved copy: `getEntityRadius` returns this one, not the current radius, so it does not
    // change until this is called again.
    at(id).touchData.oldRadius = at(id).touchData.radius;
}

float FEntityEngine::getEntityRadius(int id) const {
    return entity(id).touchData.oldRadius;
}

void FEntityEngine::updateTouches(int id) {
    FEntity& e = at(id);
    TouchData& t = e.touchData;
    IEntityLogic* logic = e.logicObject.get();
    const engine::Camera* camera = m_camera.get();
    if (!logic || !camera) return;
    const vec3 p = camera->worldToScreenPoint(e.position);
    // Under a perspective camera the sizes are multiplied by the depth of the entity; under an
    // orthographic one they count as they are, so radius 40 at scale 2 gives a circle of 80
    // pixels.
    const float k = camera->orthographic() ? 1 : p.z;
    const vec2 centre{p.x, p.y};
    const vec2 rectangle = t.dimensions * k * e.scale;
    const float circle = k * t.radius * e.scale;
    // The holder as it was before this pass. `t.fingerId` changes in the loop, but a release does
    // not free the entity for another finger that begins in the same pass.
    const int startFinger = t.fingerId;
    bool anyInside = false;
    for (int i = 0; i < TouchManager2D::touchAmount; ++i) {
        TouchStruct& touch = TouchManager2D::touches[static_cast<size_t>(i)];
        // An entity served earlier in this walk has taken it.
        if (touch.wasConsumed) continue;
        const bool inside = t.radius > 0 ? TouchManager2D::isTouchInside(i, centre, circle)
                                         : TouchManager2D::isTouchInside(i, centre, rectangle);
        switch (touch.phase) {
        case TouchPhaseId::Began:
            // A finger takes hold only by beginning inside while nobody holds the entity.
            if (startFinger == -1 && inside) {
                t.fingerId = touch.fingerId;
                t.contactStartedInside = true;
                t.wasInside = true;
                logic->handleTouch(TouchEventType::press, t.contactStartedInside, i);
            }
            break;
        case TouchPhaseId::Ended:
        case TouchPhaseId::Canceled:
            // A finger that slid on without holding also releases when it ends inside;
            // `contactStartedInside` is then false and tells the logic so. For a held entity only
            // the holder counts: a finger that pressed, left and ended outside gives press,
            // rollOut, move, releaseOutside.
            if ((startFinger == -1 && inside) || touch.fingerId == t.fingerId) {
                logic->handleTouch(inside ? TouchEventType::release : TouchEventType::releaseOutside,
                                   t.contactStartedInside, i);
                t.fingerId = -1;
                t.contactStartedInside = false;
                t.wasInside = false;
            }
            break;
        case TouchPhaseId::Moved: {
            // Rolling in does not make the finger the holder, so a finger that began elsewhere
            // causes rollIn but no move.
            if (inside && !t.wasInside && (startFinger == -1 || touch.fingerId == t.fingerId)) {
                logic->handleTouch(TouchEventType::rollIn, t.contactStartedInside, i);
                t.wasInside = true;
            }
            // The holder keeps its hold outside, so it can roll in again and its end is still
            // reported.
            if (!inside && t.wasInside && touch.fingerId == t.fingerId) {
                logic->handleTouch(TouchEventType::rollOut, t.contactStartedInside, i);
                t.wasInside = false;
            }
            // Comes after rollIn or rollOut of the same touch, and is reported outside the area
            // too.
            if (touch.fingerId == t.fingerId)
                logic->handleTouch(TouchEventType::move, t.contactStartedInside, i);
            break;
        }
        default:
            break;
        }
        // Marked after the logic has heard it: this entity gets the touch, those later in the walk
        // do not.
        if (t.consumeTouches && inside) touch.wasConsumed = true;
        anyInside = anyInside || inside;
    }
    if (anyInside) return;
    // No touch over the entity: one that slid on without holding it has slid off.
    if (startFinger == -1 && t.wasInside) {
        logic->handleTouch(TouchEventType::rollOut, t.contactStartedInside, -1);
        t.wasInside = false;
    }
}

// ---- collisions -------------------------------------------------------------------------------------

void FEntityEngine::initEntityCollisions(int id) {
    FEntity& e = at(id);
    e.hasSimpleCollisionData = true;
    FCollisionData& c = e.collisionData;
    c.collisionZoneCount = 0;
    // Room for one zone, with the count still 0. Spheres added earlier are dropped.
    c.collisionZones.assign(1, FCollisionZone{});
    c.collisionType = ColType::basic;
    c.collisionResponse = CollisionResponse::full;
    c.meshCollider.reset();
    c.collisionMask = FullCollisionMask;
}

void FEntityEngine::addEntityCollisionSphere(int id, vec3 localPos, float radius) {
    if (!at(id).hasSimpleCollisionData) initEntityCollisions(id);
    FCollisionData& c = at(id).collisionData;
    if (c.collisionZoneCount >= static_cast<int>(c.collisionZones.size()))
        c.collisionZones.resize(c.collisionZones.size() + ZoneGrowth);
    // The position must be stored before the call below, which reads it from the zone.
    c.collisionZones[static_cast<size_t>(c.collisionZoneCount)].localPos = localPos;
    calculateCollisionZoneRotations(id, c.collisionZoneCount);
    c.collisionZones[static_cast<size_t>(c.collisionZoneCount)].radius = radius;
    // Raised before the bounding radius is computed, or the new sphere would be left out of it.
    ++c.collisionZoneCount;
    calculateCollisionMeshBB(id);
}

void FEntityEngine::calculateCollisionZoneRotations(int id, int colId) {
    FEntity& e = at(id);
    FCollisionZone& zone = e.collisionData.collisionZones[static_cast<size_t>(colId)];
    engine::Transform& helper = m_transformHelper->transform();
    helper.setPose(e.position, engine::eulerToQuat(e.rotation));
    // Subtracting the position leaves an offset from the entity that stays valid while it moves
    // and needs a new computation only after a turn or a change of scale.
    zone.rotatedLocalPos = helper.transformPoint(zone.localPos * e.scale) - e.position;
}

void FEntityEngine::calculateAllCollisionZoneRotations(int id) {
    for (int z = 0; z < at(id).collisionData.collisionZoneCount; ++z)
        calculateCollisionZoneRotations(id, z);
}

void FEntityEngine::calculateCollisionMeshBB(int id) {
    FEntity& e = at(id);
    FCollisionData& c = e.collisionData;
    float largest = 0;
    for (int z = 0; z < c.collisionZoneCount; ++z) {
        const FCollisionZone& zone = c.collisionZones[static_cast<size_t>(z)];
        // The farthest reach of a sphere from the entity: one at (3, 4, 0) with radius 1 at scale
        // 2 gives (5 + 1) * 2 = 12. Turning does not change a length, so the unrotated position
        // serves.
        largest = std::max(largest, (glm::length(zone.localPos) + zone.radius) * e.scale);
    }
    c.bbRad = largest;
}

void FEntityEngine::addEntityMeshCollider(int id) {
    FEntity& e = at(id);
    engine::Object* o = e.visualData.gameObject.get();
    // Needs a scene object whose own renderer has a mesh; otherwise nothing is added and no
    // collision data is made.
    if (!o) return;
    auto* renderer = o->getComponent<engine::MeshRenderer>();
    const std::shared_ptr<engine::Mesh> mesh = renderer ? renderer->mesh() : nullptr;
    if (!mesh) return;
    auto* collider = o->addComponent<engine::MeshCollider>();
    collider->setTriangles(mesh->positions(), mesh->indices());
    // Before the collider is stored, since the setup clears `meshCollider`.
    if (!e.hasSimpleCollisionData) initEntityCollisions(id);
    e.collisionData.meshCollider = collider;
}

void FEntityEngine::resetEntityCollisionMask(int id) {
    at(id).collisionData.collisionMask = FullCollisionMask;
}

void FEntityEngine::removeEntityCollisionMaskType(int id, ColType type) {
    // The type is the bit number: taking `environment` (1) out of a mask of 3 leaves 1.
    at(id).collisionData.collisionMask =
        resetFlag(at(id).collisionData.collisionMask, static_cast<int>(type));
}

void FEntityEngine::setEntityCollisionType(int id, ColType type) {
    at(id).collisionData.collisionType = type;
}

void FEntityEngine::setEntityCollisionResponse(int id, CollisionResponse response) {
    at(id).collisionData.collisionResponse = response;
}

int FEntityEngine::setFlag(int store, int flag) {
    // Works on unsigned bits, and the modulo keeps the shift within an int's 32 bits, so flag 33
    // means bit 1. Setting flag 1 in 4 gives 6.
    return static_cast<int>(static_cast<unsigned>(store) | (1u << (static_cast<unsigned>(flag) % 32)));
}

int FEntityEngine::resetFlag(int store, int flag) {
    // The inverse of `setFlag`: clearing flag 1 in 6 gives 4, and clearing a flag that is not set
    // changes nothing.
    return static_cast<int>(static_cast<unsigned>(store) & ~(1u << (static_cast<unsigned>(flag) % 32)));
}

bool FEntityEngine::getFlag(int store, int flag) {
    return (static_cast<unsigned>(store) >> (static_cast<unsigned>(flag) % 32)) & 1u;
}

// ---- tweens -----------------------------------------------------------------------------------------

int FEntityEngine::addEntityTween(int id, TweenProperty property, TweenStyle tweenStyle, vec3 startValue,
                                  vec3 endValue, float duration, float delay) {
    const int tweenId = m_tweener.addTween(tweenStyle, startValue, endValue, duration, delay);
    // No tween was given, so the entity's list stays as it was and the caller gets the negative
    // id.
    if (tweenId < 0) return tweenId;
    FEntity& e = at(id);
    // The list grows in steps and is not shrunk on removal, so later tweens reuse the room.
    if (e.tweenAmount >= static_cast<int>(e.tweens.size()))
        e.tweens.resize(e.tweens.size() + TweenListGrowth);
    e.tweens[static_cast<size_t>(e.tweenAmount++)] = {tweenId, property};
    return tweenId;
}

void FEntityEngine::removeEntityTween(int id, int tweenId) {
    if (tweenId < 0) return;
    // Ended in the tweener even if this entity does not list the id.
    m_tweener.removeTween(tweenId);
    FEntity& e = at(id);
    const auto first = e.tweens.begin();
    const auto last = first + e.tweenAmount;
    const auto found =
        std::find_if(first, last, [tweenId](const FEntityTween& t) { return t.tweenId == tweenId; });
    if (found == last) return;
    // The order is kept because it decides the result: of two tweens on the same property, the
    // later entry writes last.
    std::move(found + 1, last, found);
    e.tweens[static_cast<size_t>(--e.tweenAmount)] = FEntityTween{};
}

void FEntityEngine::removeEntityTweensWithProperty(int id, TweenProperty property) {
    FEntity& e = at(id);
    for (int i = 0; i < e.tweenAmount;) {
        // A copy, since the removal below shifts the entries underneath.
        const FEntityTween t = e.tweens[static_cast<size_t>(i)];
        if (t.property == property) {
            removeEntityTween(id, t.tweenId); // the later entries move up into this place
        } else {
            ++i;
        }
    }
}

void FEntityEngine::removeEntityTweens(int id) {
    FEntity& e = at(id);
    for (int i = 0; i < e.tweenAmount; ++i) {
        FEntityTween& t = e.tweens[static_cast<size_t>(i)];
        if (t.tweenId >= 0) m_tweener.removeTween(t.tweenId);
        // Cleared in place rather than through `removeEntityTween`, so nothing shifts and the loop
        // meets each entry once.
        t = FEntityTween{};
    }
    e.tweenAmount = 0;
}

void FEntityEngine::getTweenedValues(int id) {
    FEntity& e = at(id);
    for (int i = 0; i < e.tweenAmount;) {
        const FEntityTween t = e.tweens[static_cast<size_t>(i)];
        if (t.tweenId < 0) {
            ++i;
            continue;
        }
        // Read before the check for life below, so the end value of a tween that has just finished
        // is still applied before it is removed.
        const vec3 v = m_tweener.getTweenValue(t.tweenId);
        switch (t.property) {
        case TweenProperty::position:
            setEntityPosition(id, v);
            break;
        case TweenProperty::scale:
            // Scale and alpha tweens use the first component only.
            setEntityVisualScale(id, v.x);
            break;
        case TweenProperty::rgb:
            // The alpha of 1 is not stored, because `setAlpha` is false.
            setEntityColor(id, {v.x, v.y, v.z, 1}, false);
            break;
        case TweenProperty::alpha: {
            // The stored colour is read anew, so an rgb tween earlier in the list keeps its effect
            // when the alpha is set.
            const engine::Color c = e.visualData.color;
            setEntityColor(id, {c.r, c.g, c.b, v.x}, true);
            break;
        }
        case TweenProperty::local_rot:
            setEntityRotation(id, v);
            break;
        default:
            break; // the other sprite properties mean nothing to an entity
        }
        if (m_tweener.isAlive(t.tweenId)) {
            ++i;
        } else {
            removeEntityTween(id, t.tweenId); // the next entry moves into this place
        }
    }
}
