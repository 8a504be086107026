#include "engine/platform/Stores.h"

#include <memory>

namespace engine {
namespace {

struct StoresState {
    std::unique_ptr<KeyValueStore> preferences = std::make_unique<KeyValueStore>();
    std::unique_ptr<KeyValueStore> engine = std::make_unique<KeyValueStore>();
    bool open = false;
};

StoresState& state() {
    static StoresState instance;
    return instance;
}

} // namespace

void Stores::open(const std::filesystem::path& folder) {
    StoresState& s = state();
    s.preferences = std::make_unique<KeyValueStore>(folder / PreferencesFile);
    s.engine = std::make_unique<KeyValueStore>(folder / EngineFile);
    s.open = true;
}

void Stores::close() {
    state() = StoresState{};
}

bool Stores::isOpen() {
    return state().open;
}

KeyValueStore& Stores::preferences() {
    return *state().preferences;
}

KeyValueStore& Stores::engine() {
    return *state().engine;
}

bool Stores::flushAll() {
    const bool preferencesSaved = preferences().flush();
    const bool engineSaved = engine().flush();
    return preferencesSaved && engineSaved;
}

} // namespace engine
