#pragma once

#include "engine/scene/node.h"
#include "save/progression.h"

namespace kart {

class ParameterBar;
class ScoreLabel;

/// Shows what one new level did to the kart's four parameters.
class LevelupParameterBoard : public engine::Node {
public:
    explicit LevelupParameterBoard(const LevelUpRecord& record);

    void updateGauge(bool animate);

private:
    struct Row {
        ParameterBar* gauge = nullptr;
        ScoreLabel* value = nullptr;
        ScoreLabel* increment = nullptr;
    };

    static Row addRow(Node& panel, Node& name);

    LevelUpRecord record_;
    KartParameters<Row> rows_;
};

} // namespace kart
