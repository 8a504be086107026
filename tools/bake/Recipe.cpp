/*
 * Reads YAML recipes strictly, turning each fault into a BakeError with file and line. load wraps
 * the root map, find and take hand out child nodes, and the as... methods convert scalars. Each
 * look-up through find notes its key in the node's state, and finish then rejects keys nobody
 * asked for, so it must come after all look-ups on that map.
 */
#include "Recipe.h"

#include "BakeError.h"

#include <cmath>
#include <fmt/format.h>
#include <set>
#include <yaml-cpp/yaml.h>

namespace bake {

// Copies of a RecipeNode share one State, so a key taken through one copy counts for the others.
struct RecipeNode::State {
    YAML::Node node;
    std::filesystem::path file;
    std::set<std::string, std::less<>> taken; // keys of this map taken so far
};

RecipeNode::RecipeNode(std::shared_ptr<State> state) : m_state(std::move(state)) {}
RecipeNode::~RecipeNode() = default;
RecipeNode::RecipeNode(const RecipeNode&) = default;
RecipeNode& RecipeNode::operator=(const RecipeNode&) = default;

namespace {

int lineOf(const YAML::Node& node) {
    // yaml-cpp counts lines from 0, messages count from 1.
    return node.Mark().line + 1;
}

} // namespace

RecipeNode RecipeNode::load(const std::filesystem::path& file) {
    auto state = std::make_shared<State>();
    state->file = file;
    try {
        state->node = YAML::LoadFile(file.string());
    } catch (const YAML::BadFile&) {
        // BadFile derives from YAML::Exception, so it has to be caught first.
        throw BakeError(file, "cannot be read");
    } catch (const YAML::Exception& error) {
        throw BakeError(file, error.mark.line + 1, error.msg);
    }
    RecipeNode root(std::move(state));
    // An empty file loads as a null node and ends here too.
    if (!root.isMap()) throw BakeError(file, 1, "a recipe is a map of keys");
    return root;
}

int RecipeNode::line() const {
    return lineOf(m_state->node);
}

void RecipeNode::fail(const std::string& reason) const {
    throw BakeError(m_state->file, line(), reason);
}

bool RecipeNode::isMap() const {
    return m_state->node.IsMap();
}
bool RecipeNode::isList() const {
    return m_state->node.IsSequence();
}

// Does not mark the key as taken: one that is only tested here still counts as unknown in finish.
bool RecipeNode::has(std::string_view key) const {
    const YAML::Node& node = m_state->node; // const: a look-up must not add the key
    return isMap() && node[std::string(key)].IsDefined();
}

std::optional<RecipeNode> RecipeNode::find(std::string_view key) const {
    if (!isMap()) fail("expected a map of keys here");
    const std::string name(key);
    // Noted before the look-up, so that optional keys are known whether or not they are present.
    m_state->taken.insert(name);
    const YAML::Node& node = m_state->node; // const: a look-up must not add the key
    const YAML::Node value = node[name];
    if (!value.IsDefined()) return std::nullopt;
    // Every call makes a child with an empty `taken` set. Look up a nested map's keys and call
    // finish on the same child or a copy of it, not on the result of a second find.
    auto child = std::make_shared<State>();
    child->node = value;
    child->file = m_state->file;
    return RecipeNode(std::move(child));
}

RecipeNode RecipeNode::take(std::string_view key) const {
    auto value = find(key);
    if (!value) fail(fmt::format("missing key '{}'", key));
    return *value;
}

// Checks this map only; nested maps need their own call. The fault is reported at the line of the
// key, not of its value.
void RecipeNode::finish() const {
    for (const auto& entry : m_state->node) {
        const std::string key = entry.first.as<std::string>();
        if (!m_state->taken.contains(key))
            throw BakeError(m_state->file, lineOf(entry.first), fmt::format("unknown key '{}'", key));
    }
}

std::vector<std::pair<std::string, RecipeNode>> RecipeNode::entries() const {
    if (!isMap()) fail("expected a map of keys here");
    std::vector<std::pair<std::string, RecipeNode>> result;
    for (const auto& entry : m_state->node) {
        const std::string key = entry.first.as<std::string>();
        // Going through take marks every key, so finish accepts a map read this way.
        result.emplace_back(key, take(key));
    }
    return result;
}

// The fallback stands in only for a missing key. A key that is present with an empty or malformed
// value fails.
double RecipeNode::number(std::string_view key, double fallback) const {
    auto value = find(key);
    return value ? value->asNumber() : fallback;
}

std::string RecipeNode::text(std::string_view key, std::string fallback) const {
    auto value = find(key);
    return value ? value->asText() : fallback;
}

double RecipeNode::asNumber() const {
    if (!m_state->node.IsScalar()) fail("expected a number");
    double value = 0;
    // YAML's .inf and .nan decode as doubles, hence the test for a finite value.
    if (!YAML::convert<double>::decode(m_state->node, value) || !std::isfinite(value))
        fail(fmt::format("'{}' is not a number", m_state->node.Scalar()));
    return value;
}

double RecipeNode::asNumber(double low, double high) const {
    const double value = asNumber();
    // Both limits are themselves allowed.
    if (value < low || value > high) fail(fmt::format("{} is outside {} to {}", value, low, high));
    return value;
}

int RecipeNode::asInteger() const {
    const double value = asNumber();
    // "2.0" passes as 2 and "2.5" fails. The bound of 1e9 keeps the cast below within a 32-bit
    // int.
    if (value != std::floor(value) || std::abs(value) > 1e9)
        fail(fmt::format("'{}' is not a whole number", m_state->node.Scalar()));
    return static_cast<int>(value);
}

std::string RecipeNode::asText() const {
    if (!m_state->node.IsScalar()) fail("expected a text");
    // The scalar as written, without conversion: an unquoted 12 gives the text "12".
    return m_state->node.Scalar();
}

Colour RecipeNode::asColour() const {
    const std::string value = asText();
    const bool shaped = value.size() == 7 || value.size() == 9;
    if (!shaped || value[0] != '#' ||
        value.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        fail(fmt::format("'{}' is not a colour (#RRGGBB or #RRGGBBAA)", value));
    // Alpha starts at 1 and keeps that value for the short form. "#FF8000" fills three channels
    // from offsets 1, 3 and 5: 1, 128/255 (about 0.502) and 0.
    Colour colour{0, 0, 0, 1};
    for (size_t channel = 0; channel * 2 + 1 < value.size(); ++channel)
        colour[channel] =
            static_cast<float>(std::stoi(value.substr(1 + channel * 2, 2), nullptr, 16)) / 255.0f;
    return colour;
}

std::vector<RecipeNode> RecipeNode::items() const {
    if (!isList()) fail("expected a list");
    std::vector<RecipeNode> result;
    for (const YAML::Node& item : m_state->node) {
        // Each item gets its own State, so keys taken in one item do not count for the next.
        auto child = std::make_shared<State>();
        child->node = item;
        child->file = m_state->file;
        result.push_back(RecipeNode(std::move(child)));
    }
    return result;
}

std::string RecipeNode::asYaml() const {
    YAML::Emitter out;
    out << m_state->node;
    return out.c_str();
}

} // namespace bake
