/*
 * Implements the standard text and button controls on Qt widgets: single-line and multi-line
 * edits, labels (including one bound to an edit), static text, push, bitmap and speed buttons,
 * check boxes and radio buttons. Each class pairs a Qt widget with TControl, maps its published
 * properties onto widget settings in its setters, and fires OnChange or OnClick through fire()
 * only while loading_ is off. Each classInfo() builds its ClassInfo once, listing properties and
 * events in the order they are pushed, and shared helpers such as editHead, editTail, labelProps
 * and buttonProps keep related classes publishing the same entries. TLabeledEdit keeps a
 * TBoundLabel as a sibling in the edit's parent and moves it whenever its position, spacing, font
 * or loading state changes.
 */
#include "ui/StdCtrls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

#include "ui/Menus.h"
#include "ui/Pictures.h"
#include "ui/PropertyLists.h"
#include "ui/Strings.h"

namespace ui {

using namespace props;

// Removes accelerator markers: a single & is dropped and && becomes one literal &. For example
// "Save && E&xit" gives "Save & Exit"; a trailing lone & is dropped as well.
QString stripAccelerator(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

// Maps a control alignment to Qt's horizontal flag; any value other than right or centre,
// taLeftJustify included, yields AlignLeft.
static Qt::Alignment horizontalOf(Alignment a) {
    switch (a) {
        case Alignment::taRightJustify:
            return Qt::AlignRight;
        case Alignment::taCenter:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}

// ---------------------------------------------------------------- TEdit

TEdit::TEdit(QWidget* parent) : QLineEdit(parent), TControl(this) {
    // A new edit takes the window colour, does not follow the parent's colour and is a tab stop.
    color_ = clWindow;
    parentColor_ = false;
    tabStop_ = true;
    setFocusPolicy(Qt::StrongFocus);
    setTextMargins(1, 0, 1, 0);
    // Runs for every text change, typed or written by the program; programWrite_ is set only by
    // setText, so only the program's writes reset the caret, and OnChange is withheld while
    // loading.
    connect(this, &QLineEdit::textChanged, this, [this] {
        // A text the program writes shows from its start, nothing selected, already when its
        // change handler runs.
        if (programWrite_) showStart();
        if (!loading_) fire(OnChange, this);
    });
    // Runs before the control's own event filter, so that a double click selects its word
    // before the double-click handler runs, as the platform's edits do.
    installEventFilter(this);
}

// An unchanged text returns at once, so no signal fires and the caret and selection stay. Example:
// with MaxLength 5 and no input mask, writing 8 characters first raises Qt's limit to 8, otherwise
// QLineEdit would cut the text to 5; restoreLengthLimit then keeps it at max(5, 8).
void TEdit::setText(const QString& t) {
    if (text() == t) return;
    // MaxLength limits what the user types or pastes; the program's own text is kept whole,
    // and typing adds nothing to it while it is longer.
    if (maxLength_ > 0 && t.size() > QLineEdit::maxLength() && inputMask().isEmpty())
        QLineEdit::setMaxLength(static_cast<int>(t.size()));
    // Set before the write so that the textChanged handler resets the caret; the handler clears
    // the flag through showStart.
    programWrite_ = true;
    QLineEdit::setText(t);
    if (programWrite_) showStart();  // no change signal (blocked, or the mask kept the text)
    // Brings Qt's limit back to MaxLength, or leaves it at the text's length when that is longer.
    restoreLengthLimit();
}

// Clears the pending-write flag first, so that setText's check after the write does nothing more
// once the handler has already run.
void TEdit::showStart() {
    programWrite_ = false;
    deselect();
    setCursorPosition(0);
}

// Because the edit filters its own events, an enabled edit's double click reaches QLineEdit (which
// selects the word) here, before normal delivery; doubleClickDone_ then tells
// mouseDoubleClickEvent to swallow the same event so the word selection is not done twice.
bool TEdit::eventFilter(QObject* watched, QEvent* e) {
    if (watched == this && e->type() == QEvent::MouseButtonDblClick && isEnabled()) {
        QLineEdit::mouseDoubleClickEvent(static_cast<QMouseEvent*>(e));
        doubleClickDone_ = true;
    }
    return QLineEdit::eventFilter(watched, e);
}

// Consumes the double click already handled in eventFilter and resets the flag; a double click
// that did not pass through the filter goes to QLineEdit as usual.
void TEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    if (doubleClickDone_) {
        doubleClickDone_ = false;
        e->accept();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(e);
}

// Zero or less means no limit. When the current text already exceeds n and there is no input mask,
// restoreLengthLimit sets Qt's limit to the text's length so the text is not cut. Otherwise Qt
// gets n, or 32767 when n is not positive or only typing is limited, because then
// beyondTypingLimit enforces MaxLength in keyPressEvent.
void TEdit::setMaxLength(int n) {
    maxLength_ = n;
    if (n > 0 && text().size() > n && inputMask().isEmpty()) {
        restoreLengthLimit();  // a longer text stays until it is edited down
        return;
    }
    QLineEdit::setMaxLength(n > 0 && !typingOnly_ ? n : 32767);
}

// With the limit on typing only, Qt's own limit is lifted so pasted text and the program's writes
// pass whole; switching back reapplies MaxLength through setMaxLength.
void TEdit::setMaxLengthTypingOnly(bool on) {
    typingOnly_ = on;
    if (on)
        QLineEdit::setMaxLength(32767);
    else
        setMaxLength(maxLength_);
}

// True for a printable key without Ctrl that would make the text, with the selection replaced,
// longer than both MaxLength and its current length. Example: MaxLength 5 and text "abcde": with
// "cd" selected, typing "x" gives 5 - 2 + 1 = 4, allowed; with nothing selected it gives 6 > 5,
// refused. A written text of 8 characters with one selected gives 8, not above 8, so it is
// allowed.
bool TEdit::beyondTypingLimit(const QKeyEvent* e) const {
    // As for the full limit, typing never lengthens a longer text.
    const QString typed = e->text();
    if (!typingOnly_ || maxLength_ <= 0 || typed.isEmpty() || !typed.at(0).isPrint() ||
        (e->modifiers() & Qt::ControlModifier))
        return false;
    const qsizetype length = text().size() - selectedText().size() + typed.size();
    return length > std::max<qsizetype>(maxLength_, text().size());
}

void TEdit::restoreLengthLimit() {
    // The limit is MaxLength, or the length of a longer text that the program wrote, so that
    // typing never lengthens such a text; edited down, the text is held to MaxLength again.
    // Resetting the limit moves the caret, so it is put back.
    if (maxLength_ <= 0 || typingOnly_ || !inputMask().isEmpty()) return;
    // Example: MaxLength 5 and a written text of 8 give a limit of 8; edited down to 6, the next
    // call gives 6; at 5 or fewer characters the limit is 5 again.
    const int limit = std::max(maxLength_, static_cast<int>(text().size()));
    // Returns when the limit is already right, so the caret and selection are restored only when
    // Qt's limit actually moves.
    if (QLineEdit::maxLength() == limit) return;
    const int cursor = cursorPosition();
    const bool selected = hasSelectedText();
    const int start = selectionStart();
    const int length = selected ? static_cast<int>(selectedText().size()) : 0;
    // Signals stay blocked while the limit changes and the selection is put back, so no
    // intermediate selection or cursor change is reported.
    const bool was = blockSignals(true);
    QLineEdit::setMaxLength(limit);
    // A selection whose caret sits at its start was made leftwards; reselecting from its end with
    // a negative length leaves the caret at the start again.
    if (selected && cursor == start)
        setSelection(start + length, -length);
    else if (selected)
        setSelection(start, length);
    else
        setCursorPosition(cursor);
    blockSignals(was);
}

// Vertical centring is always added; only the horizontal part follows the property.
void TEdit::setAlignment(Alignment a) {
    alignment_ = a;
    QLineEdit::setAlignment(horizontalOf(a) | Qt::AlignVCenter);
}

// Only bsSingle shows Qt's frame; bsNone draws the edit without one.
void TEdit::setBorderStyle(EditBorder b) {
    border_ = b;
    setFrame(b == EditBorder::bsSingle);
}

namespace {

// One pixel ring of a bevel on the pixels of r: shadow above and left, light below and right
// when lowered.
void paintEdge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// Draws a bevel over a control's own border: a flat bevel is one shadow-coloured line; a soft
// or tiled one a lowered outer edge and, inside it, the inner edge lowered or raised.
void paintBevel(QWidget* w, BevelKind kind, BevelCut inner) {
    if (kind == BevelKind::bkNone) return;
    QPainter p(w);
    const QRect r = w->rect();
    const QColor shadow = w->palette().color(QPalette::Dark);
    const QColor light = w->palette().color(QPalette::Light);
    if (kind == BevelKind::bkFlat) {
        p.setPen(shadow);
        // Shrunk by one pixel so that the rectangle's right and bottom lines fall inside the
        // widget.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        return;
    }
    // The outer ring is always lowered; with bvNone as the inner cut, as TEdit passes, the outer
    // ring is drawn alone.
    paintEdge(p, r, shadow, light);
    if (inner == BevelCut::bvLowered) paintEdge(p, r.adjusted(1, 1, -1, -1), shadow, light);
    if (inner == BevelCut::bvRaised) paintEdge(p, r.adjusted(1, 1, -1, -1), light, shadow);
}

}  // namespace

// Only repaints; the bevel is drawn over Qt's own rendering in paintEvent.
void TEdit::setBevelKind(BevelKind k) {
    bevelKind_ = k;
    update();
}

// The edit paints first so the bevel lines lie on top of its frame; an edit's bevel never has an
// inner edge.
void TEdit::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    paintBevel(this, bevelKind_, BevelCut::bvNone);
}

void TEdit::setPasswordChar(const QString& c) {
    passwordChar_ = c;
    // An empty value, or the text #0, shows the text as typed; any other value switches to Qt's
    // password echo, and the stored character is kept for the property.
    setEchoMode(c.isEmpty() || c == QStringLiteral("#0") ? QLineEdit::Normal : QLineEdit::Password);
}

// With a selection, its start; otherwise the caret position, so a bare caret reads as a
// zero-length selection at that place.
int TEdit::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

// Setting the start drops any selection, so SelLength reads 0 until it is set again.
void TEdit::setSelStart(int start) {
    deselect();
    setCursorPosition(start);
}

int TEdit::SelLength() const {
    return hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
}

// Selects length characters from SelStart; an existing selection keeps its start, so set SelStart
// first to select elsewhere.
void TEdit::setSelLength(int length) {
    setSelection(SelStart(), length);
}

void TEdit::applyColor() {
    // Colours the Base role, the area behind the text, with the colour effectiveColor() resolves.
    showPaletteColor(this, {QPalette::Base}, toQColor(effectiveColor()));
}

void TEdit::applyFont() {
    TControl::applyFont();
    applyColor();
}

void TEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // focusEntry_ decides whether this focus entry should select the text; AutoSelect must be on
    // as well.
    if (focusEntry_.selectsText(e) && autoSelect_) selectAll();
}

void TEdit::focusOutEvent(QFocusEvent* e) {
    // Reports focus loss to focusEntry_, which selectsText consults on the next focus entry.
    focusEntry_.left(e);
    QLineEdit::focusOutEvent(e);
}

void TEdit::hideEvent(QHideEvent* e) {
    // Reports hiding to focusEntry_ before Qt handles it.
    focusEntry_.hidden(e);
    QLineEdit::hideEvent(e);
}

void TEdit::keyPressEvent(QKeyEvent* e) {
    // A refused keystroke is accepted, so it goes no further and inserts nothing.
    if (beyondTypingLimit(e)) {
        e->accept();
        return;
    }
    // With CharCase set, a letter key is retyped as a copy of the event carrying upper- or
    // lower-cased text, so Qt inserts the changed case; the copy's acceptance is passed back to
    // the original event.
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
    // Recomputed after every key, so a written text longer than MaxLength that is edited shorter
    // has its limit tightened step by step.
    restoreLengthLimit();
}

void TEdit::moveEvent(QMoveEvent* e) {
    QLineEdit::moveEvent(e);
    // Moves, resizes and reparenting all report to boundsChanged, keeping whatever follows the
    // edit's geometry in step.
    boundsChanged();
}

void TEdit::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    boundsChanged();
}

