/*
 * A single-line edit on QLineEdit that shows program-written text from its start and fires
 * OnChange on every text change except while loading. It selects the word under a double click
 * before the double-click handler runs. MaxLength is kept by restoreLengthLimit, which sets Qt's
 * limit to MaxLength or to the length of a longer program-written text, and runs again after each
 * setText and key press. With MaxLengthTypingOnly the Qt limit is lifted to 32767, and
 * beyondTypingLimit drops excess keystrokes instead. classInfo assembles the published properties
 * and events once, from editHead, Enabled, Font, editTail and editEvents.
 */
#include "ui/Edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/Bevel.h"
#include "ui/PropertyLists.h"

namespace ui {

using namespace props;

TEdit::TEdit(QWidget* parent) : QLineEdit(parent), TControl(this) {
    color_ = clWindow;
    parentColor_ = false;
    tabStop_ = true;
    setFocusPolicy(Qt::StrongFocus);
    setTextMargins(1, 0, 1, 0);
    // programWrite_ is raised by setText just before it writes, so this handler can tell the
    // program's writes from the user's edits.
    connect(this, &QLineEdit::textChanged, this, [this] {
        // A text the program writes shows from its start, nothing selected, already when its
        // change handler runs.
        if (programWrite_) showStart();
        // While loading_ is set the text still changes, but OnChange is not fired.
        if (!loading_) fire(OnChange, this);
    });
    // Runs before the control's own event filter, so that a double click selects its word
    // before the double-click handler runs, as the platform's edits do.
    installEventFilter(this);
}

void TEdit::setText(const QString& t) {
    // Equal text returns at once: no signal, no OnChange, and the caret and selection stay.
    if (text() == t) return;
    // MaxLength limits what the user types or pastes; the program's own text is kept whole,
    // and typing adds nothing to it while it is longer.
    if (maxLength_ > 0 && t.size() > QLineEdit::maxLength() && inputMask().isEmpty())
        QLineEdit::setMaxLength(static_cast<int>(t.size()));
    // Example: MaxLength 5 and a program text of 8 characters; Qt's limit is first raised to 8 so
    // the text is not cut, and restoreLengthLimit then keeps it at max(5, 8) = 8.
    programWrite_ = true;
    QLineEdit::setText(t);
    if (programWrite_) showStart();  // no change signal (blocked, or the mask kept the text)
    restoreLengthLimit();
}

void TEdit::showStart() {
    // Cleared first so each program write is handled once, whether from the signal or from
    // setText.
    programWrite_ = false;
    deselect();
    setCursorPosition(0);
}

bool TEdit::eventFilter(QObject* watched, QEvent* e) {
    if (watched == this && e->type() == QEvent::MouseButtonDblClick && isEnabled()) {
        // doubleClickDone_ tells mouseDoubleClickEvent, which runs later for the same event, not
        // to repeat the selection; a disabled edit does neither.
        QLineEdit::mouseDoubleClickEvent(static_cast<QMouseEvent*>(e));
        doubleClickDone_ = true;
    }
    return QLineEdit::eventFilter(watched, e);
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    if (doubleClickDone_) {
        doubleClickDone_ = false;
        e->accept();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(e);
}

// n <= 0 means no limit, given to Qt as 32767; when MaxLengthTypingOnly is on, Qt's limit also
// stays 32767.
void TEdit::setMaxLength(int n) {
    maxLength_ = n;
    if (n > 0 && text().size() > n && inputMask().isEmpty()) {
        restoreLengthLimit();  // a longer text stays until it is edited down
        return;
    }
    QLineEdit::setMaxLength(n > 0 && !typingOnly_ ? n : 32767);
}

void TEdit::setMaxLengthTypingOnly(bool on) {
    // Turning it off re-applies the stored MaxLength through setMaxLength, with its rules for
    // longer texts.
    typingOnly_ = on;
    if (on)
        QLineEdit::setMaxLength(32767);
    else
        setMaxLength(maxLength_);
}

bool TEdit::beyondTypingLimit(const QKeyEvent* e) const {
    // As for the full limit, typing never lengthens a longer text.
    const QString typed = e->text();
    // Shortcuts with Ctrl and keys with no printable text, such as Backspace or arrows, always
    // pass.
    if (!typingOnly_ || maxLength_ <= 0 || typed.isEmpty() || !typed.at(0).isPrint() ||
        (e->modifiers() & Qt::ControlModifier))
        return false;
    // Example: MaxLength 5 and a 7-character text with 2 selected; typing one letter gives 7 - 2 +
    // 1 = 6, under max(5, 7) = 7, so it passes; with nothing selected it gives 8 and is dropped.
    const qsizetype length = text().size() - selectedText().size() + typed.size();
    return length > std::max<qsizetype>(maxLength_, text().size());
}

void TEdit::restoreLengthLimit() {
    // The limit is MaxLength, or the length of a longer text that the program wrote, so that
    // typing never lengthens such a text; edited down, the text is held to MaxLength again.
    // Resetting the limit moves the caret, so it is put back.
    if (maxLength_ <= 0 || typingOnly_ || !inputMask().isEmpty()) return;
    // As the user deletes, the limit follows the text down: 8 characters with MaxLength 5, one
    // deleted, gives a limit of 7.
    const int limit = std::max(maxLength_, static_cast<int>(text().size()));
    if (QLineEdit::maxLength() == limit) return;
    const int cursor = cursorPosition();
    const bool selected = hasSelectedText();
    const int start = selectionStart();
    const int length = selected ? static_cast<int>(selectedText().size()) : 0;
    // Signals are blocked so the limit and selection reset fires no change handlers.
    const bool was = blockSignals(true);
    QLineEdit::setMaxLength(limit);
    // selectionStart is the lower end; a caret at that end means a backward selection, rebuilt
    // from its far end with a negative length so the caret lands at the start again.
    if (selected && cursor == start)
        setSelection(start + length, -length);
    else if (selected)
        setSelection(start, length);
    else
        setCursorPosition(cursor);
    blockSignals(was);
}

void TEdit::setAlignment(Alignment a) {
    alignment_ = a;
    // Vertical centring is always added to the horizontal choice.
    QLineEdit::setAlignment(horizontalOf(a) | Qt::AlignVCenter);
}

void TEdit::setBorderStyle(EditBorder b) {
    border_ = b;
    setFrame(b == EditBorder::bsSingle);
}

void TEdit::setBevelKind(BevelKind k) {
    bevelKind_ = k;
    update();
}

void TEdit::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    paintBevel(this, bevelKind_, BevelCut::bvNone);
}

void TEdit::setPasswordChar(const QString& c) {
    passwordChar_ = c;
    // Empty and "#0" mean no password character; any other value switches Qt's password echo on,
    // and the value itself is kept only for the PasswordChar property.
    setEchoMode(c.isEmpty() || c == QStringLiteral("#0") ? QLineEdit::Normal : QLineEdit::Password);
}

int TEdit::SelStart() const {
    // With no selection this is the caret; with one, its lower end whatever its direction.
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TEdit::setSelStart(int start) {
    // Moving the start drops any selection.
    deselect();
    setCursorPosition(start);
}

int TEdit::SelLength() const {
    return hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
}

void TEdit::applyColor() {
    showPaletteColor(this, {QPalette::Base}, toQColor(effectiveColor()));
}

void TEdit::applyFont() {
    TControl::applyFont();
    applyColor();
}

void TEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Selects everything only when focusEntry_ reports an entry that should select text and
    // AutoSelect is on.
    if (focusEntry_.selectsText(e) && autoSelect_) selectAll();
}

void TEdit::focusOutEvent(QFocusEvent* e) {
    focusEntry_.left(e);
    QLineEdit::focusOutEvent(e);
}

void TEdit::hideEvent(QHideEvent* e) {
    focusEntry_.hidden(e);
    QLineEdit::hideEvent(e);
}

void TEdit::keyPressEvent(QKeyEvent* e) {
    if (beyondTypingLimit(e)) {
        // Accepting consumes the keystroke so it reaches neither the edit nor its parent.
        e->accept();
        return;
    }
    // Only letter keys are rewritten; the key code and modifiers stay, and only the inserted text
    // changes case.
    if (charCase_ != CharCase::ecNormal && !e->text().isEmpty() && e->text().at(0).isLetter()) {
        const QString t =
            charCase_ == CharCase::ecUpperCase ? e->text().toUpper() : e->text().toLower();
        QKeyEvent changed(e->type(), e->key(), e->modifiers(), t, e->isAutoRepeat(),
                          static_cast<ushort>(e->count()));
        QLineEdit::keyPressEvent(&changed);
        e->setAccepted(changed.isAccepted());
        restoreLengthLimit();
        return;
    }
    QLineEdit::keyPressEvent(e);
    restoreLengthLimit();
}

void TEdit::moveEvent(QMoveEvent* e) {
    QLineEdit::moveEvent(e);
    boundsChanged();
}

void TEdit::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    boundsChanged();
}

