/*
 * Answers calls to the Java side by the method's name: three of them open something through the
 * host, and any other is passed over.
 */
#include "desktop/desktop_java_side.h"

#include "app/java/native_code.h"
#include "save/course_table.h"
#include "save/race_time.h"
#include "save/saved_progress.h"

#include <fmt/core.h>

using namespace kart;

namespace desktop {
namespace {

/// One line a course: for the board that the arguments name, or for all when they name none.
std::string bestTimes(const std::vector<JavaValue>& arguments)
{
    std::string lines;
    int ordinal = 0;
    for (const CourseInfo& course : courseTable) {
        // Counted before the filter, so a course keeps its own number when it is the only one
        // listed.
        ++ordinal;
        if (!arguments.empty() && arguments.front() != JavaValue(leaderBoardId(course.stageKey)))
            continue;
        const std::optional<int> best = progress::getBestTime(course.stageKey);
        // The line break goes before each line but the first, so the text does not end in one.
        lines += fmt::format("{}Course {}:  {}", lines.empty() ? "" : "\n", ordinal,
                             best ? formatRaceTime(*best) : "no time yet");
    }
    return lines;
}

} // namespace

std::optional<JavaValue> DesktopJavaSide::callStatic(const JavaCall& call)
{
    const std::string_view method = call.method;
    if (method == "showRankings")
        host_.showMessage("Best times", bestTimes(call.arguments));
    else if (method == "showApps")
        host_.showMessage("Other apps", "There are no other apps.");
    else if (method == "displayBead")
        host_.askWhetherToQuit();
    // The caller gets no value, even from the methods handled above.
    return std::nullopt;
}

} // namespace desktop
