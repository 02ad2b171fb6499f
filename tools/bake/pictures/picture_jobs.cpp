/*
 * Sets up the jobs that turn the art into the game's images: a file job writes one PNG per
 * picture, and a sheet job packs all its pictures into one texture with a property list. The
 * pictures are read when a job is added, so a faulty table raises its error during setup, while
 * rendering waits until the job runs.
 */
#include "bake/pictures/picture_jobs.h"

#include "bake/core/error.h"
#include "bake/pictures/picture.h"
#include "bake/pictures/sheet.h"

#include <fmt/format.h>

namespace bake {
namespace {

Job fileJob(const Path& svgFile, const Path& artFolder)
{
    const std::vector<Picture> pictures = readPictures(svgFile, artFolder);
    return {svgFile, sourcesOf(pictures), [pictures](Outputs& outputs) {
                for (const Picture& picture : pictures)
                    outputs.write(imageFolder / picture.name, picture.svg.render().toPng());
            }};
}

void bakeSheet(const Path& folder, const std::vector<Picture>& pictures, Outputs& outputs)
{
    std::map<std::string, Image> frames;
    for (const Picture& picture : pictures) {
        // The frames are keyed by name, so a second picture of the same name, perhaps from another
        // file, would be lost without this check.
        if (!frames.emplace(picture.name, picture.svg.render()).second)
            throw Error(picture.svg.sources().front(), "its sheet already has a frame " + picture.name);
    }
    const std::string name = folder.filename().string();
    // Both files go into one folder, so the property list needs only the texture's bare name.
    const std::optional<Sheet> sheet = packSheet(frames, name + ".png");
    if (!sheet)
        throw Error(folder, fmt::format("the frames do not fit in {0}x{0} pixels", maxImageSide));
    outputs.write(imageFolder / (name + ".png"), sheet->texture.toPng());
    outputs.write(imageFolder / (name + ".plist"), sheet->propertyList);
}

Job sheetJob(const Path& folder, const Path& artFolder)
{
    const std::vector<Picture> pictures = readPicturesBelow(folder, artFolder);
    return {folder, sourcesOf(pictures), [=](Outputs& outputs) { bakeSheet(folder, pictures, outputs); }};
}

} // namespace

void addPictureJobs(Jobs& jobs, const Path& artFolder)
{
    // The sheets take longest, so they start first.
    for (const Path& folder : foldersIn(artFolder / "sheets"))
        jobs.push_back(sheetJob(folder, artFolder));
    for (const Path& svgFile : filesBelow(artFolder / "files", ".svg"))
        jobs.push_back(fileJob(svgFile, artFolder));
}

} // namespace bake
