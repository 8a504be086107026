// The content check: reads every content file of a baked resources folder with every component
// class of the game registered, and lists what is wrong by file and line. The bake runs it.

#include "app/Game.h"

#include "engine/resources/ContentCheck.h"
#include "engine/resources/Resources.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kraakel-check RESOURCES_FOLDER\n");
        return 2;
    }
    Game::registerEverything();
    engine::Resources::setRoot(argv[1]);
    const std::vector<std::string> problems = engine::ContentCheck::run();
    for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr, "content check: %zu problem(s)\n", problems.size());
        return 1;
    }
    return 0;
}
