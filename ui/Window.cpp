#include "ui/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>

#include "ui/Definition.h"
#include "ui/Pictures.h"
#include "ui/PropertyLists.h"

namespace ui {

namespace {
// The title bar and borders the windows were laid out with.
constexpr int captionHeight = 23;
constexpr int toolCaptionHeight = 17;
constexpr int borderSingle = 3;
constexpr int borderSizeable = 4;
}  // namespace

Window::Window(QWidget* owner, QString className, QString definitionName)
    : QWidget(nullptr, Qt::Window),
      TControl(this),
      className_(std::move(className)),
      definitionName_(std::move(definitionName)) {
    Q_UNUSED(owner);
    color_ = clBtnFace;
    parentColor_ = false;
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    application().addWindow(this);
    resize(clientWidth_, clientHeight_);
}

Window::~Window() {
    // The controls go first, while no handler of the half-destroyed window can run.
    application().beginTeardown();
    QList<QPointer<QObject>> kids;
    for (QObject* child : children()) {
        if (child != font_) kids.append(child);
    }
    for (const QPointer<QObject>& child : kids) delete child.data();
    application().removeWindow(this);
    application().endTeardown();
}

void Window::bindComponents(Binder&) {}

void Window::loadDefinition() {
    Binder binder;
    bindComponents(binder);
    loadWindowDefinition(this, binder);
}

int Window::frameWidth() const {
    switch (borderStyle_) {
        case BorderStyle::bsNone:
            return 0;
        case BorderStyle::bsSizeable:
        case BorderStyle::bsSizeToolWin:
            return 2 * borderSizeable;
        default:
            return 2 * borderSingle;
    }
}

int Window::frameHeight() const {
    switch (borderStyle_) {
        case BorderStyle::bsNone:
            return 0;
        case BorderStyle::bsToolWindow:
            return toolCaptionHeight + 2 * borderSingle;
        case BorderStyle::bsSizeToolWin:
            return toolCaptionHeight + 2 * borderSizeable;
        case BorderStyle::bsSizeable:
            return captionHeight + 2 * borderSizeable;
        default:
            return captionHeight + 2 * borderSingle;
    }
}

bool Window::sizeable() const {
    return borderStyle_ == BorderStyle::bsSizeable || borderStyle_ == BorderStyle::bsSizeToolWin;
}

void Window::setClientWidth(int w) {
    clientWidth_ = std::max(0, w);
    applyClientSize();
}

void Window::setClientHeight(int h) {
    clientHeight_ = std::max(0, h);
    applyClientSize();
}

void Window::applyClientSize() {
    if (clientArea_) {
        clientArea_->resize(clientWidth_, clientHeight_);
        setFixedSize(scrolledSize());
    } else if (sizeable()) {
        resize(clientWidth_, clientHeight_);
    } else {
        setFixedSize(clientWidth_, clientHeight_);
    }
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (scrollArea_) {
        scrollArea_->setGeometry(rect());
        return;
    }
    clientWidth_ = width();
    clientHeight_ = height();
}

int Window::Left() const {
    return placed_ ? frameGeometry().x() : designLeft_;
}
int Window::Top() const {
    return placed_ ? frameGeometry().y() : designTop_;
}

void Window::setLeft(int v) {
    designLeft_ = v;
    if (placed_) move(v, y());
}

void Window::setTop(int v) {
    designTop_ = v;
    if (placed_) move(x(), v);
}

void Window::setBounds(int left, int top, int width, int height) {
    setLeft(left);
    setTop(top);
    setWidth(width);
    setHeight(height);
}

void Window::setBorderStyle(BorderStyle style) {
    borderStyle_ = style;
    applyWindowFlags();
    setClientWidth(clientWidth_);
    setClientHeight(clientHeight_);
}

void Window::setBorderIcons(const QStringList& icons) {
    borderIcons_ = icons;
    applyWindowFlags();
}

void Window::applyWindowFlags() {
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint;
    if (borderStyle_ == BorderStyle::bsNone) {
        f = Qt::Window | Qt::FramelessWindowHint;
    } else {
        f |= Qt::WindowTitleHint;
        const bool sysMenu = borderIcons_.contains(QStringLiteral("biSystemMenu"));
        if (sysMenu) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        const bool dialog = borderStyle_ == BorderStyle::bsDialog ||
                            borderStyle_ == BorderStyle::bsToolWindow ||
                            borderStyle_ == BorderStyle::bsSizeToolWin;
        if (sysMenu && !dialog && borderIcons_.contains(QStringLiteral("biMinimize")))
            f |= Qt::WindowMinimizeButtonHint;
        if (sysMenu && !dialog && borderIcons_.contains(QStringLiteral("biMaximize")) &&
            (borderStyle_ == BorderStyle::bsSizeable))
            f |= Qt::WindowMaximizeButtonHint;
        if (borderStyle_ == BorderStyle::bsToolWindow || borderStyle_ == BorderStyle::bsSizeToolWin)
            f |= Qt::Tool;
    }
    const bool shown = isVisible();
    setWindowFlags(f);
    if (shown) QWidget::show();
}

void Window::setIconName(const QString& resource) {
    iconName_ = resource;
    if (resource.isEmpty()) return;
    const QIcon icon = resourceIcon(resource);
    // The main window's icon is the program's: every window without an icon of its own shows
    // it, decoded once.
    if (application().mainWindow() == this)
        QApplication::setWindowIcon(icon);
    else
        setWindowIcon(icon);
}

void Window::setVisible(bool visible) {
    if (loading_) {
        pendingVisible_ = visible;
        return;
    }
    if (visible && !placed_) placeOnFirstShow();
    QWidget::setVisible(visible);
    // A platform that draws the window's frame itself (Wayland) knows it now.
    if (visible) fitToReportedFrame();
}

void Window::Show() {
    setVisible(true);
}
void Window::Hide() {
    setVisible(false);
}

void Window::BringToFront() {
    if (!isVisible()) return;
    raise();
    activateWindow();
}

void Window::Close() {
    QWidget::close();
}

bool Window::Focused() const {
    return QApplication::activeWindow() == this && !QApplication::focusWidget();
}

namespace {

// The frame moved, as little as it takes, into the area; a frame larger than the area keeps
// its top left corner (title bar and system menu) inside.
QRect keptInside(QRect frame, const QRect& area) {
    if (frame.right() > area.right()) frame.moveRight(area.right());
    if (frame.bottom() > area.bottom()) frame.moveBottom(area.bottom());
    if (frame.left() < area.left()) frame.moveLeft(area.left());
    if (frame.top() < area.top()) frame.moveTop(area.top());
    return frame;
}

// The frame the platform reported for a window of each border style, once it did.
QMargins reportedFrames[int(BorderStyle::bsSizeToolWin) + 1];

}  // namespace

QMargins Window::reportedFrame() const {
    const QWindow* handle = windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QMargins Window::expectedFrame() const {
    if (borderStyle_ == BorderStyle::bsNone) return QMargins();
    if (const QMargins reported = reportedFrame(); !reported.isNull()) return reported;
    if (const QMargins earlier = reportedFrames[int(borderStyle_)]; !earlier.isNull())
        return earlier;
    const int border = frameWidth() / 2;
    return QMargins(border, frameHeight() - border, border, border);
}

namespace {

// Wayland tells no program where the desktop's panels are: it reports the whole screen as
// available. A program cannot place its windows there either; the compositor does.
bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

FitQuestion Window::fitQuestion(QScreen* screen, const QMargins& frame) const {
    FitQuestion q;
    q.available = screen->availableGeometry();
    q.panelsReported = !(onWayland() && q.available == screen->geometry());
    q.frame = frame;
    q.client = sizeable() ? laidOutClient_ : QSize(clientWidth_, clientHeight_);
    q.sizeable = sizeable();
    q.scrollBarExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollArea_);
    return q;
}

Window* Window::centringWindow() const {
    Window* main = application().mainWindow();
    const bool overMain = main && main != this && main->placed_ &&
                          (position_ == WindowPosition::poMainFormCenter ||
                           position_ == WindowPosition::poOwnerFormCenter);
    return overMain ? main : nullptr;
}

QRect Window::designedFrame() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect primaryArea = screen ? screen->availableGeometry() : QRect();
    const Window* main = centringWindow();
    QRect frame(QPoint(0, 0), size().grownBy(QMargins(0, 0, frameWidth(), frameHeight())));
    switch (position_) {
        case WindowPosition::poScreenCenter:
        case WindowPosition::poDesktopCenter:
            frame.moveCenter(primaryArea.center());
            break;
        case WindowPosition::poMainFormCenter:
        case WindowPosition::poOwnerFormCenter:
            frame.moveCenter(main ? main->frameGeometry().center() : primaryArea.center());
            break;
        default:
            frame.moveTopLeft(QPoint(designLeft_, designTop_));
            break;
    }
    return frame;
}

void Window::placeOnFirstShow() {
    placed_ = true;
    // Then inside the available area of the screen the window lands on (the launcher's, when
    // it lands on none), frame and title bar included.
    const Window* main = centringWindow();
    QScreen* screen = QGuiApplication::screenAt(designedFrame().center());
    if (!screen && main) screen = main->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) {
        move(designedFrame().topLeft());
        return;
    }
    laidOutClient_ = QSize(clientWidth_, clientHeight_);
    fitFrame_ = expectedFrame();
    awaitingFrame_ = borderStyle_ != BorderStyle::bsNone && reportedFrame().isNull();
    // A window larger than the area is made to fit, and placed at its new size.
    const FitAnswer fit = fitWindow(fitQuestion(screen, fitFrame_));
    applyFit(fit);
    placeInside(fit.area);
}

