/*
 * Builds pieces of screens out of the layout helpers, putting them into the node that the caller
 * passes in. The level lines are chained: each part is placed after the one before it, so the
 * order of the calls is the order on screen.
 */
#include "screens/screen_kit.h"

#include "app/sound.h"
#include "engine/scene/stage.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/image_button.h"
#include "toolkit/widgets/score_label.h"

using namespace engine;

namespace kart {

void addBackdrop(Node& screen, std::string_view file)
{
    place(screen, Sprite::createFromFile(file), winSize().center());
}

MenuItem* createClickingButton(std::string_view frameName, std::function<void()> action)
{
    return createImageButton(frameName, [action = std::move(action)](MenuItem*) {
        playButtonSound();
        action();
    });
}

Menu* addTopMenu(Node& screen, const std::array<MenuItem*, 3>& buttons)
{
    // The menu's position is the middle of its row, so half of the width summed here is taken off
    // the window's right edge to keep the last button inside.
    float width = xs(10);
    for (const MenuItem* button : buttons)
        width += button->getContentSize().width;

    Menu* menu = Menu::create({buttons.begin(), buttons.end()});
    menu->alignItemsHorizontally(xs(10));
    return place(screen, menu, {winSize().width - width / 2 - xs(10), winSize().height * 0.75F + ys(15)});
}

ScoreLabel* addPlayerLevel(Node& plate, int level)
{
    placeFrame(plate, "select_icon_exp.png", xys(10, -10), anchor::bottomLeft);
    const Sprite* caption = placeFrame(plate, "count_number_select_level_lv.png", xys(120.5F, 27.5F));
    return placeAfter(*caption, createNumber(level, "count_number_select_coin.png", '-', 14), xs(5),
                      anchor::bottomLeft);
}

Sprite* addRequiredLevel(const Node& unit, int level, Point alignment)
{
    // With no gap on either side, the words that follow move with the number's width: they start
    // further right after 20 than after 5.
    const ScoreLabel* number =
        placeAfter(unit, createNumber(level, "count_number_shop_lock.png", '0', 10), 0, alignment);
    return placeFrameAfter(*number, "count_number_shop_lock_txt.png", 0, alignment);
}

} // namespace kart
