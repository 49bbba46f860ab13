/*
 * Implements the group box, panel, page control and tab sheet, shape with its brush and pen, image
 * and timer as controls that pair a Qt widget, or a QObject for the timer, with the shared control
 * base. Each class publishes a ClassInfo, built on first call, that lists its named properties as
 * getter and setter pairs plus its events. Setters store the value and then repaint or reconfigure
 * the Qt object. Both the page control and the timer hold back work while loading_ is set, and
 * loaded() applies it afterwards. The page control also sets quiet_ around its own page changes,
 * so that only other page changes fire OnChange.
 */
#include "ui/ExtCtrls.h"

#include <QPainter>
#include <QStyleOptionFrame>
#include <cmath>

#include "ui/Pictures.h"
#include "ui/PropertyLists.h"

namespace ui {

using namespace props;

// ---------------------------------------------------------------- TGroupBox

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent), TControl(this) {
    // A group box never takes keyboard focus, so Tab moves past it to its children.
    tabStop_ = false;
    setFocusPolicy(Qt::NoFocus);
}

// Fills its own background only without ParentColor; with ParentColor the parent's background
// shows through the box.
void TGroupBox::applyColor() {
    setAutoFillBackground(!parentColor_);
    TControl::applyColor();
}

const ClassInfo& TGroupBox::classInfo() {
    // The static local is built once, on the first call, and every later call returns the same
    // list; the properties are pushed in the order listed here.
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TGroupBox>(QStringLiteral("TGroupBox"));
        c.properties.push_back(tag());
        props::append(c.properties, bounds());
        c.properties.push_back(hint());
        c.properties.push_back(props::text<TGroupBox>(QStringLiteral("Caption"),
                                                      &TGroupBox::Caption, &TGroupBox::setCaption));
        c.properties.push_back(colorOf(clBtnFace));
        c.properties.push_back(enabled());
        c.properties.push_back(props::font());
        c.properties.push_back(parentColor(true));
        c.properties.push_back(parentFont());
        c.properties.push_back(parentShowHint());
        c.properties.push_back(showHint());
        c.properties.push_back(tabOrder());
        c.properties.push_back(visible());
        c.events = controlEvents();
        return c;
    }();
    return info;
}

// ---------------------------------------------------------------- TPanel

TPanel::TPanel(QWidget* parent) : QFrame(parent), TControl(this) {
    // A panel starts with its own colour rather than its parent's, and its frame is set up through
    // setBevelOuter so that frame and field agree from the start.
    setFocusPolicy(Qt::NoFocus);
    parentColor_ = false;
    setBevelOuter(BevelCut::bvRaised);
}

void TPanel::setCaption(const QString& c) {
    caption_ = c;
    update();
}

// Maps the outer bevel to a QFrame style: bvNone and bvSpace draw no frame, bvLowered draws a
// sunken panel and bvRaised a raised one.
void TPanel::setBevelOuter(BevelCut b) {
    bevelOuter_ = b;
    switch (b) {
        case BevelCut::bvNone:
        case BevelCut::bvSpace:
            setFrameStyle(QFrame::NoFrame);
            break;
        case BevelCut::bvLowered:
            setFrameStyle(QFrame::Panel | QFrame::Sunken);
            break;
        case BevelCut::bvRaised:
            setFrameStyle(QFrame::Panel | QFrame::Raised);
            break;
    }
}

void TPanel::setBevelInner(BevelCut b) {
    bevelInner_ = b;
    update();
}

void TPanel::applyColor() {
    // Unlike the group box and the tab sheet, a panel fills its background even when ParentColor
    // is set.
    setAutoFillBackground(true);
    TControl::applyColor();
}

// The frame is drawn first and the caption goes on top, centred over the whole widget in the
// palette's WindowText colour; an empty caption skips the painter altogether.
void TPanel::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (caption_.isEmpty()) return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), Qt::AlignCenter, caption_);
}

