#pragma once

#include <QStringList>
#include <QTableWidget>

#include "ui/Control.h"
#include "ui/Properties.h"

namespace ui {

// A selection rectangle of a grid: left and right column, top and bottom row.
struct GridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const GridRect&, const GridRect&) = default;
};

// A grid of text cells with fixed (title) rows and columns drawn in FixedColor and never
// selectable. A selection always exists: at least the current cell. The user selects a
// rectangle (goRangeSelect) or whole rows (goRowSelect); cells are edited only with
// goEditing. Without TabStop the grid still takes the focus when clicked.
class TStringGrid : public QTableWidget, public TControl {
public:
    explicit TStringGrid(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();

    int ColCount() const { return columnCount(); }
    void setColCount(int n);
    int RowCount() const { return rowCount(); }
    void setRowCount(int n);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int n);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int n);

    // Sets the row count to firstRow + rows.size() and writes the rows from firstRow on, one
    // list of cell texts per row (cells past the end of a list are emptied): the row count
    // changes once and each cell is written once, so a long list fills in linear time.
    void fillRows(int firstRow, const QList<QStringList>& rows);

    QString Cells(int col, int row) const;
    void setCells(int col, int row, const QString& text);
    // A column as a list of its cells, top to bottom.
    QStringList Cols(int col) const;
    // Empties every cell of a column (title included).
    void colsClear(int col);
    // Puts text into the first empty cell of the column, as the platform's column list does;
    // returns that row, or -1 when the column has no empty cell.
    int colsAdd(int col, const QString& text);
    QStringList Rows(int row) const;

    int Col() const;
    int Row() const;
    void setRow(int row);
    GridRect Selection() const;
    void setSelection(const GridRect& rect);

    // Options as the platform names them: goFixedVertLine, goFixedHorzLine, goVertLine,
    // goHorzLine, goRangeSelect, goDrawFocusSelected, goRowSizing, goColSizing, goEditing,
    // goTabs, goRowSelect, goAlwaysShowEditor, goThumbTracking.
    QStringList Options() const { return options_; }
    void setOptions(const QStringList& options);

    int DefaultColWidth() const { return defaultColWidth_; }
    void setDefaultColWidth(int w);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int h);
    int ColWidths(int col) const { return columnWidth(col); }
    void setColWidths(int col, int width) { setColumnWidth(col, width); }
    TColor FixedColor() const { return fixedColor_; }
    void setFixedColor(TColor c);
    enum class ScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
    ScrollStyle scrollBars() const { return scrollBars_; }
    void setScrollBars(ScrollStyle s);

    TSelectCellEvent OnSelectCell;

    bool clicksOnRelease() const override { return true; }
    void applyColor() override;
    void applyFont() override;
    void loaded() override;

protected:
    // No copy or select-all key and no type-to-search of its own: a window that copies does it
    // in OnKeyDown.
    void keyPressEvent(QKeyEvent* e) override;
    void keyboardSearch(const QString&) override {}

private:
    QTableWidgetItem* cellItem(int col, int row);
    // Flags and background of a cell by its place: fixed or not, editable with goEditing.
    void styleCell(QTableWidgetItem* it, int col, int row) const;
    // Gives the rows from top on the cells they lack and the rows from firstRow on the texts
    // of rows, one list per row, in one pass.
    void fillFrom(int top, int firstRow, const QList<QStringList>& rows);
    // Gives every cell its look again (after a change of the fixed area or the options).
    void refreshCells();
    void keepSelection();
    bool isFixed(int col, int row) const;

    int fixedCols_ = 1;
    int fixedRows_ = 1;
    QStringList options_;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    TColor fixedColor_ = clBtnFace;
    ScrollStyle scrollBars_ = ScrollStyle::ssBoth;
    bool adjusting_ = false;
};

}  // namespace ui
