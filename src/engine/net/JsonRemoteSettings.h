/// Remote settings read from a JSON object at a web address: `{"maxViews": 3, "androidEnabled":
/// true, ...}`. A fetch that fails, or a body that is not a JSON object, is still an answer and
/// leaves the values as they were, so every read then gives its default.
#pragma once

#include "engine/net/RemoteSettings.h"
#include "engine/net/WebClient.h"

#include <map>
#include <memory>
#include <string>

namespace engine::net {

class JsonRemoteSettings final : public RemoteSettings {
public:
    JsonRemoteSettings(std::shared_ptr<WebClient> client, std::string address);

    void fetch(Completed completed) override;
    void poll() override;
    bool answered() const override { return m_answered; }

    bool getBool(std::string_view key, bool missing) const override;
    int getInt(std::string_view key, int missing) const override;
    std::string getString(std::string_view key, std::string_view missing) const override;

    /// The values of a JSON object's scalar members, as their text; nothing for any other text.
    static std::map<std::string, std::string, std::less<>> parseObject(std::string_view json);

private:
    std::shared_ptr<WebClient> m_client;
    std::string m_address;
    std::shared_ptr<WebRequest> m_request;
    Completed m_completed;
    std::map<std::string, std::string, std::less<>> m_values;
    bool m_answered = false;
};

} // namespace engine::net
