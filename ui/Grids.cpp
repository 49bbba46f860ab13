/*
 * Implements the string grid on a QTableWidget whose items the grid addresses column first and row
 * second, the reverse of Qt's own order. Each place in the table gets an item through fillFrom
 * when rows or columns are added, and styleCell gives it flags and a background by whether it lies
 * in the fixed area. A change of the fixed area, the options or the fixed colour restyles every
 * cell through refreshCells. keepSelection moves the selection out of the fixed area after
 * changes, and the adjusting_ flag silences it and OnSelectCell while the grid moves the selection
 * itself.
 */
#include "ui/Grids.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "ui/PropertyLists.h"

namespace ui {

using namespace props;

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent), TControl(this) {
    color_ = clWindow;
    parentColor_ = false;
    tabStop_ = true;
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    // New columns and rows take the grid's default sizes; widths set one by one stay.
    horizontalHeader()->setDefaultSectionSize(defaultColWidth_);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight_);
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setFocusPolicy(Qt::StrongFocus);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setColumnCount(5);
    // This is the grid's own setRowCount, so its fillFrom creates all 25 cells of the 5 columns
    // set just before; setOptions then restyles them.
    setRowCount(5);
    setOptions({QStringLiteral("goFixedVertLine"), QStringLiteral("goFixedHorzLine"),
                QStringLiteral("goVertLine"), QStringLiteral("goHorzLine"),
                QStringLiteral("goRangeSelect")});
    addEventSource(viewport());
    // Every selection change, by the user or by code, is checked against the fixed area.
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] { keepSelection(); });
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int oldRow, int oldCol) {
                // Nothing is asked while loading, while the grid moves the selection itself,
                // without a handler, or when the current cell becomes none (-1).
                if (adjusting_ || loading_ || !OnSelectCell || row < 0 || col < 0) return;
                bool canSelect = true;
                fire(OnSelectCell, this, col, row, canSelect);
                // On a refusal the grid goes back to the previous cell, if there was one.
                // adjusting_ keeps this handler and keepSelection from reacting to that step back.
                if (!canSelect && oldRow >= 0 && oldCol >= 0) {
                    adjusting_ = true;
                    setCurrentCell(oldRow, oldCol);
                    adjusting_ = false;
                }
            });
}

// With one fixed row and one fixed column, (0,3) and (2,0) are fixed and (1,1) is not.
bool TStringGrid::isFixed(int col, int row) const {
    return col < fixedCols_ || row < fixedRows_;
}

// Takes the column before the row, unlike item(), and creates and styles an item where the place
// has none; callers keep within the table's range.
QTableWidgetItem* TStringGrid::cellItem(int col, int row) {
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        styleCell(it, col, row);
        setItem(row, col, it);
    }
    return it;
}

void TStringGrid::styleCell(QTableWidgetItem* it, int col, int row) const {
    // Fixed cells are enabled but never selectable, which keeps the user's selection out of the
    // titles.
    if (isFixed(col, row)) {
        it->setFlags(Qt::ItemIsEnabled);
        it->setBackground(toQColor(fixedColor_));
    } else {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // The editable flag follows goEditing, so a change of options must restyle the cells.
        if (options_.contains(QStringLiteral("goEditing"))) f |= Qt::ItemIsEditable;
        it->setFlags(f);
        // A cell that was fixed loses its colour; a new one is given none.
        if (it->data(Qt::BackgroundRole).isValid()) it->setBackground(QBrush());
    }
}

void TStringGrid::fillFrom(int top, int firstRow, const QList<QStringList>& rows) {
    // Nothing to do when top is past the last row, as after a shrink; this also keeps the
    // dataChanged range below valid.
    if (top >= rowCount()) return;
    {
        // The views hear of the whole block once, not of every cell.
        const QSignalBlocker quiet(model());
        for (int r = top; r < rowCount(); ++r) {
            const qsizetype k = r - firstRow;
            // Row r takes list r - firstRow when that index lies within rows. The count setters
            // pass firstRow = rowCount(), so no row gets a list and only missing items are made.
            const QStringList* row = k >= 0 && k < rows.size() ? &rows[k] : nullptr;
            for (int c = 0; c < columnCount(); ++c) {
                QTableWidgetItem* it = item(r, c);
                if (it) {
                    // value(c) is empty past the end of a list, so a short list empties the rest
                    // of its row; rows without a list keep their text.
                    if (row) it->setText(row->value(c));
                    continue;
                }
                // A new cell gets its text before it enters the table, which costs no notice.
                it = row ? new QTableWidgetItem(row->value(c)) : new QTableWidgetItem;
                styleCell(it, c, r);
                setItem(r, c, it);
            }
        }
    }
    // Once the blocker is gone, one dataChanged from row top to the last cell tells the views of
    // everything.
    emit model()->dataChanged(model()->index(top, 0),
                              model()->index(rowCount() - 1, columnCount() - 1));
}

