// The room chain on the shipped rooms: numbering, the hidden room ahead, wrecks and removal
// behind, the room bag with its packs and special room, and a walk through fifty doors.
#include "WorldFixture.h"
#include "core/controller/Kelvane.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentTypes.h"
#include "round/clock/TimerModule.h"
#include "round/powerups/PowerupSpawner.h"
#include "world/rooms/NextRoomDoor.h"
#include "world/rooms/WallColour.h"

#include <algorithm>
#include <glm/gtc/epsilon.hpp>

using namespace worldtest;
using engine::Object;

namespace {

class RoomChainTest : public WorldTest {
protected:
    /// A round's room setup: the bag, the scene cleared, the start room entered.
    Room& startRun(Room::Prefab first = nullptr) {
        Room::shuffleRoomOrder();
        world->sendToAll("OnPrepareScene");
        if (!first) first = Room::getStartRoomPrefab();
        Room* room = first->instantiate()->getComponent<Room>();
        room->activate();
        room->addFirstWall();
        return *room;
    }
    static NextRoomDoor& doorOf(Room& room) { return *room.myDoor; }
    /// Breaks the current room's door, then lets the next hidden room load.
    Room& breakDoor(int settleFrames = 60) {
        Room* before = Room::getLatestRoom();
        doorOf(*before).getComponent<PropHealth>()->changeHealthBy(-10000);
        Room* entered = Room::getLatestRoom();
        EXPECT_NE(entered, before);
        frames(settleFrames);
        return *entered;
    }
    std::vector<Room*> rooms() const { return world->findAll<Room>(); }
    Room* roomNumbered(int n) const {
        for (Room* room : rooms())
            if (room->roomNumber == n && !room->object().isGoing()) return room;
        return nullptr;
    }
};

class EntryCounter : public OnRoomActivate {
public:
    static inline std::vector<int64_t> entries;
    void onRoomEnter() override { entries.push_back(engine::Time::frameCount()); }
};

} // namespace

TEST_F(RoomChainTest, StartRoomIsOneAndEachDoorOpensTheNextTwentyFourUnitsOn) {
    Room& start = startRun();
    EXPECT_EQ(start.roomNumber, 1);
    EXPECT_EQ(Room::getLatestRoom(), &start);
    Room* hidden = doorOf(start).nextRoom.get();
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->roomNumber, 2);
    EXPECT_EQ(hidden->transform().position(), start.getDoorPosition() + engine::vec3(0, 0, 24));
    EXPECT_TRUE(start.highWall->activeSelf());

    struct Listener {
        Room* latestSeen = nullptr;
        void onDoor(NextRoomDoor*) { latestSeen = Room::getLatestRoom(); }
    } listener;
    NextRoomDoor::doorBroken.add(&listener, &Listener::onDoor);
    Room& second = breakDoor();
    NextRoomDoor::doorBroken.remove(&listener, &Listener::onDoor);
    EXPECT_EQ(&second, hidden);
    EXPECT_EQ(listener.latestSeen, hidden) << "listeners see the new room";
    EXPECT_FALSE(start.highWall->activeSelf());
    EXPECT_TRUE(start.lowWall->activeSelf());
    ASSERT_NE(doorOf(second).nextRoom.get(), nullptr);
    EXPECT_EQ(doorOf(second).nextRoom->roomNumber, 3);
}

TEST_F(RoomChainTest, EnteringRoomNWrecksNMinusTwoAndRemovesNMinusThree) {
    startRun();
    breakDoor(); // room 2
    EXPECT_EQ(roomNumbered(1)->getWreck(), nullptr);
    breakDoor(); // room 3
    Object* firstWreck = roomNumbered(1)->getWreck();
    ASSERT_NE(firstWreck, nullptr);
    EXPECT_EQ(firstWreck->transform().position(), roomNumbered(1)->getDoorPosition());

    doorOf(*Room::getLatestRoom()).getComponent<PropHealth>()->changeHealthBy(-10000); // room 4
    EXPECT_NE(roomNumbered(1), nullptr) << "still there for half a second";
    EXPECT_NE(roomNumbered(2)->getWreck(), nullptr);
    frames(36);
    EXPECT_EQ(roomNumbered(1), nullptr);
    EXPECT_EQ(rooms().size(), 4u) << "rooms 2 and 3 behind, 4, and 5 ahead";
}

