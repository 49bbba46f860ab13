#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

#include "ui/Control.h"
#include "ui/Properties.h"

namespace ui {

// A group box of radio buttons made from its Items, in Columns columns. ItemIndex is the
// checked button (-1 for none). OnClick fires when the checked button changes, by the user's
// click or by the program's ItemIndex, as the platform's group does.
class TRadioGroup : public QGroupBox, public TControl {
public:
    explicit TRadioGroup(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();

    QString Caption() const { return title(); }
    void setCaption(const QString& c) { setTitle(c); }
    QStringList Items() const { return items_; }
    void setItems(const QStringList& items);
    int ItemIndex() const { return itemIndex_; }
    void setItemIndex(int index);
    int Columns() const { return columns_; }
    void setColumns(int n);
    // The radio button of an item, for tests and hints.
    QRadioButton* button(int index) const;

    bool consumesMouse() const override { return true; }
    void applyColor() override;
    void applyFont() override;
    void loaded() override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void rebuild();
    void arrange();
    void checkedByUser(int index);

    QStringList items_;
    QList<QRadioButton*> buttons_;
    QButtonGroup* group_;
    int itemIndex_ = -1;
    int columns_ = 1;
    bool quiet_ = false;
};

}  // namespace ui
