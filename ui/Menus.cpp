/*
 * Popup menus and their items, with shortcuts that work across a whole window. Each TMenuItem is a
 * QAction added to the QMenu that parents it, and triggering it fires OnClick unless it is
 * loading. A TPopupMenu installs an application-wide ShortcutFilter for its lifetime. The filter
 * looks a pressed key up among the menu's enabled, visible items; for a key in the menu or its
 * owner window, it claims the ShortcutOverride and triggers the item on the KeyPress that follows.
 * attachPopupMenu links a widget's context-menu request to a search for the named menu in the
 * control's window, made again at each request.
 */
#include "ui/Menus.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>

#include "ui/PropertyLists.h"
#include "ui/Window.h"

namespace ui {

using namespace props;

// ---------------------------------------------------------------- TMenuItem

TMenuItem::TMenuItem(QObject* parent) : QAction(parent) {
    // Only a QMenu parent lists the item; Items() sees only items added as actions.
    if (auto* menu = qobject_cast<QMenu*>(parent)) menu->addAction(this);
    // The menu's filter matches the shortcuts; the action only shows them.
    setShortcutContext(Qt::WidgetShortcut);
    connect(this, &QAction::triggered, this, [this] {
        // Triggers during loading do not reach OnClick.
        if (!loading_) fire(OnClick, static_cast<QObject*>(this));
    });
}

void TMenuItem::setCaption(const QString& c) {
    caption_ = c;
    // A caption of "-" makes a separator with no text, while caption_ keeps "-" so Caption reads
    // it back.
    setText(c == QStringLiteral("-") ? QString() : c);
    setSeparator(c == QStringLiteral("-"));
}

void TMenuItem::setShortCut(const QString& keys) {
    // PortableText is the same form that ShortCut returns, so a value written and read back
    // matches.
    setShortcut(QKeySequence::fromString(keys, QKeySequence::PortableText));
}

void TMenuItem::setCheckedProperty(bool on) {
    // Checking an item makes it checkable; unchecking leaves it checkable if it already was.
    setCheckable(on || isCheckable());
    setChecked(on);
}

void TMenuItem::Click() {
    // OnClick is called directly, whatever the item's enabled or loading state.
    if (OnClick) OnClick(this);
}

const ClassInfo& TMenuItem::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c;
        c.name = QStringLiteral("TMenuItem");
        c.type = &typeid(TMenuItem);
        c.create = [](QWidget* parent) -> QObject* { return new TMenuItem(parent); };
        c.properties.push_back(props::text<TMenuItem>(QStringLiteral("Caption"),
                                                      &TMenuItem::Caption, &TMenuItem::setCaption));
        c.properties.push_back(boolean<TMenuItem>(
            QStringLiteral("Checked"), &TMenuItem::Checked, &TMenuItem::setCheckedProperty,
            [](QObject* o) { return dynamic_cast<TMenuItem*>(o)->Checked(); }));
        c.properties.push_back(boolean<TMenuItem>(
            QStringLiteral("Enabled"), &TMenuItem::Enabled, &TMenuItem::setEnabledProperty,
            [](QObject* o) { return !dynamic_cast<TMenuItem*>(o)->Enabled(); }));
        c.properties.push_back(props::text<TMenuItem>(
            QStringLiteral("ShortCut"), &TMenuItem::ShortCut, &TMenuItem::setShortCut));
        c.properties.push_back(
            integer<TMenuItem>(QStringLiteral("Tag"), &TMenuItem::Tag, &TMenuItem::setTag,
                               [](QObject* o) { return dynamic_cast<TMenuItem*>(o)->Tag() != 0; }));
        c.properties.push_back(boolean<TMenuItem>(
            QStringLiteral("Visible"), &TMenuItem::Visible, &TMenuItem::setVisibleProperty,
            [](QObject* o) { return !dynamic_cast<TMenuItem*>(o)->Visible(); }));
        c.events.push_back(props::event(QStringLiteral("OnClick"), &TMenuItem::OnClick));
        return c;
    }();
    return info;
}

