#include "ui/ComboBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

#include "ui/PropertyLists.h"
#include "ui/Strings.h"

namespace ui {

using namespace props;

namespace {

// setLineEdit makes a default completer for an edit that has none. This one, shared by every
// box, is the edit's completer while the edit is given to its box, so that none is made.
QCompleter* standInCompleter() {
    static QPointer<QCompleter> completer;
    if (!completer) completer = new QCompleter(QCoreApplication::instance());
    return completer;
}

// Gives a new box its edit as setEditable(true) makes it, without what setEditable makes with
// it that nobody sees yet: the drop-down list (Qt makes it when it is first wanted, when the
// list drops down or the box takes a font of its own, in the box's font and colours of that
// moment) and Qt's default completer, which the box does not use.
void giveEdit(QComboBox* box) {
    auto* edit = new QLineEdit(box);
    edit->setPalette(box->palette());
    edit->setCompleter(standInCompleter());
    box->setLineEdit(edit);
    edit->setCompleter(nullptr);
    if (!box->testAttribute(Qt::WA_Resized)) box->adjustSize();
}

}  // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent), TControl(this) {
    color_ = clWindow;
    parentColor_ = false;
    tabStop_ = true;
    setFocusPolicy(Qt::StrongFocus);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    // The default style, csDropDown.
    const bool was = blockSignals(true);
    giveEdit(this);
    blockSignals(was);
    wireLineEdit();
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int i) { picked(i); });
}

void TComboBox::wireLineEdit() {
    QLineEdit* le = lineEdit();
    if (!le) return;
    le->setCompleter(nullptr);
    le->setPlaceholderText(textHint_);
    addEventSource(le);
    connect(le, &QLineEdit::textEdited, this, [this] {
        typedOver_ = true;
        dropSelection();
        if (!quiet_ && !loading_) fire(OnChange, this);
    });
}

void TComboBox::dropSelection() {
    // As on the platform, text the user edits selects no item of the list (a completion selects
    // one again); the text and the caret stay as they are.
    if (currentIndex() < 0) return;
    QLineEdit* le = lineEdit();
    const QString text = le->text();
    const int cursor = le->cursorPosition();
    const bool was = blockSignals(true);
    const bool wasQuiet = quiet_;
    quiet_ = true;
    setCurrentIndex(-1);
    le->setText(text);
    le->setCursorPosition(cursor);
    quiet_ = wasQuiet;
    blockSignals(was);
}

void TComboBox::setStyle(ComboStyle style) {
    style_ = style;
    const bool editable = style == ComboStyle::csDropDown || style == ComboStyle::csSimple;
    if (editable != isEditable()) {
        const bool was = blockSignals(true);
        setEditable(editable);
        if (!editable) {
            // setEditable(true) shows the list's scroll bar as needed, and the list keeps that
            // when the box turns into a drop-down list; a box born with giveEdit had no list
            // then, so its list, made just now, gets the same here.
            QStyleOptionComboBox opt;
            initStyleOption(&opt);
            opt.editable = true;
            if (!QComboBox::style()->styleHint(QStyle::SH_ComboBox_Popup, &opt, this))
                view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        }
        blockSignals(was);
        wireLineEdit();
    } else if (editable) {
        wireLineEdit();
    }
}

void TComboBox::setSorted(bool on) {
    sorted_ = on;
    if (on) setItems(Items());
}

QStringList TComboBox::Items() const {
    QStringList list;
    for (int i = 0; i < count(); ++i) list << itemText(i);
    return list;
}

void TComboBox::setItems(const QStringList& items) {
    const QString keep = Text();
    const bool was = blockSignals(true);
    quiet_ = true;
    clear();
    QStringList sortedItems = items;
    if (sorted_) sortedItems.sort(Qt::CaseInsensitive);
    addItems(sortedItems);
    setCurrentIndex(-1);
    if (isEditable()) lineEdit()->setText(loading_ ? keep : QString());
    quiet_ = false;
    blockSignals(was);
}

void TComboBox::itemsAdd(const QString& text) {
    const bool was = blockSignals(true);
    quiet_ = true;
    const QString keep = Text();
    const int index = currentIndex();
    addItem(text);
    if (sorted_) {
        QStringList all = Items();
        all.sort(Qt::CaseInsensitive);
        clear();
        addItems(all);
    }
    setCurrentIndex(index);
    if (isEditable()) lineEdit()->setText(keep);
    quiet_ = false;
    blockSignals(was);
}

void TComboBox::itemsInsert(int index, const QString& text) {
    const bool was = blockSignals(true);
    quiet_ = true;
    const QString keep = Text();
    const int current = currentIndex();
    insertItem(index, text);
    setCurrentIndex(current >= index && current >= 0 ? current + 1 : current);
    if (isEditable()) lineEdit()->setText(keep);
    quiet_ = false;
    blockSignals(was);
}