void TEdit::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::ParentChange) boundsChanged();
}

// Properties published ahead of Enabled and Font, shared by TEdit and TLabeledEdit; each closing
// lambda is true when the value differs from its default, for example Alignment only when it is
// not taLeftJustify.
static std::vector<PropertyInfo> editHead() {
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

// Properties published after Font, shared by both edit classes so TLabeledEdit can put its own
// entries between the two lists; PasswordChar, Text and TextHint carry no such predicate.
static std::vector<PropertyInfo> editTail() {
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

static std::vector<EventInfo> editEvents() {
    std::vector<EventInfo> e = controlEvents();
    // Control events plus OnChange, used by both edit classes.
    e.push_back(props::event(QStringLiteral("OnChange"), &TEdit::OnChange));
    return e;
}

const ClassInfo& TEdit::classInfo() {
    // Built once, on first call, by a static initialiser; later calls return the same ClassInfo.
    // Enabled and Font sit between the shared head and tail.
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

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(QWidget* parent) : QLabel(parent), TControl(this) {
    // Labels follow the parent's colour by default and never take focus; plain-text format shows
    // markup in a caption literally.
    color_ = clBtnFace;
    parentColor_ = true;
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Alignment::taLeftJustify);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

QString TLabel::displayText() const {
    // With ShowAccelChar the & markers are stripped for display; otherwise the caption shows as
    // written, ampersands included.
    return showAccelChar_ ? stripAccelerator(caption_) : caption_;
}

void TLabel::refreshText() {
    QLabel::setText(displayText());
    adjustToCaption();
}

void TLabel::setCaption(const QString& c) {
    // Also rewrites an unchanged caption when the shown text is out of step with it.
    if (caption_ == c && text() == displayText()) return;
    caption_ = c;
    refreshText();
}

void TLabel::setAutoSize(bool on) {
    autoSize_ = on;
    adjustToCaption();
}

void TLabel::setAlignment(Alignment a) {
    // Alignment and Layout are applied together because Qt takes both in one flag; setLayout
    // builds the combined value.
    alignment_ = a;
    setLayout(layout_);
}

void TLabel::setLayout(TextLayout l) {
    layout_ = l;
    // tlTop, or any value other than tlCenter and tlBottom, aligns to the top.
    Qt::Alignment v = Qt::AlignTop;
    if (l == TextLayout::tlCenter) v = Qt::AlignVCenter;
    if (l == TextLayout::tlBottom) v = Qt::AlignBottom;
    QLabel::setAlignment(horizontalOf(alignment_) | v);
}

void TLabel::setWordWrap(bool on) {
    wordWrap_ = on;
    QLabel::setWordWrap(on);
    adjustToCaption();
}

void TLabel::setTransparent(bool on) {
    transparent_ = on;
    applyColor();
}

void TLabel::setShowAccelChar(bool on) {
    showAccelChar_ = on;
    refreshText();
}

void TLabel::adjustToCaption() {
    // With AutoSize on and outside loading, resizes to the shown text. Wrapped text keeps the
    // current width (at least 1) and takes the wrapped height; unwrapped text takes the widest
    // line's width and one font line per line. Example: "ab\ncd" with a font height of 15 gets
    // height 30.
    if (!autoSize_ || loading_) return;
    const QFontMetrics fm(font());
    const QString t = displayText();
    int w = width();
    int h = fm.height();
    if (wordWrap_) {
        h = fm.boundingRect(QRect(0, 0, std::max(1, w), 100000), Qt::TextWordWrap, t).height();
    } else {
        w = 0;
        for (const QString& line : t.split(u'\n')) w = std::max(w, fm.horizontalAdvance(line));
        h = fm.height() * std::max<int>(1, static_cast<int>(t.count(u'\n')) + 1);
    }
    // A right-justified, unwrapped label keeps its right edge: width 80 at x 10 shrinking to 50
    // moves it to x 40.
    const int left =
        alignment_ == Alignment::taRightJustify && !wordWrap_ ? x() + width() - w : x();
    // Held within the bounds every control keeps, so that a caption in a huge font leaves
    // a size that a component image stores and reads back.
    QLabel::setGeometry(boundedRect(left, y(), w, h));
}

void TLabel::setBounds(int left, int top, int width, int height) {
    // The requested rectangle is bounded first; with AutoSize its size is then replaced to fit the
    // caption, keeping the position, or the right edge when right-justified.
    QLabel::setGeometry(boundedRect(left, top, width, height));
    adjustToCaption();
}

void TLabel::applyColor() {
    // The label fills its own background only when neither Transparent nor ParentColor is set;
    // otherwise what lies behind it shows through.
    const bool opaque = !transparent_ && !parentColor_;
    setAutoFillBackground(opaque);
    showPaletteColor(this, {QPalette::Window}, toQColor(effectiveColor()));
}

void TLabel::applyFont() {
    TControl::applyFont();
    adjustToCaption();
}

void TLabel::loaded() {
    // adjustToCaption is skipped while loading, so the fit happens once here, after every property
    // has arrived.
    TControl::loaded();
    adjustToCaption();
}

void TLabel::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
}

// bound picks the list for the label inside a TLabeledEdit: Width and Height, always stored,
// replace Tag and the bounds, and Hint, Enabled, ParentShowHint, ShowHint and Visible are left
// out.
static std::vector<PropertyInfo> labelProps(bool bound) {
    std::vector<PropertyInfo> v;
    if (!bound) {
        v.push_back(tag());
        append(v, bounds());
    } else {
        v.push_back(integer<TBoundLabel>(QStringLiteral("Width"), &TBoundLabel::labelWidth,
                                         &TBoundLabel::setLabelWidth,
                                         [](QObject*) { return true; }));
        v.push_back(integer<TBoundLabel>(QStringLiteral("Height"), &TBoundLabel::labelHeight,
                                         &TBoundLabel::setLabelHeight,
                                         [](QObject*) { return true; }));
    }
    if (!bound) v.push_back(hint());
    v.push_back(enumeration<TLabel, Alignment>(
        QStringLiteral("Alignment"), alignmentNames, &TLabel::alignment, &TLabel::setAlignment,
        [](QObject* o) {
            return dynamic_cast<TLabel*>(o)->alignment() != Alignment::taLeftJustify;
        }));
    v.push_back(boolean<TLabel>(QStringLiteral("AutoSize"), &TLabel::AutoSize, &TLabel::setAutoSize,
                                [](QObject* o) { return !dynamic_cast<TLabel*>(o)->AutoSize(); }));
    v.push_back(
        props::text<TLabel>(QStringLiteral("Caption"), &TLabel::Caption, &TLabel::setCaption));
    v.push_back(colorOf(clBtnFace));
    if (!bound) v.push_back(enabled());
    v.push_back(props::font());
    v.push_back(enumeration<TLabel, TextLayout>(
        QStringLiteral("Layout"), layoutNames, &TLabel::layout, &TLabel::setLayout,
        [](QObject* o) { return dynamic_cast<TLabel*>(o)->layout() != TextLayout::tlTop; }));
    v.push_back(parentColor(true));
    v.push_back(parentFont());
    if (!bound) v.push_back(parentShowHint());
    v.push_back(boolean<TLabel>(
        QStringLiteral("ShowAccelChar"), &TLabel::ShowAccelChar, &TLabel::setShowAccelChar,
        [](QObject* o) { return !dynamic_cast<TLabel*>(o)->ShowAccelChar(); }));
    if (!bound) v.push_back(showHint());
    v.push_back(boolean<TLabel>(
        QStringLiteral("Transparent"), &TLabel::Transparent, &TLabel::setTransparent,
        [](QObject* o) { return !dynamic_cast<TLabel*>(o)->Transparent(); }));
    if (!bound) v.push_back(visible());
    v.push_back(boolean<TLabel>(QStringLiteral("WordWrap"), &TLabel::WordWrap, &TLabel::setWordWrap,
                                [](QObject* o) { return dynamic_cast<TLabel*>(o)->WordWrap(); }));
    return v;
}

const ClassInfo& TLabel::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TLabel>(QStringLiteral("TLabel"));
        c.properties = labelProps(false);
        c.events = controlEvents();
        return c;
    }();
    return info;
}

