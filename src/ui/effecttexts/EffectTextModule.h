/// The words and numbers that fly up during a round. Announcements (EffectText) wait in a
/// priority-aware queue and come out one at a time in the middle of the screen, at most one every
/// 0.38 s of real time, so they keep coming during a pause. The points of broken props
/// (ScoreText) show at once over the place they were made, thinned out by a per-frame limit and
/// a minimum distance so that a blast through a room does not bury the screen in numbers.
#pragma once

#include "engine/render/Camera.h"
#include "core/modules/AbstractModule.h"
#include "engine/base/Maths.h"

#include <cstdint>
#include <deque>
#include <string_view>


class EffectTextModule : public AbstractModule {
public:
    /// How a queued text drifts while it rises (2D-layer units); Bounce rises 90 instead.
    float positionTweenXMinDefault = 5;
    float positionTweenYMinDefault = 40;
    float minimumInterval = 0.38f; // real seconds between two queued texts
    /// Seconds between score texts; negative switches this gate off, as the game runs it.
    float minimumIntervalAtWorld = -1;
    /// Score texts a frame admits beyond the first; 0 or less switches the gate off.
    int maxTextPerFrame = 4;
    /// World units between two score texts (squared when the module starts); 0 or less: off.
    float minSqrDist = 1;
    engine::vec3 screenPosition{0, 100, 0};

    void start() override;
    void update() override;
    void handleEvent(const PEventObject& thisEvent) override;

    /// Queues by the priority rule: 1 or less appends; higher throws away every waiting text
    /// of lower or equal priority and, of the higher ones, keeps only the oldest.
    void enqueue(const EffectTextPEventObject& text);
    const std::deque<EffectTextPEventObject>& queue() const { return textQueue; }

    /// One queued-style text at `_positionInitial`: pops to 1.3, rises, holds, shrinks away.
    void tweenText(std::string_view _text, FontColor _fontColor, float _fontSize,
                   engine::vec3 _positionInitial, FAlign _xAlign, FAlign _yAlign, EffectTextStyle _style);
    /// One score text over `worldPos`, if it passes the gates; answers whether it did.
    bool tweenTextWorldPos(engine::vec3 worldPos, std::string_view _text, FontColor _fontColor,
                           float _fontSize, FAlign _xAlign, FAlign _yAlign);

private:
    bool passesGates(engine::vec3 worldPos);
    /// The round's camera, or the camera of the scene's "GameCamera" object while there is none.
    static engine::Camera* worldCamera();

    std::deque<EffectTextPEventObject> textQueue;
    float nextTextTime = 0;
    float nextTextAtWorldTime = 0;
    int64_t currentFrame = 0;
    int spawnedAtCurrentFrame = 0;
    engine::vec3 lastSpawnPos{0};
};