void TComboBox::itemsDelete(int index) {
    if (index < 0 || index >= count()) return;
    const bool was = blockSignals(true);
    quiet_ = true;
    const QString keep = Text();
    const int current = currentIndex();
    removeItem(index);
    // Deleting the selected item leaves no selection; the text stays.
    int next = current;
    if (current == index)
        next = -1;
    else if (current > index)
        next = current - 1;
    setCurrentIndex(next);
    if (isEditable()) lineEdit()->setText(keep);
    quiet_ = false;
    blockSignals(was);
}

int TComboBox::itemsIndexOf(const QString& text) const {
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).compare(text, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

int TComboBox::ItemIndex() const {
    return loading_ && pendingIndex_ >= 0 ? pendingIndex_ : currentIndex();
}

void TComboBox::setItemIndex(int index) {
    if (loading_) {
        pendingIndex_ = index;
        return;
    }
    // As on the platform, writing the item already selected changes nothing: a completion's
    // text keeps the typed letters' case and its selected rest. Once the user has edited the
    // text, the write shows the item again.
    if (index == currentIndex() && !typedOver_) return;
    typedOver_ = false;
    const bool was = blockSignals(true);
    quiet_ = true;
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    quiet_ = false;
    blockSignals(was);
}

QString TComboBox::Text() const {
    if (isEditable()) return lineEdit()->text();
    return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
}

void TComboBox::setText(const QString& text) {
    const bool was = blockSignals(true);
    quiet_ = true;
    if (isEditable()) {
        lineEdit()->setText(text);
    } else {
        setCurrentIndex(findText(text, Qt::MatchFixedString));
    }
    quiet_ = false;
    blockSignals(was);
}

void TComboBox::setTextHint(const QString& hint) {
    textHint_ = hint;
    if (isEditable()) lineEdit()->setPlaceholderText(hint);
}

int TComboBox::SelStart() const {
    if (!isEditable()) return 0;
    return lineEdit()->hasSelectedText() ? lineEdit()->selectionStart()
                                         : lineEdit()->cursorPosition();
}

int TComboBox::SelLength() const {
    if (!isEditable()) return 0;
    return lineEdit()->hasSelectedText() ? static_cast<int>(lineEdit()->selectedText().size()) : 0;
}

void TComboBox::selectNotify() {
    fire(OnClick, this);
    if (OnSelect)
        fire(OnSelect, this);
    else
        fire(OnChange, this);
}

void TComboBox::picked(int index) {
    if (quiet_ || loading_) return;
    typedOver_ = false;
    if (isEditable() && index >= 0) {
        quiet_ = true;
        lineEdit()->setText(itemText(index));
        quiet_ = false;
    }
    selectNotify();
}

bool TComboBox::complete(const QString& filter) {
    if (filter.isEmpty()) return false;
    int found = -1;
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(filter, Qt::CaseInsensitive)) {
            found = i;
            break;
        }
    }
    if (found < 0) return false;
    typedOver_ = false;
    const bool changed = found != currentIndex();
    const QString before = Text();
    const bool was = blockSignals(true);
    quiet_ = true;
    setCurrentIndex(found);
    if (isEditable()) {
        const QString full = filter + itemText(found).mid(filter.size());
        lineEdit()->setText(full);
        lineEdit()->setSelection(static_cast<int>(filter.size()),
                                 static_cast<int>(full.size() - filter.size()));
    }
    quiet_ = false;
    blockSignals(was);
    if (changed)
        selectNotify();
    else if (Text() != before)
        fire(OnChange, this);  // the same item, but the typed text did change
    return true;
}

void TComboBox::keyPressEvent(QKeyEvent* e) {
    if (isEditable() && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        // Return is the window's key, not a pick: the edit does not see it, so the list's own
        // matching of the text selects no item, and the key goes on to the window.
        e->ignore();
        return;
    }
    QString t = e->text();
    if (charCase_ != CharCase::ecNormal && !t.isEmpty() && t.at(0).isLetter()) {
        t = charCase_ == CharCase::ecUpperCase ? t.toUpper() : t.toLower();
        if (t != e->text()) {
            QKeyEvent changed(e->type(), e->key(), e->modifiers(), t, e->isAutoRepeat(),
                              static_cast<ushort>(e->count()));
            keyPressEvent(&changed);
            e->setAccepted(changed.isAccepted());
            return;
        }
    }
    const bool typed = !t.isEmpty() && t.at(0).isPrint() &&
                       !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (autoComplete_ && isEditable() && typed) {
        QLineEdit* le = lineEdit();
        QString filter = le->text();
        if (le->hasSelectedText()) {
            filter = filter.left(le->selectionStart()) + t;
        } else {
            const int pos = le->cursorPosition();
            filter = filter.left(pos) + t + filter.mid(pos);
        }
        if (complete(filter)) {
            e->accept();
            return;
        }
    }
    QComboBox::keyPressEvent(e);
}

void TComboBox::focusInEvent(QFocusEvent* e) {
    QComboBox::focusInEvent(e);
    QLineEdit* le = lineEdit();
    if (focusEntry_.selectsText(e) && le) le->selectAll();
}

void TComboBox::focusOutEvent(QFocusEvent* e) {
    focusEntry_.left(e);
    // Leaving the field is no pick either: the edit's editing-finished would have the list's
    // own matching select an item equal to the text behind the user's back.
    const QSignalBlocker quiet(lineEdit());
    QComboBox::focusOutEvent(e);
}