TBoundLabel::TBoundLabel(QWidget* parent) : TLabel(parent) {}

const ClassInfo& TBoundLabel::classInfo() {
    // Only the name, the type and the bound property list are set; the bound label publishes no
    // events.
    static const ClassInfo info = [] {
        ClassInfo c;
        c.name = QStringLiteral("TBoundLabel");
        c.type = &typeid(TBoundLabel);
        c.properties = labelProps(true);
        return c;
    }();
    return info;
}

// ---------------------------------------------------------------- TLabeledEdit

TLabeledEdit::TLabeledEdit(QWidget* parent) : TEdit(parent), label_(new TBoundLabel(parent)) {
    // The label is created in the edit's parent, not inside the edit, so it can sit outside the
    // edit's rectangle; a change of the label's font moves it again.
    label_->setObjectName(QStringLiteral("SubLabel"));
    QObject::connect(label_->Font(), &TFont::changed, this, [this] { placeLabel(); });
}

TLabeledEdit::~TLabeledEdit() {
    // The label lives beside the edit in the same parent.
    if (label_ && label_->parent() != this) delete label_.data();
}

void TLabeledEdit::setLabelPosition(LabelPosition p) {
    position_ = p;
    placeLabel();
}

void TLabeledEdit::setLabelSpacing(int s) {
    spacing_ = s;
    placeLabel();
}

