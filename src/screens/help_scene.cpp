/*
 * Shows the help page over a dimmed backdrop and fades back to the title on a touch or the back
 * key.
 */
#include "screens/help_scene.h"

#include "app/sound.h"
#include "engine/render/color_layer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "screens/screen_kit.h"
#include "screens/title_scene.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/help_layer.h"

using namespace engine;

namespace kart {

Scene* HelpScene::scene()
{
    return Scene::createWith(make<HelpScene>());
}

void HelpScene::onEnter()
{
    Layer::onEnter();
    addBackdrop(*this, "bg_top.png");
    addChild(ColorLayer::create(dimmerColor));
    addChild(createHelpPage("help.png"));
}

void HelpScene::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    // Input opens only after the transition, so a touch during it cannot already start the way
    // back.
    setBackKeyEnabled(true);
    setTouchEnabled(true);
}

void HelpScene::onBackKey()
{
    playButtonSound();
    fadeTo(TitleScene::scene());
}

} // namespace kart
