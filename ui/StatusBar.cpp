/*
 * Draws a status bar pinned to the bottom of its parent, either as a row of panels or as one
 * simple panel. A change to any TStatusPanel emits changed, TStatusPanels forwards it, and the bar
 * repaints in response. The bar installs an event filter on its parent and docks again on every
 * parent resize. When it is moved to a new parent it moves the filter there. panelRect lays panels
 * out left to right by their Width, and the last panel stretches to the bar's right edge.
 * paintEvent draws a sunken panel with clipped text for each one.
 */
#include "ui/StatusBar.h"

#include <qdrawutil.h>

#include <QEvent>
#include <QPainter>

#include "ui/PropertyLists.h"

namespace ui {

using namespace props;

namespace {
// The gap between two panels and the text's inset from a panel's edge.
constexpr int panelGap = 2;
// textInset is also the only horizontal text padding inside a panel's frame.
constexpr int textInset = 3;
// Initial bar height in pixels, applied in the constructor before the first dock.
constexpr int defaultHeight = 19;
}  // namespace

// ---------------------------------------------------------------- TStatusPanel

void TStatusPanel::setText(const QString& text) {
    // Setting the same text emits nothing. setWidth and setAlignment below emit on every call,
    // even when the value is unchanged.
    if (text_ == text) return;
    text_ = text;
    emit changed();
}

void TStatusPanel::setWidth(int width) {
    // Negative widths are clamped to 0.
    width_ = std::max(0, width);
    emit changed();
}

void TStatusPanel::setAlignment(Alignment a) {
    alignment_ = a;
    emit changed();
}

const ClassInfo& TStatusPanel::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c;
        c.name = QStringLiteral("TStatusPanel");
        c.type = &typeid(TStatusPanel);
        c.properties.push_back(enumeration<TStatusPanel, Alignment>(
            QStringLiteral("Alignment"), alignmentNames, &TStatusPanel::alignment,
            &TStatusPanel::setAlignment, [](QObject* o) {
                // Answers true only for panels that are not left-justified.
                return dynamic_cast<TStatusPanel*>(o)->alignment() != Alignment::taLeftJustify;
            }));
        c.properties.push_back(props::text<TStatusPanel>(
            QStringLiteral("Text"), &TStatusPanel::Text, &TStatusPanel::setText));
        c.properties.push_back(integer<TStatusPanel>(QStringLiteral("Width"), &TStatusPanel::Width,
                                                     &TStatusPanel::setWidth,
                                                     [](QObject*) { return true; }));
        return c;
    }();
    return info;
}

// ---------------------------------------------------------------- TStatusPanels

TStatusPanel* TStatusPanels::Items(int index) const {
    // Any index outside 0 to Count()-1 gives nullptr.
    if (index < 0 || index >= Count()) return nullptr;
    return panels_[static_cast<size_t>(index)];
}

TStatusPanel* TStatusPanels::Add() {
    // The panel is parented to this collection and forwards its changed signal, so edits to it
    // repaint the bar.
    auto* panel = new TStatusPanel(this);
    panels_.push_back(panel);
    connect(panel, &TStatusPanel::changed, this, &TStatusPanels::changed);
    emit changed();
    return panel;
}

void TStatusPanels::Clear() {
    // Every panel is deleted before the list is cleared, and one changed signal is emitted for the
    // whole clear.
    for (TStatusPanel* p : panels_) delete p;
    panels_.clear();
    emit changed();
}

const ClassInfo& TStatusPanels::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c;
        c.name = QStringLiteral("TStatusPanels");
        c.type = &typeid(TStatusPanels);
        c.itemClass = &TStatusPanel::classInfo();
        // New items are created through Add, so each one gets its changed connection.
        c.addItem = [](QObject* o) -> QObject* { return dynamic_cast<TStatusPanels*>(o)->Add(); };
        return c;
    }();
    return info;
}

// ---------------------------------------------------------------- TStatusBar

TStatusBar::TStatusBar(QWidget* parent)
    : QWidget(parent), TControl(this), panels_(new TStatusPanels(this)) {
    // The bar uses its own colour by default. This matches parentColor(false) in classInfo.
    parentColor_ = false;
    color_ = clBtnFace;
    setFocusPolicy(Qt::NoFocus);
    connect(panels_, &TStatusPanels::changed, this, qOverload<>(&QWidget::update));
    // The height has to be set before dock, because dock places the bar at the parent's height
    // minus its own.
    resize(width(), defaultHeight);
    watchParent();
    dock();
}

void TStatusBar::setSimplePanel(bool on) {
    simplePanel_ = on;
    update();
}

void TStatusBar::setSimpleText(const QString& text) {
    simpleText_ = text;
    update();
}

