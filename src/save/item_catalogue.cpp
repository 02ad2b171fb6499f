/*
 * Holds the kart parts in one constant table and hands them out as dictionaries grouped by
 * category. A part's index is not written in its row: it is the number of rows of the same
 * category above it. The order of rows within a category therefore matters, and the normal part
 * has to stay first, because the player's status takes index 0 as the default and the fallback.
 * Lookups go by item code instead of index.
 */
#include "save/item_catalogue.h"

namespace kart {
namespace {

using enum ItemCategory;

// clang-format off
constexpr Item items[] = {
    // category, code, name, price, level, caption, {performance, weight, handle, offroad}
    {Tire, "normal_tire", "ノーマルタイヤ", 0, 1, "garage_txt_normal_tire.png"},
    {Tire, "tire1", "トゲトゲタイヤ", 1000, 1, "garage_txt_studded_tire.png", {-0.5F, 0, 0.5F, 2.5F}},
    {Tire, "tire2", "ダークタイヤ", 3000, 20, "garage_txt_dark_tire.png", {0, 0, 1, 0.5F}},
    {Tire, "tire3", "ゴールドタイヤ", 5000, 30, "garage_txt_gold_tire.png", {0, 0, 1.5F, 1}},

    {Body, "normal_body", "ノーマルボディ", 0, 1, "garage_txt_normal_red.png"},
    {Body, "body1", "クールパープル", 1000, 1, "garage_txt_cool_purple.png", {0.5F, 0.5F, 0, 0}},
    {Body, "body2", "ダークブラック", 3000, 20, "garage_txt_dark_black.png", {1, 1, 0, 0}},
    {Body, "body3", "スーパーレインボー", 5000, 30, "garage_txt_super_rainbow.png", {1.5F, 1.5F, 0, 0}},

    {Engine, "normal_engine", "ノーマルエンジン", 0, 1, "garage_txt_normal_engine.png"},
    {Engine, "engine1", "マッハエンジン", 1000, 1, "garage_txt_mach_engine.png", {0.5F, 0, 0, 0}},
    {Engine, "engine2", "ワイルドエンジン", 3000, 20, "garage_txt_wild_engine.png", {2, 0, 0, 0}},
    {Engine, "engine3", "ロケットエンジン", 5000, 30, "garage_txt_rocket_engine.png", {1.5F, 0, 0, 0},
     SpecialAbility::RocketEngine,
     "ロケットエンジンを装備するとニトロを２発発射できるようになるよ！"},

    {Bumper, "normal_bumper", "ノーマルバンパー", 0, 1, "garage_txt_normal_bumper.png"},
    {Bumper, "bumper1", "ドリルバンパー", 3000, 20, "garage_txt_drill_bumper.png", {0, 2, -1, 0},
     SpecialAbility::DrillBumper,
     "ドリルバンパーを装備すると他のドライバーをドリルで攻撃できるようになるよ！"},
    {Bumper, "bumper2", "シールドバンパー", 5000, 30, "garage_txt_shield_bumper.png", {0, 3, -2, 0},
     SpecialAbility::ShieldBumper,
     "シールドバンパーを装備すると障害物に当たった時の衝撃を小さくできるよ！"},

    {Option, "normal_option", "ノーマルオプション", 0, 1, "garage_txt_normal_wing.png"},
    {Option, "option1", "パープルウィング", 1000, 1, "garage_txt_purple_wing.png", {0, 0, 0.5F, 0}},
    {Option, "option2", "ムーンウィング", 3000, 20, "garage_txt_moon_wing.png", {0, 0, 1, 0}},
    {Option, "option3", "パタパタウィング", 10000, 30, "garage_txt_flap_wing.png", {0, -2, 0, 0},
     SpecialAbility::FlapWing,
     "パタパタウィングを装備するとジャンプボタン連打により空を飛べるようになるよ！"},
};
// clang-format on

} // namespace

ItemDictionary createItemDictionary()
{
    ItemDictionary catalogue;
    for (const Item& item : items) {
        CategoryItems& category = catalogue[item.category];
        // The size is read before the insertion, so the indexes of a category run from 0 without
        // gaps: "tire2", the third tire row, gets index 2.
        category.emplace(static_cast<int>(category.size()), item);
    }
    return catalogue;
}

// The answer points into the dictionary that was passed in. It holds only while that dictionary
// lives and the entry is not erased, so a temporary must not be passed.
const Item* findItem(const ItemDictionary& catalogue, ItemCategory category, std::string_view itemCode)
{
    const auto found = catalogue.find(category);
    if (found == catalogue.end())
        return nullptr;
    for (const auto& [index, item] : found->second) {
        // The code is compared as text, not by address, because `itemCode` is a `const char*` and
        // the other side is a `std::string_view`.
        if (item.itemCode == itemCode)
            return &item;
    }
    return nullptr;
}

} // namespace kart
