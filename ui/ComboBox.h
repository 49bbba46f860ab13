#pragma once

#include <QComboBox>
#include <QStringList>

#include "ui/Control.h"
#include "ui/Properties.h"

namespace ui {

enum class ComboStyle {
    csDropDown,
    csSimple,
    csDropDownList,
    csOwnerDrawFixed,
    csOwnerDrawVariable
};

// Combo box with the platform's auto-completion: typing selects the first item, in list order,
// that begins with the text typed so far (letter case ignored), completes the text to it with
// the added part selected (the typed characters keep their case), and, when the selected item
// changes, raises the select event as a pick from the list does. Text that begins no item
// stays as typed and selects nothing new.
//
// Events follow the platform: a pick or a completion that changes the item runs OnClick, then
// OnSelect (or OnChange when no OnSelect is bound); typing that changes the text otherwise
// runs OnChange, a completion back to the item already selected included. The program's own
// writes (Text, ItemIndex, Items) raise nothing; writing the ItemIndex already selected changes
// nothing, unless the user has edited the text since.
class TComboBox : public QComboBox, public TControl {
public:
    explicit TComboBox(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();

    QStringList Items() const;
    // Replaces the items. At run time this empties the text and the selection, as the
    // platform's list reset does; while a definition or image loads the text stays.
    void setItems(const QStringList& items);
    int itemsCount() const { return count(); }
    QString item(int index) const { return itemText(index); }
    void itemsAdd(const QString& item);
    void itemsInsert(int index, const QString& item);
    void itemsDelete(int index);
    void itemsClear() { setItems({}); }
    // Index of the first item equal to text, letter case ignored; -1 when none.
    int itemsIndexOf(const QString& text) const;

    int ItemIndex() const;
    void setItemIndex(int index);
    QString Text() const;
    void setText(const QString& text);
    // The grey text an empty typing field shows.
    QString TextHint() const { return textHint_; }
    void setTextHint(const QString& hint);

    ComboStyle style() const { return style_; }
    void setStyle(ComboStyle style);
    bool AutoComplete() const { return autoComplete_; }
    void setAutoComplete(bool on) { autoComplete_ = on; }
    int DropDownCount() const { return maxVisibleItems(); }
    void setDropDownCount(int n) { setMaxVisibleItems(n); }
    bool Sorted() const { return sorted_; }
    void setSorted(bool on);

    // Letters typed into the edit part are shown in this case (the items keep theirs).
    enum class CharCase { ecNormal, ecUpperCase, ecLowerCase };
    CharCase charCase() const { return charCase_; }
    void setCharCase(CharCase c) { charCase_ = c; }

    int SelStart() const;
    int SelLength() const;

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;

    void applyColor() override;
    void applyFont() override;
    void loaded() override;
    bool Focused() const override;
    bool clicksOnRelease() const override { return false; }

    void showPopup() override;
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // A drop-down box takes the focus as an edit does (FocusEntry).
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    // The wheel turns the list only while the box has the focus, as the platform sends the
    // wheel to the focused control; over another box it changes nothing.
    void wheelEvent(QWheelEvent* e) override;

private:
    void picked(int index);
    void selectNotify();
    bool complete(const QString& filter);
    void wireLineEdit();
    void dropSelection();

    ComboStyle style_ = ComboStyle::csDropDown;
    bool autoComplete_ = true;
    bool sorted_ = false;
    CharCase charCase_ = CharCase::ecNormal;
    int pendingIndex_ = -1;
    bool quiet_ = false;
    QString textHint_;
    bool typedOver_ = false;  // the user edited the text since the item was last selected
    FocusEntry focusEntry_;
};

}  // namespace ui