const ClassInfo& TPanel::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TPanel>(QStringLiteral("TPanel"));
        c.properties.push_back(tag());
        props::append(c.properties, bounds());
        c.properties.push_back(hint());
        c.properties.push_back(enumeration<TPanel, BevelCut>(QStringLiteral("BevelInner"),
                                                             bevelCutNames, &TPanel::bevelInner,
                                                             &TPanel::setBevelInner));
        c.properties.push_back(enumeration<TPanel, BevelCut>(QStringLiteral("BevelOuter"),
                                                             bevelCutNames, &TPanel::bevelOuter,
                                                             &TPanel::setBevelOuter));
        c.properties.push_back(
            props::text<TPanel>(QStringLiteral("Caption"), &TPanel::Caption, &TPanel::setCaption));
        c.properties.push_back(colorOf(clBtnFace));
        c.properties.push_back(enabled());
        c.properties.push_back(props::font());
        c.properties.push_back(parentColor(false));
        c.properties.push_back(parentFont());
        c.properties.push_back(parentShowHint());
        c.properties.push_back(showHint());
        c.properties.push_back(tabOrder());
        c.properties.push_back(visible());
        c.events = controlEvents();
        return c;
    }();
    return info;
}

// ---------------------------------------------------------------- TPageControl, TTabSheet

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent), TControl(this) {
    tabStop_ = true;
    setFocusPolicy(Qt::StrongFocus);
    // Fires only for changes made outside quiet_ brackets and outside loading, which in practice
    // means the user picking a tab.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!quiet_ && !loading_) fire(OnChange, this);
    });
}

void TPageControl::addSheet(TTabSheet* sheet) {
    // Adding the first tab to an empty QTabWidget makes it current and emits currentChanged, so
    // quiet_ keeps that from reaching OnChange. The tab text is the caption at this moment; later
    // captions go through TTabSheet::setCaption.
    quiet_ = true;
    addTab(sheet, sheet->Caption());
    sheet->setPageControl(this);
    quiet_ = false;
}

TTabSheet* TPageControl::Pages(int index) const {
    // Gives null when the index is out of range, because widget() returns null then, and also when
    // the page there is not a TTabSheet.
    return dynamic_cast<TTabSheet*>(widget(index));
}

TTabSheet* TPageControl::ActivePage() const {
    return dynamic_cast<TTabSheet*>(currentWidget());
}

void TPageControl::setActivePage(TTabSheet* sheet) {
    // A page chosen by the program does not fire OnChange.
    quiet_ = true;
    setCurrentWidget(sheet);
    quiet_ = false;
}

QString TPageControl::activePageName() const {
    // While loading, this reports the stored name even though it is not applied yet.
    if (loading_) return pendingPage_;
    const TTabSheet* s = ActivePage();
    return s ? s->objectName() : QString();
}

void TPageControl::setActivePageName(const QString& name) {
    // While loading, the named sheet may not exist yet, so the name is kept for loaded().
    if (loading_) {
        pendingPage_ = name;
        return;
    }
    // Every page whose object name matches is activated in turn, so with duplicate names the last
    // one stays current; if no page matches, the current page does not change.
    for (int i = 0; i < count(); ++i) {
        if (widget(i)->objectName() == name) setActivePage(Pages(i));
    }
}

// Base loading finishes first, then the stored ActivePage name is applied. The copy is cleared
// before the call, and setActivePageName applies it only if loading_ is clear by now; otherwise it
// stores the name again.
void TPageControl::loaded() {
    TControl::loaded();
    // With no stored name, the page that was current when loading ended stays current.
    if (!pendingPage_.isEmpty()) {
        const QString name = pendingPage_;
        pendingPage_.clear();
        setActivePageName(name);
    }
}

const ClassInfo& TPageControl::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TPageControl>(QStringLiteral("TPageControl"));
        c.properties.push_back(tag());
        props::append(c.properties, bounds());
        c.properties.push_back(hint());
        // ActivePage is published as text: the object name of the current sheet.
        c.properties.push_back(props::text<TPageControl>(QStringLiteral("ActivePage"),
                                                         &TPageControl::activePageName,
                                                         &TPageControl::setActivePageName));
        c.properties.push_back(enabled());
        c.properties.push_back(props::font());
        c.properties.push_back(parentFont());
        c.properties.push_back(parentShowHint());
        c.properties.push_back(showHint());
        c.properties.push_back(tabOrder());
        c.properties.push_back(visible());
        c.events = controlEvents();
        c.events.push_back(props::event(QStringLiteral("OnChange"), &TPageControl::OnChange));
        return c;
    }();
    return info;
}

