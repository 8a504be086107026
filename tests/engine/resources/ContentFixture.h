// The small components and content types the resources tests read, and a world to read them in.
#pragma once

#include "engine/base/Log.h"
#include "engine/resources/ResourceTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace engine::test {

enum class Kind { Desk, Chair, Board };

} // namespace engine::test

// The names stand in the order of the enumerators, so a name's index equals its value: "Desk" is 0
// and "Board" is 2. Content may give a Kind by name or by number, so a new enumerator needs its
// name at the same place, and the array size raised with it.
template <> struct engine::EnumNames<engine::test::Kind> {
    static constexpr std::array<std::string_view, 3> names{"Desk", "Chair", "Board"};
};

namespace engine::test {

struct Glow : Component {
    float intensity = 1;
    Color color{1};
    // Content files use these strings as keys. The unknown-field error lists them in the order
    // they are added, "intensity, color" here, and ContentErrorsTest expects that text word for
    // word.
    void describe(Fields& f) override { f.add("intensity", intensity).add("color", color); }
};

struct Coin : Component {
    int value = 0;
    Ref<Object> target;
    Ref<Glow> light;
    void describe(Fields& f) override { f.add("value", value).add("target", target).add("light", light); }
};

struct Spinner : Component {
    float rate = 0;
    void describe(Fields& f) override { f.add("rate", rate); }
};

struct Loader : Component {
    std::vector<Ref<Coin>> desks;
    Ref<Glow> lamp;
    void describe(Fields& f) override { f.add("desks", desks).add("lamp", lamp); }
};

// A plain struct, not a Component, so its describe overrides nothing; Prop adds it as one nested
// field.
struct Settings {
    float mass = 0;
    std::vector<int> ids;
    void describe(Fields& f) { f.add("mass", mass).add("ids", ids); }
};

struct Prop : Component {
    Kind kind = Kind::Desk;
    std::vector<Kind> kinds;
    bool breakable = false;
    int64_t points = 0;
    vec2 size{0};
    vec3 offset{0};
    quat tilt{1, 0, 0, 0};
    std::string label;
    // Starts with a text, unlike label, so that a field which was never read shows.
    std::string note = "unset";
    Color tint{0};
    Color shade{0};
    Settings settings;
    std::vector<Ref<Glow>> lights;
    std::shared_ptr<Template> debris;
    std::shared_ptr<Template> nothing;
    void describe(Fields& f) override {
        f.add("kind", kind).add("kinds", kinds).add("breakable", breakable).add("points", points);
        f.add("size", size).add("offset", offset).add("tilt", tilt).add("label", label).add("note", note);
        f.add("tint", tint).add("shade", shade).add("settings", settings).add("lights", lights);
        f.add("debris", debris).add("nothing", nothing);
    }
};

/// Writes down, at its creation hook, who it is and what its reference reads by then.
struct Recorder : Component {
    // Shared by every Recorder and kept between tests, so ContentTest::SetUp empties it.
    static inline std::vector<std::string> hooks;
    Ref<Object> other;
    void describe(Fields& f) override { f.add("other", other); }
    void awake() override {
        hooks.push_back(object().name() + ":" + (other ? other->name() : std::string("none")));
    }
};

/// A content file read field by field; a tempo of 0 or less is refused.
struct Tune : Resource {
    float tempo = 0;
    std::vector<int> notes;
    std::shared_ptr<Template> next;
    // No content file may refer to an object; the field is here so that ReferenceInData can
    // provoke that error.
    Ref<Object> conductor;
    void describe(Fields& f) {
        f.add("tempo", tempo).add("notes", notes).add("next", next).add("conductor", conductor);
    }
    // Tempo starts at 0, so a file that leaves it out is refused like one that writes 0 or less.
    bool afterLoad() {
        if (tempo > 0) return true;
        log::error("tune '{}': a tempo must be above 0", path());
        return false;
    }
};

// Must run before anything is loaded. It runs again for each test of the fixture, so the same
// names are registered repeatedly within one process.
inline void registerTestTypes() {
    ComponentTypes::add<Glow>("Glow");
    ComponentTypes::add<Coin>("Coin");
    ComponentTypes::add<Spinner>("Spinner");
    ComponentTypes::add<Loader>("Loader");
    ComponentTypes::add<Prop>("Prop");
    ComponentTypes::add<Recorder>("Recorder");
    registerResourceTypes();
    Resources::addContentLoader<Tune>({".tune.yaml"});
}

/// A world, the test content as the resources folder, and every error line the log receives.
class ContentTest : public ::testing::Test {
protected:
    // Types and root come first because loading needs both. The sink captures this fixture, so it
    // must be removed before the fixture is gone.
    void SetUp() override {
        registerTestTypes();
        Resources::setRoot(KRAAKEL_SOURCE_DIR "/tests/engine/resources/content");
        Recorder::hooks.clear();
        m_sink = log::addSink([this](log::Level level, std::string_view text) {
            if (level == log::Level::Error) errors.emplace_back(text);
        });
    }
    // Runs before the members are destroyed, so the cache is emptied while the world its
    // templates' objects belong to still exists.
    void TearDown() override {
        log::removeSink(m_sink);
        Resources::clear();
    }

    /// Where a content file is, as error lines name it.
    static std::string fileOf(std::string_view relative) { return (Resources::root() / relative).string(); }

    World world;
    std::vector<std::string> errors;

private:
    int m_sink = 0;
};

} // namespace engine::test
