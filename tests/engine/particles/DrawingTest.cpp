// What the particle meshes hold: billboards turned to the camera that sees their layer, mesh
// shards merged into one mesh, texture sheet frames, back-to-front order for blended looks, and
// systems that share a material and layer merged into a single mesh.
#include "ParticleFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

#include <set>

using namespace engine;
using namespace engine::test;

namespace {

class Drawing : public ParticleTest {
protected:
    Camera& makeCamera(vec3 position, vec3 euler, LayerMask mask = ~0u, const char* tag = "MainCamera") {
        Object* o = Object::create("Camera");
        o->setTag(tag);
        o->transform().setPosition(position);
        o->transform().setEulerAngles(euler);
        auto* camera = o->addComponent<Camera>();
        camera->setCullingMask(mask);
        return *camera;
    }

    ParticleSystem& burst(int count, int layer = 0, ParticleSettings s = still()) {
        s.playOnAwake = false;
        s.shape.kind = EmitterShapeKind::Sphere;
        s.shape.radius = 3;
        ParticleSystem& system = makeSystem(s);
        system.object().setLayer(layer);
        system.emit(count);
        return system;
    }

    /// A tetrahedron: 4 vertices, 4 triangles.
    static std::shared_ptr<Mesh> shard() {
        auto mesh = std::make_shared<Mesh>();
        mesh->setPositions({{0, 1, 0}, {-1, 0, -1}, {1, 0, -1}, {0, 0, 1}});
        mesh->setUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->setIndices({0, 1, 2, 0, 2, 3, 0, 3, 1, 1, 3, 2});
        return mesh;
    }

    static std::shared_ptr<Material> look(ShaderKind shader) { return std::make_shared<Material>(shader); }
};

TEST_F(Drawing, BillboardsFaceTheMainCameraOrElseOneThatSeesTheirLayer) {
    const Camera& main = makeCamera({0, 20, -20}, {45, 0, 0}, ~(1u << 5));
    const Camera& other = makeCamera({30, 5, 0}, {10, 270, 0}, ~0u, "Untagged");
    for (auto [layer, camera] : {std::pair{0, &main}, std::pair{5, &other}}) {
        ParticleSystem& system = burst(6, layer);
        run(Frame);
        const vec3 forward = camera->transform().forward();
        const std::vector<vec3> corners = drawnPositions(*system.renderer());
        ASSERT_EQ(corners.size(), 24u);
        for (size_t i = 0; i < corners.size(); i += 4) {
            const vec3 up = corners[i + 1] - corners[i], right = corners[i + 3] - corners[i];
            EXPECT_NEAR(glm::dot(up, forward), 0, 1e-4f) << "layer " << layer;
            EXPECT_NEAR(glm::dot(right, forward), 0, 1e-4f) << "layer " << layer;
            // Clockwise as the camera sees it: the front of the first triangle points back at it.
            EXPECT_LT(glm::dot(glm::cross(up, corners[i + 2] - corners[i]), forward), 0) << "layer " << layer;
        }
        destroy(&system.object());
    }
}

TEST_F(Drawing, MeshParticlesAreTheirMeshOnceEachScaledByTheirSize) {
    ParticleSettings s = still();
    s.renderMode = ParticleRenderMode::Mesh;
    s.startSize = FloatRange::constant(0.5f);
    s.playOnAwake = false;
    ParticleSystem& system = makeSystem(s);
    system.setMesh(shard());
    system.emit(5);
    run(Frame);
    const Mesh& drawn = *system.renderer()->mesh();
    EXPECT_EQ(drawn.vertexCount(), 20u);
    EXPECT_EQ(drawn.triangleCount(), 20u);
    const std::vector<vec3> v = drawnPositions(*system.renderer());
    for (size_t i = 0; i < v.size(); i += 4) // turned every which way, but of the same shape
        EXPECT_NEAR(glm::distance(v[i + 1], v[i + 2]), 0.5f * 2, 1e-4f);
    EXPECT_EQ(drawn.normals().size(), 20u);
}

TEST_F(Drawing, ASheetFrameMapsEachQuadOntoOneFrameOfTheAtlas) {
    ParticleSettings s = still();
    s.textureSheet = {4, 2, 5}; // frame 5: second column of the bottom row
    ParticleSystem& fixed = burst(8, 0, s);
    s.textureSheet.frame = -1;
    ParticleSystem& random = burst(40, 0, s);
    random.setMaterial(look(ShaderKind::Unlit)); // drawn apart from the other
    run(Frame);

    for (vec2 uv : fixed.renderer()->mesh()->uvs()) {
        EXPECT_GE(uv.x, 0.25f - 1e-6f);
        EXPECT_LE(uv.x, 0.5f + 1e-6f);
        EXPECT_GE(uv.y, 0.0f - 1e-6f);
        EXPECT_LE(uv.y, 0.5f + 1e-6f);
    }
    std::set<std::pair<float, float>> frames;
    const auto uvs = random.renderer()->mesh()->uvs();
    for (size_t i = 0; i < uvs.size(); i += 4)
        frames.insert({uvs[i].x, uvs[i].y}); // each quad's bottom-left corner: its frame's corner
    EXPECT_GT(frames.size(), 4u);
}

TEST_F(Drawing, BlendedParticlesAreDrawnFarthestFirst) {
    makeCamera({0, 0, -20}, {0, 0, 0});
    ParticleSettings s = still();
    s.shape.kind = EmitterShapeKind::Box;
    s.shape.boxSize = {4, 4, 16};
    ParticleSystem& system = burst(30, 0, s);
    system.setMaterial(look(ShaderKind::Transparent));
    run(Frame);
    const std::vector<vec3> centres = quadCentres(*system.renderer());
    ASSERT_EQ(centres.size(), 30u);
    for (size_t i = 1; i < centres.size(); ++i)
        EXPECT_GE(centres[i - 1].z, centres[i].z);
}

TEST_F(Drawing, SystemsSharingAMaterialAndLayerCostOneMeshBetweenThem) {
    const auto shared = look(ShaderKind::Additive);
    ParticleSystem& a = burst(3);
    ParticleSystem& b = burst(2);
    ParticleSystem& otherLook = burst(1);
    ParticleSystem& otherLayer = burst(1, 4);
    for (ParticleSystem* s : {&a, &b, &otherLayer})
        s->setMaterial(shared);
    otherLook.setMaterial(look(ShaderKind::Additive));
    b.transform().setPosition({40, 0, 0});
    run(Frame);

    EXPECT_EQ(particles.stats().meshes, 3);
    EXPECT_EQ(particles.stats().particles, 7);
    EXPECT_EQ(a.renderer()->mesh()->vertexCount(), 20u); // its own three and b's two
    EXPECT_FALSE(b.renderer()->mesh()->drawable());
    // b draws nothing itself, yet its bounds are where its particles are, for culling and notices.
    for (vec3 c : quadCentres(*a.renderer()))
        if (c.x > 20) {
            EXPECT_TRUE(b.renderer()->worldBounds().contains(c));
        }
    EXPECT_FALSE(b.renderer()->worldBounds().contains(a.transform().position()));
    EXPECT_EQ(otherLook.renderer()->mesh()->vertexCount(), 4u);
    EXPECT_EQ(otherLayer.renderer()->mesh()->vertexCount(), 4u);
}

} // namespace
