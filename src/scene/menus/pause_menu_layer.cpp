/*
 * Builds a panel with three buttons and passes their presses to the delegate. Both factories share
 * init() and differ only in the function that loads a picture. show() prepares the matching exit
 * movement, dismiss() uses it up, and the base dialog calls back through the report methods and
 * setInputEnabled().
 */
#include "scene/menus/pause_menu_layer.h"

#include "engine/render/shader_cache.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/image_button.h"

using namespace engine;

namespace kart {

PauseMenuLayer* PauseMenuLayer::createWithSpriteFrame(const Pictures& frameNames, bool keypadOnShow)
{
    return makeWithInit<PauseMenuLayer>(frameNames, &Sprite::createFromFrameName, keypadOnShow);
}

PauseMenuLayer* PauseMenuLayer::createWithFile(const Pictures& files, bool keypadOnShow)
{
    return makeWithInit<PauseMenuLayer>(files, &Sprite::createFromFile, keypadOnShow);
}

bool PauseMenuLayer::init(const Pictures& names, Sprite* (*createSprite)(std::string_view), bool keypadOnShow)
{
    keypadOnShow_ = keypadOnShow;
    const auto report = [this](MenuItem* sender) {
        // The tag is the button's index, so the order of PauserMenuTag must match the pictures:
        // names[1] is Retry, names[2] Quit and names[3] Resume.
        if (delegate_)
            delegate_->onPauseMenuLayerClickMenu(this, static_cast<PauserMenuTag>(sender->getTag()));
    };
    Sprite* background = createSprite(names[0]);
    std::vector<MenuItem*> items;
    for (int tag = 0; tag < 3; ++tag)
        items.push_back(createImageButton(createSprite(names[tag + 1]), report, tag));
    // Checked before anything is added or items[1] is read, as erasing a null leaves fewer than
    // three buttons.
    if (!background || std::erase(items, nullptr) > 0)
        return false;

    // The race's dimmer is drawn later, and must show through the panel's empty corners.
    background->setShaderProgram(ShaderCache::get().alphaTest());
    addChild(background);

    menu_ = place(*this, Menu::create(items), {0, -items[1]->getContentSize().height / 2.25F}, anchor::top);
    menu_->alignItemsVertically(ys(10));
    menu_->setTouchEnabled(false);
    setVisible(false);
    return true;
}

void PauseMenuLayer::show(MoveBy* entry)
{
    // Without an entry there is no movement to reverse, and dismiss() later passes on null.
    dismissAction_ = entry ? entry->reverse() : nullptr;
    beginShow(entry);
}

void PauseMenuLayer::dismiss()
{
    // The exchange empties dismissAction_, so each exit movement is played for one showing only.
    if (canDismiss())
        dismiss(std::exchange(dismissAction_, nullptr));
}

void PauseMenuLayer::reportShow()
{
    if (delegate_)
        delegate_->onPauseMenuLayerShow(this);
}

void PauseMenuLayer::reportDismissal()
{
    if (delegate_)
        delegate_->onPauseMenuLayerDismiss(this);
}

void PauseMenuLayer::setInputEnabled(bool enabled)
{
    // With keypadOnShow_ false the base dialog is never given input, but the buttons still take
    // touches.
    Dialog::setInputEnabled(enabled && keypadOnShow_);
    menu_->setTouchEnabled(enabled);
}

void PauseMenuLayer::onBackKey()
{
    resume();
    dismiss();
}

} // namespace kart
