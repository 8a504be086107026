/*
 * Fetches a JSON object of settings and keeps its scalars as text, which the typed getters
 * interpret on each read. `fetch` starts the request, and a later `poll` takes over the values and
 * calls back; a set m_completed marks a fetch as waiting.
 */
#include "engine/net/JsonRemoteSettings.h"

#include "engine/resources/FlatObject.h"

#include <charconv>
#include <utility>

namespace engine::net {

JsonRemoteSettings::JsonRemoteSettings(std::shared_ptr<WebClient> client, std::string address)
    : m_client(std::move(client)), m_address(std::move(address)) {}

void JsonRemoteSettings::fetch(Completed completed) {
    // A new fetch replaces one still waiting, whose callback is then dropped without running.
    if (m_request) m_request->cancel();
    m_completed = std::move(completed);
    m_request = m_client ? m_client->get(m_address) : nullptr;
}

void JsonRemoteSettings::poll() {
    if (!m_completed) return;
    if (m_request && !m_request->isDone()) return;
    if (m_request && m_request->response().succeeded) {
        const auto& body = m_request->response().body;
        auto values = parseObject(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
        if (values) m_values = std::move(*values);
    }
    m_request.reset();
    m_answered = true;
    // Emptied before the call, and after the old request is let go, so the callback may start
    // another fetch without losing it.
    std::exchange(m_completed, {})();
}

std::optional<JsonRemoteSettings::Values> JsonRemoteSettings::parseObject(std::string_view json) {
    return readFlatObject(json);
}

bool JsonRemoteSettings::getBool(std::string_view key, bool missing) const {
    const auto found = m_values.find(key);
    if (found == m_values.end()) return missing;
    if (found->second == "true") return true;
    if (found->second == "false") return false;
    return missing;
}

int JsonRemoteSettings::getInt(std::string_view key, int missing) const {
    const auto found = m_values.find(key);
    if (found == m_values.end()) return missing;
    const std::string& text = found->second;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12" gives 12, while "3.5" stops at the point and gives
    // the default, as does a value too large for int.
    if (error != std::errc{} || end != text.data() + text.size()) return missing;
    return value;
}

std::string JsonRemoteSettings::getString(std::string_view key, std::string_view missing) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string(missing) : found->second;
}

} // namespace engine::net
