/// The small components that put the chalkboard texts on the boards of a room when they start:
/// a tip, a joke or nothing by choice; a share text; a classmate's picture on the golden board;
/// and the remover of objects that only make sense with fetched share messages (which this game
/// never fetches).
#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class MeshRenderer;
class UILabel;
} // namespace engine

enum class ContenSelection { randomTexts = 0, tips = 1, twitter = 2 };
template <> struct engine::EnumNames<ContenSelection> {
    static constexpr std::array<std::string_view, 3> names{"randomTexts", "tips", "twitter"};
};

/// Whether share messages were fetched; nothing sets it.
struct DatabaseCalls {
    static inline bool TwitterMessagesLoaded_BOOL = false;
};

/// A board showing a tip, a joke line or nothing, by `mySelection`.
class GameObjectLiitutaulu : public engine::Component {
public:
    static std::string getRandomMessage(ContenSelection _selection);
    /// A random item of the list; nothing calls it.
    static std::string getRandom(std::span<const std::string> _texts);

    int indexShuffle = 0; // scene data only
    engine::Ref<engine::UILabel> ChalkLabel;
    ContenSelection mySelection = ContenSelection::randomTexts;
    /// For a board that outlives rounds (the pause menu's): it chalks a fresh text each time it
    /// comes into sight, so it shows the tip of the round under way. Room boards leave it off.
    bool rewriteWhenShown = false;

    void start() override;
    void onEnable() override;
    void describe(engine::Fields& f) override;
};

/// A board showing a random share text.
class GameObjectLiitauluTWITTER : public engine::Component {
public:
    bool UpperCaseLetters_BOOL = false; // scene data only
    engine::Ref<engine::UILabel> ChalkLabel;

    void start() override;
    void describe(engine::Fields& f) override;
};

/// The golden board: shows a random picture of the social-image cache on its renderer's own
/// material (a fallback picture, as nothing caches profile pictures); without one it keeps the
/// picture it was made with.
class GameObjectKultainentaulu : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> FB_taulu;

    void start() override;
    void describe(engine::Fields& f) override;
};

/// Removes its object when it starts unless share messages were fetched.
class DestroyIfNoTwitter : public engine::Component {
public:
    void start() override;
};
