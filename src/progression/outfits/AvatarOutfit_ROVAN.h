/// Dresses the menu avatar in the worn outfit: swaps his big head for the outfit's (hair, beard,
/// wreath) and his body for the outfit's clothes, puts the Nerd's cap on his head, and names the
/// glasses he puts on at the next menu entry or exit. It follows every
/// change of outfit while he stands; when he goes, the outfit state is let go with him. The
/// avatar's heads are Rufus's own shape, so Rufus wears them in the rounds too.
#pragma once

#include "engine/scene/Component.h"
#include "progression/avatar/AvatarAccessoryModule.h"
#include "progression/outfits/CharacterOutfit.h"

#include <memory>
#include <string_view>

namespace engine {
class Mesh;
class MeshRenderer;
class Object;
} // namespace engine

class AvatarOutfit_ROVAN : public engine::Component {
public:
    static AvatarOutfit_ROVAN* instance() { return s_instance.get(); }
    /// The glasses of the worn outfit, set with the head.
    static EyewearType eyewear() { return s_eyewear; }
    /// The glasses that go with an outfit.
    static EyewearType eyewearFor(CharacterOutfit _outfit);

    /// Refreshes the one avatar's head, if he stands.
    static void refreshOutfit();
    /// The headwear template Rufus wears in the rounds: the Nerd's cap, else none.
    static std::string_view getCurrentHeadwearPrefabNameForCharacter();

    /// The head, body, headwear and glasses of the worn outfit.
    void refreshOutfitMesh();
    /// The head of an outfit on this avatar; none for `DEFAULT` or an unset field.
    std::shared_ptr<engine::Mesh> headFor(CharacterOutfit _outfit) const;
    /// The body of an outfit on this avatar; none for `DEFAULT` or an unset field.
    std::shared_ptr<engine::Mesh> bodyFor(CharacterOutfit _outfit) const;
    /// The headwear he wears now, if any.
    engine::Object* headwear() const { return m_headwear.get(); }
    /// The head of an outfit as the avatar's template gives it, without making an avatar.
    static std::shared_ptr<engine::Mesh> headOfTemplate(CharacterOutfit _outfit);

    void describe(engine::Fields& f) override;
    void awake() override;
    void onDestroy() override;

private:
    static constexpr std::string_view NerdHeadwear = "RapperCap";
    static constexpr std::string_view AvatarTemplate = "T3DRaw/Avatar";

    std::shared_ptr<engine::Mesh> BigHead_Nerd, BigHead_Jock, BigHead_Punk, BigHead_Teacher, BigHead_Disco,
        BigHead_Zeus;
    engine::Ref<engine::MeshRenderer> BigGiantHead;
    std::shared_ptr<engine::Mesh> BigBody_Nerd, BigBody_Jock, BigBody_Punk, BigBody_Teacher, BigBody_Disco,
        BigBody_Zeus;
    engine::Ref<engine::MeshRenderer> BigBody;

    /// Puts the headwear of the worn outfit on his head, taking off what he wore.
    void refreshHeadwear();
    engine::Ref<engine::Object> m_headwear;

    static inline engine::Ref<AvatarOutfit_ROVAN> s_instance;
    static inline EyewearType s_eyewear = EyewearType::DEFAULT;
};
