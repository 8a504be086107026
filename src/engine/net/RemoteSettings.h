/// The remote settings of the services: one fetch of a flat set of named values kept elsewhere,
/// answered once per fetch on the main thread, then read by type with a default for each key.
///
/// `OfflineRemoteSettings` is the service of a build without the network: its fetch is answered
/// on the next poll with no values, so every read gives its default.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine::net {

class RemoteSettings {
public:
    using Completed = std::function<void()>;
    virtual ~RemoteSettings() = default;
    /// Starts a fetch; `completed` runs once, from a later `poll`, whether it worked or not
    /// (a failed fetch leaves the values as they were).
    virtual void fetch(Completed completed) = 0;
    /// Moves a fetch on without waiting; call once a frame.
    virtual void poll() = 0;
    /// True once some fetch has been answered.
    virtual bool answered() const = 0;

    virtual bool getBool(std::string_view key, bool missing) const = 0;
    virtual int getInt(std::string_view key, int missing) const = 0;
    virtual std::string getString(std::string_view key, std::string_view missing) const = 0;
};

class OfflineRemoteSettings final : public RemoteSettings {
public:
    void fetch(Completed completed) override { m_pending = std::move(completed); }
    void poll() override {
        if (!m_pending) return;
        m_answered = true;
        std::exchange(m_pending, {})();
    }
    bool answered() const override { return m_answered; }
    bool getBool(std::string_view, bool missing) const override { return missing; }
    int getInt(std::string_view, int missing) const override { return missing; }
    std::string getString(std::string_view, std::string_view missing) const override {
        return std::string(missing);
    }

private:
    Completed m_pending;
    bool m_answered = false;
};

} // namespace engine::net
