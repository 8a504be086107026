/// Answers a screenshot request once per visit of the main menu by announcing the screenshot
/// effects; no picture is taken. The controller does not register it.
#pragma once

#include "core/modules/AbstractModule.h"

class ScreenshotModule : public AbstractModule {
public:
    static constexpr float EffectSeconds = 0.3f;

    bool screenshotAlreadyTakenThisMenuVisit = false;

    void handleEvent(const PEventObject& _eventObject) override;
    engine::Routine takeScreenShot();
};
