#include "toolkit/touch/TouchableCollider.h"

#include <utility>

void TouchableCollider::OnMouseDown() {
    // Moved out first: the callback may set a new one, which must not replace the running one.
    const std::function<void()> callback = std::exchange(onTouchOneTimeCallback, nullptr);
    if (callback) callback();
    onTouchOneTimeCallback = nullptr;
}

void TouchableCollider::describe(engine::Fields& f) {
    f.operation<&TouchableCollider::OnMouseDown>("OnMouseDown");
}
