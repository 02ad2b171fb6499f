/*
 * Command line tool that builds one course, prints its size and, given a preview folder, writes
 * preview pictures there. With the course folder alone it serves as a check of the plan, since
 * loadCourse throws at a fault.
 */
#include "bake/core/program.h"
#include "bake/courses/course_jobs.h"
#include "bake/courses/preview.h"

#include <cstdlib>
#include <fmt/format.h>

namespace bake {
namespace {

// Printed as a format string itself, so a brace in it would have to be doubled.
constexpr const char* usage = "usage: kartwheel-course COURSE_FOLDER [PREVIEW_FOLDER [MAP]] [--rules]\n";

void printSummary(const Course& course)
{
    constexpr double topSpeed = 25; // tiles a second
    int length = 0;
    // A map that stands in the chain twice counts twice. 500 tiles give 20.0 s.
    for (const size_t index : course.chain)
        length += course.maps[index].tiles.columns;
    fmt::print("{} maps, {} in the chain; {} tiles, {:.1f} s at the starting kart's top speed\n",
               course.maps.size(), course.chain.size(), length, length / topSpeed);
}

int run(const std::vector<std::string>& commandLine)
{
    std::vector<std::string> arguments = commandLine;
    PreviewOptions options;
    // Taken out before the arguments are counted, so the flag may stand anywhere.
    options.showsRules = std::erase(arguments, "--rules") > 0;
    if (arguments.empty() || arguments.size() > 3) {
        fmt::print(stderr, usage);
        return EXIT_FAILURE;
    }
    const Course course = loadCourse(arguments[0]);
    printSummary(course);
    if (arguments.size() == 1)
        return EXIT_SUCCESS;

    options.map = arguments.size() == 3 ? arguments[2] : "";
    int pageNumber = 0;
    for (const Image& page : renderPreview(course, options)) {
        // Without a map the files are PREFIX_page1.png, PREFIX_page2.png and so on; otherwise the
        // map's name takes the page's place.
        const std::string name = options.map.empty() ? fmt::format("page{}", ++pageNumber) : options.map;
        const Path file = Path(arguments[1]) / fmt::format("{}_{}.png", course.prefix, name);
        writeFile(file, page.toPng());
        fmt::print("{}\n", file.string());
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace bake

int main(int argc, char** argv)
{
    return bake::runProgram(bake::run, argc, argv);
}
