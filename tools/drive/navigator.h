#pragma once

#include "drive/session.h"
#include "engine/scene/stage.h"
#include "save/item_catalogue.h"
#include "toolkit/widgets/help_layer.h"

#include <fmt/core.h>

#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine

namespace kart {
class PartRow;
class Popup;
} // namespace kart

namespace drive {

/// Finds its way through the screens as a player does: it looks for a picture, and touches it.
///
/// Pictures are named by their sprite frames. Every step waits for what it needs, throws `Stuck` when that
/// never comes, and returns once any change of screen that it caused is over.
class Navigator {
public:
    explicit Navigator(Session& session) : session_(session) {}

    // Looking

    /// A sprite that shows the frame and is not hidden, or null.
    engine::Sprite* findPicture(std::string_view frameName);
    /// Every button that a finger could use now.
    std::vector<engine::MenuItem*> getLiveButtons();
    /// One of those, or null.
    engine::MenuItem* findButton(std::string_view frameName);
    /// The topmost popup that shows, or null.
    kart::Popup* findPopup();
    /// The part's row in the garage or the shop, on whichever tab; or null.
    kart::PartRow* findRow(const kart::Item& item);

    /// Waits until a node of that class is in sight on a screen that has finished its fade.
    template <class T>
    T& waitFor(std::string_view what)
    {
        T* found = nullptr;
        session_.runUntil(what, [&] {
            found = session_.find<T>([](T& node) { return node.isVisibleInTree(); });
            return found && !session_.stage().isChangingScene();
        });
        return *found;
    }

    // Touching

    void press(std::string_view frameName);
    void tap(engine::Point location);
    void pressBackKey();
    /// A finger slides that far, and comes to rest before it is lifted.
    void drag(engine::Point start, engine::Point distance);

    // On the course selection

    /// Raises the board of course 1 to 9.
    void openBoard(int course);
    /// Returns when the race has the stage.
    void startCourse(int course);

    // In the garage and the shop

    /// Drags the tab into view if it is not wholly there, and taps it.
    void openTab(kart::ItemCategory category);
    /// Previews the part in the shop, fits it in the garage. Its description, if it shows one, stays up.
    void touchRow(const kart::Item& item);
    /// Whatever dialogs the part's buy button brings stay up.
    void pressBuy(const kart::Item& item);
    /// Buys a part and answers every dialog. After the first purchase ever, that ends in the garage.
    void buy(const kart::Item& item);
    /// Says yes to one popup after another, until none shows.
    void acceptPopups();
    /// Opens each tab of the garage or the shop and then its help, and closes that again. At each stop
    /// `look(std::type_identity<T>{}, name)` is called, with `T` what must be in sight.
    template <class Screen, class Look>
    void visitPartsScreen(std::string_view name, Look look)
    {
        for (const kart::ItemCategory category : kart::allItemCategories) {
            openTab(category);
            look(std::type_identity<Screen>{}, fmt::format("{}_{}", name, kart::categoryKey(category)));
        }
        press("btn_help_2.png");
        look(std::type_identity<kart::HelpLayer>{}, fmt::format("{}_help", name));
        tap(engine::winSize().center());
    }

    // After a race

    /// Taps any level-ups away, until the result shows with its count finished.
    void watchResult();

private:
    kart::PartRow& openRow(const kart::Item& item);
    void settle();

    Session& session_;
};

} // namespace drive
