/*
 * Builds the title's buttons and sends each press to its destination. The buttons share one
 * handler, `menu`, which reads the sender's tag and fades to another scene, opens a Java screen or
 * changes a developer setting. A launch is counted while the scene is being made, and the prompts
 * are checked only when the transition into it has finished, so they see the new count.
 */
#include "screens/title_scene.h"

#include "app/globals.h"
#include "app/java/native_code.h"
#include "app/sound.h"
#include "engine/render/text_label.h"
#include "engine/scene/scene.h"
#include "engine/scene/stage.h"
#include "save/saved_progress.h"
#include "screens/developer_settings.h"
#include "screens/help_scene.h"
#include "screens/parts/shop_scene.h"
#include "screens/screen_kit.h"
#include "screens/selection/course_selection_scene.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/image_button.h"

using namespace engine;

namespace kart {
namespace {

using PeloBridge::NativeCodeLauncher;
using PeloExt::NativeCodeAD;

// Each row ties a launch number to a prompt and the call that shows it. `showDuePrompt` walks the
// rows, so a further prompt needs only a row here.
constexpr struct {
    int bootCount;
    progress::Prompt prompt;
    void (*show)();
} bootPrompts[] = {
    {3, progress::Prompt::Review, NativeCodeLauncher::showReviewAlert},
    {6, progress::Prompt::OtherApps, NativeCodeLauncher::showZurazAppsAlert},
};

MenuItem* createButton(std::string_view frameName, TitleMenuTag tag)
{
    return createImageButton(frameName, TitleScene::menu, static_cast<int>(tag));
}

// Takes a function rather than a scene, so the next screen is built only when its button is
// pressed.
void leaveFor(Scene* (*makeScreen)())
{
    NativeCodeAD::nonDisplayAst();
    fadeTo(makeScreen());
}

void openJavaScreen(void (*show)())
{
    // Cleared before the call, so the flag is already down when the Java screen opens.
    isPauseSoundsOnBackground = false;
    show();
}

// Looks at direct children only and gives the first text label, or null for a button that has
// none.
TextLabel* labelOf(const MenuItem& button)
{
    for (Node* child : button.getChildren()) {
        if (auto* label = dynamic_cast<TextLabel*>(child))
            return label;
    }
    return nullptr;
}

} // namespace

Scene* TitleScene::scene()
{
    return Scene::createWith(make<TitleScene>());
}

Scene* TitleScene::scene(bool countBoot)
{
    Scene* title = scene();
    if (countBoot)
        progress::countBoot();
    return title;
}

TitleScene::TitleScene()
{
    addBackdrop(*this, "bg_top.png");
    place(*this, Sprite::createFromFile("title.png"), winSize().center() + xys(0, 140));
    addMenus();
    resetDeveloperSettings();
}

void TitleScene::addMenus()
{
    Menu* titleMenu = Menu::create({createButton("btn_start.png", TitleMenuTag::Start),
                                    createButton("btn_leader_board.png", TitleMenuTag::Leaderboards)});
    titleMenu->alignItemsVertically(ys(10));
    place(*this, titleMenu, {winSize().width - xs(150), ys(120)});

    // Kept because the button below takes its height from this one: 145 - 80 puts it at 65 before
    // scaling.
    const Menu* helpMenu =
        place(*this, Menu::create({createButton("btn_help.png", TitleMenuTag::Help)}), xys(52.5F, 145));
    place(*this, Menu::create({createButton("btn_developer_app.png", TitleMenuTag::OtherApps)}),
          {xs(102.5F), helpMenu->getPositionY() - ys(80)});
}

void TitleScene::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    setBackKeyEnabled(true);
    showDuePrompt();
    NativeCodeAD::displayAst();
    NativeCodeLauncher::showAppNotifier();
    Sound::getInstance()->stopAllSounds();
}

void TitleScene::showDuePrompt()
{
    for (const auto& [bootCount, prompt, show] : bootPrompts) {
        // The count must match exactly, so a prompt missed on launch 3 does not come up on launch
        // 4. The pending check stops it from showing again when the player returns to the title
        // during the same launch.
        if (bootCount == progress::getBootCount() && progress::isPromptPending(prompt)) {
            show();
            progress::markPromptShown(prompt);
        }
    }
}

void TitleScene::onBackKey()
{
    NativeCodeAD::displayBead();
}

void TitleScene::menu(MenuItem* sender)
{
    playButtonSound();
    switch (static_cast<TitleMenuTag>(sender->getTag())) {
    case TitleMenuTag::Start:
        return leaveFor(CourseSelectionScene::scene);
    case TitleMenuTag::Leaderboards:
        return openJavaScreen(NativeCodeLauncher::showRankings);
    case TitleMenuTag::OtherApps:
        return openJavaScreen(NativeCodeLauncher::showApps);
    case TitleMenuTag::Shop:
        return leaveFor(ShopScene::scene);
    case TitleMenuTag::Help:
        return leaveFor(HelpScene::scene);
    }
    // Reached only by tags outside `TitleMenuTag`, since each case returns. A developer setting
    // must therefore not share a number with a title button.
    changeDeveloperSetting(static_cast<DeveloperSetting>(sender->getTag()), labelOf(*sender));
}

} // namespace kart
