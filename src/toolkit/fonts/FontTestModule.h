/// A visual check of the font: shows every glyph of the test text after the menu closes, and
/// each touch redraws it 0.1 larger (from 0.1 again past 1). Not in the game's module list.
#pragma once

#include "core/modules/AbstractModule.h"
#include "engine/scene/Ref.h"

class T2DString;

class FontTestModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override;
    void update() override;
    void describe(engine::Fields& fields) override;

    /// Waits 0.4 s, then replaces the test text with one at `_scale`.
    engine::Routine fontTest(float _scale);

    engine::Ref<T2DString> test;
    bool touchesChangeFontTestText = false;
    float testFontScale = 0.4f;

private:
    static constexpr float FirstScale = 0.4f;
    static constexpr float ScaleStep = 0.1f;
    static constexpr float SmallestScale = 0.1f;
};
