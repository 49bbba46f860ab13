/*
 * Multi-line text control whose lines_ list is the authoritative text; render rebuilds the
 * QTextEdit contents from it after every programmatic change. User typing goes the other way:
 * textChanged reaches userEdited, which splits the shown text back into lines_. userEdited ignores
 * the textChanged that render's own setPlainText causes, by checking rendering_. Both paths fire
 * OnChange unless the control is loading. The appearance setters map the published enums onto Qt
 * scroll-bar, wrap, frame and viewport-margin settings, and event paints the bevel after the
 * normal paint.
 */
#include "ui/Memo.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

#include "ui/Bevel.h"
#include "ui/PropertyLists.h"
#include "ui/Strings.h"

namespace ui {

using namespace props;

// Rich text is off, so pasted text arrives as plain text. Both scroll bars start off, matching the
// ssNone default of scrollBars_.
TMemo::TMemo(QWidget* parent) : QTextEdit(parent), TControl(this) {
    color_ = clWindow;
    parentColor_ = false;
    tabStop_ = true;
    setAcceptRichText(false);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(2);
    addEventSource(viewport());
    connect(this, &QTextEdit::textChanged, this, [this] { userEdited(); });
}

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
        // Most lines have no breaks and are appended whole.
        if (!l.contains(u'\r') && !l.contains(u'\n')) {
            shown += l;
            continue;
        }
        // CR and LF inside a line are dropped, so each entry of lines_ takes one row on screen;
        // "c\rd" shows as "cd".
        for (const QChar c : l) {
            if (c != u'\r' && c != u'\n') shown += c;
        }
    }
    // setPlainText emits textChanged. rendering_ makes userEdited skip it, so lines_ keeps the
    // breaks that the screen dropped.
    setPlainText(shown);
    // The new text's blocks have default formats, so a non-left alignment has to be merged into
    // every block after each render.
    if (alignment_ != Alignment::taLeftJustify) {
        QTextCursor cursor(document());
        cursor.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(horizontalOf(alignment_));
        cursor.mergeBlockFormat(format);
    }
    rendering_ = false;
    // render fires OnChange itself, because userEdited skipped the change.
    if (!loading_) fire(OnChange, this);
}

void TMemo::userEdited() {
    if (rendering_) return;
    const QString t = toPlainText();
    // An empty editor gives no lines rather than one empty line; "a\nb" gives "a" and "b".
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
    // CR LF first becomes one CR so that it counts as a single break. A lone LF is not a break
    // here and stays inside its part. Example: "x\r\ny\rz" adds "x", "y" and "z", and an empty
    // text adds one empty line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    for (const QString& part : t.split(u'\r')) lines_ << part;
    render();
}

void TMemo::linesInsert(int index, const QString& line) {
    // Out-of-range indexes are clamped: -1 inserts at the front, and an index past the end
    // appends.
    lines_.insert(std::clamp<qsizetype>(index, 0, lines_.size()), line);
    render();
}

void TMemo::linesClear() {
    // When nothing is there to clear, render and OnChange are skipped.
    if (lines_.isEmpty() && toPlainText().isEmpty()) return;
    lines_.clear();
    render();
}

QString TMemo::Text() const {
    QString t;
    // Example: lines "a" and "b" give "a\r\nb\r\n"; no lines give an empty text.
    for (const QString& l : lines_) t += l + QStringLiteral("\r\n");
    return t;
}

void TMemo::setText(const QString& text) {
    QString t = text;
    // Dropping one trailing break lets Text's output read back unchanged: "a\r\nb\r\n" becomes
    // "a\nb", then "a" and "b". A lone CR stays inside its line. The empty test uses the original
    // text, so "\r\n" alone gives one empty line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (t.endsWith(u'\n')) t.chop(1);
    lines_ = text.isEmpty() ? QStringList() : t.split(u'\n');
    render();
}

void TMemo::setAlignment(Alignment a) {
    alignment_ = a;
    render();
}

void TMemo::setScrollBars(ScrollStyle s) {
    scrollBars_ = s;
    // ssBoth turns on both bars, and ssNone turns off both.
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
    // The one-pixel margin on each side keeps the text clear of the inner bevel edge.
    const int m = innerEdge ? 1 : 0;
    setViewportMargins(m, m, m, m);
    update();
}

bool TMemo::event(QEvent* e) {
    const bool handled = QTextEdit::event(e);
    // The bevel is drawn after QTextEdit has painted, and the base class's handled result is
    // returned unchanged.
    if (e->type() == QEvent::Paint) paintBevel(this, bevelKind_, bevelInner_);
    return handled;
}

void TMemo::applyColor() {
    showPaletteColor(this, {QPalette::Base}, toQColor(effectiveColor()));
}

void TMemo::applyFont() {
    TControl::applyFont();
    // The text document keeps its own default font, so it is set from font_ next to the control's
    // font.
    document()->setDefaultFont(font_->toQFont());
    applyColor();
}

const ClassInfo& TMemo::classInfo() {
    static const ClassInfo info = [] {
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
        // OnChange comes after the common control events, in publishing order.
        c.events.push_back(props::event(QStringLiteral("OnChange"), &TMemo::OnChange));
        return c;
    }();
    return info;
}

}  // namespace ui
