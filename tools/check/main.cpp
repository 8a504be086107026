// The content check: reads every content file of a baked resources folder with every component
// class of the game registered, and lists what is wrong by file and line. The bake runs it.

#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/resources/ContentCheck.h"
#include "engine/resources/Resources.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kraakel-check RESOURCES_FOLDER\n");
        return 2;
    }
    Game::registerEverything();
    engine::log::setEcho(false); // each problem is printed once, below
    const std::string root = std::filesystem::absolute(argv[1]).lexically_normal().generic_string();
    engine::Resources::setRoot(root);
    const std::vector<std::string> problems = engine::ContentCheck::run();
    for (std::string problem : problems) {
        // Name the source under assets/, which is what a person edits, not the baked copy.
        if (const size_t at = problem.find(root); at != std::string::npos)
            problem.replace(at, root.size(), "assets");
        std::fprintf(stderr, "%s\n", problem.c_str());
    }
    if (!problems.empty()) {
        std::fprintf(stderr, "content check: %zu problem(s)\n", problems.size());
        return 1;
    }
    return 0;
}
