// What the shipped rooms hold: enough of every prop kind a break-props mission counts for a
// player who hunts for it, and layouts that change from one visit to the next.
#include "WorldFixture.h"
#include "core/loading/PrefabLoader.h"
#include "core/loading/PrefabTransform.h"
#include "progression/missions/MissionKinds.h"
#include "world/props/PropLayeringObject.h"
#include "world/props/PropType.h"
#include "world/rooms/NextRoomDoor.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

using namespace worldtest;

namespace {

class RoomContentTest : public WorldTest {
protected:
    /// Builds the room as a round enters it, lets it load, and hands it to `look`; then clears
    /// the scene for the next one.
    template <class Look> void visit(const std::shared_ptr<engine::Template>& prefab, Look look) {
        Room::shuffleRoomOrder();
        Room* room = prefab->instantiate()->getComponent<Room>();
        ASSERT_NE(room, nullptr);
        room->activate();
        frames(3);
        look(*room);
        world->sendToAll("OnPrepareScene");
        frames(2);
    }
    static std::vector<std::shared_ptr<engine::Template>> roomsIn(const std::string& folder) {
        std::vector<std::shared_ptr<engine::Template>> rooms;
        for (auto& t : engine::Resources::loadAll<engine::Template>("NewRoomLoaderFolder/" + folder))
            if (t->name().starts_with("RoomLoader_")) rooms.push_back(t);
        return rooms;
    }
    static std::vector<AbstractHealth*> breakables(Room& room) {
        auto props = room.object().getComponentsInChildren<AbstractHealth>();
        std::erase(props, room.myDoor->getComponent<AbstractHealth>());
        return props;
    }
};

} // namespace

TEST_F(RoomContentTest, DefaultRoomsHoldEnoughOfEveryKindAMissionCounts) {
    // A good round passes seven rooms; a hunter finishes a one-round mission in one good round
    // and a lasting one in two.
    constexpr double RoomsInAGoodRound = 7;
    constexpr int VisitsEach = 4;
    const auto rooms = roomsIn("DefaultRooms");
    ASSERT_GE(rooms.size(), 8u);

    std::map<PropType, double> seen;
    for (const auto& prefab : rooms)
        for (int v = 0; v < VisitsEach; ++v)
            visit(prefab, [&](Room& room) {
                for (AbstractHealth* prop : breakables(room))
                    if (auto* kind = prop->getComponent<PropTypeComponent>()) seen[kind->myType] += 1;
            });
    const double visits = static_cast<double>(rooms.size() * VisitsEach);

    const auto check = [&](std::span<const BreakPropsMission::PropBreakMissionVariation> rows,
                           double rounds) {
        for (const auto& row : rows) {
            const double perRound = seen[row.targetType] / visits * RoomsInAGoodRound;
            EXPECT_GE(perRound * rounds, row.amount)
                << engine::EnumNames<PropType>::names[static_cast<size_t>(row.targetType)] << ": " << perRound
                << " a good round";
        }
    };
    check(BreakPropsMission::targetVariationsSinglePlay, 1);
    check(BreakPropsMission::targetVariationsCumulative, 2);
}

TEST_F(RoomContentTest, EveryEverydayAndSpecialRoomChangesFromVisitToVisit) {
    constexpr int Visits = 4;
    for (const char* folder : {"DefaultRooms", "Specials"}) {
        for (const auto& prefab : roomsIn(folder)) {
            SCOPED_TRACE(prefab->name());
            std::set<std::multiset<std::string>> layouts;
            for (int v = 0; v < Visits; ++v)
                visit(prefab, [&](Room& room) {
                    std::multiset<std::string> layout;
                    for (engine::Transform* group : room.object().find("Props")->transform().children())
                        for (engine::Transform* prop : group->children()) {
                            const engine::vec3 at = prop->localPosition();
                            layout.insert(prop->object().name() + "@" +
                                          std::to_string(std::lround(at.x * 10)) + "," +
                                          std::to_string(std::lround(at.z * 10)));
                        }
                    layouts.insert(layout);
                });
            EXPECT_GE(layouts.size(), 2u) << "the same room " << Visits << " times over";
        }
    }
}

TEST_F(RoomContentTest, EveryPlaceholderPutsItsPropOnTheTemplatesOwnLayer) {
    // A placeholder's layer decides whether the lowest tier creates the prop at all (decorations
    // are left out there), so it must say what the prop's template says.
    int placeholders = 0;
    for (const char* folder : {"NewRoomLoaderFolder", "TutorialLoaders"})
        for (const auto& room : engine::Resources::loadAll<engine::Template>(folder))
            for (const PrefabTransform* spot : room->root().getComponentsInChildren<PrefabTransform>(true)) {
                const PropLayeringObject* layering =
                    spot->prefabLink ? spot->prefabLink->component<PropLayeringObject>() : nullptr;
                if (!layering) continue;
                ++placeholders;
                EXPECT_EQ(spot->targetLayer, layering->myPropLayer)
                    << room->name() << ": " << spot->object().name() << " (" << spot->prefabLink->name()
                    << ")";
            }
    EXPECT_GT(placeholders, 1000);
}

TEST_F(RoomContentTest, EveryPlaceholderIsListedByALoaderOfItsRoom) {
    // A loader makes only the placeholders it lists: one that is placed but left off every list
    // is silently never made.
    int placeholders = 0;
    for (const char* folder : {"NewRoomLoaderFolder", "TutorialLoaders"})
        for (const auto& room : engine::Resources::loadAll<engine::Template>(folder)) {
            std::set<const PrefabTransform*> listed;
            for (const PrefabLoader* loader : room->root().getComponentsInChildren<PrefabLoader>(true))
                for (const auto& spot : loader->prefabData)
                    listed.insert(spot.get());
            for (const PrefabTransform* spot : room->root().getComponentsInChildren<PrefabTransform>(true)) {
                ++placeholders;
                EXPECT_TRUE(listed.contains(spot))
                    << room->name() << ": " << spot->object().name() << " is listed by no loader";
            }
        }
    EXPECT_GT(placeholders, 1000);
}