void Window::placeInside(const QRect& area) {
    const QRect outer(designedFrame().topLeft(), size().grownBy(fitFrame_));
    // The window manager adds its own frame; the client area goes where ours would be.
    move(keptInside(outer, area).topLeft());
}

bool Window::applyFit(const FitAnswer& fit) {
    const QSize before = size();
    room_ = fit.room;
    switch (fit.kind) {
        case FitAnswer::asLaidOut:
            if (scrollArea_) {
                unscrollClientArea();
                break;
            }
            if (!sizeable()) break;
            [[fallthrough]];
        case FitAnswer::resized:
            resize(fit.size);
            clientWidth_ = width();
            clientHeight_ = height();
            break;
        case FitAnswer::scrolled:
            if (scrollArea_)
                setFixedSize(scrolledSize());
            else
                scrollClientArea();
            break;
    }
    return size() != before;
}

void Window::fitToReportedFrame() {
    if (!awaitingFrame_) return;
    const QMargins frame = reportedFrame();
    if (frame.isNull()) return;
    awaitingFrame_ = false;
    reportedFrames[int(borderStyle_)] = frame;
    QScreen* on = screen();
    if (frame == fitFrame_ || !on) return;
    fitFrame_ = frame;
    const FitAnswer fit = fitWindow(fitQuestion(on, frame));
    // Placed again at its new size, where it would have been with this frame from the start.
    if (applyFit(fit) && !onWayland()) placeInside(fit.area);
}

