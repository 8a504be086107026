/*
 * Holds the outfit state and dresses the round character in it. The state is static: the worn
 * outfit and the list of owned ones, both kept in the save store. setOutfit changes the worn
 * outfit, tells the listeners and saves. Each character reads the state in awake to choose its
 * texture, body and head, then changes to the star material and back as StarMode starts and ends.
 * After clear the list is absent, which makes the next awake load everything again.
 */
#include "progression/outfits/PlayerOutfit_ROVAN.h"

#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "progression/outfits/AvatarOutfit_ROVAN.h"
#include "round/starmode/StarMode.h"
#include "toolkit/uv/TextureAnimation.h"
#include "toolkit/uv/TextureOptimizer.h"

#include <algorithm>
#include <charconv>

namespace {

// A starting size, not a limit: the vector grows when all six outfits are owned.
constexpr size_t ListCapacity = 5;

/// 0 and numbers that name no outfit are worn as the Nerd.
CharacterOutfit wearable(std::optional<CharacterOutfit> outfit) {
    // The test for an empty optional must come first, as the rest dereferences it.
    return !outfit || *outfit == CharacterOutfit::DEFAULT ? PlayerOutfit_ROVAN::DEFAULT_OUTFIT : *outfit;
}

} // namespace

// ---- the outfit state ---------------------------------------------------------------------------

void PlayerOutfit_ROVAN::ensureList() {
    // An existing list is kept. A new one starts with the Nerd, so he is owned even when nothing
    // is stored.
    if (s_unlocked) return;
    s_unlocked.emplace();
    s_unlocked->reserve(ListCapacity);
    s_unlocked->push_back(CharacterOutfit::Nerd);
}

const std::vector<CharacterOutfit>& PlayerOutfit_ROVAN::unlockedOutfits() {
    ensureList();
    return *s_unlocked;
}

// After clear the state is DEFAULT, which reads as the Nerd here.
CharacterOutfit PlayerOutfit_ROVAN::getCurrentOutfit() {
    return wearable(currentOutfit);
}

// Writes the list backwards: Nerd, Punk, Jock (1, 3, 2) is stored as 2, 3, 1 with separators
// between the numbers.
std::string PlayerOutfit_ROVAN::serialize(const std::vector<CharacterOutfit>& _outfits) {
    std::string text;
    for (auto it = _outfits.rbegin(); it != _outfits.rend(); ++it) {
        if (!text.empty()) text += OUTFIT_DATA_SEPARATOR;
        text += std::to_string(static_cast<int>(*it));
    }
    return text;
}

// Splits the text first, then reads the pieces from last to first: 2, 3, 1 comes back as Nerd,
// Punk, Jock. Text without a separator is a single piece.
std::vector<CharacterOutfit> PlayerOutfit_ROVAN::parse(std::string_view _text) {
    std::vector<std::string_view> pieces;
    for (size_t begin = 0;;) {
        const size_t end = _text.find(OUTFIT_DATA_SEPARATOR, begin);
        pieces.push_back(_text.substr(begin, end == std::string_view::npos ? end : end - begin));
        if (end == std::string_view::npos) break;
        // Stepping by 1 relies on a separator of one character.
        begin = end + 1;
    }
    // Written last-bought first, so read from the end to restore the order of buying.
    std::vector<CharacterOutfit> outfits;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        int number = 0;
        const auto [end, error] = std::from_chars(it->data(), it->data() + it->size(), number);
        // The end check drops a piece such as "3x", where the conversion succeeds but stops early.
        // Empty pieces and numbers too large for an int are dropped as well.
        if (it->empty() || error != std::errc() || end != it->data() + it->size()) continue; // no integer
        // A number that names no outfit, such as 9, becomes the Nerd instead of being dropped. The
        // search below then keeps him, like every other outfit, from being listed twice.
        const CharacterOutfit outfit = wearable(outfitFromNumber(number));
        if (std::find(outfits.begin(), outfits.end(), outfit) == outfits.end()) outfits.push_back(outfit);
    }
    return outfits;
}

// Adds the stored outfits to the list rather than replacing it, so the Nerd stays first and a
// second load adds nothing twice.
void PlayerOutfit_ROVAN::loadUnlockedOutfits() {
    ensureList();
    const std::string text = SaveManager::loadValueString(DataKeys::OUTFITS_UNLOCKED);
    if (text.empty()) return;
    for (CharacterOutfit outfit : parse(text))
        if (!isOutfitUnlocked(outfit)) s_unlocked->push_back(outfit);
}

