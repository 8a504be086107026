// A world for the services' tests: the core's test world with a data folder of its own, the
// services' platform back at the shipped defaults, and, where a test asks for it, the game's
// own baked content (the promo player's template and its atlas and fonts).
#pragma once

#include "CoreFixture.h"
#include "app/Game.h"
#include "engine/net/RemoteSettings.h"
#include "engine/platform/Device.h"
#include "services/ServicesComponents.h"
#include "services/platform/ServicePlatform.h"

#include <map>
#include <string>

namespace servicestest {

/// Remote settings answered from a map on the poll after the fetch.
class MapRemoteSettings final : public engine::net::RemoteSettings {
public:
    explicit MapRemoteSettings(std::map<std::string, std::string, std::less<>> values)
        : m_values(std::move(values)) {}
    void fetch(Completed completed) override { m_pending = std::move(completed); }
    void poll() override {
        if (!m_pending) return;
        m_answered = true;
        std::exchange(m_pending, {})();
    }
    bool answered() const override { return m_answered; }
    bool getBool(std::string_view key, bool missing) const override {
        const auto found = m_values.find(key);
        return found == m_values.end() ? missing : found->second == "true";
    }
    int getInt(std::string_view key, int missing) const override {
        const auto found = m_values.find(key);
        return found == m_values.end() ? missing : std::stoi(found->second);
    }
    std::string getString(std::string_view key, std::string_view missing) const override {
        const auto found = m_values.find(key);
        return found == m_values.end() ? std::string(missing) : found->second;
    }

private:
    std::map<std::string, std::string, std::less<>> m_values;
    Completed m_pending;
    bool m_answered = false;
};

class ServicesTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ServicePlatform::reset();
        registerServicesComponents();
        engine::Device::setDataFolder(folder / "data");
        std::filesystem::create_directories(folder / "data");
    }
    void TearDown() override {
        CoreTest::TearDown();
        ServicePlatform::reset();
    }

    /// The game's classes and baked content in place of the test's own folder.
    void useGameContent() {
        Game::registerEverything();
        engine::Resources::setRoot(KRAAKEL_RESOURCES_DIR);
    }

    /// Remote settings from `values` for every settings component made from now on.
    static void remoteSettings(std::map<std::string, std::string, std::less<>> values) {
        ServicePlatform::setRemoteSettings([values] { return std::make_unique<MapRemoteSettings>(values); });
    }

    std::filesystem::path dataFolder() const { return folder / "data"; }
};

} // namespace servicestest
