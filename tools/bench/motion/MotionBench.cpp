// Frames of the world with only the motion services in it, at a fixed 1/60 s.

#include "engine/animation/Animation.h"
#include "engine/animation/Animations.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float Frame = 1.0f / 60;
constexpr int BonesPerCharacter = 16;
constexpr int KeysPerTrack = 5;
// 30 frames of 1/60 s are 0.5 s, longer than the 0.3 s cross-fade, so a fade has run its length
// before the next one starts.
constexpr int FramesBetweenFades = 30;

/// `count` pickups, each bobbing and spinning forever, with a punch on every tenth.
void Tweens_PickupCrowd(benchmark::State& state) {
    Time::reset();
    Random::seed(1);
    World world;
    world.addSystem<Tweens>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Object* pickup = Object::create("Coin");
        Tween::moveBy(*pickup, {0, 0.5f, 0}, 1,
                      {.ease = Ease::InOutQuad, .loops = TweenSettings::Forever, .loop = Loop::PingPong});
        Tween::rotateBy(*pickup, {0, 360, 0}, 2, {.ease = Ease::Linear, .loops = TweenSettings::Forever});
        // i % 10 == 0 picks 10 of 100 pickups, so that run starts 100 moves, 100 rotations and 10
        // punches: 210 tweens. With 1000 pickups it is 2100.
        if (i % 10 == 0) Tween::punchScale(*pickup, vec3{0.3f}, 1000, 10, 1);
    }
    for (auto _ : state)
        world.step(Frame, false);
    state.counters["tweens"] = static_cast<double>(world.system<Tweens>()->count());
}
BENCHMARK(Tweens_PickupCrowd)->Arg(100)->Arg(1000);

std::shared_ptr<AnimationClip> boneClip(const std::string& name, float swing, float seconds) {
    std::vector<ClipTrack> tracks;
    std::string path;
    for (int b = 0; b < BonesPerCharacter; ++b) {
        // The path grows with the loop: "Bone", then "Bone/Bone", down to 16 segments. It must
        // match the nesting of the objects built in Clips_CrossFadingCharacters, or the tracks
        // would name bones that aren't there.
        path += (b ? "/" : "") + std::string("Bone");
        ClipTrack t{.path = path};
        for (int k = 0; k < KeysPerTrack; ++k) {
            const float time = seconds * static_cast<float>(k) / (KeysPerTrack - 1);
            // The first and last keys are zero so the loop closes without a jump. A swing of 5
            // gives 0, 5, -5, 5, 0 over the five keys.
            const float angle = (k % 2 ? swing : -swing) * (k == 0 || k == KeysPerTrack - 1 ? 0.0f : 1.0f);
            t.rotation.push_back({time, vec3{angle, 0, angle / 2}});
        }
        tracks.push_back(std::move(t));
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->setName(name);
    clip->setWrapMode(WrapMode::Loop);
    clip->setTracks(std::move(tracks));
    return clip;
}

/// `count` characters with a chain of bones, each cross-fading between two looping clips.
void Clips_CrossFadingCharacters(benchmark::State& state) {
    Time::reset();
    World world;
    world.addSystem<Animations>();
    // Both clips are built once and shared by all the characters, so their number changes the
    // playing cost and not the number of clips.
    const auto idle = boneClip("Idle", 5, 2);
    const auto walk = boneClip("WalkForward", 30, 0.8f);
    std::vector<Animation*> players;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Object* character = Object::create("Rufus");
        Object* parent = character;
        // Each new bone becomes the parent of the next, which makes one chain 16 deep instead of
        // 16 siblings.
        for (int b = 0; b < BonesPerCharacter; ++b)
            parent = Object::create("Bone", parent);
        auto* animation = character->addComponent<Animation>();
        animation->addClip(idle);
        animation->addClip(walk);
        animation->play("Idle");
        players.push_back(animation);
    }
    int frame = 0;
    for (auto _ : state) {
        // The counter is raised before the test, so the first fade comes on frame 30. All
        // characters switch in that same frame, which then carries the cost of starting every
        // fade.
        if (++frame % FramesBetweenFades == 0)
            for (Animation* a : players)
                a->crossFade(a->isPlaying("Idle") ? "WalkForward" : "Idle", 0.3f);
        world.step(Frame, false);
    }
    state.counters["bones"] = static_cast<double>(count * BonesPerCharacter);
}
BENCHMARK(Clips_CrossFadingCharacters)->Arg(1)->Arg(20);

} // namespace

BENCHMARK_MAIN();