// Creates any missing item and resets every row height to the default, so heights set one by one
// do not survive. Cells may have just become fixed, so the selection is checked afterwards.
void TStringGrid::refreshCells() {
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) styleCell(cellItem(c, r), c, r);
        setRowHeight(r, defaultRowHeight_);
    }
    keepSelection();
}

// Fewer than one column becomes one. New columns get the default width explicitly, and fillFrom
// makes only their items.
void TStringGrid::setColCount(int n) {
    const int old = columnCount();
    setColumnCount(std::max(1, n));
    for (int c = old; c < columnCount(); ++c) setColumnWidth(c, defaultColWidth_);
    // Only the new cells need their look; the others keep theirs.
    fillFrom(0, rowCount(), {});
    keepSelection();
}

// At least one row is kept. fillFrom starts at the old count, so only new rows get items.
void TStringGrid::setRowCount(int n) {
    const int old = rowCount();
    QTableWidget::setRowCount(std::max(1, n));
    fillFrom(old, rowCount(), {});
    keepSelection();
}

void TStringGrid::fillRows(int firstRow, const QList<QStringList>& rows) {
    firstRow = std::max(0, firstRow);
    const int old = rowCount();
    // The count is firstRow + rows.size(), held to 1..INT_MAX: fillRows(0, {}) leaves one row, and
    // three lists from row 2 on give five rows.
    QTableWidget::setRowCount(
        static_cast<int>(std::clamp<qsizetype>(firstRow + rows.size(), 1, INT_MAX)));
    // Example: from 2 rows, firstRow 4 and one list give 5 rows; fillFrom starts at row 2, rows 2
    // and 3 get empty cells and row 4 gets the text.
    fillFrom(std::min(old, firstRow), firstRow, rows);
    keepSelection();
}

// A negative count counts as zero; an unchanged count skips the full restyle.
void TStringGrid::setFixedCols(int n) {
    if (std::max(0, n) == fixedCols_) return;
    fixedCols_ = std::max(0, n);
    refreshCells();
}

void TStringGrid::setFixedRows(int n) {
    if (std::max(0, n) == fixedRows_) return;
    fixedRows_ = std::max(0, n);
    refreshCells();
}

// A place outside the table has no item and reads as an empty string.
QString TStringGrid::Cells(int col, int row) const {
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

// A write outside the table is ignored; it does not grow the grid.
void TStringGrid::setCells(int col, int row, const QString& text) {
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount()) return;
    cellItem(col, row)->setText(text);
}

QStringList TStringGrid::Cols(int col) const {
    QStringList out;
    for (int r = 0; r < rowCount(); ++r) out << Cells(col, r);
    return out;
}

void TStringGrid::colsClear(int col) {
    for (int r = 0; r < rowCount(); ++r) setCells(col, r, QString());
}

// The search includes fixed rows, so an empty title cell is filled first.
int TStringGrid::colsAdd(int col, const QString& text) {
    for (int r = 0; r < rowCount(); ++r) {
        if (Cells(col, r).isEmpty()) {
            setCells(col, r, text);
            return r;
        }
    }
    return -1;
}

QStringList TStringGrid::Rows(int row) const {
    QStringList out;
    for (int c = 0; c < columnCount(); ++c) out << Cells(c, row);
    return out;
}

// With no current cell (-1), this reports the first column after the fixed ones, where
// keepSelection puts it.
int TStringGrid::Col() const {
    const int c = currentColumn();
    return c >= 0 ? c : fixedCols_;
}

int TStringGrid::Row() const {
    const int r = currentRow();
    return r >= 0 ? r : fixedRows_;
}

