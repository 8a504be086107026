/// The components that bring a lent debris piece back to the pool: after a fixed time, once no
/// camera sees it, or when the scene is prepared for the next round. The pool adds them.
#pragma once

#include "engine/scene/Component.h"

class MeshRenderer;

/// Back to the pool once no camera sees the piece: checked half a second after it is lent,
/// then whenever its renderer leaves the last view.
class ReturnToPoolOnBecameHidden : public engine::Component {
public:
    static constexpr float CheckDelay = 0.5f; // seconds after the piece is lent

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onBecameInvisible() override;

private:
    void check();
    bool isSeen() const;
    engine::Ref<engine::Component> m_renderer;
    uint64_t m_pendingCheck = 0;
};

/// Back to the pool when the round's scene is prepared ("OnPrepareScene").
class ReturnToPoolOnPrepareScene : public engine::Component {
public:
    void describe(engine::Fields& f) override {
        f.operation<&ReturnToPoolOnPrepareScene::OnPrepareScene>("OnPrepareScene");
    }
    void OnPrepareScene();
};