// The widget starts with no parent. Under a page control, addSheet places it through addTab; any
// other parent is set directly; with no parent it stays top-level.
TTabSheet::TTabSheet(QWidget* parent) : QWidget(nullptr), TControl(this) {
    setFocusPolicy(Qt::NoFocus);
    if (auto* pc = dynamic_cast<TPageControl*>(parent))
        pc->addSheet(this);
    else if (parent)
        setParent(parent);
}

void TTabSheet::setCaption(const QString& c) {
    caption_ = c;
    // Before the sheet is added to a page control, only the caption is stored, and addSheet reads
    // it when the sheet is added.
    if (pageControl_) pageControl_->setTabText(pageControl_->indexOf(this), c);
}

void TTabSheet::applyColor() {
    // Same rule as the group box: with ParentColor the background is left unfilled.
    setAutoFillBackground(!parentColor_);
    TControl::applyColor();
}

const ClassInfo& TTabSheet::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TTabSheet>(QStringLiteral("TTabSheet"));
        c.properties.push_back(tag());
        props::append(c.properties, bounds());
        c.properties.push_back(hint());
        c.properties.push_back(props::text<TTabSheet>(QStringLiteral("Caption"),
                                                      &TTabSheet::Caption, &TTabSheet::setCaption));
        c.properties.push_back(colorOf(clBtnFace));
        c.properties.push_back(props::font());
        c.properties.push_back(parentColor(true));
        c.properties.push_back(parentFont());
        c.properties.push_back(parentShowHint());
        c.properties.push_back(showHint());
        c.events = controlEvents();
        return c;
    }();
    return info;
}

// ---------------------------------------------------------------- TShape

const ClassInfo& TBrush::classInfo() {
    static const ClassInfo info = [] {
        // Filled in by hand, with a name and a type only and no create function, unlike TTimer.
        // The brush is reached through TShape's Brush property.
        ClassInfo c;
        c.name = QStringLiteral("TBrush");
        c.type = &typeid(TBrush);
        c.properties.push_back(
            color<TBrush>(QStringLiteral("Color"), &TBrush::Color, &TBrush::setColor));
        // The names are listed in the order of TBrush::Style's enumerators, and
        // TShape::paintEvent's brush table relies on that same order.
        c.properties.push_back(enumeration<TBrush, TBrush::Style>(
            QStringLiteral("Style"),
            {QStringLiteral("bsSolid"), QStringLiteral("bsClear"), QStringLiteral("bsHorizontal"),
             QStringLiteral("bsVertical"), QStringLiteral("bsFDiagonal"),
             QStringLiteral("bsBDiagonal"), QStringLiteral("bsCross"),
             QStringLiteral("bsDiagCross")},
            &TBrush::style, &TBrush::setStyle));
        return c;
    }();
    return info;
}

const ClassInfo& TPen::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c;
        c.name = QStringLiteral("TPen");
        c.type = &typeid(TPen);
        c.properties.push_back(color<TPen>(QStringLiteral("Color"), &TPen::Color, &TPen::setColor));
        // The names follow TPen::Style's enumerator order.
        c.properties.push_back(enumeration<TPen, TPen::Style>(
            QStringLiteral("Style"),
            {QStringLiteral("psSolid"), QStringLiteral("psDash"), QStringLiteral("psDot"),
             QStringLiteral("psDashDot"), QStringLiteral("psDashDotDot"),
             QStringLiteral("psClear")},
            &TPen::style, &TPen::setStyle));
        c.properties.push_back(
            integer<TPen>(QStringLiteral("Width"), &TPen::Width, &TPen::setWidth));
        return c;
    }();
    return info;
}

