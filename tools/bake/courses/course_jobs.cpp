/*
 * Turns course folders into bake jobs, or builds a single Course without writing it out. Both ways
 * gather plan texts and pictures first, then go through readPlan and buildCourse. A job's list of
 * input files and its later baking come from the same gathered sources, so they cannot disagree.
 */
#include "bake/courses/course_jobs.h"

#include <set>

namespace bake {
namespace {

constexpr const char* planFile = "course.plan";

/// All that one course is made from.
struct CourseSources {
    std::vector<PlanText> texts;
    PictureShelf pictures;
    /// The pictures that the game gets in any case, which a course must not write again.
    std::set<std::string> bakedElsewhere;
};

CourseSources gatherSources(const Path& folder, const std::vector<Picture>& gamePictures)
{
    // For content/courses/NAME these are content/courses/shared and content/art, so the folder
    // must lie two levels below the content folder.
    const Path shared = folder.parent_path() / "shared";
    const Path artFolder = folder.parent_path().parent_path() / "art";
    CourseSources sources;
    for (const Path& file : {shared / "common.plan", folder / planFile})
        sources.texts.push_back({file, readFile(file)});

    const auto nameOf = [](const Picture& picture) { return Path(picture.name).stem().string(); };
    // emplace keeps the first picture of a name: the course's own wins over a shared one, and
    // either wins over a game picture.
    for (const Path& place : {folder, shared}) {
        for (const Picture& picture : readPicturesBelow(place, artFolder))
            sources.pictures.emplace(nameOf(picture), picture);
    }
    // Only those that the plan may mean, so that a change to any other does not bake the course again.
    const std::string text = sources.texts[0].text + sources.texts[1].text;
    for (const Picture& picture : gamePictures) {
        // The substring test errs towards too many: a plan with "roadside" also takes in a picture
        // named "road". A game picture that emplace turns down is not noted as baked elsewhere.
        if (text.find(nameOf(picture)) != std::string::npos &&
            sources.pictures.emplace(nameOf(picture), picture).second)
            sources.bakedElsewhere.insert(picture.name);
    }
    return sources;
}

std::vector<Path> filesOf(const CourseSources& sources)
{
    std::vector<Picture> pictures;
    for (const auto& [name, picture] : sources.pictures)
        pictures.push_back(picture);
    std::vector<Path> files = sourcesOf(pictures);
    for (const PlanText& text : sources.texts)
        files.push_back(text.file);
    return files;
}

void bakeCourse(const CourseSources& sources, Outputs& outputs)
{
    const Course course = buildCourse(readPlan(sources.texts), sources.pictures);
    for (const BakedMap& map : course.maps)
        outputs.write(imageFolder / (course.prefix + '_' + map.name + ".tmx"),
                      toTmx(map.tiles, course.tilesets));

    // With these names already in the set, insert fails for them just as it does for a file that
    // an earlier tileset has written.
    std::set<std::string> written = sources.bakedElsewhere;
    for (const Tileset& tileset : course.tilesets) {
        if (written.insert(tileset.image->file).second)
            outputs.write(imageFolder / tileset.image->file, tileset.image->pixels.toPng());
    }
}

std::vector<Picture> gamePicturesOf(const Path& contentFolder)
{
    return readPicturesBelow(contentFolder / "art" / "files", contentFolder / "art");
}

} // namespace

void addCourseJobs(Jobs& jobs, const Path& contentFolder)
{
    const std::vector<Picture> gamePictures = gamePicturesOf(contentFolder);
    for (const Path& folder : foldersIn(contentFolder / "courses")) {
        if (!exists(folder / planFile))
            continue;
        const CourseSources sources = gatherSources(folder, gamePictures);
        // The lambda copies `sources`, because the local one ends with this turn of the loop.
        jobs.push_back({folder / planFile, filesOf(sources),
                        [sources](Outputs& outputs) { bakeCourse(sources, outputs); }});
    }
}

Course loadCourse(const Path& courseFolder)
{
    // A relative path such as "." has no parents to climb, so it is made absolute first.
    const Path folder = canonical(courseFolder);
    const CourseSources sources = gatherSources(folder, gamePicturesOf(folder.parent_path().parent_path()));
    return buildCourse(readPlan(sources.texts), sources.pictures);
}

} // namespace bake