void TLabeledEdit::setVisible(bool visible) {
    // The label is mirrored so that, as a sibling, it shows and hides with the edit.
    TEdit::setVisible(visible);
    if (label_) label_->setVisible(visible);
}

// Puts the label spacing pixels from the side named by LabelPosition: above and below keep the
// edit's left edge, left and right centre it vertically. Example: an edit at (100, 50) sized 120
// by 21, a label 40 by 15 and spacing 3 with lpLeft give x 100 - 40 - 3 = 57 and y 50 + (21 - 15)
// / 2 = 53.
void TLabeledEdit::placeLabel() {
    if (!label_) return;
    // If the edit now has another parent, the label follows it and takes the edit's own shown or
    // hidden state.
    if (label_->parentWidget() != parentWidget()) {
        label_->setParent(parentWidget());
        label_->setVisible(!isHidden());
    }
    // In 64 bits: a spacing of any int value moves the label without overflow.
    const qint64 ex = x();
    const qint64 ey = y();
    const qint64 ew = width();
    const qint64 eh = height();
    const qint64 lw = label_->width();
    const qint64 lh = label_->height();
    const qint64 spacing = spacing_;
    qint64 lx = ex;
    qint64 ly = ey;
    switch (position_) {
        case LabelPosition::lpAbove:
            ly = ey - lh - spacing;
            break;
        case LabelPosition::lpBelow:
            ly = ey + eh + spacing;
            break;
        case LabelPosition::lpLeft:
            lx = ex - lw - spacing;
            ly = ey + (eh - lh) / 2;
            break;
        case LabelPosition::lpRight:
            lx = ex + ew + spacing;
            ly = ey + (eh - lh) / 2;
            break;
    }
    // Clamped to plus or minus MaxExtent before narrowing to int.
    label_->move(static_cast<int>(std::clamp<qint64>(lx, -MaxExtent, MaxExtent)),
                 static_cast<int>(std::clamp<qint64>(ly, -MaxExtent, MaxExtent)));
}

