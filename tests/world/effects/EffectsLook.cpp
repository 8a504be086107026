// Sets off the school world's effects one after another in the game scene, with the game's own
// content, and writes what the cameras show to PNG files: a look at each, not a test.
#include "LookGame.h"
#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Template.h"
#include "engine/scene/World.h"
#include "round/frenzy/Frenzy.h"
#include "round/powerups/PowerupFreeze.h"
#include "world/effects/EffectLibrary.h"
#include "world/effects/MegaDiscoEffect.h"
#include "world/effects/VisualEffects.h"
#include "world/impacts/LightningParticles.h"
#include "world/particles/ParticlePools.h"
#include "world/particles/StaticParticleEffect.h"

#include <filesystem>
#include <functional>
#include <string>

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
// The quaternion's real part comes first, so this is no rotation.
constexpr engine::quat NoTurn{1, 0, 0, 0};

// `setOff` runs once per look. The picture is taken on the drawn frame that follows the waiting
// ones, so a value of 8 shows the effect after 9 steps, or 0.15 s.
struct Look {
    const char* name;
    std::function<void()> setOff;
    int framesBefore; // frames between setting it off and the picture
};

} // namespace

// Opens the game, adds what the effects rely on, then works through the table of looks: set off,
// wait, draw, save, let it fade. The output folder defaults to the current one, and a game that
// can't be opened ends the run with 1.
int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : ".";
    std::filesystem::create_directories(out);
    auto opened = looktest::openLookGame("effects-look", 1280, 720);
    if (!opened) return 1;
    // Only borrowed: `opened` owns the game and has to stay in scope until the end.
    Game& game = *opened->game;
    // A second and a half for the scene to load and settle before anything is added to it.
    for (int i = 0; i < 90; ++i)
        game.frame(FrameSeconds, false);

    // The classroom of the game scene has no body yet: a floor for the props to stand on.
    engine::Object* floor = engine::Object::create("LookFloor");
    // The box is 1 thick and centred at -0.5, so its top lies at height 0, where the props are put
    // down.
    floor->transform().setPosition({0, -0.5f, 0});
    floor->addComponent<engine::BoxCollider>()->setSize({80, 1, 80});

    // What the round module sets up when the game loads.
    engine::Object* pools = engine::Object::create("EffectPools");
    // Each of the three is added only if the scene has none yet, so there is no second instance
    // beside one that the game made itself.
    if (!DamageParticlePool::instance()) pools->addComponent<DamageParticlePool>();
    if (!DeathParticlePool::instance()) pools->addComponent<DeathParticlePool>();
    if (!EffectLibrary::Instance()) pools->addComponent<EffectLibrary>();
    LightningParticles::Init();
    // If the template can't be loaded the plane is left out and the run goes on.
    if (auto plane = engine::Template::load("PowerUps/FreezePlane")) plane->instantiate();
    MegaDiscoEffect::checkIfNeeded();
    // One frame for the new components to start before the first look uses them.
    game.frame(FrameSeconds, false);

    // The order counts for the last two entries: freeze begins by ending the frenzy that the entry
    // before it started. Moving or removing one of them means looking at the other.
    const Look looks[] = {
        {"props",
         [] {
             const struct {
                 const char* path;
                 engine::vec3 at;
             } props[] = {{"OfficeProps/ob_vendingmachine", {9, 0, -2}},
                          {"OfficeProps/ob_monitor_on", {-4, 0, -13}},
                          {"OfficeProps/ob_monitor_off", {-1.5f, 0, -13}},
                          {"OfficeProps/ob_keyboard", {-4, 0, -11.5f}},
                          {"OfficeProps/ob_mouse_highquality", {-2.6f, 0.03f, -11.4f}},
                          {"OfficeProps/ob_mousemat_highquality", {-2.6f, 0, -11.4f}},
                          {"OfficeProps/ob_window_super_lowquality", {-12, 0, -16}},
                          {"OfficeProps/ob_window_lowquality", {-12, 0, -10}},
                          {"OfficeProps/ob_window_highquality", {-12, 0, -4}}};
             // Paths that contain "window" are turned 90 degrees about the upright axis, the rest
             // 180. A prop whose template is missing is skipped, so the picture can still be taken
             // with the others.
             for (const auto& prop : props)
                 if (auto prefab = engine::Template::load(prop.path))
                     prefab->instantiate(prop.at, engine::eulerToQuat({0,
                                                                       std::string_view(prop.path).find(
                                                                           "window") != std::string_view::npos
                                                                           ? 90.0f
                                                                           : 180.0f,
                                                                       0}));
         },
         30},
        {"hits",
         [] {
             const char* colours[] = {"ParticleHit_Wood",  "ParticleHit_Red",      "ParticleHit_Turquoise",
                                      "ParticleHit_White", "ParticleHit_DarkGrey", "ParticleHit_WoodSchool"};
             // Spreads the six colours over x from -6 to 7 in steps of 2.6 and alternates z
             // between -8 and -5, so that neighbouring bursts don't cover each other.
             for (int i = 0; i < 6; ++i)
                 DamageParticlePool::Execute(colours[i], {-6.0f + 2.6f * i, 2, -8.0f + (i % 2) * 3.0f},
                                             NoTurn);
         },
         8},
        {"shards",
         [] {
             // Takes every second frame type, values 0, 2, 4 and 6, at x = -5, -1, 3 and 7.
             for (int i = 0; i < 4; ++i)
                 DeathParticlePool::Execute(static_cast<UvFrame::frameType>(i * 2), {-5.0f + 4 * i, 1.5f, -8},
                                            NoTurn);
         },
         12},
        {"explosion",
         [] {
             // Explosion and smoke share one picture, set apart so that both can be seen.
             EffectLibrary::CreateExplosion({0, 0.2f, -8});
             EffectLibrary::CreateSmoke({6, 3, -6});
         },
         14},
        {"nuke",
         [] {
             // The final `true` overrides the library's spacing and count limits, so the effect is
             // made on the lowest device tier too. An unknown name would only log a warning and
             // leave the picture without it.
             EffectLibrary::getObject("Nuke2", {0, 0.5f, -8}, true);
         },
         20},
        {"hammer",
         [] {
             EffectLibrary::getObject("HammerExplosion", {0, 1, -8}, true);
         },
         8},
        {"feathers",
         [] {
             // Turned -90 degrees about x, which points the effect's forward axis straight up.
             EffectLibrary::getObject("Feather", {2, 0.5f, -8}, engine::eulerToQuat({-90, 0, 0}), true);
         },
         30},
        {"lightning",
         [] {
             // Six waiting frames are a tenth of a second, a short wait for a brief effect.
             EffectLibrary::getObject("LightningStrike", {0, 0, -8}, true);
         },
         6},
        {"transition",
         [] {
             VisualEffects::CreateEffect(OneShotEffectType::xploTransition, {0, 360, 0});
         },
         10},
        {"frenzy", [] { Frenzy::FrenzyStarted.raise(); }, 60},
        {"freeze",
         [] {
             // Ends the frenzy first, so that its look doesn't mix with the freeze in the same
             // picture.
             Frenzy::FrenzyEnded.raise();
             PowerupFreeze::FreezeTimeStarted.raise();
         },
         40},
    };
    for (const Look& look : looks) {
        look.setOff();
        for (int i = 0; i < look.framesBefore; ++i)
            game.frame(FrameSeconds, false);
        // The one frame of each look that is drawn for the picture. The screenshot has to follow
        // it directly, before the game steps on.
        game.frame(FrameSeconds, true);
        game.renderer()->writeScreenshot(out / (std::string(look.name) + ".png"));
        // Read before the fading frames below, so the numbers belong to the picture just saved.
        const engine::DrawStats& drawn = game.renderer()->stats();
        engine::log::info("{}: {} draw calls, {} triangles, {:.1f} ms drawing", look.name, drawn.drawCalls,
                          drawn.triangles, drawn.milliseconds);
        // Two seconds for the effect to die down, so that little of it is left in the next
        // picture.
        for (int i = 0; i < 120; ++i)
            game.frame(FrameSeconds, false);
    }
    // Closes the freeze that the last look started; the frenzy was already ended there.
    PowerupFreeze::FreezeTimeEnded.raise();
    return 0;
}
