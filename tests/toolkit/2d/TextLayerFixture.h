/// The text layer as the game sets it up: a controller, the test font made the font engine of
/// the 2D facade, the facade stepped once a frame, and a module that records the bus's events.
#pragma once

#include "Toolkit2DFixture.h"
#include "core/controller/Kelvane.h"
#include "core/modules/AbstractModule.h"
#include "toolkit/facade2d/T2D.h"

#include <vector>

namespace test {

/// Notes every event the bus delivers, with the time it came.
class EventRecorder : public AbstractModule {
public:
    struct Heard {
        PEvent event;
        float time;
    };
    void handleEvent(const PEventObject& thisEvent) override {
        heard.push_back({thisEvent.m_event, engine::Time::time()});
    }
    int count(PEvent event) const {
        int n = 0;
        for (const Heard& h : heard)
            n += h.event == event;
        return n;
    }
    /// When the first such event came; -1 when none did.
    float timeOf(PEvent event) const {
        for (const Heard& h : heard)
            if (h.event == event) return h.time;
        return -1;
    }
    std::vector<Heard> heard;
};

/// Steps the 2D facade each frame, after the frame time is known.
class FacadeStepper : public engine::Component {
public:
    void update() override { T2D::update(); }
};

class TextLayer : public ToolkitWorld {
protected:
    TextLayer() {
        addTestFont();
        engine::Object* controller = engine::Object::create("Kelvane");
        controller->addComponent<Kelvane>();
        recorder = Kelvane::instance()->addModule<EventRecorder>();
        T2D::setFontEngine(TestFont, Sprites, nullptr, 8);
        engine::Object::create("Stepper")->addComponent<FacadeStepper>();
    }

    FontEngine& font() const { return *T2D::fontEngine(); }
    SpriteEngine& sprites() const { return font().spriteEngine(); }
    /// The glyph sprites of a string, as of the last frame step.
    std::vector<const VarnoSprite*> glyphs(int anchor) const {
        std::vector<const VarnoSprite*> found;
        if (anchor < 0) return found;
        const VarnoSprite& a = sprites().sprite(anchor);
        for (int i = 0; i < a.childAmount; ++i)
            found.push_back(&sprites().sprite(a.children[i]));
        return found;
    }

    static constexpr int Sprites = 64;
    EventRecorder* recorder = nullptr;
};

} // namespace test
