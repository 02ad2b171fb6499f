/*
 * Builds a message or a question as a veil over the running scene with a panel in its middle. The
 * constructor stacks the panel from the bottom up, buttons first, so its height is known only at
 * the end. The buttons and the host's keys both end in answer, which closes the box.
 */
#include "desktop/message_box.h"

#include "engine/render/text_label.h"
#include "engine/scene/scene.h"
#include "engine/scene/stage.h"
#include "engine/ui/menu.h"
#include "toolkit/layout.h"

#include <limits>

using namespace engine;
using kart::place;

namespace desktop {
namespace {

constexpr Rgba veil{0, 0, 0, 150};
constexpr Rgba paper{255, 250, 240, 255};
constexpr Color ink{43, 27, 61};
constexpr Rgba buttonFace{53, 102, 224, 255};
constexpr Rgba pressedButtonFace{39, 64, 158, 255};

constexpr float frontmostDepth = 1000;
constexpr float panelWidth = 520;
constexpr float margin = 24;
constexpr Size buttonSize{160, 60};

TextLabel* createText(std::string_view text, float size, Color color)
{
    TextLabel* label = TextLabel::create(text, "MotoyaLMaru", size);
    label->setColor(color);
    return label;
}

MenuItem* createButton(std::string_view caption, MenuItem::Callback callback)
{
    auto* button =
        MenuItemSprite::create(ColorLayer::create(buttonFace, buttonSize),
                               ColorLayer::create(pressedButtonFace, buttonSize), std::move(callback));
    place(*button, createText(caption, 28, colors::white), buttonSize.center());
    return button;
}

} // namespace

MessageBox::MessageBox(std::string_view title, std::string_view text, std::function<void()> onYes)
    : ColorLayer(veil), onYes_(std::move(onYes))
{
    setVertexZ(frontmostDepth);
    setTouchMode(TouchMode::SingleSwallowing);
    setTouchEnabled(true);

    ColorLayer* panel = ColorLayer::create(paper);
    addButtons(*panel);
    // The text starts above the buttons and their two margins, at 60 + 2 * 24 = 108. If it is 30
    // high, the title starts at 108 + 30 + 24 = 162.
    float height = buttonSize.height + 2 * margin;
    for (TextLabel* label : {createText(text, 26, ink), createText(title, 38, ink)}) {
        place(*panel, label, {panelWidth / 2, height}, kart::anchor::bottom);
        height += label->getContentSize().height + margin;
    }
    panel->setContentSize({panelWidth, height});
    place(*this, panel, winSize().center() - panel->getContentSize().center());
}

void MessageBox::addButtons(Node& panel)
{
    Menu* menu = Menu::create({createButton(onYes_ ? "Yes" : "OK", [this](MenuItem*) { answer(true); })});
    if (onYes_)
        menu->addChild(createButton("No", [this](MenuItem*) { answer(false); }));
    menu->alignItemsHorizontally(margin);
    place(panel, menu, {panelWidth / 2, margin + buttonSize.height / 2});
}

void MessageBox::open()
{
    // No child of the scene can have a higher order than this. There must be a running scene.
    Stage::get().getRunningScene()->addChild(this, std::numeric_limits<int>::max());
}

void MessageBox::answer(bool isYes)
{
    // The box leaves before the callback runs. onYes_ is read after that, so something besides the
    // scene must still hold the box, as the host does.
    removeFromParent();
    if (isYes && onYes_)
        onYes_();
}

} // namespace desktop