namespace {

// The scroll area around a client area that does not fit. A control that takes the focus is
// scrolled into view; keys the controls leave go on to the window, as they do without it.
class ClientScrollArea : public QScrollArea {
public:
    explicit ClientScrollArea(QWidget* parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(false);
        following_ =
            connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
                if (now && widget() && widget()->isAncestorOf(now)) showWhole(now);
            });
    }
    // Before the controls inside go.
    ~ClientScrollArea() override { disconnect(following_); }

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }

private:
    // Scrolls as little as it takes to show the whole control: its far corner, then its near
    // one, which wins where the control is larger than the view.
    void showWhole(QWidget* control) {
        const QRect r(control->mapTo(widget(), QPoint(0, 0)), control->size());
        ensureVisible(r.x() + r.width(), r.y() + r.height(), 0, 0);
        ensureVisible(r.x(), r.y(), 0, 0);
    }

    QMetaObject::Connection following_;
};

}  // namespace

namespace {

// The controls of a window (or of its client area in the scroll area), in their stacking
// order, each with its Visible property.
QList<std::pair<QWidget*, bool>> controlsOf(const QWidget* parent) {
    QList<std::pair<QWidget*, bool>> controls;
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow()) controls.append({w, !w->isHidden()});
    }
    return controls;
}

