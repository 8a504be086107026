/*
 * Keeps the menu avatar's head, body, headwear and glasses in step with the outfit state held by
 * PlayerOutfit_ROVAN. Its outfitChanged signal calls the static refreshOutfit, which finds the
 * live avatar through s_instance and has it pick everything anew. The avatar loads that state in
 * awake and clears it in onDestroy. PlayerOutfit_ROVAN in turn takes the round character's head
 * from headOfTemplate.
 */
#include "progression/outfits/AvatarOutfit_ROVAN.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "progression/outfits/PlayerOutfit_ROVAN.h"

void AvatarOutfit_ROVAN::describe(engine::Fields& f) {
    f.add("BigHead_Nerd", BigHead_Nerd).add("BigHead_Jock", BigHead_Jock).add("BigHead_Punk", BigHead_Punk);
    f.add("BigHead_Teacher", BigHead_Teacher)
        .add("BigHead_Disco", BigHead_Disco)
        .add("BigHead_Zeus", BigHead_Zeus);
    f.add("BigGiantHead", BigGiantHead);
    f.add("BigBody_Nerd", BigBody_Nerd).add("BigBody_Jock", BigBody_Jock).add("BigBody_Punk", BigBody_Punk);
    f.add("BigBody_Teacher", BigBody_Teacher)
        .add("BigBody_Disco", BigBody_Disco)
        .add("BigBody_Zeus", BigBody_Zeus);
    f.add("BigBody", BigBody);
}

void AvatarOutfit_ROVAN::awake() {
    s_instance = engine::Ref<AvatarOutfit_ROVAN>(this);
    // Removing first leaves a single registration even if the handler was already added.
    PlayerOutfit_ROVAN::outfitChanged.remove(&AvatarOutfit_ROVAN::refreshOutfit);
    PlayerOutfit_ROVAN::outfitChanged.add(&AvatarOutfit_ROVAN::refreshOutfit);
    // The avatar is where the outfit state is first read.
    PlayerOutfit_ROVAN::loadUnlockedOutfits();
    // The signal is connected by now, so a changed outfit already refreshes the avatar from inside
    // this call. An unchanged one raises nothing, which is why the refresh below is still needed.
    PlayerOutfit_ROVAN::loadSelectedOutfit();
    refreshOutfitMesh();
}

void AvatarOutfit_ROVAN::onDestroy() {
    PlayerOutfit_ROVAN::outfitChanged.remove(&AvatarOutfit_ROVAN::refreshOutfit);
    PlayerOutfit_ROVAN::clear();
    // Another avatar may have taken the slot in its own awake, so only the registered one empties
    // it.
    if (s_instance.get() == this) s_instance = nullptr;
}

void AvatarOutfit_ROVAN::refreshOutfit() {
    if (AvatarOutfit_ROVAN* avatar = instance()) avatar->refreshOutfitMesh();
}

// An empty name means no headwear; refreshHeadwear stops on it.
std::string_view AvatarOutfit_ROVAN::getCurrentHeadwearPrefabNameForCharacter() {
    return PlayerOutfit_ROVAN::getCurrentOutfit() == CharacterOutfit::Nerd ? NerdHeadwear
                                                                           : std::string_view{};
}

EyewearType AvatarOutfit_ROVAN::eyewearFor(CharacterOutfit _outfit) {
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

// All six arguments have one type, so a swapped pair would compile and show the wrong head. The
// order must be that of pickForOutfit's parameters.
std::shared_ptr<engine::Mesh> AvatarOutfit_ROVAN::headFor(CharacterOutfit _outfit) const {
    return pickForOutfit(_outfit, BigHead_Nerd, BigHead_Jock, BigHead_Punk, BigHead_Teacher, BigHead_Disco,
                         BigHead_Zeus);
}

std::shared_ptr<engine::Mesh> AvatarOutfit_ROVAN::bodyFor(CharacterOutfit _outfit) const {
    return pickForOutfit(_outfit, BigBody_Nerd, BigBody_Jock, BigBody_Punk, BigBody_Teacher, BigBody_Disco,
                         BigBody_Zeus);
}

std::shared_ptr<engine::Mesh> AvatarOutfit_ROVAN::headOfTemplate(CharacterOutfit _outfit) {
    const auto avatar = engine::Template::load(AvatarTemplate);
    const AvatarOutfit_ROVAN* outfits = avatar ? avatar->component<AvatarOutfit_ROVAN>() : nullptr;
    return outfits ? outfits->headFor(_outfit) : nullptr;
}

void AvatarOutfit_ROVAN::refreshOutfitMesh() {
    const CharacterOutfit outfit = PlayerOutfit_ROVAN::getCurrentOutfit();
    if (outfit == CharacterOutfit::DEFAULT) return;
    s_eyewear = eyewearFor(outfit);
    // An outfit without a mesh leaves the renderer with the mesh it had.
    if (engine::MeshRenderer* renderer = BigGiantHead.get())
        if (auto head = headFor(outfit)) renderer->setMesh(std::move(head));
    if (engine::MeshRenderer* renderer = BigBody.get())
        if (auto body = bodyFor(outfit)) renderer->setMesh(std::move(body));
    refreshHeadwear();
}

namespace {

// The seat of headwear on the head, the same as on Rufus in the rounds: the headwear templates'
// own poses are made relative to it.
constexpr engine::vec3 HeadwearPosition{0.3173093f, 0.02191686f, 0.3211567f};
// With w near 0 and x near 1 this is roughly a half turn about the x axis.
constexpr engine::quat HeadwearRotation{-0.0003944021f, 0.9966882f, 0.01326059f, 0.08022941f}; // w, x, y, z
constexpr float HeadwearScale = 2.197655f;

} // namespace

void AvatarOutfit_ROVAN::refreshHeadwear() {
    // The old headwear goes before any of the early returns, so an outfit without a cap leaves him
    // bare-headed.
    if (engine::Object* old = m_headwear.get()) engine::destroy(old);
    m_headwear = nullptr;
    const std::string_view name = getCurrentHeadwearPrefabNameForCharacter();
    engine::MeshRenderer* head = BigGiantHead.get();
    if (name.empty() || !head) return;
    const std::string path = std::string("T3D/") + std::string(name);
    if (!engine::Resources::exists<engine::Template>(path)) return;
    engine::Object* worn = engine::Template::load(path)->instantiate();
    if (!worn) return;
    engine::Transform& pose = worn->transform();
    // The template's own pose is read before the change of parent and written back after it, so
    // the cap keeps exactly that pose relative to the seat.
    const engine::vec3 scale = pose.localScale();
    const engine::vec3 position = pose.localPosition();
    const engine::quat rotation = pose.localRotation();
    // The seat is a node between head and cap that carries the fixed offset, turn and scale, which
    // leaves the cap's local values as its template gives them.
    engine::Object* seat = engine::Object::create("headwearSeat");
    seat->transform().setParent(&head->transform(), false);
    pose.setParent(&seat->transform(), false);
    pose.setLocalScale(scale);
    pose.setLocalPose(position, rotation);
    seat->transform().setLocalPose(HeadwearPosition, HeadwearRotation);
    seat->transform().setLocalScale(engine::vec3(HeadwearScale));
    // Done once the cap hangs under the seat, so that the recursive call reaches the cap too.
    seat->setLayerRecursively(head->object().layer());
    m_headwear = seat;
}
