#include "screens/screen_kit.h"

#include "app/sound.h"
#include "engine/render/nine_slice_sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/stage.h"
#include "toolkit/layout.h"
#include "toolkit/number_format.h"
#include "toolkit/widgets/score_label.h"

using namespace engine;

namespace kart {

void fadeTo(Scene* screen)
{
    Stage::get().replaceScene(screen, screenFadeSeconds);
}

void playButtonSound()
{
    Sound::getInstance()->effect(EffectName::Button);
}

void addBackdrop(Node& screen, std::string_view file)
{
    place(screen, Sprite::createFromFile(file), winSize().center());
}

Sprite* createHelpPage(std::string_view file)
{
    Sprite* page = Sprite::createFromFile(file);
    page->setPosition(winSize().center() - xys(0, 60));
    return page;
}

Menu* addTopMenu(Node& screen, const std::array<MenuItem*, 3>& buttons)
{
    float width = xs(10);
    for (const MenuItem* button : buttons)
        width += button->getContentSize().width;

    Menu* menu = Menu::create({buttons.begin(), buttons.end()});
    menu->alignItemsHorizontally(xs(10));
    return place(screen, menu, {winSize().width - width / 2 - xs(10), winSize().height * 0.75F + ys(15)});
}

Size sizeOfFrame(std::string_view frameName)
{
    return SpriteFrameCache::get().find(frameName)->getOriginalSize();
}

NineSliceSprite* createStretched(std::string_view frameName, const Rect& middle, Size size)
{
    auto* sprite = NineSliceSprite::createFromFrameName(frameName, middle);
    sprite->setContentSize(size);
    return sprite;
}

ScoreLabel* createNumber(int number, std::string_view digitsFile, char firstCharacter, int glyphCount)
{
    auto* label =
        ScoreLabel::createWithFormat(digitsFile, formatForDigits(number), firstCharacter, glyphCount);
    label->update(number);
    return label;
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
    const ScoreLabel* number =
        placeAfter(unit, createNumber(level, "count_number_shop_lock.png", '0', 10), 0, alignment);
    return placeFrameAfter(*number, "count_number_shop_lock_txt.png", 0, alignment);
}

} // namespace kart
