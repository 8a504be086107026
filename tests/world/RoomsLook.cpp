// Builds rooms one after another in the game scene, with the game's own content, lets their props
// settle and writes four pictures of each to PNG files: the view the round gives from the middle
// of the room ("NAME.png") and as Rufus steps in at the way in ("-door"), a wide view from above
// the way in ("-wide") and a plan straight from above, exit door at the top ("-above"). A look at
// each room, not a test.
//   SDL_VIDEODRIVER=offscreen build/tests/world/rooms_look OUT [ROOM ...]
// A ROOM is a template path ("NewRoomLoaderFolder/DefaultRooms/RoomLoader_Classroom") or a
// folder below NewRoomLoaderFolder ("PackGym"); without any, every room of the game.
#include "LookGame.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/World.h"
#include "world/health/AbstractHealth.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

/// The room templates that `arg` names: one path, or every room loader in a folder.
std::vector<std::shared_ptr<engine::Template>> roomsNamed(const std::string& arg) {
    if (engine::Resources::exists<engine::Template>(arg))
        return {engine::Resources::load<engine::Template>(arg)};
    std::vector<std::shared_ptr<engine::Template>> rooms;
    const std::string folder = arg.empty() ? "NewRoomLoaderFolder" : "NewRoomLoaderFolder/" + arg;
    for (auto& t : engine::Resources::loadAll<engine::Template>(folder))
        if (t->name().starts_with("RoomLoader_")) rooms.push_back(t);
    return rooms;
}

void frames(Game& game, int n) {
    for (int i = 0; i < n; ++i)
        game.frame(FrameSeconds, false);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        engine::log::error("usage: rooms_look OUT [ROOM ...]");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    auto opened = looktest::openLookGame("rooms-look", 1280, 720);
    if (!opened) return 1;
    Game& game = *opened->game;
    frames(game, 90);

    std::vector<std::shared_ptr<engine::Template>> rooms;
    for (int i = 2; i < argc; ++i)
        for (auto& t : roomsNamed(argv[i]))
            rooms.push_back(t);
    if (argc == 2) rooms = roomsNamed("");
    if (rooms.empty()) {
        engine::log::error("no such room");
        return 1;
    }

    // A camera of our own over everything the game draws, with the round camera's lens.
    engine::Object* eye = engine::Object::create("LookEye");
    auto* lens = eye->addComponent<engine::Camera>();
    lens->setFieldOfView(35);
    lens->setClipPlanes(1, 200);
    lens->setDepth(1000);
    lens->setBackgroundColor({0x9E / 255.0f, 0xD9 / 255.0f, 0xF0 / 255.0f, 1}); // the sky behind the windows
    lens->setCullingMask(4294966527u); // everything but the 2D and the 3D touch layers

    struct View {
        const char* suffix;
        engine::vec3 at;
        engine::vec3 euler;
    };
    // The round's camera sits (21, 32, -21) from Rufus: in the middle of the room (0, 0, -12) and
    // just inside the way in (0, 0, -22). The wide one stands back; the plan looks down on the
    // middle from high enough to hold a 36-wide room.
    const View views[] = {{"", {21, 32, -33}, {45, 315, 0}},
                          {"-door", {21, 32, -43}, {45, 315, 0}},
                          {"-wide", {30, 46, -46}, {47, 315, 0}},
                          {"-above", {0, 50, -12}, {90, 0, 0}}};

    for (const auto& room : rooms) {
        engine::World::current().sendToAll("OnPrepareScene");
        frames(game, 2);
        Room::shuffleRoomOrder();
        Room* built = room->instantiate()->getComponent<Room>();
        if (!built) {
            engine::log::error("{} is no room", room->path());
            continue;
        }
        built->activate();
        built->addFirstWall();
        frames(game, 120); // props loaded and settled
        const auto props = built->object().getComponentsInChildren<AbstractHealth>();
        for (const View& view : views) {
            eye->transform().setPosition(view.at);
            eye->transform().setRotation(engine::eulerToQuat(view.euler));
            game.frame(FrameSeconds, true);
            game.renderer()->writeScreenshot(out / (room->name() + view.suffix + ".png"));
        }
        const engine::DrawStats& drawn = game.renderer()->stats();
        engine::log::info("{}: {} props, {} draw calls, {} triangles", room->path(), props.size(),
                          drawn.drawCalls, drawn.triangles);
        // Where the room's triangles go: the heaviest meshes, all their copies together.
        std::map<std::string, std::pair<int, int>> meshes; // triangles, copies
        for (const engine::MeshRenderer* r : built->object().getComponentsInChildren<engine::MeshRenderer>())
            if (r->mesh()) {
                auto& [triangles, copies] = meshes[r->mesh()->name()];
                triangles += static_cast<int>(r->mesh()->triangleCount());
                ++copies;
            }
        std::vector<std::pair<std::string, std::pair<int, int>>> heaviest(meshes.begin(), meshes.end());
        std::sort(heaviest.begin(), heaviest.end(),
                  [](const auto& a, const auto& b) { return a.second.first > b.second.first; });
        for (size_t i = 0; i < std::min<size_t>(6, heaviest.size()); ++i)
            engine::log::info("    {}: {} triangles in {} copies", heaviest[i].first,
                              heaviest[i].second.first, heaviest[i].second.second);
    }
    return 0;
}
