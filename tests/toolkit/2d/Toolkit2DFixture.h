/// The shared set-up of the 2D toolkit tests: a world stepped at a fixed frame time with the
/// frame time that ignores the time scale, a sprite material added at run time, and (for texts)
/// a small bitmap font whose description the tests write themselves.
#pragma once

#include "core/timing/ConstantTime.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "toolkit/fonts/TextAsset.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace test {

/// An exact binary fraction, so elapsed times add up without rounding.
inline constexpr float Frame = 1.0f / 64;

/// Material path of sprite layers made in tests.
inline constexpr const char* SpriteMaterial = "Test/Sprites";
/// The test font's folder: its "properties" and "material".
inline constexpr const char* TestFont = "TestFont";

/// Line height 58 and base 46 on a 1024 × 1024 texture; the letter A (x 10, y 20, 40 × 50,
/// offsets 2 and 5, advance 44), a space (no rectangle, advance 20) and B (advance 30).
inline const std::string TestFontDescription =
    "info face=\"Test\" size=60\n"
    "common lineHeight=58 base=46 scaleW=1024 scaleH=1024 pages=1 packed=0\n"
    "page id=0 file=\"atlas.png\"\n"
    "chars count=3\n"
    "char id=65 x=10 y=20 width=40 height=50 xoffset=2 yoffset=5 xadvance=44 page=0 chnl=15\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=20 page=0 chnl=15\n"
    "char id=66 x=60 y=20 width=26 height=50 xoffset=1 yoffset=5 xadvance=30 page=0 chnl=15\n";

inline void addResource(const std::type_info& type, const std::string& path,
                        std::shared_ptr<engine::Resource> r) {
    engine::Resources::add(type, path, std::move(r));
}

inline void addTestFont(const std::string& description = TestFontDescription) {
    addResource(typeid(TextAsset), std::string(TestFont) + "/properties",
                std::make_shared<TextAsset>(description));
    addResource(typeid(engine::Material), std::string(TestFont) + "/material",
                std::make_shared<engine::Material>(engine::ShaderKind::Transparent));
}

class ToolkitWorld : public ::testing::Test {
protected:
    ToolkitWorld() {
        engine::Time::reset();
        addResource(typeid(engine::Material), SpriteMaterial,
                    std::make_shared<engine::Material>(engine::ShaderKind::Transparent));
    }
    ~ToolkitWorld() override { engine::Resources::clear(); }

    /// Runs `n` frames of `Frame` seconds.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            world.step(Frame, false);
    }

    engine::World world;
    /// The frame time the toolkit's tweens run on.
    ConstantTime* clock = engine::Object::create("Clock")->addComponent<ConstantTime>();
};

} // namespace test
