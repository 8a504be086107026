#include "engine/resources/FlatObject.h"

#include <yaml-cpp/yaml.h>

namespace engine {

std::optional<std::map<std::string, std::string, std::less<>>> readFlatObject(std::string_view text) {
    // JSON is read with the YAML parser, which takes it as flow style; only an object counts.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || text[first] != '{') return std::nullopt;
    try {
        const YAML::Node root = YAML::Load(std::string(text));
        if (!root.IsMap()) return std::nullopt;
        std::map<std::string, std::string, std::less<>> members;
        for (const auto& member : root) {
            if (!member.first.IsScalar() || !member.second.IsScalar()) continue;
            members[member.first.Scalar()] = member.second.Scalar();
        }
        return members;
    } catch (const YAML::Exception&) {
        return std::nullopt;
    }
}

} // namespace engine
