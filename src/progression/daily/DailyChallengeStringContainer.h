/// The daily words, on the template "DailyChallenges/DailyChallengeStringData".
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

class DailyChallengeStringContainer : public engine::Component {
public:
    std::vector<std::string> challenges;
    void describe(engine::Fields& f) override { f.add("challenges", challenges); }
};
