// The drive tool: the whole game without a player, for scripts, bots and screenshots.

#include "Driver.h"
#include "app/ResourceFolder.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string_view>

// Reads the options and the script, then hands both to the driver. Exits with 0 when the run
// succeeds, 1 when the script does not parse or the run fails, and 2 when the size is malformed or
// the script file cannot be opened.
int main(int argc, char** argv) {
    CLI::App cli{"Runs Kraakel off screen at 1/60 s a frame, driven by a script; prints JSON lines."};
    cli.footer(R"(Script commands, one a line (# starts a comment):
  set KEY int|text VALUE   write the store (before the first frame only)
  wait SECONDS             run frames
  until EVENT [SECONDS]    run frames up to the next such bus event (300 s at most by default)
  down ID X Y, move ID X Y, up ID
                           a finger, in viewport coordinates (0..1, origin bottom left)
  tap NAME                 a real touch on the button so named, or else so labelled;
                           scrolls its list to it first when it is out of view
  back, suspend, resume    the back key; leaving and coming back to the application
  bot on|off               a decent player's two thumbs take over, or let go
  monkey SECONDS           random touches, taps, back keys and trips out of the application
  shot FILE                a PNG of the next frame
  texts, buttons           the texts that show (with x, y, w, h in viewport coordinates) and
                           the names of what can be tapped
  get KEY, stats           a stored value; frame figures since the last stats
  expect KEY VALUE         fails the script unless the stored value is VALUE (a number or a
                           text as written; null when the key is absent)
  see TEXT                 fails the script unless a text that shows holds TEXT
  rooms NAME...            every room after the start room is one of these templates of
                           NewRoomLoaderFolder (PackGym/RoomLoader_Gym ...), in turn
  pickup NAME              a pickup of Collectables (Disco, Star, TimeStop, PowerupSpeed,
                           Diamond, MysteryBox, Coin) a step in front of Rufus, made as a
                           room's power-up point makes one; his collector takes it as in play
Besides events, sounds and logs, it prints a "room" line (its name and number) for each room
entered and a "fell" line when Rufus drops out of the school.)");
    drive::DriveOptions options;
    std::string size = "1280x720";
    std::string scriptPath;
    cli.add_option("--seed", options.seed, "Random seed")->capture_default_str();
    cli.add_option("--save", options.save, "Save folder (default: a throw-away one)");
    cli.add_option("--size", size, "Screen size WIDTHxHEIGHT")->capture_default_str();
    cli.add_option("--memory", options.memoryMB, "Device memory in MB")->capture_default_str();
    cli.add_option("--date", options.date, "Wall clock start, YYYY-MM-DDTHH:MM:SS");
    cli.add_option("--platform", options.platform, "android or desktop")
        ->check(CLI::IsMember({"android", "desktop"}))
        ->capture_default_str();
    cli.add_flag("--draw", options.draw, "Draw every frame, not only for shots");
    cli.add_option("--wav", options.wav, "Record the sound mix into this WAV file");
    cli.add_option("script", scriptPath, "The script, or - for standard input")->required();
    // Returns from `main` by itself on a bad option or on `--help`, with the exit code CLI11
    // chooses, so nothing below runs in those cases.
    CLI11_PARSE(cli, argc, argv);

    static const std::regex sizePattern(R"((\d{2,5})x(\d{2,5}))");
    std::smatch match;
    // The whole text has to match, so `1280x720` passes while `1280x720p` and `5x5` are refused.
    // Two to five digits a side also means the `std::stoi` calls below can neither fail nor
    // overflow.
    if (!std::regex_match(size, match, sizePattern)) {
        std::fprintf(stderr, "drive: --size wants WIDTHxHEIGHT\n");
        return 2;
    }
    // The match points into `size`, which must stay unchanged until both numbers are read.
    options.width = std::stoi(match[1]);
    options.height = std::stoi(match[2]);
    options.resources = resourceFolder(argv[0]);
    // Off screen always: a window of the drive tool must never appear on anyone's desktop. The
    // "dummy" driver stays: no GL at all, for measuring the game without one.
    const char* video = std::getenv("SDL_VIDEODRIVER");
    // Any other value already in the environment is overwritten. The null test comes first because
    // a string view must not be built from a null pointer. This has to happen before the driver is
    // made, as SDL reads the variable when its video starts.
    if (!video || std::string_view(video) != "dummy") setenv("SDL_VIDEODRIVER", "offscreen", 1);

    std::stringstream text;
    if (scriptPath == "-") {
        // Reads standard input to its end before anything runs, so commands cannot be fed in while
        // the game is going.
        text << std::cin.rdbuf();
    } else {
        std::ifstream file(scriptPath);
        if (!file) {
            std::fprintf(stderr, "drive: cannot read %s\n", scriptPath.c_str());
            return 2;
        }
        text << file.rdbuf();
    }
    std::optional<drive::ParseError> error;
    const std::vector<drive::Command> script = drive::parseScript(text.str(), error);
    // The error is what decides, not an empty list: an empty script is valid and goes on to the
    // driver.
    if (error) {
        std::fprintf(stderr, "drive: line %d: %s\n", error->line, error->reason.c_str());
        return 1;
    }
    // Made after the script has parsed, so a mistyped line is reported without starting the game.
    drive::Driver driver(options);
    return driver.run(script) ? 0 : 1;
}