void TEdit::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    // Moves, resizes and reparenting all report new bounds.
    if (e->type() == QEvent::ParentChange) boundsChanged();
}

// Each lambda reports whether a value differs from its default: left justified, AutoSelect on, no
// bevel, single border or normal case. The list is split from editTail so that classInfo can put
// Enabled and Font between Color and MaxLength.
std::vector<PropertyInfo> TEdit::editHead() {
    std::vector<PropertyInfo> v{tag()};
    append(v, bounds());
    v.push_back(hint());
    v.push_back(enumeration<TEdit, Alignment>(
        QStringLiteral("Alignment"), alignmentNames, &TEdit::alignment, &TEdit::setAlignment,
        [](QObject* o) {
            return dynamic_cast<TEdit*>(o)->alignment() != Alignment::taLeftJustify;
        }));
    v.push_back(boolean<TEdit>(QStringLiteral("AutoSelect"), &TEdit::AutoSelect,
                               &TEdit::setAutoSelect,
                               [](QObject* o) { return !dynamic_cast<TEdit*>(o)->AutoSelect(); }));
    v.push_back(enumeration<TEdit, BevelKind>(
        QStringLiteral("BevelKind"), bevelKindNames, &TEdit::bevelKind, &TEdit::setBevelKind,
        [](QObject* o) { return dynamic_cast<TEdit*>(o)->bevelKind() != BevelKind::bkNone; }));
    v.push_back(enumeration<TEdit, TEdit::EditBorder>(
        QStringLiteral("BorderStyle"), {QStringLiteral("bsNone"), QStringLiteral("bsSingle")},
        &TEdit::borderStyle, &TEdit::setBorderStyle, [](QObject* o) {
            return dynamic_cast<TEdit*>(o)->borderStyle() != TEdit::EditBorder::bsSingle;
        }));
    v.push_back(enumeration<TEdit, TEdit::CharCase>(
        QStringLiteral("CharCase"),
        {QStringLiteral("ecNormal"), QStringLiteral("ecUpperCase"), QStringLiteral("ecLowerCase")},
        &TEdit::charCase, &TEdit::setCharCase, [](QObject* o) {
            return dynamic_cast<TEdit*>(o)->charCase() != TEdit::CharCase::ecNormal;
        }));
    v.push_back(colorOf(clWindow));
    return v;
}

