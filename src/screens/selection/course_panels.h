#pragma once

#include "engine/scene/node.h"

#include <functional>

namespace engine {
class Menu;
}

namespace kart {

struct CourseInfo;

/// The map of the nine courses: a button for each, the paths between them, and the marks that the saved
/// progress gives them. A locked course shows the level that opens it, and cannot be pressed.
class CoursePanels : public engine::Node {
public:
    using Callback = std::function<void(const CourseInfo&)>;

    explicit CoursePanels(Callback onChosen);

private:
    void addPaths(const CourseInfo& course);
    engine::Menu* createStageCCMenu(const CourseInfo& course);
    void addAccesariesToCCMenu(engine::Menu& panel);
    void addLock(engine::Point center, int requiredLevel);
    void addNewMark(engine::Point center);
    void addTrophy(engine::Point center, int placing);

    Callback onChosen_;
};

} // namespace kart
