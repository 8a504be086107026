/// The back key's two channels. Every press goes first to the broadcast `onPressEvent`, whose
/// listeners all run (views that stay open a while: the pause view, the quit question), then to
/// the top entry of a stack of handlers, of which only that one runs (modal dialogs, the screens
/// with the on-screen back button). The entry stays: its owner removes it when it closes. After
/// every press the key is ignored for `TAP_COOLDOWN` seconds of game time.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class BackStack : public engine::Component {
public:
    using Callback = std::function<void()>;

    /// Seconds the key is ignored after a press.
    static constexpr float TAP_COOLDOWN = 0.5f;

    static inline engine::Signal<> onPressEvent;

    /// Pushes a handler; a missing one is ignored, and nothing happens without a `BackStack`.
    /// Answers an id for `removeCallback` (0 when nothing was pushed).
    static uint64_t addCallback(Callback _callback);
    /// Pops the top entry, whoever it belongs to; nothing on an empty or missing stack.
    static void cancelCurrentCallback();
    /// Takes out the entry of that id wherever it lies (an owner that goes while still on the
    /// stack); nothing when it is not there.
    static void removeCallback(uint64_t id);
    static void clearAllCallbacks();
    /// Entries on the stack (0 without one).
    static size_t callbackCount();
    /// The first `BackStack`'s cooldown, started now; nothing without one.
    static void activateForcedCooldown();

    void forceCooldown();
    engine::Routine cooldownWait(float _delay);

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    struct Entry {
        uint64_t id;
        Callback callback;
    };

    static inline engine::Ref<BackStack> myInstance;
    /// Exists while a `BackStack` does.
    static inline std::optional<std::vector<Entry>> callbackStack;
    static inline uint64_t s_nextId = 1;
    static constexpr size_t InitialCapacity = 3;
};