void TStringGrid::setRow(int row) {
    setSelection({Col(), row, Col(), row});
}

// Only the first range counts; with none, the current cell is returned as a one-cell rectangle.
GridRect TStringGrid::Selection() const {
    const auto ranges = selectedRanges();
    if (ranges.isEmpty()) return {Col(), Row(), Col(), Row()};
    const QTableWidgetSelectionRange& r = ranges.first();
    return {r.leftColumn(), r.topRow(), r.rightColumn(), r.bottomRow()};
}

// QTableWidget takes the row first, hence the swapped fields. NoUpdate moves the current cell
// without selecting it, so the range set next is the whole selection. adjusting_ means that
// setSelection never fires OnSelectCell.
void TStringGrid::setSelection(const GridRect& rect) {
    adjusting_ = true;
    clearSelection();
    setCurrentCell(rect.Top, rect.Left, QItemSelectionModel::NoUpdate);
    setRangeSelected(QTableWidgetSelectionRange(rect.Top, rect.Left, rect.Bottom, rect.Right),
                     true);
    adjusting_ = false;
}

void TStringGrid::keyPressEvent(QKeyEvent* e) {
    // The item view would put the current cell alone on the clipboard, and select the titles
    // with all the rest.
    if (e == QKeySequence::Copy || e == QKeySequence::SelectAll) {
        e->accept();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void TStringGrid::keepSelection() {
    // The grid always has a selected cell outside the fixed area, as the platform's does.
    if (adjusting_) return;
    if (fixedCols_ >= columnCount() || fixedRows_ >= rowCount()) return;
    int c = currentColumn();
    int r = currentRow();
    // A current index of -1 is below any fixed count, so a grid with no current cell also counts
    // as in the fixed area.
    const bool inFixed = c < fixedCols_ || r < fixedRows_;
    if (!selectedRanges().isEmpty() && !inFixed) return;
    // From the fixed area the current cell goes to the first free cell, (1,1) with one fixed row
    // and column. Otherwise the current cell is selected again.
    if (inFixed) {
        c = fixedCols_;
        r = fixedRows_;
    }
    adjusting_ = true;
    clearSelection();
    setCurrentCell(r, c, QItemSelectionModel::NoUpdate);
    QTableWidgetItem* it = item(r, c);
    if (it) it->setSelected(true);
    adjusting_ = false;
}

// goRowSelect wins over goRangeSelect; with neither, one cell at a time is selected.
void TStringGrid::setOptions(const QStringList& options) {
    options_ = options;
    if (options_.contains(QStringLiteral("goRowSelect"))) {
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::SingleSelection);
    } else if (options_.contains(QStringLiteral("goRangeSelect"))) {
        setSelectionBehavior(QAbstractItemView::SelectItems);
        setSelectionMode(QAbstractItemView::ContiguousSelection);
    } else {
        setSelectionBehavior(QAbstractItemView::SelectItems);
        setSelectionMode(QAbstractItemView::SingleSelection);
    }
    const bool lines = options_.contains(QStringLiteral("goVertLine")) ||
                       options_.contains(QStringLiteral("goHorzLine"));
    // The table draws lines in both directions or in none, so either line option turns on both.
    setShowGrid(lines);
    setEditTriggers(options_.contains(QStringLiteral("goEditing"))
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                        : QAbstractItemView::NoEditTriggers);
    refreshCells();
}

// Every column is reset, widths set one by one with setColWidths included.
void TStringGrid::setDefaultColWidth(int w) {
    defaultColWidth_ = w;
    horizontalHeader()->setDefaultSectionSize(w);
    for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, w);
}

void TStringGrid::setDefaultRowHeight(int h) {
    defaultRowHeight_ = h;
    verticalHeader()->setDefaultSectionSize(h);
    for (int r = 0; r < rowCount(); ++r) setRowHeight(r, h);
}

void TStringGrid::setFixedColor(TColor c) {
    fixedColor_ = c;
    refreshCells();
}

