#include "Driver.h"

#include "Bot.h"
#include "ScreenReader.h"
#include "app/Game.h"
#include "core/controller/Kelvane.h"
#include "core/events/PEventObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Alert.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/HeadlessAlerts.h"
#include "engine/platform/Stores.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Template.h"
#include "engine/scene/World.h"
#include "engine/widgets/UIScrollView.h"
#include "round/pickups/CollectableItem.h"
#include "round/player/PlayerCharacter.h"
#include "round/powerups/PowerupSpawnInstruction.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace drive {
namespace {

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t index =
        std::min(values.size() - 1, static_cast<size_t>(fraction * (values.size() - 1) + 0.5));
    return values[index];
}

// Fingers of the drive tool's own gestures, apart from a script's, the bot's and the monkey's.
constexpr int TapFinger = 60;
constexpr int MaxScrollDrags = 12;
constexpr int DragFrames = 10;    // from landing to the end of the drag
constexpr int HoldFrames = 8;     // resting at the end, so the list does not glide on
constexpr int SettleFrames = 90;  // at most, for the list to come to rest
constexpr float RestingSpeed = 1; // panel units a second
// Rufus stands on floors at height 0; this far below one he has fallen out of the school.
constexpr float FallenBelow = -3;
constexpr const char* PickupFolder = "Collectables"; // the round's pickup templates
constexpr float PickupStep = 1.5f;                   // world units in front of Rufus

engine::HeadlessAlerts* waitingAlerts() {
    auto* alerts = dynamic_cast<engine::HeadlessAlerts*>(&engine::Alert::presenter());
    return alerts && alerts->showing() ? alerts : nullptr;
}

double viewport(float pixels, int size) {
    return std::round(static_cast<double>(pixels) / size * 1000.0) / 1000.0;
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        std::string rest;
        std::getline(status, rest);
    }
    return 0;
}

/// A stored value as `expect` compares it: a number or a text as written, "null" when absent.
std::string storedText(const std::string& key) {
    const auto* value = engine::Stores::preferences().find(key);
    if (!value) return "null";
    if (const int* i = std::get_if<int>(value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(value)) return fmt::format("{:g}", *f);
    return std::get<std::string>(*value);
}

} // namespace

Driver::Driver(DriveOptions options) : m_options(std::move(options)) {}

Driver::~Driver() {
    m_game.reset(); // quits properly: notices, teardown, last flush
    if (m_logSink) engine::log::removeSink(m_logSink);
    engine::AudioManager::played.remove(this, &Driver::soundPlayed);
    Kelvane::eventDelivered.remove(this, &Driver::eventDelivered);
    Room::roomEnteredEvent.remove(this, &Driver::roomEntered);
    Room::roomOverride = nullptr;
    if (!m_throwAway.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_throwAway, ignored);
    }
}

JsonLine Driver::line() const {
    JsonLine l;
    l.add("t", std::round(m_time * 1000.0) / 1000.0).add("frame", m_frame);
    return l;
}