void TLabeledEdit::setLoading(bool on) {
    // Starting to load puts the label into loading too, so its caption fit waits for the edit's
    // loaded().
    TEdit::setLoading(on);
    // The label ends loading in loaded(), after the edit.
    if (on && label_) label_->setLoading(true);
}

void TLabeledEdit::loaded() {
    TEdit::loaded();
    // The label is no control of the definition, so the loader does not show its font and
    // colour (the parent's where it follows them). It fits its caption once, as it loads.
    label_->showStyle();
    label_->setLoading(false);
    label_->loaded();
    // Placed last, after the label has fitted its caption, so the offsets use its final size.
    placeLabel();
}

const ClassInfo& TLabeledEdit::classInfo() {
    static const ClassInfo info = [] {
        // EditLabel is published as an object property that is always stored, between the shared
        // head and Enabled; LabelSpacing is stored only when it differs from 3.
        ClassInfo c = makeClass<TLabeledEdit>(QStringLiteral("TLabeledEdit"));
        c.properties = editHead();
        PropertyInfo label = object(
            QStringLiteral("EditLabel"), &TBoundLabel::classInfo(),
            [](QObject* o) -> QObject* { return dynamic_cast<TLabeledEdit*>(o)->EditLabel(); });
        label.stored = [](QObject*) { return true; };
        c.properties.push_back(label);
        c.properties.push_back(enabled());
        c.properties.push_back(props::font());
        c.properties.push_back(enumeration<TLabeledEdit, LabelPosition>(
            QStringLiteral("LabelPosition"),
            {QStringLiteral("lpAbove"), QStringLiteral("lpBelow"), QStringLiteral("lpLeft"),
             QStringLiteral("lpRight")},
            &TLabeledEdit::labelPosition, &TLabeledEdit::setLabelPosition, [](QObject* o) {
                return dynamic_cast<TLabeledEdit*>(o)->labelPosition() != LabelPosition::lpAbove;
            }));
        c.properties.push_back(integer<TLabeledEdit>(
            QStringLiteral("LabelSpacing"), &TLabeledEdit::LabelSpacing,
            &TLabeledEdit::setLabelSpacing,
            [](QObject* o) { return dynamic_cast<TLabeledEdit*>(o)->LabelSpacing() != 3; }));
        props::append(c.properties, editTail());
        c.events = editEvents();
        return c;
    }();
    return info;
}

// ---------------------------------------------------------------- TStaticText

TStaticText::TStaticText(QWidget* parent) : TLabel(parent) {
    // Starts with Transparent off, so it paints its own background unless ParentColor is set.
    transparent_ = false;
}

void TStaticText::setBorderStyle(StaticBorder b) {
    staticBorder_ = b;
    applyFrame();
}

void TStaticText::setBevelKind(BevelKind k) {
    bevelKind_ = k;
    applyFrame();
}

void TStaticText::setBevelInner(BevelCut b) {
    bevelInner_ = b;
    applyFrame();
}

void TStaticText::applyFrame() {
    // A bevel frames the text in place of the border.
    if (bevelKind_ != BevelKind::bkNone) {
        // bvRaised gives a raised panel; any other inner cut, bvNone included, gives a sunken one.
        setFrameStyle(QFrame::Panel |
                      (bevelInner_ == BevelCut::bvRaised ? QFrame::Raised : QFrame::Sunken));
        return;
    }
    switch (staticBorder_) {
        case StaticBorder::sbsNone:
            setFrameStyle(QFrame::NoFrame);
            break;
        case StaticBorder::sbsSingle:
            setFrameStyle(QFrame::Box | QFrame::Plain);
            break;
        case StaticBorder::sbsSunken:
            setFrameStyle(QFrame::Panel | QFrame::Sunken);
            break;
    }
}

const ClassInfo& TStaticText::classInfo() {
    static const ClassInfo info = [] {
        // Adds the bevel and border entries after the unbound label list; these three carry no
        // stored predicate.
        ClassInfo c = makeClass<TStaticText>(QStringLiteral("TStaticText"));
        c.properties = labelProps(false);
        c.properties.push_back(enumeration<TStaticText, TStaticText::BevelKind>(
            QStringLiteral("BevelKind"), bevelKindNames, &TStaticText::bevelKind,
            &TStaticText::setBevelKind));
        c.properties.push_back(enumeration<TStaticText, BevelCut>(
            QStringLiteral("BevelInner"), bevelCutNames, &TStaticText::bevelInner,
            &TStaticText::setBevelInner));
        c.properties.push_back(enumeration<TStaticText, TStaticText::StaticBorder>(
            QStringLiteral("BorderStyle"),
            {QStringLiteral("sbsNone"), QStringLiteral("sbsSingle"), QStringLiteral("sbsSunken")},
            &TStaticText::borderStyle, &TStaticText::setBorderStyle));
        c.events = controlEvents();
        return c;
    }();
    return info;
}

