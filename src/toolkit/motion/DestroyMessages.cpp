/*
 * Connects the "destroy" message to the components: describe registers the method under the name
 * that awake passes to invoke.
 */
#include "toolkit/motion/DestroyMessages.h"

void SelfDestroy::awake() {
    invoke("destroy", time);
}

void SelfDestroy::destroy() {
    engine::destroy(&object());
}

void SelfDestroy::describe(engine::Fields& f) {
    f.add("time", time);
    f.operation<&SelfDestroy::destroy>("destroy");
}

void MoveRootToChildsPositionOnDestroy::destroy() {
    // The child keeps its offset from the root, so it moves on by the same distance.
    transform().root().setPosition(transform().position());
}

void MoveRootToChildsPositionOnDestroy::describe(engine::Fields& f) {
    f.operation<&MoveRootToChildsPositionOnDestroy::destroy>("destroy");
}