// Moves the controls into parent, in their stacking order and at their places. A control that
// has left its old parent already is skipped: the label of a labelled edit follows its edit
// into the edit's new parent, so the edit moves it and keeps it beside it.
void moveControls(const QList<std::pair<QWidget*, bool>>& controls, QWidget* parent) {
    for (const auto& [w, visible] : controls) {
        if (w->parentWidget() != parent) w->setParent(parent);
    }
    for (const auto& [w, visible] : controls) {
        w->raise();
        // A control moved while its window is on the screen is hidden by the move.
        if (w->isHidden() == visible) w->setVisible(visible);
    }
}

}  // namespace

void Window::scrollClientArea() {
    // The controls move into a widget of the client size; the focus chain stays the window's.
    const auto controls = controlsOf(this);
    QWidget* focus = focusWidget();
    scrollArea_ = new ClientScrollArea(this);
    clientArea_ = new QWidget;
    clientArea_->resize(clientWidth_, clientHeight_);
    // Inside the window before the controls move, so that they stay in its focus chain.
    scrollArea_->setWidget(clientArea_);
    moveControls(controls, clientArea_);
    if (focus) focus->setFocus();
    setFixedSize(scrolledSize());
    scrollArea_->setGeometry(rect());
    if (isVisible()) scrollArea_->show();
}

void Window::unscrollClientArea() {
    const auto controls = controlsOf(clientArea_);
    QWidget* focus = focusWidget();
    moveControls(controls, this);
    delete scrollArea_;
    scrollArea_ = nullptr;
    clientArea_ = nullptr;
    if (focus) focus->setFocus();
    setFixedSize(clientWidth_, clientHeight_);
}

QSize Window::scrolledSize() const {
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollArea_);
    return scrollAreaSize(QSize(clientWidth_, clientHeight_), room_, bar);
}

TControl* Window::defaultButton() const {
    for (QWidget* w : findChildren<QWidget*>()) {
        if (auto* b = dynamic_cast<TButton*>(w);
            b && b->Default() && b->isVisible() && b->isEnabled())
            return b;
    }
    return nullptr;
}

bool Window::clickDefaultButton() {
    TControl* b = defaultButton();
    if (!b) return false;
    application().guard([b] { b->Click(); });
    return true;
}

void Window::applyColor() {
    setAutoFillBackground(true);
    TControl::applyColor();
}

void Window::closeEvent(QCloseEvent* event) {
    if (application().eventsSuppressed()) {
        event->accept();
        return;
    }
    CloseAction action = CloseAction::caHide;
    fire(OnClose, static_cast<QObject*>(this), action);
    if (action == CloseAction::caNone) {
        event->ignore();
        return;
    }
    if (application().mainWindow() == this) {
        event->accept();
        application().terminate();
        return;
    }
    event->accept();  // hides; windows are never destroyed by closing
}

void Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous() && !loading_) fire(OnShow, static_cast<QObject*>(this));
}

void Window::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous() && !loading_) fire(OnHide, static_cast<QObject*>(this));
}

