/*
 * Sets the material colour of one renderer for a flash and lets a routine put `m_color` back after
 * a wait. `awake` picks the renderer and reads its colour through `setRenderer`, which must have
 * run before a flash has anything to colour.
 */
#include "toolkit/effects/Flasher.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {
constexpr std::string_view CharacterModelTag = "CharacterModel";
constexpr engine::Color White{1, 1, 1, 1};
} // namespace

void Flasher::awake() {
    setRenderer(getRenderer());
}

engine::MeshRenderer* Flasher::getRenderer() {
    engine::MeshRenderer* found = nullptr;
    for (engine::Transform* child : transform().children())
        if (child->object().tag() == CharacterModelTag)
            if (auto* renderer = child->object().getComponentInChildren<engine::MeshRenderer>())
                found = renderer;
    return found ? found : getComponent<engine::MeshRenderer>();
}

void Flasher::setRenderer(engine::MeshRenderer* _renderer) {
    // Null keeps the renderer held so far, whose colour is then read again. Call this outside a
    // flash, or the flash colour becomes the one to return to.
    if (_renderer) m_renderer = _renderer;
    if (engine::MeshRenderer* renderer = m_renderer.get()) m_color = renderer->material().color();
}

void Flasher::flash() {
    if (engine::MeshRenderer* renderer = m_renderer.get()) renderer->material().setColor(White);
    if (object().activeInHierarchy()) startRoutine(flashBack(m_changeColorBackToNormalTime));
}

void Flasher::flashWithColor(engine::Color _color) {
    if (engine::MeshRenderer* renderer = m_renderer.get()) {
        // Half of each: red (1, 0, 0) over a normal white gives (1, 0.5, 0.5).
        const engine::vec3 blend = 0.5f * engine::vec3(_color) + 0.5f * engine::vec3(m_color);
        renderer->material().setColor({blend, 1});
    }
    if (object().activeInHierarchy()) startRoutine(flashBack(m_changeColorBackToNormalTime));
}

engine::Routine Flasher::flashBack(float _seconds) {
    co_await engine::seconds(_seconds);
    // Checked again, as the renderer or the object's active state may have changed during the
    // wait.
    if (engine::MeshRenderer* renderer = m_renderer.get(); renderer && object().activeInHierarchy())
        renderer->material().setColor(m_color);
}

void Flasher::flashBackNow() {
    if (engine::MeshRenderer* renderer = m_renderer.get(); renderer && object().activeInHierarchy())
        renderer->material().setColor(m_color);
}