void PlayerOutfit_ROVAN::saveUnlockedOutfits() {
    SaveManager::saveValue(DataKeys::OUTFITS_UNLOCKED, serialize(unlockedOutfits()));
}

// Goes through setOutfit, so a load that changes the outfit also raises outfitChanged and writes
// the number back. With no outfit set yet, a stored 9 is worn and saved as the Nerd (1).
void PlayerOutfit_ROVAN::loadSelectedOutfit() {
    setOutfit(wearable(outfitFromNumber(SaveManager::loadValueInt(DataKeys::OUTFIT_SELECTED))));
}

void PlayerOutfit_ROVAN::saveSelectedOutfit() {
    SaveManager::saveValue(DataKeys::OUTFIT_SELECTED, static_cast<int>(getCurrentOutfit()));
}

void PlayerOutfit_ROVAN::setOutfit(CharacterOutfit _outfit) {
    const CharacterOutfit worn = wearable(_outfit);
    // Compares the raw state, not getCurrentOutfit. After clear that state is DEFAULT, so setting
    // the Nerd still counts as a change and the listeners hear of it.
    if (worn == currentOutfit) return;
    // Set before the signal is raised, because listeners such as the avatar read the outfit back
    // through getCurrentOutfit.
    currentOutfit = worn;
    outfitChanged.raise();
    saveSelectedOutfit();
}

bool PlayerOutfit_ROVAN::isOutfitUnlocked(CharacterOutfit _outfit) {
    const auto& owned = unlockedOutfits();
    return std::find(owned.begin(), owned.end(), _outfit) != owned.end();
}

void PlayerOutfit_ROVAN::unlockOutfit(CharacterOutfit _outfit) {
    if (isOutfitUnlocked(_outfit)) return;
    // isOutfitUnlocked has already made sure that the list exists.
    s_unlocked->push_back(_outfit);
    saveUnlockedOutfits();
}

// Forgets the state in memory only: the store keeps its values and no signal is raised.
void PlayerOutfit_ROVAN::clear() {
    currentOutfit = CharacterOutfit::DEFAULT;
    s_unlocked.reset();
}

// ---- the component ------------------------------------------------------------------------------

void PlayerOutfit_ROVAN::describe(engine::Fields& f) {
    f.add("DiscoRufus_Mesh", DiscoRufus_Mesh).add("JockRufus_Mesh", JockRufus_Mesh);
    f.add("NerdRufus_Mesh", NerdRufus_Mesh).add("PunkRufus_Mesh", PunkRufus_Mesh);
    f.add("TeacherRufus_Mesh", TeacherRufus_Mesh).add("ZeusRufus_Mesh", ZeusRufus_Mesh);
    f.add("starmodeAnimation", starmodeAnimation).add("StarMaterial", StarMaterial);
    f.add("scrollSpeed", scrollSpeed).add("offsetX", offsetX).add("offsetY", offsetY);
    f.add("Officeman_SkinnedMeshRenderer", Officeman_SkinnedMeshRenderer);
}

// The arguments follow pickForOutfit's parameters, not the order used in describe; a swapped pair
// would compile unnoticed.
std::shared_ptr<engine::Mesh> PlayerOutfit_ROVAN::meshFor(CharacterOutfit _outfit) const {
    return pickForOutfit(_outfit, NerdRufus_Mesh, JockRufus_Mesh, PunkRufus_Mesh, TeacherRufus_Mesh,
                         DiscoRufus_Mesh, ZeusRufus_Mesh);
}

