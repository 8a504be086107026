/// A component that writes every hook it receives into a shared journal, for the scene tests.
#pragma once

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"

#include <string>
#include <vector>

namespace test {

// A static inside an inline function is one vector for every source file that includes this
// header. It outlives each test, so lines pile up until someone clears it.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

class Probe : public engine::Component {
public:
    std::string label = "probe";
    int value = 0;
    engine::Ref<engine::Object> target;
    engine::Ref<Probe> peer;
    std::vector<int> numbers;

    // The strings given to operation are the names that sendMessage, sendToAll and invoke use.
    void describe(engine::Fields& f) override {
        f.add("label", label)
            .add("value", value)
            .add("target", target)
            .add("peer", peer)
            .add("numbers", numbers);
        f.operation<&Probe::ping>("Ping");
        f.operation<&Probe::add>("Add");
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDestroy() override { note("destroy"); }
    void ping() { note("ping"); }
    // Writes nothing to the journal; its effect shows only in value.
    void add(int amount) { value += amount; }

    void note(const std::string& what) { journal().push_back(label + ":" + what); }
};

// Runs before each Messages test and in a routine test, so repeated registration must stay
// harmless.
inline void registerProbe() {
    engine::ComponentTypes::add<Probe>("Probe");
}

} // namespace test
