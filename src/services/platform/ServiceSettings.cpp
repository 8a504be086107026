/*
 * Keeps one copy of the services' fixed values, filled from the content file by the first get()
 * and returned by reference from then on. contentProblem() checks the ids and the key by length
 * and character set alone, and leaves the remote settings address unchecked because an empty one
 * is allowed.
 */
#include "services/platform/ServiceSettings.h"

#include "core/resources/ResourcesHelper.h"

#include <algorithm>
#include <optional>

namespace {

bool isDecimal(char c) {
    return c >= '0' && c <= '9';
}
bool isLowerHex(char c) {
    return isDecimal(c) || (c >= 'a' && c <= 'f');
}

bool allOf(const std::string& text, size_t length, bool (*kind)(char)) {
    return text.size() == length && std::all_of(text.begin(), text.end(), kind);
}

} // namespace

const ServiceSettings& ServiceSettings::get() {
    // A copy, so the template may leave the resources cache.
    static std::optional<ServiceSettings> kept;
    if (!kept) {
        // Filled before the load, so a missing file leaves empty strings behind, and later calls
        // neither load nor warn again.
        kept.emplace();
        if (const auto* loaded = ResourcesHelper::LoadPrefabComponent<ServiceSettings>(ResourcePath)) {
            kept->gameId = loaded->gameId;
            kept->advertiserId = loaded->advertiserId;
            kept->advertiserKey = loaded->advertiserKey;
            kept->remoteSettingsAddress = loaded->remoteSettingsAddress;
        } else {
            engine::log::warning("the service settings '{}' are missing", ResourcePath);
        }
    }
    return *kept;
}

std::string ServiceSettings::contentProblem() const {
    // The first failing field is the one reported. An empty gameId fails too, as its length is 0
    // and not 7.
    if (!allOf(gameId, 7, &isDecimal)) return "gameId must be 7 decimal digits";
    if (!allOf(advertiserId, 5, &isDecimal)) return "advertiserId must be 5 decimal digits";
    if (!allOf(advertiserKey, 32, &isLowerHex))
        return "advertiserKey must be 32 lower-case hexadecimal digits";
    return {};
}
