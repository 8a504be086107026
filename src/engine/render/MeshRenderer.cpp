/*
 * Keeps the list of enabled renderers that the drawing and visibility passes walk, and holds what
 * each one draws with. Enabling adds a renderer to the list, and disabling or destroying it takes
 * it out, so the list's raw pointers do not outlive their objects. A material stays shared until a
 * caller asks to change it, which makes a private copy. World bounds are cached for the view test,
 * and `report` turns a changed answer into notices.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {
namespace {

// A function-local static is built on first use, so the list exists however early a renderer is
// enabled.
std::vector<MeshRenderer*>& enabledRenderers() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

} // namespace

const std::vector<MeshRenderer*>& MeshRenderer::all() {
    return enabledRenderers();
}

MeshRenderer::MeshRenderer() = default;

MeshRenderer::~MeshRenderer() {
    std::erase(enabledRenderers(), this);
}

void MeshRenderer::describe(Fields& f) {
    f.add("mesh", m_mesh).add("material", m_material).add("extraMaterials", m_extraMaterials);
    f.add("blobShadow", m_blobShadow);
}

void MeshRenderer::onEnable() {
    // Enabling twice must not add a second entry, or the renderer would be drawn twice.
    if (std::find(enabledRenderers().begin(), enabledRenderers().end(), this) == enabledRenderers().end())
        enabledRenderers().push_back(this);
}

void MeshRenderer::onDisable() {
    std::erase(enabledRenderers(), this);
    // A renderer switched off on a live object leaves the view for good; one whose object went
    // inactive just starts over when it comes back (its components hear nothing meanwhile).
    if (m_reportedVisible && object().activeInHierarchy() && !object().isDestroyed()) {
        report(false);
    } else {
        m_reportedVisible = false;
    }
}

void MeshRenderer::setMesh(std::shared_ptr<Mesh> mesh) {
    m_mesh = std::move(mesh);
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
    m_material = std::move(material);
    m_ownsMaterial = false;
}

Material& MeshRenderer::material() {
    if (!m_ownsMaterial) {
        // The copy replaces the pointer held here and leaves the shared object as it was.
        m_material = m_material ? std::make_shared<Material>(*m_material) : std::make_shared<Material>();
        m_ownsMaterial = true;
    }
    return *m_material;
}

void MeshRenderer::setTexture(std::shared_ptr<Texture> texture, std::string_view property) {
    material().setTexture(property, std::move(texture));
}

void MeshRenderer::setExtraMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_extraMaterials = std::move(materials);
}

Bounds MeshRenderer::worldBounds() const {
    const Transform& t = transform();
    const Mesh* mesh = m_mesh.get();
    const uint32_t meshVersion = mesh ? mesh->version() : 0;
    // The cache holds while transform version, mesh address and mesh version all match; moving the
    // object, swapping the mesh or editing it each forces a recompute.
    if (m_bounds.transformVersion != t.version() || m_bounds.mesh != mesh ||
        m_bounds.meshVersion != meshVersion) {
        m_bounds.transformVersion = t.version();
        m_bounds.mesh = mesh;
        m_bounds.meshVersion = meshVersion;
        m_bounds.bounds = mesh ? mesh->bounds().transformed(t.localToWorld()) : Bounds{t.position(), vec3{0}};
    }
    return m_bounds.bounds;
}

bool MeshRenderer::isVisible() const {
    if (!m_mesh || !isActiveAndEnabled()) return false;
    const int layer = object().layer();
    const Bounds bounds = worldBounds();
    for (const Camera* camera : Camera::all())
        if (camera->seesLayer(layer) && camera->sees(bounds)) return true;
    return false;
}

void MeshRenderer::report(bool visible) {
    if (visible == m_reportedVisible) return;
    // Stored before anyone is told, so a nested call with the same answer returns at once.
    m_reportedVisible = visible;
    // Copied: a notice may add or remove components.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : object().components())
        receivers.emplace_back(c.get());
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        // An earlier receiver may have destroyed or disabled this one.
        if (!c || c->isDestroyed() || !c->isActiveAndEnabled()) continue;
        if (visible) {
            c->onBecameVisible();
        } else {
            c->onBecameInvisible();
        }
    }
}

} // namespace engine
