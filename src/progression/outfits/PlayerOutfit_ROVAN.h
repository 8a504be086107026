/// Which outfits the player owns and wears (stored as "Outfits" and "OutfitNow"), and the
/// component on the player character that dresses Rufus in the worn one and gives him the star
/// material while star mode lasts.
///
/// "Outfits" holds the owned outfits as numbers joined by "?", the last bought first ("5?3?1"
/// for Nerd, Punk, Disco); it is not written until the first purchase. A piece that is no number
/// is skipped; a number that names no outfit reads as the Nerd.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "progression/outfits/CharacterOutfit.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
} // namespace engine
class TextureAnimation;
class TextureOptimizer;

class PlayerOutfit_ROVAN : public engine::Component {
public:
    static constexpr CharacterOutfit DEFAULT_OUTFIT = CharacterOutfit::Nerd;
    static constexpr char OUTFIT_DATA_SEPARATOR = '?';
    /// The scene object that carries the texture optimizer.
    static constexpr std::string_view OptimizationsObject = "+Optimizations";
    /// Rufus's head, a child of the body renderer's object.
    static constexpr std::string_view HeadObject = "Head";

    /// Raised when the worn outfit changes, so the menu avatar can change its head and glasses.
    static inline engine::Signal<> outfitChanged;

    // ---- the outfit state (static) ----------------------------------------------------------------
    /// The worn outfit; the Nerd while none was chosen.
    static CharacterOutfit getCurrentOutfit();
    /// Reads "Outfits" into the owned list (which always holds the Nerd).
    static void loadUnlockedOutfits();
    static void saveUnlockedOutfits();
    /// Reads "OutfitNow" and wears it; a value that names no outfit wears the Nerd.
    static void loadSelectedOutfit();
    static void saveSelectedOutfit();
    /// Wears `_outfit` and saves the choice; the outfit already worn changes nothing.
    static void setOutfit(CharacterOutfit _outfit);
    static bool isOutfitUnlocked(CharacterOutfit _outfit);
    /// Adds `_outfit` to the owned list and saves it; an owned one writes nothing.
    static void unlockOutfit(CharacterOutfit _outfit);
    /// The owned outfits, oldest first.
    static const std::vector<CharacterOutfit>& unlockedOutfits();
    /// Forgets the state: the next load starts again from the Nerd and the store.
    static void clear();
    /// "Outfits" text of a list; and the list a text holds, without the Nerd's guarantee.
    static std::string serialize(const std::vector<CharacterOutfit>& _outfits);
    static std::vector<CharacterOutfit> parse(std::string_view _text);

    // ---- the component on the player character ---------------------------------------------------------
    void describe(engine::Fields& f) override;
    void awake() override;
    void onDestroy() override;

private:
    static void ensureList();
    /// The character mesh of an outfit; none for an outfit without one.
    std::shared_ptr<engine::Mesh> meshFor(CharacterOutfit _outfit) const;
    void onStarModeStarted();
    void onStarModeEnded();
    /// Notes the parts of Rufus's model that wear his skin, with what each wears, for star mode.
    void rememberStarParts();

    std::shared_ptr<engine::Mesh> DiscoRufus_Mesh, JockRufus_Mesh, NerdRufus_Mesh, PunkRufus_Mesh,
        TeacherRufus_Mesh, ZeusRufus_Mesh;
    engine::Ref<TextureAnimation> starmodeAnimation;
    std::shared_ptr<engine::Material> StarMaterial;
    std::shared_ptr<engine::Material> OriginalMaterial;
    std::vector<std::pair<engine::Ref<engine::MeshRenderer>, std::shared_ptr<engine::Material>>> starParts;
    bool starModeIsActive = false;
    float scrollSpeed = 1;
    float offsetX = 0, offsetY = 0; // the star texture's scroll, in texture widths
    engine::Ref<engine::MeshRenderer> Officeman_SkinnedMeshRenderer;
    engine::Ref<engine::Object> Optimizations_GO;
    engine::Ref<TextureOptimizer> Optimizations_script;

    static inline CharacterOutfit currentOutfit = CharacterOutfit::DEFAULT;
    static inline std::optional<std::vector<CharacterOutfit>> s_unlocked;
};
