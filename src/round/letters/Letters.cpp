/*
 * Puts daily-word letters into the world and drives the look of the 3D letter: its mesh, its
 * highlight and its idle motion. The spawn instruction turns its letter into an index, and the
 * letter turns an index into a mesh. The template must be cached before the first spawn, or
 * nothing is created.
 */
#include "core/device/TheDevice.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tween.h"
#include "round/letters/Letter.h"
#include "round/letters/LetterAnimations.h"
#include "round/letters/LetterDictionary.h"
#include "round/letters/LetterSpawnInstruction.h"

void LetterSpawnInstruction::cacheLetterTemplate() {
    letterTemplate = engine::Template::load("3DLetter_prefab");
}

engine::Object* LetterSpawnInstruction::getObject(engine::vec3 position, engine::quat) {
    if (!letterTemplate) return nullptr;
    engine::Object* made = letterTemplate->instantiate(position, engine::quat{1, 0, 0, 0});
    // "C" gives index 2. Anything but a single capital, such as "c", gives -1, for which
    // UpdateMyMesh has no mesh.
    if (auto* shown = made ? made->getComponentInChildren<Letter>(true) : nullptr)
        shown->MyLetter = LetterDictionary::get(letter).value_or(-1);
    return made;
}

void Letter::UpdateMyMesh(int _letterIndex, bool _isHighlighted) {
    // The index is stored even when it is out of range; the holder then keeps its present mesh.
    MyLetter = _letterIndex;
    if (auto* holder = LetterMeshHolder.get();
        holder && _letterIndex >= 0 && _letterIndex < static_cast<int>(int_mesh.size()))
        holder->setMesh(int_mesh[static_cast<size_t>(_letterIndex)]);
    setHighlight(_isHighlighted);
}

void Letter::setHighlight(bool _isHighlighted) {
    if (auto* renderer = m_Renderer.get())
        renderer->material().setTextureOffset("_MainTex", _isHighlighted ? higlightOffset : defaultOffset);
    higlightAtLoad = _isHighlighted;
}

void LetterAnimations::awake() {
    if (TheDevice::performanceTier() == 1 && RaysRoot) {
        engine::destroy(RaysRoot.get());
        // Destruction waits for the end of the frame, so the reference is cleared here to make
        // hasRays() false at once.
        RaysRoot = {};
    }
}

void LetterAnimations::start() {
    if (engine::Object* rocking = LetterRoot.get()) {
        engine::TweenSettings rock;
        // This ease overshoots, so the swing passes a little beyond both end angles; there and
        // back takes one second.
        rock.ease = engine::Ease::InOutBack;
        rock.loops = engine::TweenSettings::Forever;
        rock.loop = engine::Loop::PingPong;
        engine::Tween::rotate(*rocking, engine::vec3{0, 0, RockDegrees}, RockSeconds, rock);
    }
}

void LetterAnimations::update() {
    // A destroyed rays object reads as empty from the next frame on.
    if (engine::Object* rays = RaysRoot.get())
        rays->transform().rotate(direction * engine::Time::deltaTime());
}
