#pragma once

#include "engine/scene/node.h"
#include "save/kart_parameters.h"

namespace kart {

class ScoreLabel;
struct Item;

/// Lists what a part does to the kart's parameters: a row for each one that it changes, from the node's
/// origin downward. It starts empty.
class ShopParameterView : public engine::Node {
public:
    ShopParameterView();

    void updateView(const Item& item);

private:
    struct Row {
        Node* name = nullptr;
        ScoreLabel* plus = nullptr;
        ScoreLabel* minus = nullptr;
    };

    Row addRow(std::string_view nameFrame);
    static void updateParameterLabel(const Row& row, float change);
    void rePositioning();

    KartParameters<Row> rows_;
};

} // namespace kart