// The left, top and width arguments are ignored. Only the height is used, clamped to 0, and the
// bar then docks again to its parent.
void TStatusBar::setBounds(int, int, int, int height) {
    resize(width(), std::max(0, height));
    dock();
}

void TStatusBar::dock() {
    QWidget* p = parentWidget();
    if (!p) return;
    // Always spans the parent's full width along its bottom edge. Without a parent, nothing
    // happens.
    setGeometry(0, p->height() - height(), p->width(), height());
}

void TStatusBar::watchParent() {
    QWidget* p = parentWidget();
    if (p == watched_) return;
    // The filter on the old parent is removed first, so its resizes no longer move this bar.
    if (watched_) watched_->removeEventFilter(this);
    watched_ = p;
    if (watched_) watched_->installEventFilter(this);
}

bool TStatusBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_ && event->type() == QEvent::Resize) dock();
    // The base handler's result is returned, so the parent still receives its resize event.
    return QWidget::eventFilter(watched, event);
}

void TStatusBar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange) {
        watchParent();
        dock();
    }
}

void TStatusBar::applyColor() {
    // The background is always filled, whatever ParentColor says.
    setAutoFillBackground(true);
    TControl::applyColor();
}

QRect TStatusBar::panelRect(int index) const {
    // In simple mode only index 0 has a rect, and it covers the whole bar.
    if (simplePanel_) return index == 0 ? rect() : QRect();
    if (index < 0 || index >= panels_->Count()) return {};
    int left = 0;
    for (int i = 0; i < index; ++i) left += panels_->Items(i)->Width();
    const bool last = index == panels_->Count() - 1;
    // For example, with widths 50, 80 and 60 on a bar 300 wide, panel 1 spans 50 to 128, which is
    // 78 wide after the gap. Panel 2 is last and ignores its Width, spanning 190 to 300.
    const int right = last ? width() : left + panels_->Items(index)->Width() - panelGap;
    // A panel that begins past the bar's right edge gets zero width, and draw then skips it.
    return QRect(left, 0, std::max(0, right - left), height());
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    auto draw = [&](const QRect& r, const QString& text, Alignment a) {
        if (r.isEmpty()) return;
        // The frame starts panelGap pixels below the top, and the shade panel is drawn sunken with
        // a line width of 1.
        const QRect frame = r.adjusted(0, panelGap, 0, 0);
        qDrawShadePanel(&p, frame, palette(), true, 1);
        Qt::Alignment h = Qt::AlignLeft;
        if (a == Alignment::taCenter) h = Qt::AlignHCenter;
        if (a == Alignment::taRightJustify) h = Qt::AlignRight;
        const QRect inner = frame.adjusted(textInset, 1, -textInset, -1);
        // save and restore keep each panel's clip from cutting off the next panel's text.
        p.save();
        p.setClipRect(inner);
        p.drawText(inner, h | Qt::AlignVCenter | Qt::TextSingleLine, text);
        p.restore();
    };
    if (simplePanel_) {
        // Simple mode always draws its text left-justified, over the whole bar.
        draw(rect(), simpleText_, Alignment::taLeftJustify);
        return;
    }
    for (int i = 0; i < panels_->Count(); ++i) {
        const TStatusPanel* panel = panels_->Items(i);
        draw(panelRect(i), panel->Text(), panel->alignment());
    }
}

const ClassInfo& TStatusBar::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TStatusBar>(QStringLiteral("TStatusBar"));
        c.properties.push_back(tag());
        props::append(c.properties, bounds());
        c.properties.push_back(hint());
        c.properties.push_back(colorOf(clBtnFace));
        c.properties.push_back(enabled());
        c.properties.push_back(props::font());
        c.properties.push_back(
            object(QStringLiteral("Panels"), &TStatusPanels::classInfo(),
                   [](QObject* o) -> QObject* { return dynamic_cast<TStatusBar*>(o)->Panels(); }));
        // ParentColor defaults to false here. Unlike TRadioGroup, the bar registers no TabOrder or
        // TabStop properties.
        c.properties.push_back(parentColor(false));
        c.properties.push_back(parentFont());
        c.properties.push_back(parentShowHint());
        c.properties.push_back(showHint());
        c.properties.push_back(boolean<TStatusBar>(
            QStringLiteral("SimplePanel"), &TStatusBar::SimplePanel, &TStatusBar::setSimplePanel));
        c.properties.push_back(props::text<TStatusBar>(
            QStringLiteral("SimpleText"), &TStatusBar::SimpleText, &TStatusBar::setSimpleText));
        c.properties.push_back(visible());
        c.events = controlEvents();
        return c;
    }();
    return info;
}

}  // namespace ui