// ---------------------------------------------------------------- TMemo

TMemo::TMemo(QWidget* parent) : QTextEdit(parent), TControl(this) {
    // A memo starts without scroll bars and accepts plain text only; its viewport is registered as
    // an event source too, since mouse events land on the viewport rather than on the memo itself.
    color_ = clWindow;
    parentColor_ = false;
    tabStop_ = true;
    setAcceptRichText(false);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(2);
    addEventSource(viewport());
    // Every document change goes through userEdited, which ignores the changes render makes.
    connect(this, &QTextEdit::textChanged, this, [this] { userEdited(); });
}

// Rebuilds the shown text from lines_: lines are joined with line feeds and any CR or LF inside a
// line is dropped, so each entry shows as exactly one paragraph. Example: "a" and "b\r\nc" show as
// "a" and "bc". rendering_ keeps the resulting textChanged from reparsing lines_; OnChange then
// fires once unless loading.
void TMemo::render() {
    rendering_ = true;
    // One text for the screen, built in one piece: the lines without their own breaks.
    qsizetype size = lines_.size();
    for (const QString& l : std::as_const(lines_)) size += l.size();
    QString shown;
    shown.reserve(size);
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QString& l = lines_.at(i);
        if (i > 0) shown += u'\n';
        if (!l.contains(u'\r') && !l.contains(u'\n')) {
            shown += l;
            continue;
        }
        for (const QChar c : l) {
            if (c != u'\r' && c != u'\n') shown += c;
        }
    }
    setPlainText(shown);
    // A non-left alignment is merged into the format of every paragraph after the text is set.
    if (alignment_ != Alignment::taLeftJustify) {
        QTextCursor cursor(document());
        cursor.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(horizontalOf(alignment_));
        cursor.mergeBlockFormat(format);
    }
    rendering_ = false;
    if (!loading_) fire(OnChange, this);
}

// Reparses the document into lines_ after the user's edits; an empty document gives no lines
// rather than one empty line.
void TMemo::userEdited() {
    if (rendering_) return;
    const QString t = toPlainText();
    lines_ = t.isEmpty() ? QStringList() : t.split(u'\n');
    if (!loading_) fire(OnChange, this);
}

void TMemo::setLines(const QStringList& lines) {
    lines_ = lines;
    render();
}

void TMemo::linesAdd(const QString& line) {
    // A text with line breaks adds one line per break, as the run time's Add does.
    QString t = line;
    // CR LF is folded to CR first, so "a\r\nb" adds "a" and "b".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    for (const QString& part : t.split(u'\r')) lines_ << part;
    render();
}

void TMemo::linesInsert(int index, const QString& line) {
    // An out-of-range index is clamped, so -1 inserts at the top and a large index appends.
    lines_.insert(std::clamp<qsizetype>(index, 0, lines_.size()), line);
    render();
}

void TMemo::linesDelete(int index) {
    // An out-of-range index is ignored, with no render and no OnChange.
    if (index < 0 || index >= lines_.size()) return;
    lines_.removeAt(index);
    render();
}

void TMemo::linesClear() {
    // Skips the render, and its OnChange, when there is nothing to clear.
    if (lines_.isEmpty() && toPlainText().isEmpty()) return;
    lines_.clear();
    render();
}

void TMemo::setLine(int index, const QString& line) {
    // An out-of-range index is ignored, with no render and no OnChange.
    if (index < 0 || index >= lines_.size()) return;
    lines_[index] = line;
    render();
}

QString TMemo::Text() const {
    // Every line, the last included, ends with CR LF; no lines give an empty string.
    QString t;
    for (const QString& l : lines_) t += l + QStringLiteral("\r\n");
    return t;
}

void TMemo::setText(const QString& text) {
    // CR LF becomes LF and one trailing break is dropped before splitting, so "a\r\nb\r\n" yields
    // "a" and "b", the same lines Text() turns back into that string; an empty text gives no
    // lines.
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (t.endsWith(u'\n')) t.chop(1);
    lines_ = text.isEmpty() ? QStringList() : t.split(u'\n');
    render();
}

void TMemo::setAlignment(Alignment a) {
    alignment_ = a;
    // Re-renders, since render applies the alignment to the paragraphs.
    render();
}