// Dresses the character once. It does not listen to outfitChanged, so a later change shows on the
// next character made.
void PlayerOutfit_ROVAN::awake() {
    // The menu avatar loads the outfit state when it is made; a character made before that
    // (the first round straight after the splash) reads the store itself.
    if (!s_unlocked) {
        loadUnlockedOutfits();
        loadSelectedOutfit();
    }
    const CharacterOutfit outfit = getCurrentOutfit();
    if (engine::Object* optimizations = engine::World::current().find(OptimizationsObject)) {
        Optimizations_GO = engine::Ref<engine::Object>(optimizations);
        Optimizations_script = engine::Ref<TextureOptimizer>(optimizations->getComponent<TextureOptimizer>());
    }
    // The optimizer gets the enum's number (Punk is 3), the same number that is saved, so
    // renumbering the outfits would affect both.
    if (TextureOptimizer* optimizer = Optimizations_script.get())
        optimizer->setCharacterTextureAgain(static_cast<int>(outfit));
    if (engine::MeshRenderer* body = Officeman_SkinnedMeshRenderer.get()) {
        if (auto mesh = meshFor(outfit)) body->setMesh(std::move(mesh));
        // The head on the body wears the outfit's hair too, the same head the menu avatar wears.
        if (engine::Object* head = body->object().find(HeadObject))
            if (auto* renderer = head->getComponent<engine::MeshRenderer>())
                if (auto mesh = AvatarOutfit_ROVAN::headOfTemplate(outfit))
                    renderer->setMesh(std::move(mesh));
    }

    starModeIsActive = false;
    StarMode::BonusSizeStarted.remove(this, &PlayerOutfit_ROVAN::onStarModeStarted);
    StarMode::BonusSizeStarted.add(this, &PlayerOutfit_ROVAN::onStarModeStarted);
    StarMode::BonusSizeEnded.remove(this, &PlayerOutfit_ROVAN::onStarModeEnded);
    StarMode::BonusSizeEnded.add(this, &PlayerOutfit_ROVAN::onStarModeEnded);
    // Material and speeds are handed over once here; the star handlers then only switch the
    // scrolling on and off.
    if (TextureAnimation* scroll = starmodeAnimation.get()) {
        scroll->setMaterial(StarMaterial);
        scroll->scrollSpeed = scrollSpeed;
        scroll->offsetX = offsetX;
        scroll->offsetY = offsetY;
    }
}

// The signals are static and can outlive this character, so handlers bound to it must come off
// here.
void PlayerOutfit_ROVAN::onDestroy() {
    StarMode::BonusSizeStarted.remove(this, &PlayerOutfit_ROVAN::onStarModeStarted);
    StarMode::BonusSizeEnded.remove(this, &PlayerOutfit_ROVAN::onStarModeEnded);
}

void PlayerOutfit_ROVAN::onStarModeStarted() {
    if (TextureAnimation* scroll = starmodeAnimation.get()) scroll->Activate();
    if (engine::MeshRenderer* body = Officeman_SkinnedMeshRenderer.get()) {
        // A second start keeps the materials of before the first.
        if (!starModeIsActive) {
            // Has to happen before any material is changed: rememberStarParts finds the parts by
            // the skin the body wears now. Run later, it would record the star material as the
            // original.
            OriginalMaterial = body->sharedMaterial();
            rememberStarParts();
        }
        if (StarMaterial)
            for (auto& [part, original] : starParts)
                if (engine::MeshRenderer* renderer = part.get()) renderer->setSharedMaterial(StarMaterial);
    }
    starModeIsActive = true;
}

// An end without a start restores nothing. Parts that no longer exist or had no material are
// passed over, and the list is emptied so that the next start records afresh.
void PlayerOutfit_ROVAN::onStarModeEnded() {
    if (TextureAnimation* scroll = starmodeAnimation.get()) scroll->Deactivate();
    if (starModeIsActive)
        for (auto& [part, original] : starParts)
            if (engine::MeshRenderer* renderer = part.get(); renderer && original)
                renderer->setSharedMaterial(original);
    starParts.clear();
    starModeIsActive = false;
}

void PlayerOutfit_ROVAN::rememberStarParts() {
    starParts.clear();
    engine::MeshRenderer* body = Officeman_SkinnedMeshRenderer.get();
    if (!body) return;
    // Rufus is built of parts (body, head and arms under it, legs beside it in his model) that all
    // wear his skin; what he holds wears its own material and keeps it.
    const auto& skin = body->sharedMaterial();
    // Searching from the body's parent reaches the legs beside it. A body without a parent is
    // searched by itself.
    const engine::Object* model = body->object().parent() ? body->object().parent() : &body->object();
    for (engine::MeshRenderer* part : model->getComponentsInChildren<engine::MeshRenderer>(true)) {
        const auto& worn = part->sharedMaterial();
        // Materials match if they are the same object or share a path, so two objects loaded from
        // one path count as one skin. The body is always taken, even without a material.
        if (part == body || (worn && skin && (worn == skin || worn->path() == skin->path())))
            starParts.emplace_back(engine::Ref<engine::MeshRenderer>(part), worn);
    }
}