TEST_F(RoomChainTest, FiftyDoorsLeaveNoGapAndNoGrowth) {
    startRun();
    size_t settledObjects = 0;
    for (int door = 1; door <= 50; ++door) {
        Room& left = *Room::getLatestRoom();
        const engine::vec3 doorAt = left.getDoorPosition();
        Room& entered = breakDoor(45);
        ASSERT_EQ(entered.roomNumber, door + 1);
        ASSERT_EQ(entered.transform().position(), doorAt + engine::vec3(0, 0, 24)) << "door " << door;
        ASSERT_TRUE(entered.hasCompletedLoading());
        ASSERT_LE(rooms().size(), 4u);
        if (door == 10) settledObjects = world->objectCount();
        if (door > 10) {
            ASSERT_LE(world->objectCount(), settledObjects + settledObjects / 10) << "door " << door;
        }
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(RoomChainTest, TutorialRoomIsZeroAndTheRoomAfterItIsOne) {
    Room::Prefab tutorial = Room::getTutorialRoomPrefab(1);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(Room::getTutorialRoomPrefab(99), nullptr);
    Room& room = startRun(tutorial);
    EXPECT_EQ(room.roomNumber, 0);
    EXPECT_EQ(doorOf(room).nextRoom->roomNumber, 1);
}

TEST_F(RoomChainTest, OneOfThePowerupPointsIsKept) {
    Room& room = startRun();
    frames(1);
    int spawners = 0, points = 0;
    for (auto& point : room.powerupLocations)
        if (point) ++points;
    for (Object* root : world->roots())
        spawners += static_cast<int>(root->getComponentsInChildren<PowerupSpawner>().size());
    EXPECT_EQ(spawners, 1);
    EXPECT_EQ(points, 0) << "the kept point loses its marker, the others go";
}

TEST_F(RoomChainTest, RoomEntryHooksRunTheFrameAfterTheEntry) {
    Room& start = startRun();
    Room& hidden = *doorOf(start).nextRoom;
    Object::create("Hook", &hidden.object())->addComponent<EntryCounter>();
    frames(5);
    EXPECT_TRUE(EntryCounter::entries.empty()) << "not when the hidden room is made";
    const int64_t entered = engine::Time::frameCount();
    breakDoor(3);
    EXPECT_EQ(EntryCounter::entries, std::vector<int64_t>{entered + 1});
}

TEST_F(RoomChainTest, SpecialRoomComesOnceWhileTheClockShowsOneToThirtyNine) {
    startRun();
    TimerModule::timeLeft = 40;
    const auto pool = Room::pooledPrefabs();
    const auto isPooled = [&](const Room::Prefab& p) {
        return std::find(pool.begin(), pool.end(), p) != pool.end();
    };
    EXPECT_TRUE(isPooled(Room::getRandomPrefab()));
    TimerModule::timeLeft = 39;
    const Room::Prefab special = Room::getRandomPrefab();
    EXPECT_FALSE(isPooled(special));
    EXPECT_TRUE(special->path().starts_with("NewRoomLoaderFolder/Specials/"));
    EXPECT_TRUE(isPooled(Room::getRandomPrefab()));
    Room::getStartRoomPrefab(); // a new run
    TimerModule::timeLeft = 0;
    EXPECT_TRUE(isPooled(Room::getRandomPrefab()));
}

TEST_F(RoomChainTest, PacksJoinAndLeaveTheBagAndComeBackAfterAClear) {
    const RoomPackInfo pack{"PackStaffRoom", {"RoomLoader_StaffRoom"}};
    bool selected = true;
    Room::selectedPacks = [&] {
        return selected ? std::vector<RoomPackInfo>{pack} : std::vector<RoomPackInfo>{};
    };
    const auto packRooms = [] {
        int n = 0;
        for (const auto& p : Room::pooledPrefabs())
            if (p->name() == "RoomLoader_StaffRoom") ++n;
        return n;
    };
    Room::shuffleRoomOrder();
    EXPECT_EQ(packRooms(), 1) << "selected before the first load: added without a diff";

    selected = false;
    Room::buildRoomData();
    Room::unload();
    Room::shuffleRoomOrder();
    EXPECT_EQ(packRooms(), 0);

    selected = true;
    Room::buildRoomData();
    Room::shuffleRoomOrder();
    EXPECT_EQ(packRooms(), 1);

    // A quality change takes the scene down and builds it again.
    Room::clear();
    Room::shuffleRoomOrder();
    EXPECT_EQ(packRooms(), 1);
    Room::selectedPacks = nullptr;
}

TEST_F(RoomChainTest, DormantPackOperationsDropTheSpecialRoomAddAPackAndSetTheSelection) {
    Room::shuffleRoomOrder();
    ASSERT_NE(Room::specialRoom(), nullptr) << "the shuffle picked one";
    Room::removeSpecial();
    EXPECT_EQ(Room::specialRoom(), nullptr);
    TimerModule::timeLeft = 20;
    const auto pool = Room::pooledPrefabs();
    EXPECT_NE(std::find(pool.begin(), pool.end(), Room::getRandomPrefab()), pool.end())
        << "without a special room the clock's window draws from the bag";
    TimerModule::timeLeft = 0;

    const RoomPackInfo pack{"PackStaffRoom", {"RoomLoader_StaffRoom"}};
    Room::addRoomPack(pack);
    Room::addRoomPack(pack);
    EXPECT_EQ(Room::pooledPrefabs().size(), pool.size() + 1) << "a pack's room is in the bag once";

    Room::setRoomData({pack});
    ASSERT_TRUE(Room::roomsToLoad());
    EXPECT_EQ(*Room::roomsToLoad(), std::vector<RoomPackInfo>{pack});
}

TEST_F(RoomChainTest, ADoorWithNothingBehindItOpensNothing) {
    listenToBus();
    Room::shuffleRoomOrder();
    Room* lone = Room::getStartRoomPrefab()->instantiate()->getComponent<Room>(); // never entered
    ASSERT_EQ(doorOf(*lone).nextRoom.get(), nullptr);
    doorOf(*lone).getComponent<PropHealth>()->changeHealthBy(-10000);
    frames(2);
    EXPECT_EQ(Room::getLatestRoom(), nullptr);
    EXPECT_TRUE(lone->highWall->activeSelf());
    EXPECT_EQ(std::count(heardSounds().begin(), heardSounds().end(), "DoorBreak"), 1)
        << "it still sounds broken";
}

TEST_F(RoomChainTest, InPrinterJamModeEntryStopsAtBecomingTheLatest) {
    Kelvane::setMode(GameMode::PrinterJam);
    Room& room = startRun();
    Kelvane::setMode(GameMode::Normal);
    EXPECT_EQ(Room::getLatestRoom(), &room);
    EXPECT_EQ(doorOf(room).nextRoom.get(), nullptr);
}

TEST_F(RoomChainTest, EveryShippedRoomLoadsCleanlyWithItsPropsInsideTheWalls) {
    struct Case {
        std::shared_ptr<engine::Template> prefab;
        int fewest, most; // breakable props besides the door and the small desk decorations
    };
    // Every room of every folder, packs included, and the first tutorial room.
    std::vector<Case> cases;
    for (auto& t : engine::Resources::loadAll<engine::Template>("NewRoomLoaderFolder"))
        if (t->name().starts_with("RoomLoader_")) cases.push_back({t, 25, 48});
    ASSERT_GE(cases.size(), 13u) << "the start room, eight default rooms and four special ones at least";
    cases.push_back({engine::Template::load("TutorialLoaders/TutorialLoader01"), 8, 20});
    for (const Case& c : cases) {
        ASSERT_NE(c.prefab, nullptr);
        SCOPED_TRACE(c.prefab->name());
        Room& room = startRun(c.prefab);
        frames(90); // settled: anything placed in a wall or in another prop has been thrown out
        std::vector<AbstractHealth*> props = room.object().getComponentsInChildren<AbstractHealth>();
        std::erase(props, room.myDoor->getComponent<AbstractHealth>());
        const auto big = std::count_if(props.begin(), props.end(), [](const AbstractHealth* p) {
            return p->object().layer() != static_cast<int>(PropLayeringObject::PropLayer::Decorations);
        });
        EXPECT_GE(big, c.fewest);
        EXPECT_LE(big, c.most);
        for (AbstractHealth* prop : props) {
            const engine::vec3 at = prop->transform().position() - room.transform().position();
            EXPECT_TRUE(at.x > -13 && at.x < 13 && at.z > -24 && at.z < 0 && at.y > -0.5f && at.y < 6)
                << prop->object().name() << " at " << at.x << ", " << at.y << ", " << at.z;
        }
        // The tutorial's target marker belongs to the tutorial; without it registered, its
        // placeholders say so and the room is otherwise the same.
        if (!engine::ComponentTypes::known("PropTutorialTargetable"))
            std::erase_if(problems,
                          [](const std::string& p) { return p.find("PropTutorialTargetable") != p.npos; });
        EXPECT_TRUE(problems.empty()) << problems.front();
        problems.clear();
        world->sendToAll("OnPrepareScene");
        frames(2);
    }
}

TEST_F(RoomChainTest, WallsBetweenTheCameraAndRufusStayLowFromTheStartAndAsHeGoesOn) {
    // The camera looks at Rufus from behind him (-z) and from his right (+x), so the walls it
    // sees him over are the one closing the school behind the first room and, once he is
    // through a door, the wall of the room he left. Rufus is 4.5 tall: over a wall of 3 or less
    // the camera sees him whole.
    constexpr float LowEnough = 3;
    // The height of a wall model across the room's width, on its own line (not the trees and
    // hedges behind the first wall, nor the tall corner post at the window wall).
    const auto heightOf = [](const engine::Object& wall) {
        const auto* renderer = wall.getComponent<engine::MeshRenderer>();
        float top = 0;
        if (!renderer || !renderer->mesh()) return 1e9f;
        for (const engine::vec3& p : renderer->mesh()->positions())
            if (std::abs(p.x) < 12.5f && std::abs(p.z) < 1) top = std::max(top, p.y);
        return top * wall.transform().lossyScale().y;
    };
    Room& first = startRun();
    const auto* firstWall = first.transform().find("ob_room_first(Clone)");
    ASSERT_NE(firstWall, nullptr);
    EXPECT_LE(heightOf(firstWall->object()), LowEnough);
    Room* left = &first;
    for (int door = 0; door < 4; ++door) {
        breakDoor();
        EXPECT_FALSE(left->highWall->activeSelf());
        ASSERT_TRUE(left->lowWall->activeSelf());
        EXPECT_LE(heightOf(*left->lowWall), LowEnough);
        left = Room::getLatestRoom();
    }
}

TEST_F(RoomChainTest, APaintedRoomWearsItsOwnColoursOnEveryWallItShows) {
    // A small wall of the model's teal, its dado shaded darker towards the floor, and a cream
    // frame that no colour touches.
    auto wall = std::make_shared<engine::Mesh>();
    const engine::Color teal = WallColour::modelWall(), dado = WallColour::modelDado();
    const engine::Color cream = engine::colorFromHex("#F6EBD0");
    wall->setPositions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    wall->setColors({teal, {engine::vec3{dado} * 0.65f, 1}, dado, cream});
    wall->setIndices({0, 1, 2, 2, 1, 3});
    const engine::Color rose = engine::colorFromHex("#FBE8EC"), berry = engine::colorFromHex("#D07488");
    const auto painted = WallColour::painted(wall, rose, berry);
    ASSERT_NE(painted, nullptr);
    ASSERT_EQ(painted->colors().size(), 4u);
    const auto near = [](engine::Color a, engine::Color b) {
        return glm::all(glm::epsilonEqual(a, b, 0.004f));
    };
    EXPECT_TRUE(near(painted->colors()[0], rose));
    EXPECT_TRUE(near(painted->colors()[1], engine::Color{engine::vec3{berry} * 0.65f, 1}));
    EXPECT_TRUE(near(painted->colors()[2], berry));
    EXPECT_TRUE(near(painted->colors()[3], cream));
    EXPECT_EQ(painted->indexCount(), 6u);
    EXPECT_EQ(WallColour::painted(wall, rose, berry), painted) << "one copy for one colour";
    EXPECT_NE(WallColour::painted(wall, berry, rose), painted);

    // Shipped painted rooms: their door wall in both looks and the first wall behind it, on a
    // shell of their own and on the shared shell, whose side walls take the colours too.
    // No vertex left in the model's teal or a shade of it.
    const auto shadeOf = [](engine::Color c, engine::Color base) {
        const float k =
            glm::dot(engine::vec3{c}, engine::vec3{base}) / glm::dot(engine::vec3{base}, engine::vec3{base});
        return glm::all(glm::epsilonEqual(engine::vec3{c}, k * engine::vec3{base}, 0.02f));
    };
    const auto wearsNoTeal = [&](const engine::Object& o) {
        const auto* r = o.getComponent<engine::MeshRenderer>();
        if (!r || !r->mesh() || r->mesh()->colors().empty()) return false;
        for (const engine::Color& c : r->mesh()->colors())
            if (shadeOf(c, teal) || shadeOf(c, dado)) return false;
        return true;
    };
    for (const char* path : {"NewRoomLoaderFolder/PackNurse/RoomLoader_SickBay",
                             "NewRoomLoaderFolder/PackChemistry/RoomLoader_Chemistry"}) {
        SCOPED_TRACE(path);
        const auto prefab = engine::Template::load(path);
        ASSERT_NE(prefab, nullptr);
        Room& room = startRun(prefab);
        ASSERT_NE(room.getComponent<WallColour>(), nullptr);
        EXPECT_TRUE(wearsNoTeal(*room.highWall));
        EXPECT_TRUE(wearsNoTeal(*room.lowWall));
        EXPECT_TRUE(wearsNoTeal(room.transform().find("ob_room_first(Clone)")->object()));
        EXPECT_TRUE(wearsNoTeal(room.transform().find("Shell")->object()));
    }
}