void TMemo::setScrollBars(ScrollStyle s) {
    scrollBars_ = s;
    // The bars are either always on or always off, so a chosen bar shows even with nothing to
    // scroll.
    const bool h = s == ScrollStyle::ssHorizontal || s == ScrollStyle::ssBoth;
    const bool v = s == ScrollStyle::ssVertical || s == ScrollStyle::ssBoth;
    setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::setWordWrap(bool on) {
    wordWrap_ = on;
    setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void TMemo::setBorderStyle(EditBorder b) {
    border_ = b;
    setFrameStyle(b == EditBorder::bsSingle ? (QFrame::StyledPanel | QFrame::Sunken)
                                            : QFrame::NoFrame);
}

void TMemo::setBevelKind(BevelKind k) {
    bevelKind_ = k;
    applyBevel();
}

void TMemo::setBevelInner(BevelCut b) {
    bevelInner_ = b;
    applyBevel();
}

void TMemo::applyBevel() {
    // A soft or tiled bevel's inner edge takes a pixel ring of its own around the text.
    const bool innerEdge =
        (bevelKind_ == BevelKind::bkSoft || bevelKind_ == BevelKind::bkTile) &&
        (bevelInner_ == BevelCut::bvLowered || bevelInner_ == BevelCut::bvRaised);
    const int m = innerEdge ? 1 : 0;
    setViewportMargins(m, m, m, m);
    update();
}

bool TMemo::event(QEvent* e) {
    // The bevel is painted after QTextEdit has handled the paint event, so it lies over the frame;
    // the viewport margins from applyBevel keep its inner ring clear of the text.
    const bool handled = QTextEdit::event(e);
    if (e->type() == QEvent::Paint) paintBevel(this, bevelKind_, bevelInner_);
    return handled;
}

void TMemo::applyColor() {
    showPaletteColor(this, {QPalette::Base}, toQColor(effectiveColor()));
}

void TMemo::applyFont() {
    TControl::applyFont();
    // The document's default font is set as well, so the text rendered into it uses the control's
    // font.
    document()->setDefaultFont(font_->toQFont());
    applyColor();
}

const ClassInfo& TMemo::classInfo() {
    static const ClassInfo info = [] {
        // Unlike the edit lists, these entries carry no stored predicate; Lines is published as a
        // string-list object.
        ClassInfo c = makeClass<TMemo>(QStringLiteral("TMemo"));
        c.properties.push_back(tag());
        props::append(c.properties, bounds());
        c.properties.push_back(hint());
        c.properties.push_back(enumeration<TMemo, Alignment>(
            QStringLiteral("Alignment"), alignmentNames, &TMemo::alignment, &TMemo::setAlignment));
        c.properties.push_back(enumeration<TMemo, BevelKind>(
            QStringLiteral("BevelKind"), bevelKindNames, &TMemo::bevelKind, &TMemo::setBevelKind));
        c.properties.push_back(enumeration<TMemo, BevelCut>(QStringLiteral("BevelInner"),
                                                            bevelCutNames, &TMemo::bevelInner,
                                                            &TMemo::setBevelInner));
        c.properties.push_back(enumeration<TMemo, TMemo::EditBorder>(
            QStringLiteral("BorderStyle"), {QStringLiteral("bsNone"), QStringLiteral("bsSingle")},
            &TMemo::borderStyle, &TMemo::setBorderStyle));
        c.properties.push_back(colorOf(clWindow));
        c.properties.push_back(enabled());
        c.properties.push_back(props::font());
        c.properties.push_back(
            stringsObject<TMemo>(QStringLiteral("Lines"), &TMemo::Lines, &TMemo::setLines));
        c.properties.push_back(parentColor(false));
        c.properties.push_back(parentFont());
        c.properties.push_back(parentShowHint());
        c.properties.push_back(
            boolean<TMemo>(QStringLiteral("ReadOnly"), &TMemo::ReadOnly, &TMemo::setReadOnly));
        c.properties.push_back(enumeration<TMemo, TMemo::ScrollStyle>(
            QStringLiteral("ScrollBars"),
            {QStringLiteral("ssNone"), QStringLiteral("ssHorizontal"), QStringLiteral("ssVertical"),
             QStringLiteral("ssBoth")},
            &TMemo::scrollBars, &TMemo::setScrollBars));
        c.properties.push_back(showHint());
        c.properties.push_back(tabOrder());
        c.properties.push_back(tabStop(true));
        c.properties.push_back(visible());
        c.properties.push_back(boolean<TMemo>(QStringLiteral("WantReturns"), &TMemo::WantReturns,
                                              &TMemo::setWantReturns));
        c.properties.push_back(
            boolean<TMemo>(QStringLiteral("WordWrap"), &TMemo::WordWrap, &TMemo::setWordWrap));
        c.events = controlEvents();
        c.events.push_back(props::event(QStringLiteral("OnChange"), &TMemo::OnChange));
        return c;
    }();
    return info;
}

// ---------------------------------------------------------------- buttons

// The glyph's size from its picture's header: the picture itself decodes when the button
// first draws it.
static QSize pixmapSizeOf(const QString& resource) {
    const QSize size = resourcePictureSize(resource);
    // A picture whose size cannot be read gets 16 by 16.
    return size.isEmpty() ? QSize(16, 16) : size;
}

TButton::TButton(QWidget* parent) : QPushButton(parent), TControl(this) {
    tabStop_ = true;
    setFocusPolicy(Qt::StrongFocus);
    // Auto-default lets the button become the dialog's default while it has focus; a click fires
    // OnClick unless loading.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (!loading_) fire(OnClick, this);
    });
}

void TButton::setCaption(const QString& c) {
    caption_ = c;
    setText(c);
}

void TButton::setPopupMenu(const QString& name) {
    // The menu is hooked to the button only the first time a non-empty name arrives; later calls
    // replace the name, which the hook reads through the pointer to popupMenu_.
    if (popupMenu_.isEmpty() && !name.isEmpty()) attachPopupMenu(this, this, &popupMenu_);
    popupMenu_ = name;
}

void TButton::setGlyph(const QString& resource) {
    glyph_ = resource;
    setIcon(resourceIcon(resource));
    // The icon size follows the picture's own size rather than the style's.
    setIconSize(pixmapSizeOf(resource));
}

static std::vector<PropertyInfo> buttonProps() {
    // Shared by TButton and TBitBtn; Cancel and Default are stored only when true.
    std::vector<PropertyInfo> v{tag()};
    append(v, bounds());
    v.push_back(hint());
    v.push_back(boolean<TButton>(QStringLiteral("Cancel"), &TButton::Cancel, &TButton::setCancel,
                                 [](QObject* o) { return dynamic_cast<TButton*>(o)->Cancel(); }));
    v.push_back(
        props::text<TButton>(QStringLiteral("Caption"), &TButton::Caption, &TButton::setCaption));
    v.push_back(boolean<TButton>(QStringLiteral("Default"), &TButton::Default, &TButton::setDefault,
                                 [](QObject* o) { return dynamic_cast<TButton*>(o)->Default(); }));
    v.push_back(enabled());
    v.push_back(props::font());
    v.push_back(props::text<TButton>(QStringLiteral("Glyph"), &TButton::Glyph, &TButton::setGlyph));
    v.push_back(parentFont());
    v.push_back(parentShowHint());
    v.push_back(props::text<TButton>(QStringLiteral("PopupMenu"), &TButton::PopupMenu,
                                     &TButton::setPopupMenu));
    v.push_back(showHint());
    v.push_back(tabOrder());
    v.push_back(tabStop(true));
    v.push_back(visible());
    v.push_back(
        boolean<TButton>(QStringLiteral("WordWrap"), &TButton::WordWrap, &TButton::setWordWrap));
    return v;
}

