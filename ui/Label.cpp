/*
 * Implements the plain-text label, whose caption is kept apart from what QLabel shows: while
 * ShowAccelChar is on, QLabel shows the caption with its accelerator marks removed. Changes of
 * caption, font, bounds, wrapping or the load state end in adjustToCaption, which refits the label
 * to its text while AutoSize is on. labelProps builds the published property list for TLabel and,
 * with bound set, for the caption of a labelled edit.
 */
#include "ui/Label.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/PropertyLists.h"

namespace ui {

using namespace props;

// Example: "Save && E&xit" becomes "Save & Exit"; a lone "&" at the end is dropped.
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

TLabel::TLabel(QWidget* parent) : QLabel(parent), TControl(this) {
    color_ = clBtnFace;
    parentColor_ = true;
    // Plain text, so a caption is never read as markup.
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Alignment::taLeftJustify);
    // The label takes mouse events itself instead of letting them pass to the widget below.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

QString TLabel::displayText() const {
    return showAccelChar_ ? stripAccelerator(caption_) : caption_;
}

void TLabel::refreshText() {
    QLabel::setText(displayText());
    adjustToCaption();
}

void TLabel::setCaption(const QString& c) {
    // Skipped only when both the caption and the shown text already match.
    if (caption_ == c && text() == displayText()) return;
    caption_ = c;
    refreshText();
}

void TLabel::setAutoSize(bool on) {
    autoSize_ = on;
    adjustToCaption();
}

void TLabel::setAlignment(Alignment a) {
    alignment_ = a;
    // Reapplies the vertical layout as well, since QLabel takes both directions in one alignment.
    setLayout(layout_);
}

void TLabel::setLayout(TextLayout l) {
    layout_ = l;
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
    // Nothing happens while loading; loaded() fits the label once, after every property is in.
    if (!autoSize_ || loading_) return;
    const QFontMetrics fm(font());
    const QString t = displayText();
    int w = width();
    int h = fm.height();
    if (wordWrap_) {
        // Wrapped text keeps the current width (at least 1) and takes the height the text needs at
        // that width.
        h = fm.boundingRect(QRect(0, 0, std::max(1, w), 100000), Qt::TextWordWrap, t).height();
    } else {
        w = 0;
        // Unwrapped, the width is the widest line and the height one line height per line:
        // "ab\ncd\nef" gives three line heights, and an empty caption keeps one.
        for (const QString& line : t.split(u'\n')) w = std::max(w, fm.horizontalAdvance(line));
        h = fm.height() * std::max<int>(1, static_cast<int>(t.count(u'\n')) + 1);
    }
    // A right-justified unwrapped label keeps its right edge: x 10, width 100 and a text width of
    // 40 give a left of 70.
    const int left =
        alignment_ == Alignment::taRightJustify && !wordWrap_ ? x() + width() - w : x();
    // Held within the bounds every control keeps, so that a caption in a huge font leaves
    // a size that a component image stores and reads back.
    QLabel::setGeometry(boundedRect(left, y(), w, h));
}

void TLabel::setBounds(int left, int top, int width, int height) {
    // The bounds are refitted to the caption straight after, so with AutoSize on the size given
    // here may not stay.
    QLabel::setGeometry(boundedRect(left, top, width, height));
    adjustToCaption();
}

void TLabel::applyColor() {
    // The background is filled only when the label is neither transparent nor taking its parent's
    // colour; the palette colour is set either way.
    const bool opaque = !transparent_ && !parentColor_;
    setAutoFillBackground(opaque);
    showPaletteColor(this, {QPalette::Window}, toQColor(effectiveColor()));
}

void TLabel::applyFont() {
    TControl::applyFont();
    adjustToCaption();
}

void TLabel::loaded() {
    TControl::loaded();
    adjustToCaption();
}

void TLabel::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
}

std::vector<PropertyInfo> TLabel::labelProps(bool bound) {
    std::vector<PropertyInfo> v;
    // A bound label publishes Width and Height in place of Tag and the bounds, and their setters
    // ignore the value; it also has no hint, enabled or visible entries.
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
    // The last argument of each entry is true when the value differs from the label's default: an
    // Alignment other than taLeftJustify, AutoSize off, WordWrap on.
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
    static const ClassInfo info = [] {
        // Filled by hand with only its name and type, so it lists no events, unlike TLabel.
        ClassInfo c;
        c.name = QStringLiteral("TBoundLabel");
        c.type = &typeid(TBoundLabel);
        c.properties = labelProps(true);
        return c;
    }();
    return info;
}

}  // namespace ui