void Driver::emit(JsonLine l) {
    std::fputs(l.str().c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool Driver::fail(const Command& command, const std::string& reason) {
    std::fprintf(stderr, "drive: line %d: %s: %s\n", command.line, command.name.c_str(), reason.c_str());
    return false;
}

void Driver::busEvent(const std::string& name, std::optional<std::string> value) {
    m_eventsThisFrame.push_back(name);
    JsonLine l = line();
    l.add("event", name);
    if (value) l.add("value", *value);
    emit(std::move(l));
}

void Driver::eventDelivered(const PEventObject& event) {
    const auto index = static_cast<size_t>(event.m_event);
    const auto& names = engine::EnumNames<PEvent>::names;
    const std::string name = index < names.size() ? std::string(names[index]) : std::to_string(index);
    std::optional<std::string> value;
    // The payload, where it carries one number or text.
    if (const auto* e = event.payload<IntPEventObject>())
        value = std::to_string(e->m_int);
    else if (const auto* e = event.payload<LongPEventObject>())
        value = std::to_string(e->m_int);
    else if (const auto* e = event.payload<FloatPEventObject>())
        value = fmt::format("{:g}", e->m_float);
    else if (const auto* e = event.payload<BoolPEventObject>())
        value = e->m_bool ? "true" : "false";
    else if (const auto* e = event.payload<MessagePEventObject>())
        value = e->m_message;
    else if (const auto* e = event.payload<ScorePEventObject>())
        value = std::to_string(e->scoreCount);
    else if (const auto* e = event.payload<CoinPEventObject>())
        value = std::to_string(e->coinCount);
    else if (const auto* e = event.payload<EffectTextPEventObject>())
        value = e->message;
    else if (const auto* e = event.payload<PostGamePEventObject>())
        value = std::to_string(e->lastGameValue != 0 ? e->lastGameValue : e->lastIntGameValue);
    busEvent(name, value);
    // The audio module drops a named sound it has no clip for without a word: say so here.
    if (event.m_event == PEvent::EffectAudio || event.m_event == PEvent::SilenceableAudio)
        if (const auto* e = event.payload<MessagePEventObject>())
            if (const engine::AudioManager* audio = engine::AudioManager::instance();
                audio && !audio->isValid(e->m_message))
                soundPlayed(e->m_message, true);
}

void Driver::roomEntered(int number) {
    ++m_roomsEntered;
    m_fallReported = false; // each room may be fallen out of once
    JsonLine l = line();
    const Room* room = Room::getLatestRoom();
    if (room) {
        std::string name = room->object().name();
        if (name.ends_with("(Clone)")) name.resize(name.size() - std::string_view("(Clone)").size());
        m_forcedEntered.insert(std::move(name));
    }
    l.add("room", room ? room->object().name() : std::string("?"))
        .add("number", static_cast<int64_t>(number));
    emit(std::move(l));
}

Room::Prefab Driver::nextForcedRoom() {
    // A room drawn but never entered (the one waiting behind the door when the clock ran out, the
    // menu's backdrop) comes again; once all were entered, the list starts over.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Room::Prefab& room : m_forcedRooms)
            if (!m_forcedEntered.contains(room->root().name())) return room;
        m_forcedEntered.clear();
    }
    return m_forcedRooms.empty() ? nullptr : m_forcedRooms.front();
}

void Driver::watchRufus() {
    const PlayerCharacter* rufus = m_game->world().findFirst<PlayerCharacter>();
    if (!rufus || m_fallReported) return;
    const engine::vec3 at = rufus->object().transform().position();
    if (at.y >= FallenBelow) return;
    m_fallReported = true;
    const Room* room = Room::getLatestRoom();
    JsonLine l = line();
    l.add("fell", room ? room->object().name() : std::string("?"));
    l.add("x", static_cast<double>(at.x)).add("z", static_cast<double>(at.z));
    emit(std::move(l));
}

void Driver::soundPlayed(std::string_view id, bool missing) {
    JsonLine l = line();
    l.add("sound", id);
    if (missing) l.add("missing", true);
    emit(std::move(l));
}

engine::Key Driver::backKey() const {
    // The drive tool touches the game below the desktop stand-ins: the back key is the back key.
    return engine::Key::Back;
}

bool Driver::prepareSaveFolder() {
    if (!m_saveFolder.empty()) return true;
    std::filesystem::path save = m_options.save;
    if (save.empty()) {
        char pattern[] = "/tmp/kraakel-drive.XXXXXX";
        if (!mkdtemp(pattern)) return false;
        m_throwAway = save = pattern;
    }
    std::filesystem::create_directories(save);
    m_saveFolder = save;
    return true;
}

bool Driver::start() {
    if (m_game) return true;
    if (!prepareSaveFolder()) return false;
    engine::Random::seed(m_options.seed);
    engine::Screen::setSize(m_options.width, m_options.height);
    engine::Device::setMemoryMB(m_options.memoryMB);
    if (const auto kind = engine::Device::platformFromName(m_options.platform))
        engine::Device::setPlatform(*kind);
    // The wall clock starts at --date (or now) and moves only with the frames.
    if (!m_options.date.empty()) {
        const auto date = engine::DateTime::parse(m_options.date);
        if (!date) {
            std::fprintf(stderr, "drive: --date wants YYYY-MM-DDTHH:MM:SS\n");
            return false;
        }
        engine::Device::startClock(*date);
    } else {
        engine::Device::startClock(engine::Device::now());
    }
    const std::filesystem::path save = m_saveFolder;
    engine::Device::setDataFolder(save);

    m_logSink = engine::log::addSink([this](engine::log::Level level, std::string_view text) {
        JsonLine l = line();
        l.add("log", engine::log::levelName(level)).add("text", text);
        emit(std::move(l));
    });
    engine::log::setEcho(false);
    engine::AudioManager::played.add(this, &Driver::soundPlayed);
    Kelvane::eventDelivered.add(this, &Driver::eventDelivered);
    Room::roomEnteredEvent.add(this, &Driver::roomEntered);

    engine::WindowSettings settings;
    settings.size = {m_options.width, m_options.height};
    settings.resizable = false;
    // Drawing needs a context; everything else runs the same without one.
    m_window = engine::Window::open(settings);
    GameOptions game;
    game.resources = m_options.resources;
    game.saveFolder = save;
    game.gpu = m_window != nullptr;
    game.soundCard = false; // the drive tool is silent; --wav renders the mix instead
    game.recordMix = m_options.wav;
    m_game = std::make_unique<Game>(game);
    if (m_window) {
        const engine::PixelRect view = m_window->viewport();
        m_game->renderer()->setOutputViewport(view.x, view.y, view.width, view.height);
        m_game->renderer()->setFinishEachFrame(true);
        m_game->renderer()->setCountPerMesh(true);
    }
    return true;
}

void Driver::frame(bool draw) {
    m_eventsThisFrame.clear();
    engine::Input::beginFrame();
    auto pending = std::move(m_pendingInput);
    m_pendingInput.clear();
    for (auto& input : pending)
        input();
    if (m_bot && m_bot->act()) pressBack();
    if (m_monkey) apply(m_monkey->act());
    if (m_backHeld) {
        // The back key goes down for one frame and comes up on the next.
        m_backHeld = false;
        m_pendingInput.push_back([this] { engine::Input::releaseKey(backKey()); });
    }

    // One world frame, drawn or not; drawing never changes what the game does.
    const bool drawNow = draw && m_window;
    const auto began = std::chrono::steady_clock::now();
    m_game->frame(FrameSeconds, drawNow);
    const double frameMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    if (drawNow) {
        const engine::DrawStats& drawn = m_game->renderer()->stats();
        m_drawMs.push_back(drawn.milliseconds);
        m_simMs.push_back(std::max(0.0, frameMs - drawn.milliseconds));
        if (drawn.drawCalls > m_drawsMax) {
            m_drawsMax = drawn.drawCalls;
            m_drawsMaxMeshes = drawn.meshes;
        }
        if (drawn.triangles > m_trianglesMax) {
            m_trianglesMax = drawn.triangles;
            m_trianglesMaxMeshes = drawn.meshes;
        }
    } else {
        m_simMs.push_back(frameMs);
    }
    ++m_frame;
    m_time += FrameSeconds;
    engine::Device::advanceClock(FrameSeconds);
    watchRufus();
}

void Driver::pressBack() {
    // Released in the next frame, by `frame`.
    if (m_backHeld) return;
    engine::Input::pressKey(backKey());
    m_backHeld = true;
}

void Driver::apply(const Monkey::Wants& wants) {
    if (wants.back) pressBack();
    if (wants.suspend) m_game->setPaused(*wants.suspend);
}

void Driver::press(const TapTarget& target) {
    if (target.kind == TapTarget::Kind::AlertButton) {
        if (engine::HeadlessAlerts* alerts = waitingAlerts()) alerts->choose(target.alertButton);
        frame(m_options.draw);
        return;
    }
    // Down, a frame, up, and the frame that sees it lift.
    const engine::vec2 at = target.screen;
    m_pendingInput.push_back([at] { engine::Input::touchDown(TapFinger, at); });
    frame(m_options.draw);
    m_pendingInput.push_back([] { engine::Input::touchUp(TapFinger); });
    frame(m_options.draw);
}

void Driver::drag(const ScrollDrag& d) {
    m_pendingInput.push_back([from = d.from] { engine::Input::touchDown(TapFinger, from); });
    frame(m_options.draw);
    for (int i = 1; i <= DragFrames + HoldFrames; ++i) {
        const float share = std::min(1.0f, static_cast<float>(i) / DragFrames);
        const engine::vec2 at = glm::mix(d.from, d.to, share);
        m_pendingInput.push_back([at] { engine::Input::touchMove(TapFinger, at); });
        frame(m_options.draw);
    }
    m_pendingInput.push_back([] { engine::Input::touchUp(TapFinger); });
    frame(m_options.draw);
    for (int i = 0; i < SettleFrames; ++i) {
        const engine::UIScrollView* view = d.view.get();
        if (!view || (!view->isDragging() && glm::length(view->velocity()) < RestingSpeed)) break;
        frame(m_options.draw);
    }
}

bool Driver::tap(const Command& c) {
    const std::string& name = c.words[0];
    std::optional<TapTarget> target = ScreenReader::find(name);
    for (int drags = 0; (!target || !target->onTop) && drags < MaxScrollDrags; ++drags) {
        const std::optional<ScrollDrag> towards = ScreenReader::scrollTowards(name);
        if (!towards) break;
        drag(*towards);
        target = ScreenReader::find(name);
    }
    if (!target) return fail(c, "nothing named " + name + " to tap");
    if (!target->onTop) return fail(c, name + " is covered by something else");
    press(*target);
    return true;
}

JsonLine Driver::textsLine() const {
    std::vector<JsonLine> shown;
    const int w = engine::Screen::width(), h = engine::Screen::height();
    for (const ShownText& t : ScreenReader::texts()) {
        JsonLine entry;
        entry.add("text", t.text).add("object", t.object);
        if (t.rect) {
            // Viewport coordinates, as `down` takes them: the middle, then the size.
            const engine::vec4 r = *t.rect;
            entry.add("x", viewport(r.x + r.z * 0.5f, w)).add("y", viewport(r.y + r.w * 0.5f, h));
            entry.add("w", viewport(r.z, w)).add("h", viewport(r.w, h));
        }
        shown.push_back(std::move(entry));
    }
    JsonLine l = line();
    l.add("texts", shown);
    return l;
}

JsonLine Driver::buttonsLine() const {
    std::vector<std::string> names;
    for (const TapTarget& t : ScreenReader::tappables())
        if (t.onTop && std::find(names.begin(), names.end(), t.name) == names.end()) names.push_back(t.name);
    JsonLine l = line();
    l.add("buttons", names);
    return l;
}

bool Driver::waitFor(const std::string& event, float seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / FrameSeconds));
    for (int i = 0; i < frames; ++i) {
        frame(m_options.draw);
        if (std::find(m_eventsThisFrame.begin(), m_eventsThisFrame.end(), event) != m_eventsThisFrame.end())
            return true;
    }
    return false;
}

