/// Reading a YAML recipe (a font, a sound) strictly: every key of a map must be taken by the
/// baker, so a misspelt key is an error naming its line, and a value of the wrong kind is an
/// error at the value's own line.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Straight (not premultiplied) colour, each channel 0..1.
using Colour = std::array<float, 4>;

class RecipeNode {
public:
    /// Parses the file; a YAML syntax error throws BakeError with its line.
    static RecipeNode load(const std::filesystem::path& file);

    int line() const;
    [[noreturn]] void fail(const std::string& reason) const;

    bool isMap() const;
    bool isList() const;

    /// Map access. `take` fails when the key is missing; `find` answers nothing then.
    bool has(std::string_view key) const;
    RecipeNode take(std::string_view key) const;
    std::optional<RecipeNode> find(std::string_view key) const;
    /// Fails on the first key of this map that nobody took.
    void finish() const;
    /// Every entry in file order, all counted as taken.
    std::vector<std::pair<std::string, RecipeNode>> entries() const;

    /// Shorthands for optional scalar keys.
    double number(std::string_view key, double fallback) const;
    std::string text(std::string_view key, std::string fallback) const;

    /// Scalar values.
    double asNumber() const;
    /// A number that must lie in [low, high].
    double asNumber(double low, double high) const;
    int asInteger() const;
    std::string asText() const;
    /// "#RRGGBB" or "#RRGGBBAA".
    Colour asColour() const;
    /// A list, or fails.
    std::vector<RecipeNode> items() const;
    /// The value written back as YAML, for content the bake passes on unread (a material's fields).
    std::string asYaml() const;

    ~RecipeNode();
    RecipeNode(const RecipeNode&);
    RecipeNode& operator=(const RecipeNode&);

private:
    struct State;
    explicit RecipeNode(std::shared_ptr<State> state);
    std::shared_ptr<State> m_state;
};

} // namespace bake
