/*
 * Runs the baker from the command line. The arguments choose between two job lists, the game's
 * assets or contact sheets of the art. The chosen list goes to runJobs() with the output folder,
 * and the errors it returns are printed and decide the exit code.
 */
#include "bake/core/copy_jobs.h"
#include "bake/core/program.h"
#include "bake/core/runner.h"
#include "bake/courses/course_jobs.h"
#include "bake/pictures/contact_sheet.h"
#include "bake/pictures/picture_jobs.h"
#include "bake/sounds/sound_jobs.h"

#include <cstdlib>
#include <fmt/format.h>

namespace bake {
namespace {

constexpr const char* usage = "usage: kartwheel-bake CONTENT ASSETS\n"
                              "       kartwheel-bake CONTENT --contact-sheets FOLDER\n";

Jobs assetJobs(const Path& content)
{
    Jobs jobs;
    addCourseJobs(jobs, content);
    addSoundJobs(jobs, content / "sounds");
    addPictureJobs(jobs, content / "art");
    addCopyJobs(jobs, content / "particles", "Particles");
    addCopyJobs(jobs, content / "shaders", "Shaders");
    return jobs;
}

Jobs contactSheetJobs(const Path& content)
{
    Jobs jobs;
    addContactSheetJobs(jobs, content / "art");
    return jobs;
}

int run(const std::vector<std::string>& arguments)
{
    // With the flag there must be three arguments, otherwise two. "CONTENT --contact-sheets" alone
    // therefore gets the usage text, instead of baking into a folder of that name.
    const bool wantsContactSheets = arguments.size() >= 2 && arguments[1] == "--contact-sheets";
    if (arguments.size() != (wantsContactSheets ? 3U : 2U)) {
        fmt::print(stderr, usage);
        return EXIT_FAILURE;
    }
    // Throws if the folder does not exist, so from here on the content path is absolute and free
    // of symbolic links.
    const Path content = std::filesystem::canonical(arguments.front());
    const Jobs jobs = wantsContactSheets ? contactSheetJobs(content) : assetJobs(content);

    // The program's own bytes are its version: any change to the baker bakes everything anew.
    const BakeResult result = runJobs(jobs, arguments.back(), readFile("/proc/self/exe"));
    for (const std::string& error : result.errors)
        fmt::print(stderr, "{}\n", error);
    return result.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace bake

/// Fontconfig keeps its settings until the process ends, which a sanitized build would report as a leak.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}

int main(int argc, char** argv)
{
    return bake::runProgram(bake::run, argc, argv);
}