std::vector<PropertyInfo> TEdit::editTail() {
    // PasswordChar, Text and TextHint take no default test, unlike the other entries.
    return {
        integer<TEdit>(QStringLiteral("MaxLength"), &TEdit::MaxLength, &TEdit::setMaxLength,
                       [](QObject* o) { return dynamic_cast<TEdit*>(o)->MaxLength() != 0; }),
        boolean<TEdit>(QStringLiteral("MaxLengthTypingOnly"), &TEdit::MaxLengthTypingOnly,
                       &TEdit::setMaxLengthTypingOnly,
                       [](QObject* o) { return dynamic_cast<TEdit*>(o)->MaxLengthTypingOnly(); }),
        boolean<TEdit>(QStringLiteral("NumbersOnly"), &TEdit::NumbersOnly, &TEdit::setNumbersOnly,
                       [](QObject* o) { return dynamic_cast<TEdit*>(o)->NumbersOnly(); }),
        parentColor(false),
        parentFont(),
        parentShowHint(),
        props::text<TEdit>(QStringLiteral("PasswordChar"), &TEdit::PasswordChar,
                           &TEdit::setPasswordChar),
        boolean<TEdit>(QStringLiteral("ReadOnly"), &TEdit::ReadOnly, &TEdit::setReadOnly,
                       [](QObject* o) { return dynamic_cast<TEdit*>(o)->ReadOnly(); }),
        showHint(),
        tabOrder(),
        tabStop(true),
        props::text<TEdit>(QStringLiteral("Text"), &TEdit::Text, &TEdit::setText),
        props::text<TEdit>(QStringLiteral("TextHint"), &TEdit::TextHint, &TEdit::setTextHint),
        visible(),
    };
}

std::vector<EventInfo> TEdit::editEvents() {
    std::vector<EventInfo> e = controlEvents();
    e.push_back(props::event(QStringLiteral("OnChange"), &TEdit::OnChange));
    return e;
}

const ClassInfo& TEdit::classInfo() {
    // Built on the first call only; later calls return the same object.
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TEdit>(QStringLiteral("TEdit"));
        c.properties = editHead();
        c.properties.push_back(enabled());
        c.properties.push_back(props::font());
        props::append(c.properties, editTail());
        c.events = editEvents();
        return c;
    }();
    return info;
}

}  // namespace ui