void TComboBox::hideEvent(QHideEvent* e) {
    focusEntry_.hidden(e);
    QComboBox::hideEvent(e);
}

void TComboBox::wheelEvent(QWheelEvent* e) {
    if (!Focused()) {
        e->ignore();
        return;
    }
    QComboBox::wheelEvent(e);
}

void TComboBox::showPopup() {
    fire(OnDropDown, this);
    QComboBox::showPopup();
}

void TComboBox::hidePopup() {
    QComboBox::hidePopup();
    fire(OnCloseUp, this);
}

bool TComboBox::Focused() const {
    return hasFocus() || (isEditable() && lineEdit()->hasFocus());
}

void TComboBox::applyColor() {
    showPaletteColor(this, {QPalette::Base}, toQColor(effectiveColor()));
    // The edit shows the box's palette whole.
    if (isEditable() && lineEdit()->palette() != palette()) lineEdit()->setPalette(palette());
}

void TComboBox::applyFont() {
    TControl::applyFont();
    applyColor();
}

void TComboBox::loaded() {
    TControl::loaded();
    if (pendingIndex_ >= 0) {
        const int index = pendingIndex_;
        pendingIndex_ = -1;
        setItemIndex(index);
    }
}

const ClassInfo& TComboBox::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TComboBox>(QStringLiteral("TComboBox"));
        c.properties.push_back(tag());
        props::append(c.properties, bounds());
        c.properties.push_back(hint());
        c.properties.push_back(boolean<TComboBox>(
            QStringLiteral("AutoComplete"), &TComboBox::AutoComplete, &TComboBox::setAutoComplete,
            [](QObject* o) { return !dynamic_cast<TComboBox*>(o)->AutoComplete(); }));
        c.properties.push_back(enumeration<TComboBox, ComboStyle>(
            QStringLiteral("Style"),
            {QStringLiteral("csDropDown"), QStringLiteral("csSimple"),
             QStringLiteral("csDropDownList"), QStringLiteral("csOwnerDrawFixed"),
             QStringLiteral("csOwnerDrawVariable")},
            &TComboBox::style, &TComboBox::setStyle, [](QObject* o) {
                return dynamic_cast<TComboBox*>(o)->style() != ComboStyle::csDropDown;
            }));
        c.properties.push_back(enumeration<TComboBox, TComboBox::CharCase>(
            QStringLiteral("CharCase"),
            {QStringLiteral("ecNormal"), QStringLiteral("ecUpperCase"),
             QStringLiteral("ecLowerCase")},
            &TComboBox::charCase, &TComboBox::setCharCase, [](QObject* o) {
                return dynamic_cast<TComboBox*>(o)->charCase() != TComboBox::CharCase::ecNormal;
            }));
        c.properties.push_back(colorOf(clWindow));
        c.properties.push_back(integer<TComboBox>(
            QStringLiteral("DropDownCount"), &TComboBox::DropDownCount,
            &TComboBox::setDropDownCount,
            [](QObject* o) { return dynamic_cast<TComboBox*>(o)->DropDownCount() != 8; }));
        c.properties.push_back(enabled());
        c.properties.push_back(props::font());
        c.properties.push_back(integer<TComboBox>(
            QStringLiteral("ItemIndex"), &TComboBox::ItemIndex, &TComboBox::setItemIndex,
            [](QObject* o) { return dynamic_cast<TComboBox*>(o)->ItemIndex() != -1; }));
        c.properties.push_back(parentColor(false));
        c.properties.push_back(parentFont());
        c.properties.push_back(parentShowHint());
        c.properties.push_back(showHint());
        c.properties.push_back(
            boolean<TComboBox>(QStringLiteral("Sorted"), &TComboBox::Sorted, &TComboBox::setSorted,
                               [](QObject* o) { return dynamic_cast<TComboBox*>(o)->Sorted(); }));
        c.properties.push_back(tabOrder());
        c.properties.push_back(tabStop(true));
        c.properties.push_back(
            props::text<TComboBox>(QStringLiteral("Text"), &TComboBox::Text, &TComboBox::setText));
        c.properties.push_back(props::text<TComboBox>(
            QStringLiteral("TextHint"), &TComboBox::TextHint, &TComboBox::setTextHint));
        c.properties.push_back(visible());
        c.properties.push_back(stringsObject<TComboBox>(QStringLiteral("Items"), &TComboBox::Items,
                                                        &TComboBox::setItems));
        c.events = controlEvents();
        c.events.push_back(props::event(QStringLiteral("OnChange"), &TComboBox::OnChange));
        c.events.push_back(props::event(QStringLiteral("OnSelect"), &TComboBox::OnSelect));
        c.events.push_back(props::event(QStringLiteral("OnDropDown"), &TComboBox::OnDropDown));
        c.events.push_back(props::event(QStringLiteral("OnCloseUp"), &TComboBox::OnCloseUp));
        return c;
    }();
    return info;
}

}  // namespace ui