const ClassInfo& TButton::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TButton>(QStringLiteral("TButton"));
        c.properties = buttonProps();
        c.events = controlEvents();
        return c;
    }();
    return info;
}

TBitBtn::TBitBtn(QWidget* parent) : TButton(parent) {}

const ClassInfo& TBitBtn::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TBitBtn>(QStringLiteral("TBitBtn"));
        c.properties = buttonProps();
        c.events = controlEvents();
        return c;
    }();
    return info;
}

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent), TControl(this) {
    // Speed buttons never take focus and show the icon only until a caption is set.
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(this, &QToolButton::clicked, this, [this] {
        if (!loading_) fire(OnClick, this);
    });
}

void TSpeedButton::setCaption(const QString& c) {
    caption_ = c;
    setText(c);
    // No caption shows the icon only, a caption without a glyph the text only, and both show text
    // beside the icon.
    setToolButtonStyle(
        c.isEmpty() ? Qt::ToolButtonIconOnly
                    : (glyph_.isEmpty() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon));
}

void TSpeedButton::setGlyph(const QString& resource) {
    glyph_ = resource;
    setIcon(resourceIcon(resource));
    setIconSize(pixmapSizeOf(resource));
    // Reapplies the caption so the button style follows whether a glyph is now set.
    setCaption(caption_);
}

void TSpeedButton::setFlat(bool on) {
    flat_ = on;
    setAutoRaise(on);
}

const ClassInfo& TSpeedButton::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TSpeedButton>(QStringLiteral("TSpeedButton"));
        c.properties.push_back(tag());
        props::append(c.properties, bounds());
        c.properties.push_back(hint());
        c.properties.push_back(props::text<TSpeedButton>(
            QStringLiteral("Caption"), &TSpeedButton::Caption, &TSpeedButton::setCaption));
        c.properties.push_back(enabled());
        c.properties.push_back(boolean<TSpeedButton>(QStringLiteral("Flat"), &TSpeedButton::Flat,
                                                     &TSpeedButton::setFlat));
        c.properties.push_back(props::font());
        c.properties.push_back(props::text<TSpeedButton>(
            QStringLiteral("Glyph"), &TSpeedButton::Glyph, &TSpeedButton::setGlyph));
        c.properties.push_back(parentFont());
        c.properties.push_back(parentShowHint());
        c.properties.push_back(showHint());
        c.properties.push_back(visible());
        c.events = controlEvents();
        return c;
    }();
    return info;
}

TCheckBox::TCheckBox(QWidget* parent) : TToggleButton<QCheckBox>(parent) {
    // toggled also fires when the state is set in code, so OnClick follows any change of state
    // outside loading.
    connect(this, &QCheckBox::toggled, this, [this] {
        if (!loading_) fire(OnClick, this);
    });
}

TRadioButton::TRadioButton(QWidget* parent) : TToggleButton<QRadioButton>(parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        // Only the button turned on fires OnClick; the one turned off by the same change stays
        // silent.
        if (on && !loading_) fire(OnClick, this);
    });
}

void TRadioButton::setAlignment(Alignment a) {
    alignment_ = a;
    // taLeftJustify lays the button out right to left, swapping the sides of the circle and the
    // caption.
    setLayoutDirection(a == Alignment::taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

template <class C>
static std::vector<PropertyInfo> checkProps() {
    std::vector<PropertyInfo> v{tag()};
    append(v, bounds());
    v.push_back(hint());
    v.push_back(props::text<C>(QStringLiteral("Caption"), &C::Caption, &C::setCaption));
    v.push_back(boolean<C>(QStringLiteral("Checked"), &C::Checked, &C::setChecked,
                           [](QObject* o) { return dynamic_cast<C*>(o)->Checked(); }));
    v.push_back(colorOf(clBtnFace));
    v.push_back(enabled());
    v.push_back(props::font());
    v.push_back(parentColor(true));
    v.push_back(parentFont());
    v.push_back(parentShowHint());
    v.push_back(showHint());
    v.push_back(tabOrder());
    v.push_back(tabStop(true));
    v.push_back(visible());
    return v;
}

const ClassInfo& TCheckBox::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TCheckBox>(QStringLiteral("TCheckBox"));
        c.properties = checkProps<TCheckBox>();
        c.events = controlEvents();
        return c;
    }();
    return info;
}

const ClassInfo& TRadioButton::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TRadioButton>(QStringLiteral("TRadioButton"));
        c.properties = checkProps<TRadioButton>();
        // Published before Caption; only the two sides of the circle.
        c.properties.insert(
            c.properties.begin() + 6,
            enumeration<TRadioButton, Alignment>(
                QStringLiteral("Alignment"),
                {QStringLiteral("taLeftJustify"), QStringLiteral("taRightJustify")},
                &TRadioButton::alignment, &TRadioButton::setAlignment, [](QObject* o) {
                    // taRightJustify is the radio button's default, so only taLeftJustify is
                    // stored.
                    return dynamic_cast<TRadioButton*>(o)->alignment() != Alignment::taRightJustify;
                }));
        c.events = controlEvents();
        return c;
    }();
    return info;
}

}  // namespace ui