TShape::TShape(QWidget* parent)
    : QWidget(parent), TControl(this), brush_(new TBrush(this)), pen_(new TPen(this)) {
    setFocusPolicy(Qt::NoFocus);
    // Brush and pen are children of the shape, and any change to them repaints it; qOverload<>
    // picks the update() that takes no arguments.
    connect(brush_, &TBrush::changed, this, qOverload<>(&QWidget::update));
    connect(pen_, &TPen::changed, this, qOverload<>(&QWidget::update));
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(toQColor(pen_->Color()));
    pen.setWidth(pen_->Width());
    // Mitred joins keep the corners of rectangles and squares sharp.
    pen.setJoinStyle(Qt::MiterJoin);
    // psClear replaces the whole pen, so neither its colour nor its width is drawn. Every other
    // style is drawn as a plain pen of the given colour and width.
    if (pen_->style() == TPen::Style::psClear) pen = Qt::NoPen;
    p.setPen(pen);
    // Indexed by the integer value of TBrush::Style, so this table must keep that enum's order:
    // bsClear at index 1 maps to NoBrush, for example.
    static const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                            Qt::VerPattern,   Qt::FDiagPattern,    Qt::BDiagPattern,
                                            Qt::CrossPattern, Qt::DiagCrossPattern};
    const Qt::BrushStyle bs = styles[static_cast<int>(brush_->style())];
    if (bs != Qt::SolidPattern && bs != Qt::NoBrush) {
        // Hatched brushes draw their lines over the parent's background, as the platform does.
        p.setBackgroundMode(Qt::TransparentMode);
    }
    p.setBrush(QBrush(toQColor(brush_->Color()), bs));
    // The outline's middle runs half its width inside the edges, so that the whole line lies
    // on the control at any display scale. Painted at 100 %, a line of odd width covers the
    // pixels right of and below its coordinates, so there it is drawn half a pixel up and left.
    const int penWidth = pen_->Width();
    // Example: pen width 3 on a 100×50 control gives half = 1.5 and r = (1.5, 1.5, 97×47); at 100
    // % the width is odd, so r moves to (1, 1, 97×47).
    const qreal half = penWidth / 2.0;
    QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
    // True only when the painter's device transform has no scaling, that is, one logical pixel is
    // one device pixel.
    const bool wholePixels = p.deviceTransform().m11() == 1 && p.deviceTransform().m22() == 1;
    if (wholePixels && penWidth % 2 != 0) r.translate(-0.5, -0.5);
    if (shape_ == ShapeType::stSquare || shape_ == ShapeType::stRoundSquare ||
        shape_ == ShapeType::stCircle) {
        // The square kinds use the shorter side, centred with offsets rounded down. Continuing the
        // example: side 47, x = 1 + floor(50 / 2) = 26, y stays 1, giving (26, 1, 47×47).
        const qreal side = std::min(r.width(), r.height());
        r = QRectF(r.x() + std::floor((r.width() - side) / 2),
                   r.y() + std::floor((r.height() - side) / 2), side, side);
    }
    switch (shape_) {
        case ShapeType::stRectangle:
        case ShapeType::stSquare:
            p.drawRect(r);
            break;
        case ShapeType::stRoundRect:
        case ShapeType::stRoundSquare:
            // The corner radius is a quarter of the shorter side: 47 / 4 = 11.75 pixels.
            p.drawRoundedRect(r, std::min(r.width(), r.height()) / 4.0,
                              std::min(r.width(), r.height()) / 4.0);
            break;
        case ShapeType::stEllipse:
        case ShapeType::stCircle:
            // Only ellipses are antialiased; straight edges stay on whole pixels.
            p.setRenderHint(QPainter::Antialiasing);
            p.drawEllipse(r);
            break;
    }
}

const ClassInfo& TShape::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TShape>(QStringLiteral("TShape"));
        c.properties.push_back(tag());
        props::append(c.properties, bounds());
        c.properties.push_back(hint());
        // Brush and Pen are published as nested objects. The lambda reaches the shape's own TBrush
        // or TPen, whose fields that class's ClassInfo describes.
        c.properties.push_back(
            object(QStringLiteral("Brush"), &TBrush::classInfo(),
                   [](QObject* o) -> QObject* { return dynamic_cast<TShape*>(o)->Brush(); }));
        c.properties.push_back(parentShowHint());
        c.properties.push_back(
            object(QStringLiteral("Pen"), &TPen::classInfo(),
                   [](QObject* o) -> QObject* { return dynamic_cast<TShape*>(o)->Pen(); }));
        // Names in ShapeType's enumerator order.
        c.properties.push_back(enumeration<TShape, TShape::ShapeType>(
            QStringLiteral("Shape"),
            {QStringLiteral("stRectangle"), QStringLiteral("stSquare"),
             QStringLiteral("stRoundRect"), QStringLiteral("stRoundSquare"),
             QStringLiteral("stEllipse"), QStringLiteral("stCircle")},
            &TShape::shape, &TShape::setShape));
        c.properties.push_back(showHint());
        c.properties.push_back(visible());
        c.events = controlEvents();
        return c;
    }();
    return info;
}