// ---------------------------------------------------------------- TPopupMenu

// Sees the keys of every widget first, so that a menu shortcut pressed in the menu's window
// wins over an edit that would use the same keys (Ctrl+U, Ctrl+D delete text in an edit).
class ShortcutFilter : public QObject {
public:
    explicit ShortcutFilter(TPopupMenu* menu) : QObject(nullptr), menu_(menu) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Every other event type passes through untouched.
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || application().eventsSuppressed()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        TMenuItem* item = menu_->itemForShortcut(key);
        // A key pressed in another window is left alone, so the menus of different windows keep
        // their shortcuts apart.
        if (!item || (widget != menu_ && widget->window() != menu_->ownerWindow())) return false;
        if (type == QEvent::ShortcutOverride) {
            // Claim the keys; the key press that follows runs the item.
            event->accept();
            return true;
        }
        // An open menu closes before the item runs.
        if (menu_->isVisible()) menu_->hide();
        item->trigger();
        return true;
    }

private:
    TPopupMenu* menu_;
};

TPopupMenu::TPopupMenu(QWidget* parent)
    : QMenu(parent), TControl(this), filter_(new ShortcutFilter(this)) {
    // A filter on the application sees the events of every object. The destructor removes it
    // before deleting it.
    qApp->installEventFilter(filter_);
    connect(this, &QMenu::aboutToShow, this,
            [this] { fire(OnPopup, static_cast<QObject*>(this)); });
}

TPopupMenu::~TPopupMenu() {
    qApp->removeEventFilter(filter_);
    delete filter_;
}

QList<TMenuItem*> TPopupMenu::Items() const {
    QList<TMenuItem*> items;
    for (QAction* a : actions()) {
        // Actions that are not TMenuItems are skipped.
        if (auto* item = dynamic_cast<TMenuItem*>(a)) items.append(item);
    }
    return items;
}

TMenuItem* TPopupMenu::itemForShortcut(const QKeyEvent* event) const {
    // Keys with no code cannot match any shortcut.
    if (event->key() == 0 || event->key() == Qt::Key_unknown) return nullptr;
    // The combination includes the modifiers, so only one-key shortcuts can match. With duplicate
    // shortcuts, the first item in action order wins.
    const QKeySequence pressed(event->keyCombination());
    for (TMenuItem* item : Items()) {
        if (!item->isEnabled() || !item->isVisible() || item->shortcut().isEmpty()) continue;
        if (item->shortcut() == pressed) return item;
    }
    return nullptr;
}

void TPopupMenu::Popup(const QPoint& screenPos) {
    // While the menu is loading, Popup does nothing.
    if (loading_) return;
    popup(screenPos);
}

const ClassInfo& TPopupMenu::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TPopupMenu>(QStringLiteral("TPopupMenu"));
        c.properties.push_back(tag());
        c.events.push_back(props::event(QStringLiteral("OnPopup"), &TPopupMenu::OnPopup));
        return c;
    }();
    return info;
}

TPopupMenu* findPopupMenu(const TControl* control, const QString& name) {
    // An empty name or a control outside any window gives nullptr; otherwise the first descendant
    // of the window with that object name is returned.
    if (!control || name.isEmpty()) return nullptr;
    Window* window = control->ownerWindow();
    if (!window) return nullptr;
    return window->findChild<TPopupMenu*>(name);
}

void attachPopupMenu(QWidget* widget, TControl* control, const QString* name) {
    // name is read at each request, so later renames take effect; the string has to outlive the
    // widget.
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                     [widget, control, name](const QPoint& pos) {
                         if (application().eventsSuppressed() || control->loading()) return;
                         if (TPopupMenu* menu = findPopupMenu(control, *name))
                             menu->Popup(widget->mapToGlobal(pos));
                     });
}

}  // namespace ui