// ssNone turns both bars off; an allowed bar shows only when needed.
void TStringGrid::setScrollBars(ScrollStyle s) {
    scrollBars_ = s;
    const bool h = s == ScrollStyle::ssHorizontal || s == ScrollStyle::ssBoth;
    const bool v = s == ScrollStyle::ssVertical || s == ScrollStyle::ssBoth;
    setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TStringGrid::applyColor() {
    showPaletteColor(this, {QPalette::Base}, toQColor(effectiveColor()));
}

void TStringGrid::applyFont() {
    TControl::applyFont();
    applyColor();
}

void TStringGrid::loaded() {
    TControl::loaded();
    // Restyles every cell, so the fixed area, options and colour apply whatever order the
    // definition set them in.
    refreshCells();
    // A loaded grid starts at its first cell after the fixed ones, whatever the order in
    // which the definition set its sizes.
    if (fixedCols_ < columnCount() && fixedRows_ < rowCount())
        setSelection({fixedCols_, fixedRows_, fixedCols_, fixedRows_});
    // Without a tab stop the grid is still focused by a click.
    setFocusPolicy(tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
}

// Built once on the first call and shared by every grid. Each entry ties a published name to its
// getter and setter, and OnSelectCell joins the control events.
const ClassInfo& TStringGrid::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TStringGrid>(QStringLiteral("TStringGrid"));
        c.properties.push_back(tag());
        props::append(c.properties, bounds());
        c.properties.push_back(hint());
        c.properties.push_back(integer<TStringGrid>(
            QStringLiteral("ColCount"), &TStringGrid::ColCount, &TStringGrid::setColCount));
        c.properties.push_back(colorOf(clWindow));
        c.properties.push_back(integer<TStringGrid>(QStringLiteral("DefaultColWidth"),
                                                    &TStringGrid::DefaultColWidth,
                                                    &TStringGrid::setDefaultColWidth));
        c.properties.push_back(integer<TStringGrid>(QStringLiteral("DefaultRowHeight"),
                                                    &TStringGrid::DefaultRowHeight,
                                                    &TStringGrid::setDefaultRowHeight));
        c.properties.push_back(enabled());
        c.properties.push_back(color<TStringGrid>(
            QStringLiteral("FixedColor"), &TStringGrid::FixedColor, &TStringGrid::setFixedColor));
        c.properties.push_back(integer<TStringGrid>(
            QStringLiteral("FixedCols"), &TStringGrid::FixedCols, &TStringGrid::setFixedCols));
        c.properties.push_back(integer<TStringGrid>(
            QStringLiteral("RowCount"), &TStringGrid::RowCount, &TStringGrid::setRowCount));
        c.properties.push_back(integer<TStringGrid>(
            QStringLiteral("FixedRows"), &TStringGrid::FixedRows, &TStringGrid::setFixedRows));
        c.properties.push_back(props::font());
        c.properties.push_back(set<TStringGrid>(
            QStringLiteral("Options"),
            {QStringLiteral("goFixedVertLine"), QStringLiteral("goFixedHorzLine"),
             QStringLiteral("goVertLine"), QStringLiteral("goHorzLine"),
             QStringLiteral("goRangeSelect"), QStringLiteral("goDrawFocusSelected"),
             QStringLiteral("goRowSizing"), QStringLiteral("goColSizing"),
             QStringLiteral("goRowMoving"), QStringLiteral("goColMoving"),
             QStringLiteral("goEditing"), QStringLiteral("goTabs"), QStringLiteral("goRowSelect"),
             QStringLiteral("goAlwaysShowEditor"), QStringLiteral("goThumbTracking")},
            &TStringGrid::Options, &TStringGrid::setOptions));
        c.properties.push_back(parentColor(false));
        c.properties.push_back(parentFont());
        c.properties.push_back(parentShowHint());
        c.properties.push_back(enumeration<TStringGrid, TStringGrid::ScrollStyle>(
            QStringLiteral("ScrollBars"),
            {QStringLiteral("ssNone"), QStringLiteral("ssHorizontal"), QStringLiteral("ssVertical"),
             QStringLiteral("ssBoth")},
            &TStringGrid::scrollBars, &TStringGrid::setScrollBars));
        c.properties.push_back(showHint());
        c.properties.push_back(tabOrder());
        c.properties.push_back(tabStop(true));
        c.properties.push_back(visible());
        c.events = controlEvents();
        c.events.push_back(
            props::event(QStringLiteral("OnSelectCell"), &TStringGrid::OnSelectCell));
        return c;
    }();
    return info;
}

}  // namespace ui
