/*
 * Fills the tabs and the part lists, with one object serving as data source and delegate for all
 * the tables. The callbacks tell the tables apart by address for the tab strip and by tag for the
 * lists, where the tag is the index into pages_. listItems() must run first, then addTabs() and
 * addItemTables() in the subclass's addContent(), and selectTab() last. A touch on a cell either
 * switches the visible list or goes to the subclass as a PartRow.
 */
#include "screens/parts/parts_scene.h"

#include "app/sound.h"
#include "engine/render/color_layer.h"
#include "save/player_status.h"
#include "screens/parts/part_row.h"
#include "toolkit/layout.h"

using namespace engine;

namespace kart {
namespace {

/// By `ItemCategory`.
constexpr const char* tabCaptions[] = {"shop_txt_tire.png", "shop_txt_body.png", "shop_txt_engine.png",
                                       "shop_txt_bumper.png", "shop_txt_option.png"};

std::size_t pageOf(const TableView& itemTable)
{
    return static_cast<std::size_t>(itemTable.getTag());
}

} // namespace

void PartsScene::listItems()
{
    for (const auto& [category, items] : PlayerStatus::getInstance()->getCategoryDict()) {
        // Bound by reference because the pages keep pointers to the catalogue's own items; the
        // address of a copy would dangle after the loop.
        for (const auto& [index, item] : items) {
            if (isListed(item))
                pages_[static_cast<std::size_t>(category)].items.push_back(&item);
        }
    }
}

TableView* PartsScene::addTable(Node& parent, const Rect& view)
{
    TableView* table = place(parent, TableView::create(this, view.size), view.origin);
    table->setDelegate(this);
    return table;
}

Size PartsScene::addTabs(Point corner, ScrollDirection direction, float tabsInView)
{
    Size view = sizeOfFrame(style_.tabFrame);
    (direction == ScrollDirection::Horizontal ? view.width : view.height) *= tabsInView;
    // Stored before the reload, because numberOfCells(), cellSize() and createCell() recognise the
    // tab strip by this pointer and would otherwise treat it as a list.
    tabTableView_ = addTable(*this, {corner, view});
    tabTableView_->setDirection(direction);
    tabTableView_->reloadData();
    return tabTableView_->getContainer()->getContentSize();
}

void PartsScene::addItemTables(const Rect& ground, float headroom)
{
    Node* tableContainer = place(*this, ColorLayer::create(shade, ground.size), ground.origin);
    // Gives the ground the accent colour over the alpha of shade, the same pair that a selected
    // tab has, so the tab and its list look like one surface.
    tableContainer->setColor(style_.accent);

    for (std::size_t index = 0; index < pages_.size(); ++index) {
        TableView* table =
            addTable(*tableContainer, {0, 0, ground.size.width, ground.size.height - headroom});
        // Must precede the reload, whose callbacks use the tag to find the page.
        table->setTag(static_cast<int>(index));
        table->reloadData();
        pages_[index].table = table;
    }
}

std::size_t PartsScene::numberOfCells(TableView& table)
{
    return &table == tabTableView_ ? pages_.size() : pages_[pageOf(table)].items.size();
}

Size PartsScene::cellSize(TableView& table)
{
    if (&table == tabTableView_)
        return sizeOfFrame(style_.tabFrame);
    return {table.getViewSize().width, sizeOfFrame("upgrade_btn_back.png").height + ys(20)};
}

TableViewCell* PartsScene::createCell(TableView& table, std::size_t index)
{
    if (&table == tabTableView_)
        return createTabCell(index);
    // Also records the row for getRows(). Nothing takes rows out again, so the record matches the
    // screen as long as each list is loaded once.
    return rows_.emplace_back(createItemCell(*pages_[pageOf(table)].items[index], cellSize(table)));
}

TableViewCell* PartsScene::createTabCell(std::size_t index)
{
    TableViewCell* cell = TableViewCell::create();
    Sprite* image = placeFrame(*cell, style_.tabFrame, {}, anchor::bottomLeft);
    // Set once here, since selectTab() changes the colour and not the opacity.
    image->setOpacity(shade.a);
    placeFrame(*image, tabCaptions[index], image->getContentSize().center());
    pages_[index].tabImage = image;
    return cell;
}

// The index must be less than the number of pages. Hidden lists also have touch switched off, as
// all the lists lie on the same spot and just the visible one should react.
void PartsScene::selectTab(std::size_t index)
{
    for (const Page& page : pages_) {
        const bool isSelected = &page == &pages_[index];
        page.tabImage->setColor(isSelected ? style_.accent : shade.rgb());
        page.table->setVisible(isSelected);
        page.table->setTouchEnabled(isSelected);
    }
}

void PartsScene::onCellTouched(TableView& table, TableViewCell& cell)
{
    // Drops the touch before the sound and any change, so a table under a dialog stays inert.
    if (isDialogShowing())
        return;
    playButtonSound();
    if (&table == tabTableView_)
        selectTab(cell.getIndex());
    else
        itemTouched(static_cast<PartRow&>(cell));
}

} // namespace kart
