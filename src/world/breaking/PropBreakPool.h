/// The debris pool: pieces of every look made once at creation, parked inactive at
/// (-9999, -9999, -9999), lent out and taken back. It never grows; an empty kind lends nothing.
/// Loose coins of broken props are pieces of the same pool ("breakCoin").
#pragma once

#include "engine/base/Maths.h"
#include "engine/resources/Template.h"
#include "engine/scene/Component.h"
#include "toolkit/uv/UvFrame.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class BreakGeneric;

class PropBreakPool : public engine::Component {
public:
    static constexpr std::string_view COINBREAK = "breakCoin";
    static constexpr std::string_view poolsPath = "Breaks/";
    static inline const engine::vec3 storagePosition{-9999, -9999, -9999};
    /// Pieces per generic template: 2 on the lowest tier, else 10.
    static inline int GenericBreakCount = 10;

    PropBreakPool();
    void awake() override;
    void onDestroy() override;

    /// A parked piece of that name, placed and active; nullptr when there is none.
    static engine::Object* borrow(std::string_view _name, engine::vec3 _position, engine::quat _rotation);
    /// The next generic piece in the given look, placed and active; nullptr when all are out.
    static engine::Object* borrowGeneric(engine::vec3 _position, engine::quat _rotation,
                                         UvFrame::frameType _color);
    /// A "breakCoin" piece on the PropCoin layer (23) with gravity on; nullptr when none is left.
    static engine::Object* borrowCoin(engine::vec3 _position, engine::quat _rotation);
    /// Stops the piece, parks it and queues it again under its name. A piece already parked
    /// stays queued once.
    static void returnToPool(engine::Object& _object);
    /// Loads "Breaks/" + `_prefabname` under another name, for a pool made later.
    void LoadPrefabAs(std::string_view _prefabname, std::string_view _name);

    static PropBreakPool* instance() { return s_instance.get(); }
    /// Parked pieces of a pool (the generic ones under "generic"), for the debug overlay.
    size_t parkedCount(std::string_view _name) const;

private:
    engine::Object* makePiece(const std::shared_ptr<engine::Template>& _template, const std::string& _name);
    static void preparePiece(engine::Object& _piece, const engine::Template& _template);
    static engine::Object* place(engine::Object& _piece, engine::vec3 _position, engine::quat _rotation);

    static inline engine::Ref<PropBreakPool> s_instance;

    std::map<std::string, std::shared_ptr<engine::Template>, std::less<>> prefabList;
    std::map<std::string, std::deque<engine::Ref<engine::Object>>, std::less<>> pools;
    std::deque<engine::Ref<engine::Object>> genericBreaks;
    engine::Ref<engine::Object> poolParent;
    std::vector<std::pair<std::string, int>> itemData; // pool name and piece count, in build order
};
