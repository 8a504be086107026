/// Ends its object once no camera sees it: at once if its renderer (on the object or a child) is
/// out of every view before its first frame, else when the renderer on its own object leaves
/// the last view. The debris pool strips it from the pieces it parks.
#pragma once

#include "engine/scene/Component.h"

class DestroyOnBecameHidden : public engine::Component {
public:
    void start() override;
    void onBecameInvisible() override;
};
