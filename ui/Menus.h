#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

#include "ui/Control.h"
#include "ui/Properties.h"

namespace ui {

// One entry of a popup menu. OnClick fires when the user picks it, presses its shortcut, or
// the program calls Click().
class TMenuItem : public QAction, public TComponent {
public:
    explicit TMenuItem(QObject* parent = nullptr);
    static const ClassInfo& classInfo();

    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    // The shortcut as the definitions write it ("Ctrl+U"); empty for none.
    QString ShortCut() const { return shortcut().toString(QKeySequence::PortableText); }
    void setShortCut(const QString& keys);
    bool Enabled() const { return isEnabled(); }
    void setEnabledProperty(bool on) { setEnabled(on); }
    bool Visible() const { return isVisible(); }
    void setVisibleProperty(bool on) { setVisible(on); }
    bool Checked() const { return isChecked(); }
    void setCheckedProperty(bool on);
    int Tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    void Click();

    TNotifyEvent OnClick;

private:
    QString caption_;
    int tag_ = 0;
};

// A popup menu: its items are the menu items defined inside it. A control names it in its
// PopupMenu property and a right click on that control opens it. The items' shortcuts work
// anywhere in the window the menu belongs to, also while an edit has the focus (a menu
// shortcut goes before the edit's own use of the keys).
class TPopupMenu : public QMenu, public TControl {
public:
    explicit TPopupMenu(QWidget* parent = nullptr);
    ~TPopupMenu() override;
    static const ClassInfo& classInfo();

    QList<TMenuItem*> Items() const;
    // Opens the menu at a screen position.
    void Popup(const QPoint& screenPos);

    TNotifyEvent OnPopup;

    // Keys inside the menu are its own (Enter picks the highlighted item).
    bool wantsReturn() const override { return true; }
    void applyColor() override {}

    // The item whose shortcut the key event is, if any, for this menu's window.
    TMenuItem* itemForShortcut(const class QKeyEvent* event) const;

private:
    class ShortcutFilter* filter_;
};

// The popup menu of that name in the control's window; nullptr when there is none.
TPopupMenu* findPopupMenu(const TControl* control, const QString& name);

// Opens the named popup menu of a control when the user asks for its context menu.
void attachPopupMenu(QWidget* widget, TControl* control, const QString* name);

}  // namespace ui
