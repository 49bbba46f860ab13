#include "ui/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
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

void Window::setClientWidth(int w) {
    clientWidth_ = std::max(0, w);
    if (borderStyle_ == BorderStyle::bsSizeable || borderStyle_ == BorderStyle::bsSizeToolWin)
        resize(clientWidth_, clientHeight_);
    else
        setFixedSize(clientWidth_, clientHeight_);
}

void Window::setClientHeight(int h) {
    clientHeight_ = std::max(0, h);
    if (borderStyle_ == BorderStyle::bsSizeable || borderStyle_ == BorderStyle::bsSizeToolWin)
        resize(clientWidth_, clientHeight_);
    else
        setFixedSize(clientWidth_, clientHeight_);
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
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

}  // namespace

QMargins Window::outerMargins() const {
    const int border = frameWidth() / 2;
    QMargins m(border, frameHeight() - border, border, border);
    // The window manager's own frame, once it is known, where it is the larger.
    if (const QWindow* handle = windowHandle()) {
        const QMargins real = handle->frameMargins();
        m = QMargins(std::max(m.left(), real.left()), std::max(m.top(), real.top()),
                     std::max(m.right(), real.right()), std::max(m.bottom(), real.bottom()));
    }
    return m;
}

void Window::placeOnFirstShow() {
    placed_ = true;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect primaryArea = screen ? screen->availableGeometry() : QRect();
    Window* main = application().mainWindow();
    const bool overMain = main && main != this && main->placed_ &&
                          (position_ == WindowPosition::poMainFormCenter ||
                           position_ == WindowPosition::poOwnerFormCenter);
    QRect frame(0, 0, Width(), Height());
    switch (position_) {
        case WindowPosition::poScreenCenter:
        case WindowPosition::poDesktopCenter:
            frame.moveCenter(primaryArea.center());
            break;
        case WindowPosition::poMainFormCenter:
        case WindowPosition::poOwnerFormCenter:
            frame.moveCenter(overMain ? main->frameGeometry().center() : primaryArea.center());
            break;
        default:
            frame.moveTopLeft(QPoint(designLeft_, designTop_));
            break;
    }
    // Then inside the available area of the screen the window lands on (the launcher's, when
    // it lands on none), frame and title bar included.
    if (QScreen* at = QGuiApplication::screenAt(frame.center()))
        screen = at;
    else if (overMain && main->screen())
        screen = main->screen();
    if (screen) {
        const QMargins m = outerMargins();
        const QRect outer(frame.topLeft(), QSize(clientWidth_ + m.left() + m.right(),
                                                 clientHeight_ + m.top() + m.bottom()));
        frame.moveTopLeft(keptInside(outer, screen->availableGeometry()).topLeft());
    }
    // The window manager adds its own frame; the client area goes where ours would be.
    move(frame.x(), frame.y());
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
    return QWidget::event(event);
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
