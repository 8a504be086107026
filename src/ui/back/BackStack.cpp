/*
 * Polls the back key in update and hands a press first to the onPressEvent listeners, then to the
 * newest entry of callbackStack. Being disabled is the cooldown: update rests until cooldownWait
 * switches the component on again. The stack, the id counter and the first instance are static, so
 * screens register without holding a BackStack.
 */
#include "ui/back/BackStack.h"

#include "engine/input/Input.h"

#include <algorithm>

// Ids start at 1 and count up, so 0 stays free to mean that nothing was pushed, and removeCallback
// ignores it.
uint64_t BackStack::addCallback(Callback _callback) {
    if (!_callback || !callbackStack) return 0;
    const uint64_t id = s_nextId++;
    callbackStack->push_back({id, std::move(_callback)});
    return id;
}

void BackStack::cancelCurrentCallback() {
    if (callbackStack && !callbackStack->empty()) callbackStack->pop_back();
}

void BackStack::removeCallback(uint64_t id) {
    if (!callbackStack || id == 0) return;
    std::erase_if(*callbackStack, [id](const Entry& e) { return e.id == id; });
}

void BackStack::clearAllCallbacks() {
    if (callbackStack) callbackStack->clear();
}

size_t BackStack::callbackCount() {
    return callbackStack ? callbackStack->size() : 0;
}

void BackStack::activateForcedCooldown() {
    if (BackStack* stack = myInstance.get()) stack->forceCooldown();
}

void BackStack::forceCooldown() {
    setEnabled(false);
    startRoutine(cooldownWait(TAP_COOLDOWN));
}

engine::Routine BackStack::cooldownWait(float _delay) {
    co_await engine::seconds(_delay);
    setEnabled(true);
}

// The first instance to wake keeps myInstance; a later one shares the stack already there.
void BackStack::awake() {
    if (!myInstance) myInstance = this;
    if (!callbackStack) {
        callbackStack.emplace();
        callbackStack->reserve(InitialCapacity);
    }
}

void BackStack::update() {
    if (!engine::Input::backDown()) return;
    if (!onPressEvent.empty()) {
        setEnabled(false);
        onPressEvent.raise();
    }
    // Read after the broadcast: a listener may have pushed the entry that now handles the press.
    if (callbackStack && !callbackStack->empty()) {
        setEnabled(false);
        // A copy: the handler usually pops itself, which would free the function it runs in.
        const Callback top = callbackStack->back().callback;
        top();
    }
    startRoutine(cooldownWait(TAP_COOLDOWN));
}

void BackStack::onDestroy() {
    if (myInstance.get() == this) myInstance = nullptr;
    callbackStack.reset();
}