// ---------------------------------------------------------------- TImage

TImage::TImage(QWidget* parent) : QWidget(parent), TControl(this) {
    setFocusPolicy(Qt::NoFocus);
}

void TImage::setPicture(const QString& resource) {
    // Only the resource name is stored; the pixmap is looked up through resourcePixmap when
    // painting or when pixmap() is called.
    picture_ = resource;
    update();
}

const QPixmap& TImage::pixmap() const {
    return resourcePixmap(picture_);
}

void TImage::paintEvent(QPaintEvent*) {
    const QPixmap& pixmap = this->pixmap();
    // A null pixmap paints nothing, so the parent shows through.
    if (pixmap.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // By default the picture is drawn at its own size from the top-left corner.
    QRect target(QPoint(0, 0), pixmap.size());
    // Stretch fills the whole control. With Proportional as well, the pixmap's size is scaled to
    // fit inside the control with its aspect kept; Proportional has no effect without Stretch.
    if (stretch_) {
        QSize s = size();
        if (proportional_) s = pixmap.size().scaled(size(), Qt::KeepAspectRatio);
        target = QRect(QPoint(0, 0), s);
    }
    // Example: a 200×100 picture, stretched proportionally in a 100×100 control, becomes 100×50;
    // Center then moves its top to y = 25.
    if (center_) target.moveCenter(rect().center());
    p.drawPixmap(target, pixmap);
}

const ClassInfo& TImage::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TImage>(QStringLiteral("TImage"));
        c.properties.push_back(tag());
        props::append(c.properties, bounds());
        c.properties.push_back(hint());
        c.properties.push_back(
            boolean<TImage>(QStringLiteral("Center"), &TImage::Center, &TImage::setCenter));
        c.properties.push_back(parentShowHint());
        c.properties.push_back(
            props::text<TImage>(QStringLiteral("Picture"), &TImage::Picture, &TImage::setPicture));
        c.properties.push_back(boolean<TImage>(QStringLiteral("Proportional"),
                                               &TImage::Proportional, &TImage::setProportional));
        c.properties.push_back(showHint());
        c.properties.push_back(
            boolean<TImage>(QStringLiteral("Stretch"), &TImage::Stretch, &TImage::setStretch));
        c.properties.push_back(boolean<TImage>(QStringLiteral("Transparent"), &TImage::Transparent,
                                               &TImage::setTransparent));
        c.properties.push_back(visible());
        c.events = controlEvents();
        return c;
    }();
    return info;
}

// ---------------------------------------------------------------- TTimer

TTimer::TTimer(QObject* parent) : QObject(parent) {
    // Repeats until stopped.
    timer_.setSingleShot(false);
    connect(&timer_, &QTimer::timeout, this, [this] { fire(OnTimer, this); });
}

void TTimer::setEnabled(bool on) {
    enabled_ = on;
    update();
}

void TTimer::setInterval(int ms) {
    interval_ = ms;
    update();
}

void TTimer::update() {
    // While loading, the setters only record their values; loaded() then starts or stops the timer
    // once.
    if (loading_) return;
    // A tick needs Enabled, a positive Interval and a bound OnTimer. Assigning OnTimer does not
    // call update, so a handler bound later takes effect at the next setter call or at loaded().
    if (enabled_ && interval_ > 0 && OnTimer) {
        // QTimer::start restarts the count, so setting Enabled or Interval on a running timer
        // begins a fresh interval.
        timer_.start(interval_);
    } else {
        timer_.stop();
    }
}

void TTimer::loaded() {
    update();
}

const ClassInfo& TTimer::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c;
        c.name = QStringLiteral("TTimer");
        c.type = &typeid(TTimer);
        // Unlike TBrush and TPen, a timer can be created from a definition, as a child of the
        // given parent.
        c.create = [](QWidget* parent) -> QObject* { return new TTimer(parent); };
        c.properties.push_back(
            boolean<TTimer>(QStringLiteral("Enabled"), &TTimer::Enabled, &TTimer::setEnabled));
        c.properties.push_back(
            integer<TTimer>(QStringLiteral("Interval"), &TTimer::Interval, &TTimer::setInterval));
        c.events.push_back(props::event(QStringLiteral("OnTimer"), &TTimer::OnTimer));
        return c;
    }();
    return info;
}

}  // namespace ui
