/// The bakers: each turns one kind of source under assets/ into the files the game loads.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

class Outputs;

/// One source to bake.
struct BakeJob {
    std::filesystem::path source; // the file, as messages name it ("assets/Font/Title.font.yaml")
    std::string relative;         // its path below the assets folder ("Font/Title.font.yaml")
    std::string ending;           // the ending that chose the baker (".font.yaml")

    /// `relative` with its ending replaced: "Font/Title" + `ending`.
    std::string output(std::string_view newEnding) const;
};

class Baker {
public:
    virtual ~Baker() = default;
    /// The name kept in the bake state.
    virtual std::string_view name() const = 0;
    /// Raised whenever what the baker makes changes, so that everything it made is baked anew.
    virtual int version() const = 0;
    virtual std::vector<std::string_view> endings() const = 0;
    /// Bakes one source into `outputs` and answers the other files it read (a font, a
    /// soundfont), which make the source stale when they change. Throws BakeError.
    virtual std::vector<std::filesystem::path> bake(const BakeJob& job, Outputs& outputs) const = 0;
};

/// Text content (scenes, templates, materials, texts, ready-made font descriptions): checked
/// for YAML syntax where it is YAML, and copied.
class TextBaker final : public Baker {
public:
    std::string_view name() const override { return "text"; }
    int version() const override { return 1; }
    std::vector<std::string_view> endings() const override {
        return {".yaml", ".txt", ".json", ".fnt", ".csv"};
    }
    std::vector<std::filesystem::path> bake(const BakeJob& job, Outputs& outputs) const override;
};

/// Pictures: an SVG drawn at its own size and at half size ("Coin.png", "Coin-low.png").
class SvgBaker final : public Baker {
public:
    std::string_view name() const override { return "svg"; }
    int version() const override { return 1; }
    std::vector<std::string_view> endings() const override { return {".svg"}; }
    std::vector<std::filesystem::path> bake(const BakeJob& job, Outputs& outputs) const override;
};

/// Bitmap fonts from a `.font.yaml` recipe: a text description, an atlas of three colour bands
/// and optionally a material, in the recipe's folder ("Font/...") and its low-quality twin
/// ("Font-low/...").
class FontBaker final : public Baker {
public:
    std::string_view name() const override { return "font"; }
    int version() const override { return 1; }
    std::vector<std::string_view> endings() const override { return {".font.yaml"}; }
    std::vector<std::filesystem::path> bake(const BakeJob& job, Outputs& outputs) const override;
};

/// Sound effects from a `.sound.yaml` recipe of layered synthesised parts: one WAV per variant
/// ("Hit-1.wav", "Hit-2.wav"), or "Hit.wav" for a recipe of one variant.
class SoundBaker final : public Baker {
public:
    std::string_view name() const override { return "sound"; }
    int version() const override { return 1; }
    std::vector<std::string_view> endings() const override { return {".sound.yaml"}; }
    std::vector<std::filesystem::path> bake(const BakeJob& job, Outputs& outputs) const override;
};

/// Music and jingles from ABC notation, played on the General MIDI soundfont and levelled. Tunes
/// in the "Music" folders or named "-loop" become loops that close without a gap.
class MusicBaker final : public Baker {
public:
    std::string_view name() const override { return "music"; }
    int version() const override { return 1; }
    std::vector<std::string_view> endings() const override { return {".abc"}; }
    std::vector<std::filesystem::path> bake(const BakeJob& job, Outputs& outputs) const override;
};

/// Every baker once.
std::vector<std::unique_ptr<Baker>> allBakers();

} // namespace bake
