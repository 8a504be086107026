/// Tells when its object's renderer comes into or leaves the view of every camera, raising
/// `isVisibleChangedEvent` only on a change. Nothing in the shipped game listens yet.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class VisibilityTracking : public engine::Component {
public:
    engine::Signal<bool> isVisibleChangedEvent;

    bool isVisible() const { return m_isVisible; }

    void onBecameVisible() override;
    void onBecameInvisible() override;

private:
    bool m_isVisible = false;
};