std::string Driver::statsLine() {
    JsonLine l = line();
    l.add("stats", "frame");
    l.add("sim_ms_p50", percentile(m_simMs, 0.5));
    l.add("sim_ms_p99", percentile(m_simMs, 0.99));
    l.add("sim_ms_max", m_simMs.empty() ? 0.0 : *std::max_element(m_simMs.begin(), m_simMs.end()));
    l.add("draw_ms_p50", percentile(m_drawMs, 0.5));
    l.add("draw_ms_p99", percentile(m_drawMs, 0.99));
    l.add("draws_max", m_drawsMax);
    l.add("triangles_max", m_trianglesMax);
    // What each mesh cost in those two frames.
    auto costs = [](const std::vector<engine::MeshCost>& meshes) {
        std::vector<JsonLine> list;
        for (const engine::MeshCost& c : meshes)
            list.push_back(JsonLine()
                               .add("mesh", c.mesh)
                               .add("draws", c.drawCalls)
                               .add("copies", c.copies)
                               .add("triangles", c.triangles));
        return list;
    };
    l.add("draws_max_meshes", costs(m_drawsMaxMeshes));
    l.add("triangles_max_meshes", costs(m_trianglesMaxMeshes));
    l.add("objects", static_cast<int64_t>(m_game->world().objectCount()));
    l.add("rss_mb", std::round(residentMegabytes() * 10) / 10);
    l.add("rooms", m_roomsEntered);
    m_simMs.clear();
    m_drawMs.clear();
    m_drawsMax = 0;
    m_trianglesMax = 0;
    m_drawsMaxMeshes.clear();
    m_trianglesMaxMeshes.clear();
    m_roomsEntered = 0;
    return l.str();
}

