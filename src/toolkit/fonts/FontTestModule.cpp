/*
 * Shows the test text when the menu closes and redraws it at the next scale on each accepted
 * touch. Both paths run the fontTest coroutine, which swaps the text after a short delay and only
 * then lets update take another touch.
 */
#include "toolkit/fonts/FontTestModule.h"

#include "core/persistence/Constants.h"
#include "engine/input/Input.h"
#include "toolkit/facade2d/T2D.h"
#include "toolkit/strings/T2DString.h"

namespace {

constexpr float TestDelaySeconds = 0.4f;

// True if the left mouse button went down or the first finger has just landed; the count is
// checked before touch 0 is read.
bool firstTouchBegan() {
    using engine::Input;
    if (Input::mouseButtonDown(engine::MouseButton::Left)) return true;
    return Input::touchCount() > 0 && Input::touch(0).phase == engine::TouchPhase::Began;
}

} // namespace

void FontTestModule::describe(engine::Fields& fields) {
    fields.add("testFontScale", testFontScale);
}

void FontTestModule::handleEvent(const PEventObject& thisEvent) {
    if (thisEvent.m_event == PEvent::ExitMenu) startRoutine(fontTest(FirstScale));
}

void FontTestModule::update() {
    if (!touchesChangeFontTestText || !firstTouchBegan()) return;
    // Touches stay ignored until fontTest has put up the next text and sets this again.
    touchesChangeFontTestText = false;
    stopRoutines();
    // The first touch goes from 0.4 to 0.5; a scale that has reached 1 starts over at 0.1.
    testFontScale = testFontScale >= 1 ? SmallestScale : testFontScale + ScaleStep;
    startRoutine(fontTest(testFontScale));
}

engine::Routine FontTestModule::fontTest(float _scale) {
    co_await engine::seconds(TestDelaySeconds);
    // The old text goes first, so two never overlap.
    T2D::safeDestroy(test);
    touchesChangeFontTestText = true;
    test = T2DString::createString(Constants::SYMBOLS_LARGE, engine::vec3{0}, _scale, FAlign::CENTER,
                                   FAlign::CENTER, FontColor::Gold);
    if (T2DString* shown = test.get()) shown->scaleIn();
}
