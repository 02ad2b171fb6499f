#pragma once

#include "engine/ui/table_view.h"
#include "save/item_catalogue.h"
#include "screens/parts/popup.h"
#include "toolkit/widgets/enable_controller_menu.h"
#include "toolkit/widgets/help_layer.h"

#include <vector>

namespace engine {
class Scene;
}

namespace kart {

class PartRow;

/// The frame that the garage and the shop share: a title, three buttons, a tab for each category of parts, a
/// list under each tab, a help page and popups.
///
/// It builds itself once the fade to it has finished. Only the topmost of the
/// screen and its shown dialogs takes input.
class PartsScene : public engine::Layer,
                   public engine::TableViewDataSource,
                   public engine::TableViewDelegate,
                   public HelpLayerDelegate,
                   public PopupMenuDelegate,
                   public EnableControllerMenu {
public:
    /// A cell for each `ItemCategory`. Only once the screen is built.
    engine::TableView& getTabs() const { return *tabTableView_; }

    void onEnterTransitionDidFinish() override;
    void onBackKey() override;

protected:
    struct Style {
        const char* backgroundFile;
        const char* helpFile;
        const char* titleFrame;
        const char* tabFrame;
        /// Of the selected tab, and of the lists' ground that it joins.
        engine::Color accent;
        const char* otherScreenButton;
        engine::Scene* (*makeOtherScreen)();
    };

    /// Of an unselected tab, and of whatever should look like one.
    static constexpr engine::Rgba shade{0, 0, 0, 76};

    explicit PartsScene(const Style& style) : style_(style) {}

    virtual bool isListed(const Item& item) const = 0;
    /// Adds the popups, the tabs, the lists and the screen's own views, about the title's lower left corner.
    virtual void addContent(engine::Point titleCorner) = 0;
    virtual PartRow* createItemCell(const Item& item, engine::Size size) = 0;
    virtual void itemTouched(PartRow& row) = 0;

    /// A popup that is added later lies over those added before it.
    template <class T>
    T* addPopup(engine::Size size)
    {
        T* popup = engine::make<T>();
        adoptPopup(*popup, size);
        return popup;
    }
    /// The view is `tabsInView` tabs long; the rest is dragged into it. Answers the size of the whole strip.
    engine::Size addTabs(engine::Point corner, engine::ScrollDirection direction, float tabsInView);
    /// The lists keep `headroom` clear at the top of their ground.
    void addItemTables(const engine::Rect& ground, float headroom);

    /// Those of all categories.
    const std::vector<PartRow*>& getRows() const { return rows_; }
    static void showText(Popup& popup, std::string_view text, engine::Size size);
    /// Shows what a part's ability does, if it has one.
    static void showDescription(Popup& popup, const Item& item);

private:
    // parts_scene.cpp: the backdrop, the buttons and the dialogs
    void addBackground();
    void addTopButtons();
    void addHelp();
    void adoptPopup(Popup& popup, engine::Size size);
    bool isDialogShowing() const;
    void giveInputToTopmost();
    void onPopupMenuShow(Popup* /*popup*/) override { giveInputToTopmost(); }
    void onPopupMenuDismiss(Popup* /*popup*/) override { giveInputToTopmost(); }
    void onHelpLayerMenuShow(HelpLayer* /*layer*/) override { giveInputToTopmost(); }
    void onHelpLayerMenuDismiss(HelpLayer* layer) override;

    // parts_scene_tables.cpp: the tabs and the lists
    void listItems();
    engine::TableView* addTable(Node& parent, const engine::Rect& view);
    engine::TableViewCell* createTabCell(std::size_t index);
    void selectTab(std::size_t index);
    std::size_t numberOfCells(engine::TableView& table) override;
    engine::Size cellSize(engine::TableView& table) override;
    engine::TableViewCell* createCell(engine::TableView& table, std::size_t index) override;
    void onCellTouched(engine::TableView& table, engine::TableViewCell& cell) override;

    /// A tab and the list that it shows.
    struct Page {
        /// Of the player status's catalogue.
        std::vector<const Item*> items;
        Node* tabImage = nullptr;
        engine::TableView* table = nullptr;
    };

    Style style_;
    /// By `ItemCategory`, whose value is also the tag of the page's table.
    std::array<Page, allItemCategories.size()> pages_;
    std::vector<PartRow*> rows_;
    engine::TableView* tabTableView_ = nullptr;
    /// The topmost first.
    std::vector<Popup*> popups_;
    HelpLayer* helpLayer_ = nullptr;
};

} // namespace kart
