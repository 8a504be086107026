/*
 * Bakes one font recipe into two sibling folders, one with the full-size atlas and one, ending in
 * "-low", with the half-size atlas. The recipe is read, the font opened and the atlas built once;
 * the loop over the folders then writes the description, the picture and, if asked for, a
 * material. The description is identical in both folders, while the material names its own
 * folder's atlas.
 */
#include "BakeError.h"
#include "Bakers.h"
#include "FontAtlas.h"
#include "FontFace.h"
#include "FontRecipe.h"
#include "Outputs.h"

#include <fstream>

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view AtlasPlaceholder = "{atlas}";
constexpr std::string_view LowSuffix = "-low";

// A file that cannot be opened leaves the stream failed, so the one check after writing reports
// that as well. Binary mode keeps the line ends as written.
void writeText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Goes on searching behind the inserted text, so a replacement that contains `from` is not
// expanded again. `from` must not be empty, or the loop would never end.
std::string replaceAll(std::string text, std::string_view from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

/// "Font" gives "Font-low", "Font/Chalk" gives "Font-low/Chalk": the game picks the first folder by
/// quality.
std::string lowFolder(const fs::path& folder) {
    // Needs at least one path part to read; bake turns away recipes without a folder before
    // calling this.
    auto part = folder.begin();
    fs::path low = part->string() + std::string(LowSuffix);
    for (++part; part != folder.end(); ++part)
        low /= *part;
    return low.generic_string();
}

} // namespace

std::vector<fs::path> FontBaker::bake(const BakeJob& job, Outputs& outputs) const {
    const fs::path relative(job.relative);
    // Cuts the whole ending, which may hold two dots: "Title.font.yaml" with the ending
    // ".font.yaml" leaves "Title".
    const std::string stem =
        relative.filename().string().substr(0, relative.filename().string().size() - job.ending.size());
    const FontRecipe recipe = readFontRecipe(job.source, stem);
    if (relative.parent_path().empty())
        throw BakeError(job.source,
                        "a font recipe belongs in a folder (Font/...), whose \"-low\" twin gets the "
                        "half-size atlas");

    // Held in an optional so that only the opening sits in the try block while the face lives on
    // for the atlas and its name.
    std::optional<FontFace> face;
    try {
        face.emplace(recipe.fontFile, recipe.size);
    } catch (const std::runtime_error& error) {
        throw BakeError(job.source, error.what());
    }
    const FontAtlas atlas = buildFontAtlas(recipe, *face);
    const std::string description = atlas.description(face->name(), recipe.size, stem + ".png");

    const std::string folders[] = {relative.parent_path().generic_string(),
                                   lowFolder(relative.parent_path())};
    for (const std::string& folder : folders) {
        // Told by address: the first element is the full-size folder.
        const bool low = &folder != &folders[0];
        writeText(outputs.stage(folder + "/" + recipe.description + ".fnt"), description);
        (low ? atlas.image.halfSize() : atlas.image).writePng(outputs.stage(folder + "/" + stem + ".png"));
        if (!recipe.materialFile.empty())
            writeText(outputs.stage(folder + "/" + recipe.materialFile + ".mat.yaml"),
                      "# Made by the bake from " + job.relative + "\n" +
                          replaceAll(recipe.materialFields, AtlasPlaceholder, folder + "/" + stem) + "\n");
    }
    return {recipe.fontFile};
}

} // namespace bake
