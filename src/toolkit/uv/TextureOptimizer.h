/// Picks full or "-low" textures for the shared materials by the device's performance tier: the
/// room atlases, coin, disco ball, particles and the player character, and the texture of the
/// player's outfit when asked. Lives on the scene object "+Optimizations" and acts at its creation.
///
/// Tier 1 takes every "-low" texture; tier 2 all but the default character texture; tier 3 (or
/// anything else) all full. Outfit textures follow `generalPostfix`, "-low" on tiers 1 and 2.
#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Material;
}

class TextureOptimizer : public engine::Component {
public:
    enum class CharacterDetail { High = 0, Low = 1 };
    enum class LevelDetail { High = 0, Low = 1 };
    enum class ParticleDetail { High = 0, Low = 1 };

    std::shared_ptr<engine::Material> levelAtlas;
    std::shared_ptr<engine::Material> levelAtlasColored; // takes the level atlas too
    std::shared_ptr<engine::Material> extraAtlas;
    std::shared_ptr<engine::Material> itemCoin;
    std::shared_ptr<engine::Material> itemDiscoball;
    std::shared_ptr<engine::Material> character;
    std::shared_ptr<engine::Material> particleCoin;
    std::shared_ptr<engine::Material> particleExplo;
    /// Further materials whose textures are "AutoOptimizableTexture/" + the material's name.
    std::vector<std::shared_ptr<engine::Material>> genericSwappables;
    /// "-low" or empty: the suffix of the outfit textures.
    std::string generalPostfix;

    void optimizeMaterials(int _performanceTier);
    void setCharacterDetail(CharacterDetail _detailLevel);
    void setLevelDetail(LevelDetail _detailLevel);
    void setParticleDetail(ParticleDetail _detailLevel);
    void setCharacterTextures(std::string_view _postfix);
    void setLevelTextures(std::string_view _postfix);
    void setParticleTextures(std::string_view _postfix);
    /// The outfit's texture on the character (`_outfit` a `CharacterOutfit`: 1 Nerd ... 6 Zeus);
    /// any other value keeps the default texture.
    void setCharacterTextureAgain(int _outfit);
    /// Clears the main texture of every managed material.
    void setMaterialsToNull();
    /// `genericSwappables` = every material in the folder "AutoOptimizableMaterial".
    void lookUpGenerics();

    void awake() override;
    void describe(engine::Fields& f) override;
};
