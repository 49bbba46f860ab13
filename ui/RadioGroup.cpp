/*
 * Builds a radio group from a list of item strings, with one QRadioButton per item in an exclusive
 * QButtonGroup. Button ids are the item indexes. setItems and rebuild recreate the buttons, and
 * arrange lays them out in columns filled top to bottom. arrange runs again after a resize, a font
 * change or a columns change. User clicks reach checkedByUser through idToggled. Program changes
 * set quiet_ while they toggle buttons, so the same signal does not report them as clicks. While
 * loading_ is set, setItemIndex only records the index, and loaded() applies it once the items
 * exist.
 */
#include "ui/RadioGroup.h"

#include "ui/PropertyLists.h"
#include "ui/Strings.h"

namespace ui {

using namespace props;

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent), TControl(this), group_(new QButtonGroup(this)) {
    // A radio group takes a tab stop by default. This matches tabStop(true) in classInfo.
    tabStop_ = true;
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // The handler ignores the unchecked half of each toggle, and it ignores any toggle made
        // while quiet_ is set.
        if (on && !quiet_) checkedByUser(id);
    });
}

void TRadioGroup::setItems(const QStringList& items) {
    items_ = items;
    rebuild();
}

// Every old button is removed and deleted, and new buttons get ids 0 to n-1. An itemIndex_ beyond
// the new list falls back to -1. quiet_ keeps the re-check from being reported as a click.
void TRadioGroup::rebuild() {
    quiet_ = true;
    for (QRadioButton* b : buttons_) {
        group_->removeButton(b);
        delete b;
    }
    buttons_.clear();
    for (int i = 0; i < items_.size(); ++i) {
        auto* b = new QRadioButton(items_[i], this);
        b->setFont(font());
        group_->addButton(b, i);
        buttons_.append(b);
        b->show();
    }
    if (itemIndex_ >= items_.size()) itemIndex_ = -1;
    if (itemIndex_ >= 0) buttons_[itemIndex_]->setChecked(true);
    quiet_ = false;
    arrange();
}

void TRadioGroup::arrange() {
    if (buttons_.isEmpty()) return;
    // Column-major fill. For example, 5 buttons in 2 columns give rows = (5+1)/2 = 3, so button 3
    // lands at column 1, row 0.
    const int cols = std::max(1, columns_);
    const int rows = (static_cast<int>(buttons_.size()) + cols - 1) / cols;
    // The top inset leaves room for the group box title: half the font height plus 4 pixels.
    const QRect area = contentsRect().adjusted(8, fontMetrics().height() / 2 + 4, -4, -4);
    const int colWidth = area.width() / cols;
    const int rowHeight = rows > 0 ? area.height() / rows : area.height();
    for (int i = 0; i < buttons_.size(); ++i) {
        const int c = i / rows;
        const int r = i % rows;
        // Each button is at most its hint height plus 2 pixels, and it is centred vertically in
        // its row slot.
        const int h = std::min(rowHeight, buttons_[i]->sizeHint().height() + 2);
        buttons_[i]->setGeometry(area.x() + c * colWidth,
                                 area.y() + r * rowHeight + (rowHeight - h) / 2, colWidth, h);
    }
}

void TRadioGroup::setItemIndex(int index) {
    if (loading_) {
        // The index is kept unchecked here. Range checks happen later, in rebuild and loaded.
        itemIndex_ = index;  // the items may come later
        return;
    }
    // Any value below -1 or past the last item becomes -1, so out-of-range input clears the
    // selection.
    if (index < -1 || index >= items_.size()) index = -1;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    quiet_ = true;
    if (index < 0) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // turned off while every button is cleared.
        group_->setExclusive(false);
        for (QRadioButton* b : buttons_) b->setChecked(false);
        group_->setExclusive(true);
    } else {
        buttons_[index]->setChecked(true);
    }
    quiet_ = false;
    // A program change fires OnClick only when it selects an item. Clearing to -1 does not fire
    // it.
    if (index >= 0) fire(OnClick, this);
}

void TRadioGroup::checkedByUser(int index) {
    if (index == itemIndex_) return;
    itemIndex_ = index;
    // The index is still recorded during loading, but OnClick is not fired.
    if (!loading_) fire(OnClick, this);
}

void TRadioGroup::setColumns(int n) {
    // Values below 1 are raised to 1.
    columns_ = std::max(1, n);
    arrange();
}

QRadioButton* TRadioGroup::button(int index) const {
    // QList::value returns nullptr for any index out of range, including -1.
    return buttons_.value(index, nullptr);
}

void TRadioGroup::applyColor() {
    // The background is filled only when the group uses its own colour instead of its parent's.
    setAutoFillBackground(!parentColor_);
    TControl::applyColor();
}

void TRadioGroup::applyFont() {
    TControl::applyFont();
    // The buttons are created with the group's font, so they are updated here too. The layout is
    // redone because row heights depend on the buttons' size hints.
    for (QRadioButton* b : buttons_) b->setFont(font());
    arrange();
}

void TRadioGroup::loaded() {
    TControl::loaded();
    quiet_ = true;
    // Applies the index recorded during loading. An index outside the buttons that now exist
    // leaves every button unchecked, and nothing is fired.
    if (itemIndex_ >= 0 && itemIndex_ < buttons_.size()) buttons_[itemIndex_]->setChecked(true);
    quiet_ = false;
    arrange();
}

void TRadioGroup::resizeEvent(QResizeEvent* e) {
    QGroupBox::resizeEvent(e);
    arrange();
}

const ClassInfo& TRadioGroup::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TRadioGroup>(QStringLiteral("TRadioGroup"));
        c.properties.push_back(tag());
        props::append(c.properties, bounds());
        c.properties.push_back(hint());
        c.properties.push_back(props::text<TRadioGroup>(
            QStringLiteral("Caption"), &TRadioGroup::Caption, &TRadioGroup::setCaption));
        c.properties.push_back(colorOf(clBtnFace));
        c.properties.push_back(integer<TRadioGroup>(
            QStringLiteral("Columns"), &TRadioGroup::Columns, &TRadioGroup::setColumns));
        c.properties.push_back(enabled());
        c.properties.push_back(props::font());
        c.properties.push_back(integer<TRadioGroup>(
            QStringLiteral("ItemIndex"), &TRadioGroup::ItemIndex, &TRadioGroup::setItemIndex));
        c.properties.push_back(stringsObject<TRadioGroup>(
            QStringLiteral("Items"), &TRadioGroup::Items, &TRadioGroup::setItems));
        // ParentColor defaults to true for this class.
        c.properties.push_back(parentColor(true));
        c.properties.push_back(parentFont());
        c.properties.push_back(parentShowHint());
        c.properties.push_back(showHint());
        c.properties.push_back(tabOrder());
        c.properties.push_back(tabStop(true));
        c.properties.push_back(visible());
        c.events = controlEvents();
        return c;
    }();
    return info;
}

}  // namespace ui
