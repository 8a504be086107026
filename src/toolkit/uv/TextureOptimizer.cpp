/*
 * Chooses between two texture sets by appending a suffix to resource paths and putting the loaded
 * result on materials. The tier becomes a detail level per group, the level a suffix, and the
 * suffix a series of loads through one helper. The suffix is also kept in generalPostfix, so an
 * outfit applied later matches the tier chosen earlier. Materials are changed in place, so every
 * holder of the same material object gets the new texture.
 */
#include "toolkit/uv/TextureOptimizer.h"

#include "core/device/TheDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

#include <array>
#include <string>

namespace {

constexpr std::string_view LowPostfix = "-low";
constexpr std::string_view GenericTextureFolder = "AutoOptimizableTexture/";
constexpr std::string_view GenericMaterialFolder = "AutoOptimizableMaterial";

// Ordered by outfit number less one: outfit 1 is entry 0 and outfit 6 is entry 5, so the order
// must stay in step with the numbers callers pass.
constexpr std::array<std::string_view, 6> OutfitTextures{
    "Characters/NEWOUTFITS/officemanNerd", "Characters/NEWOUTFITS/officemanJock",
    "Characters/NEWOUTFITS/officemanPunk", "Characters/NEWOUTFITS/officemanTeacher",
    "Characters/NEWOUTFITS/DiscoRufus",    "Characters/NEWOUTFITS/officemanRufus_Zeus",
};

std::string_view postfixOf(bool low) {
    return low ? LowPostfix : std::string_view{};
}

/// The texture at path + postfix on the material; a path with nothing there leaves it without one.
void applyTexture(const std::shared_ptr<engine::Material>& material, std::string_view path,
                  std::string_view postfix) {
    // The load runs even for a null material; only the assignment is skipped.
    const auto texture = engine::Resources::load<engine::Texture>(std::string(path) + std::string(postfix));
    if (material) material->setMainTexture(texture);
}

void clearTexture(const std::shared_ptr<engine::Material>& material) {
    if (material) material->setMainTexture(nullptr);
}

} // namespace

void TextureOptimizer::describe(engine::Fields& f) {
    f.add("levelAtlas", levelAtlas).add("levelAtlasColored", levelAtlasColored).add("extraAtlas", extraAtlas);
    f.add("itemCoin", itemCoin).add("itemDiscoball", itemDiscoball).add("character", character);
    f.add("particleCoin", particleCoin).add("particleExplo", particleExplo);
    f.add("genericSwappables", genericSwappables).add("generalPostfix", generalPostfix);
}

void TextureOptimizer::awake() {
    optimizeMaterials(TheDevice::performanceTier());
}

void TextureOptimizer::optimizeMaterials(int _performanceTier) {
    // Tier 2 is the split case: low here, yet the character keeps full detail because its test
    // below accepts tier 1 alone.
    const bool low = _performanceTier == 1 || _performanceTier == 2;
    generalPostfix = std::string(postfixOf(low));
    setCharacterDetail(_performanceTier == 1 ? CharacterDetail::Low : CharacterDetail::High);
    setLevelDetail(low ? LevelDetail::Low : LevelDetail::High);
    setParticleDetail(low ? ParticleDetail::Low : ParticleDetail::High);
    // Comes last, once the materials have let go of their former textures; any earlier, those
    // would still be in use.
    engine::Resources::unloadUnused();
}

void TextureOptimizer::setCharacterDetail(CharacterDetail _detailLevel) {
    setCharacterTextures(postfixOf(_detailLevel == CharacterDetail::Low));
}

void TextureOptimizer::setLevelDetail(LevelDetail _detailLevel) {
    setLevelTextures(postfixOf(_detailLevel == LevelDetail::Low));
}

void TextureOptimizer::setParticleDetail(ParticleDetail _detailLevel) {
    setParticleTextures(postfixOf(_detailLevel == ParticleDetail::Low));
}

void TextureOptimizer::setCharacterTextures(std::string_view _postfix) {
    applyTexture(character, "Characters/-Textures/Officeman", _postfix);
}

void TextureOptimizer::setLevelTextures(std::string_view _postfix) {
    applyTexture(levelAtlas, "Atlas/-Textures/Atlas", _postfix);
    applyTexture(levelAtlasColored, "Atlas/-Textures/Atlas", _postfix);
    applyTexture(extraAtlas, "Atlas/-Textures/AtlasExtra", _postfix);
    applyTexture(itemCoin, "-Textures/CoinTexture", _postfix);
    applyTexture(itemDiscoball, "-Textures/DiscoBallDiffuse", _postfix);
    // A generic material finds its texture by its own name, so the null test has to come before
    // name() is read. One named Crate with the low suffix loads
    // "AutoOptimizableTexture/Crate-low".
    for (const auto& material : genericSwappables)
        if (material) applyTexture(material, std::string(GenericTextureFolder) + material->name(), _postfix);
}

void TextureOptimizer::setParticleTextures(std::string_view _postfix) {
    applyTexture(particleCoin, "-Textures/CoinTexture", _postfix);
    applyTexture(particleExplo, "T2D/Explo/ExplosionNova", _postfix);
}

void TextureOptimizer::setCharacterTextureAgain(int _outfit) {
    // Must precede the cast below, where outfit 0 would turn into a huge index. The character
    // keeps whatever texture it has at that moment.
    if (_outfit < 1 || _outfit > static_cast<int>(OutfitTextures.size())) return;
    applyTexture(character, OutfitTextures[static_cast<size_t>(_outfit - 1)], generalPostfix);
}

// The material pointers and generalPostfix stay set, so a later optimizeMaterials can put textures
// back.
void TextureOptimizer::setMaterialsToNull() {
    for (const auto* material : {&particleCoin, &particleExplo, &levelAtlas, &levelAtlasColored, &extraAtlas,
                                 &itemCoin, &itemDiscoball})
        clearTexture(*material);
    for (const auto& material : genericSwappables)
        clearTexture(material);
    clearTexture(character);
}

// Replaces the list without touching any texture; the new entries get theirs at the next
// setLevelTextures.
void TextureOptimizer::lookUpGenerics() {
    genericSwappables = engine::Resources::loadAll<engine::Material>(GenericMaterialFolder);
}
