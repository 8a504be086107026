/// Publishes the menu avatar's head and jaw joints, for what dresses or moves them.
#pragma once

#include "engine/scene/Component.h"

class AvatarHead : public engine::Component {
public:
    static AvatarHead* instance() { return s_instance.get(); }

    engine::Ref<engine::Object> headTransform;
    engine::Ref<engine::Object> jawTransform;

    void awake() override { s_instance = engine::Ref<AvatarHead>(this); }
    void onDestroy() override {
        if (s_instance.get() == this) s_instance = {};
    }
    void describe(engine::Fields& f) override {
        f.add("headTransform", headTransform).add("jawTransform", jawTransform);
    }

private:
    static inline engine::Ref<AvatarHead> s_instance;
};