bool Driver::execute(const Command& c) {
    const auto& w = c.words;
    if (c.name == "set") {
        if (m_game) return fail(c, "the store can be set before the first frame only");
        // Written to the save folder at once, so the game reads it as saved progress.
        if (!prepareSaveFolder()) return fail(c, "no save folder");
        engine::Stores::open(m_saveFolder);
        auto& store = engine::Stores::preferences();
        if (w[1] == "int") {
            const auto value = number(w[2]);
            if (!value) return fail(c, "not a number: " + w[2]);
            store.setInt(w[0], static_cast<int>(*value));
        } else if (w[1] == "text") {
            store.setString(w[0], w[2]);
        } else {
            return fail(c, "the type is int or text");
        }
        if (!store.flush()) return fail(c, "could not write the store");
        return true;
    }
    if (!m_game && !start()) return false;

    if (c.name == "wait") {
        const auto seconds = number(w[0]);
        if (!seconds || *seconds < 0) return fail(c, "wants seconds");
        const int frames = static_cast<int>(std::lround(*seconds / FrameSeconds));
        for (int i = 0; i < frames; ++i)
            frame(m_options.draw);
        return true;
    }
    if (c.name == "until") {
        const auto seconds = w.size() > 1 ? number(w[1]) : std::optional<double>(300.0);
        if (!seconds) return fail(c, "wants seconds");
        if (!waitFor(w[0], static_cast<float>(*seconds))) return fail(c, "no " + w[0] + " within the time");
        return true;
    }
    if (c.name == "down" || c.name == "move") {
        const auto id = number(w[0]);
        const auto x = number(w[1]);
        const auto y = number(w[2]);
        if (!id || !x || !y) return fail(c, "wants ID X Y");
        const engine::vec2 at{static_cast<float>(*x * engine::Screen::width()),
                              static_cast<float>(*y * engine::Screen::height())};
        const int finger = static_cast<int>(*id);
        if (c.name == "down") {
            m_pendingInput.push_back([finger, at] { engine::Input::touchDown(finger, at); });
        } else {
            m_pendingInput.push_back([finger, at] { engine::Input::touchMove(finger, at); });
        }
        return true;
    }
    if (c.name == "up") {
        const auto id = number(w[0]);
        if (!id) return fail(c, "wants ID");
        const int finger = static_cast<int>(*id);
        m_pendingInput.push_back([finger] { engine::Input::touchUp(finger); });
        return true;
    }
    if (c.name == "back") {
        if (engine::HeadlessAlerts* alerts = waitingAlerts()) {
            // As on a phone: the back key cancels the system alert and never reaches the game.
            alerts->dismiss();
            frame(m_options.draw);
            return true;
        }
        m_pendingInput.push_back([this] { pressBack(); });
        frame(m_options.draw);
        return true;
    }
    if (c.name == "suspend" || c.name == "resume") {
        m_game->setPaused(c.name == "suspend");
        return true;
    }
    if (c.name == "shot") {
        if (!m_window) return fail(c, "no GL context to draw with");
        frame(true);
        if (!m_game->renderer()->writeScreenshot(w[0])) return fail(c, "could not write " + w[0]);
        return true;
    }
    if (c.name == "expect") {
        const std::string stored = storedText(w[0]);
        if (stored != w[1]) return fail(c, w[0] + " is " + stored + ", not " + w[1]);
        return true;
    }
    if (c.name == "see") {
        for (const ShownText& t : ScreenReader::texts())
            if (t.text.find(w[0]) != std::string::npos) return true;
        return fail(c, "no text shows \"" + w[0] + "\"");
    }
    if (c.name == "get") {
        const auto* value = engine::Stores::preferences().find(w[0]);
        JsonLine l = line();
        l.add("key", w[0]);
        if (!value) {
            l.addNull("value");
        } else if (const int* i = std::get_if<int>(value)) {
            l.add("value", static_cast<int64_t>(*i));
        } else if (const float* f = std::get_if<float>(value)) {
            l.add("value", static_cast<double>(*f));
        } else {
            l.add("value", std::get<std::string>(*value));
        }
        emit(std::move(l));
        return true;
    }
    if (c.name == "tap") return tap(c);
    if (c.name == "texts") {
        emit(textsLine());
        return true;
    }
    if (c.name == "buttons") {
        emit(buttonsLine());
        return true;
    }
    if (c.name == "bot") {
        if (w[0] == "on") {
            if (!m_bot) m_bot = std::make_shared<Bot>(m_options.seed);
        } else if (w[0] == "off") {
            // Its thumbs lift in the next frame's input, like any other finger.
            if (auto bot = std::move(m_bot)) m_pendingInput.push_back([bot] { bot->letGo(); });
        } else {
            return fail(c, "wants on or off");
        }
        return true;
    }
    if (c.name == "monkey") {
        const auto seconds = number(w[0]);
        if (!seconds || *seconds < 0) return fail(c, "wants seconds");
        m_monkey = std::make_unique<Monkey>(m_options.seed + 7919u * static_cast<uint32_t>(++m_monkeyRuns));
        const int frames = static_cast<int>(std::lround(*seconds / FrameSeconds));
        for (int i = 0; i < frames; ++i)
            frame(m_options.draw);
        // Its fingers lift, and the game comes back if it left, in the next frame's input.
        m_pendingInput.push_back(
            [this, monkey = std::shared_ptr<Monkey>(std::move(m_monkey))] { apply(monkey->letGo()); });
        return true;
    }
    if (c.name == "rooms") {
        // Every room after the start room comes from this list: the first not entered yet.
        std::vector<Room::Prefab> rooms;
        for (const std::string& name : w) {
            Room::Prefab room = engine::Template::load(fmt::format("{}/{}", Room::roomLoaderPath, name));
            if (!room) return fail(c, "no room template " + name);
            rooms.push_back(std::move(room));
        }
        m_forcedRooms = std::move(rooms);
        m_forcedEntered.clear();
        Room::roomOverride = [this] { return nextForcedRoom(); };
        return true;
    }
    if (c.name == "pickup") {
        // Made as a room's power-up point makes its item, only a step in front of Rufus and in
        // the room he is in: his collector takes it as in play.
        PlayerCharacter* rufus = m_game->world().findFirst<PlayerCharacter>();
        if (!rufus) return fail(c, "no Rufus to put it in front of");
        std::shared_ptr<engine::Template> kind =
            engine::Template::load(fmt::format("{}/{}", PickupFolder, w[0]));
        if (!kind || !kind->root().getComponentInChildren<CollectableItem>())
            return fail(c, "no pickup template " + w[0]);
        const engine::Transform& at = rufus->object().transform();
        engine::vec3 ahead = at.forward();
        ahead.y = 0;
        ahead = glm::length(ahead) > 1e-3f ? glm::normalize(ahead) : engine::vec3{0, 0, 1};
        PowerupSpawnInstruction instruction(std::move(kind));
        engine::Object* item =
            instruction.getObject(at.position() + ahead * PickupStep, engine::quat{1, 0, 0, 0});
        if (!item) return fail(c, "could not make " + w[0]);
        if (Room* room = Room::getLatestRoom()) item->transform().setParent(&room->object().transform());
        return true;
    }
    if (c.name == "stats") {
        std::puts(statsLine().c_str());
        std::fflush(stdout);
        return true;
    }
    return fail(c, "unknown command");
}

bool Driver::run(const std::vector<Command>& script) {
    for (const Command& command : script)
        if (!execute(command)) return false;
    if (!m_game) return start();
    return true;
}

} // namespace drive
