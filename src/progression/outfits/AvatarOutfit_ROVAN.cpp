#include "progression/outfits/AvatarOutfit_ROVAN.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Template.h"
#include "progression/outfits/PlayerOutfit_ROVAN.h"

void AvatarOutfit_ROVAN::describe(engine::Fields& f) {
    f.add("BigHead_Nerd", BigHead_Nerd).add("BigHead_Jock", BigHead_Jock).add("BigHead_Punk", BigHead_Punk);
    f.add("BigHead_Teacher", BigHead_Teacher)
        .add("BigHead_Disco", BigHead_Disco)
        .add("BigHead_Zeus", BigHead_Zeus);
    f.add("BigGiantHead", BigGiantHead);
}

void AvatarOutfit_ROVAN::awake() {
    s_instance = engine::Ref<AvatarOutfit_ROVAN>(this);
    PlayerOutfit_ROVAN::outfitChanged.remove(&AvatarOutfit_ROVAN::refreshOutfit);
    PlayerOutfit_ROVAN::outfitChanged.add(&AvatarOutfit_ROVAN::refreshOutfit);
    // The avatar is where the outfit state is first read.
    PlayerOutfit_ROVAN::loadUnlockedOutfits();
    PlayerOutfit_ROVAN::loadSelectedOutfit();
    refreshOutfitMesh();
}

void AvatarOutfit_ROVAN::onDestroy() {
    PlayerOutfit_ROVAN::outfitChanged.remove(&AvatarOutfit_ROVAN::refreshOutfit);
    PlayerOutfit_ROVAN::clear();
    if (s_instance.get() == this) s_instance = nullptr;
}

void AvatarOutfit_ROVAN::refreshOutfit() {
    if (AvatarOutfit_ROVAN* avatar = instance()) avatar->refreshOutfitMesh();
}

std::string_view AvatarOutfit_ROVAN::getCurrentHeadwearPrefabNameForCharacter() {
    return PlayerOutfit_ROVAN::getCurrentOutfit() == CharacterOutfit::Nerd ? NerdHeadwear
                                                                           : std::string_view{};
}

namespace {

/// The glasses the avatar wears with an outfit.
EyewearType eyewearOf(CharacterOutfit _outfit) {
    switch (_outfit) {
    case CharacterOutfit::Jock:
    case CharacterOutfit::Zeus:
        return EyewearType::Jock;
    case CharacterOutfit::Punk:
        return EyewearType::None;
    case CharacterOutfit::Teacher:
        return EyewearType::Dean;
    case CharacterOutfit::Disco:
        return EyewearType::Disco;
    default:
        return EyewearType::DEFAULT;
    }
}

} // namespace

std::shared_ptr<engine::Mesh> AvatarOutfit_ROVAN::headFor(CharacterOutfit _outfit) const {
    switch (_outfit) {
    case CharacterOutfit::Nerd:
        return BigHead_Nerd;
    case CharacterOutfit::Jock:
        return BigHead_Jock;
    case CharacterOutfit::Punk:
        return BigHead_Punk;
    case CharacterOutfit::Teacher:
        return BigHead_Teacher;
    case CharacterOutfit::Disco:
        return BigHead_Disco;
    case CharacterOutfit::Zeus:
        return BigHead_Zeus;
    case CharacterOutfit::DEFAULT:
        break;
    }
    return nullptr;
}

std::shared_ptr<engine::Mesh> AvatarOutfit_ROVAN::headOfTemplate(CharacterOutfit _outfit) {
    const auto avatar = engine::Template::load(AvatarTemplate);
    const AvatarOutfit_ROVAN* outfits = avatar ? avatar->component<AvatarOutfit_ROVAN>() : nullptr;
    return outfits ? outfits->headFor(_outfit) : nullptr;
}

void AvatarOutfit_ROVAN::refreshOutfitMesh() {
    const CharacterOutfit outfit = PlayerOutfit_ROVAN::getCurrentOutfit();
    if (outfit == CharacterOutfit::DEFAULT) return;
    s_eyewear = eyewearOf(outfit);
    if (engine::MeshRenderer* renderer = BigGiantHead.get())
        if (auto head = headFor(outfit)) renderer->setMesh(std::move(head));
}
