/// Remote settings read from a JSON object at a web address: `{"maxViews": 3, "androidEnabled":
/// true, ...}`. Each JSON object that arrives replaces the values, an empty one `{}` too. A fetch
/// that fails, or a body that is not a JSON object, is still an answer and leaves the values as
/// they were (before any object arrived, every read gives its default).
#pragma once

#include "engine/net/RemoteSettings.h"
#include "engine/net/WebClient.h"

#include <map>
#include <memory>
#include <optional>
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

    using Values = std::map<std::string, std::string, std::less<>>;
    /// The values of a JSON object's scalar members, as their text; none at all for any text
    /// that is not a JSON object.
    static std::optional<Values> parseObject(std::string_view json);

private:
    std::shared_ptr<WebClient> m_client;
    std::string m_address;
    std::shared_ptr<WebRequest> m_request;
    Completed m_completed;
    Values m_values;
    bool m_answered = false;
};

} // namespace engine::net
