// kraakel-bake: bakes assets/ into the resources folder the game loads. The build runs it on
// every build; it redoes only what changed.

#include "Bake.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    CLI::App app{"Bakes the text sources under assets/ into the resources the game loads."};
    bake::BakeOptions options;
    std::string check;
    app.add_option("--assets", options.assets, "the sources")->required();
    app.add_option("--output", options.output, "the resources folder")->required();
    app.add_option("--check", check,
                   "content checker, run with the resources folder as its last argument "
                   "(words split at spaces)");
    app.add_option("--jobs,-j", options.jobs, "sources baked at the same time")->check(CLI::Range(1, 64));
    bool quiet = false;
    app.add_flag("--quiet,-q", quiet, "print errors only");
    // The macro returns from main itself when parsing fails or help is asked for, so nothing below
    // runs with half-filled options.
    CLI11_PARSE(app, argc, argv);

    std::istringstream words(check);
    // Splitting knows no quotes: "check --fast" gives two words, and a path with a space in it
    // would be cut in two. An empty check adds no words.
    for (std::string word; words >> word;)
        options.check.push_back(word);
    // std::endl flushes, so each line shows at once even when the output is a pipe.
    if (!quiet) options.print = [](std::string_view line) { std::cout << line << std::endl; };

    const bake::BakeSummary summary = bake::bake(options);
    for (const auto& error : summary.errors)
        std::cerr << error << '\n';
    return summary.ok() ? 0 : 1;
}