bool Window::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowActivate:
            fire(OnActivate, static_cast<QObject*>(this));
            break;
        case QEvent::WindowDeactivate:
            // Only another window of the program becoming active counts.
            if (QApplication::activeWindow() != nullptr)
                fire(OnDeactivate, static_cast<QObject*>(this));
            break;
        default:
            break;
    }
    const bool handled = QWidget::event(event);
    // A window manager frames the window after it is shown: its frame is known by the time the
    // window is moved into it, or resized, or activated.
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            fitToReportedFrame();
            break;
        default:
            break;
    }
    return handled;
}

void Window::finishLoading() {
    loading_ = false;
    if (pendingVisible_) setVisible(true);
}

const ClassInfo& Window::classInfo() {
    static const ClassInfo info = [] {
        using namespace props;
        ClassInfo c;
        c.name = QStringLiteral("TForm");
        c.type = &typeid(Window);
        c.properties.push_back(tag());
        c.properties.push_back(
            integer<TControl>(QStringLiteral("Left"), &TControl::Left, &TControl::setLeft));
        c.properties.push_back(
            integer<TControl>(QStringLiteral("Top"), &TControl::Top, &TControl::setTop));
        c.properties.push_back(hint());
        c.properties.push_back(
            set<Window>(QStringLiteral("BorderIcons"),
                        {QStringLiteral("biSystemMenu"), QStringLiteral("biMinimize"),
                         QStringLiteral("biMaximize"), QStringLiteral("biHelp")},
                        &Window::BorderIcons, &Window::setBorderIcons));
        c.properties.push_back(enumeration<Window, BorderStyle>(
            QStringLiteral("BorderStyle"),
            {QStringLiteral("bsNone"), QStringLiteral("bsSingle"), QStringLiteral("bsSizeable"),
             QStringLiteral("bsDialog"), QStringLiteral("bsToolWindow"),
             QStringLiteral("bsSizeToolWin")},
            &Window::borderStyle, &Window::setBorderStyle));
        c.properties.push_back(
            props::text<Window>(QStringLiteral("Caption"), &Window::Caption, &Window::setCaption));
        c.properties.push_back(integer<Window>(QStringLiteral("ClientHeight"),
                                               &Window::ClientHeight, &Window::setClientHeight));
        c.properties.push_back(integer<Window>(QStringLiteral("ClientWidth"), &Window::ClientWidth,
                                               &Window::setClientWidth));
        c.properties.push_back(colorOf(clBtnFace));
        c.properties.push_back(props::font());
        c.properties.push_back(
            props::text<Window>(QStringLiteral("Icon"), &Window::IconName, &Window::setIconName));
        c.properties.push_back(boolean<Window>(QStringLiteral("KeyPreview"), &Window::KeyPreview,
                                               &Window::setKeyPreview));
        c.properties.push_back(enumeration<Window, WindowPosition>(
            QStringLiteral("Position"),
            {QStringLiteral("poDesigned"), QStringLiteral("poDefault"),
             QStringLiteral("poDefaultPosOnly"), QStringLiteral("poDefaultSizeOnly"),
             QStringLiteral("poScreenCenter"), QStringLiteral("poDesktopCenter"),
             QStringLiteral("poMainFormCenter"), QStringLiteral("poOwnerFormCenter")},
            &Window::Position, &Window::setPosition));
        c.properties.push_back(showHint());
        c.properties.push_back(boolean<Window>(QStringLiteral("Visible"), &Window::Visible,
                                               &Window::setVisibleProperty));
        c.events = controlEvents();
        c.events.push_back(props::event(QStringLiteral("OnShow"), &Window::OnShow));
        c.events.push_back(props::event(QStringLiteral("OnHide"), &Window::OnHide));
        c.events.push_back(props::event(QStringLiteral("OnActivate"), &Window::OnActivate));
        c.events.push_back(props::event(QStringLiteral("OnDeactivate"), &Window::OnDeactivate));
        c.events.push_back(props::event(QStringLiteral("OnCreate"), &Window::OnCreate));
        c.events.push_back(props::event(QStringLiteral("OnClose"), &Window::OnClose));
        return c;
    }();
    return info;
}

}  // namespace ui
