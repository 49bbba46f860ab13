/*
 * Connects the control layer to Qt: an event filter turns each widget's Qt events into the
 * control's named handlers, and TControl keeps hint, colour and font state that can follow the
 * parent control and reaches the widget as tooltips and palettes. Colour and font changes flow
 * down the tree of controls through forEachChildControl, which skips inner widgets; while a
 * control is loading they are only noted and shown later by showStyle() or loaded(). Key presses
 * go through dispatchKeyPress: the owner window's preview handlers first, then the control's, then
 * the window's default button. FocusEntry tracks how a text field lost and regains the focus so it
 * knows whether to select its text.
 */
#include "ui/Control.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/Window.h"

namespace ui {

// Turns the Qt events of one widget (and its inner widgets) into the control's handlers.
class ControlEventSource : public QObject {
public:
    // The filter has no Qt parent: the control deletes it in its destructor, and one instance can
    // watch several widgets through addEventSource.
    explicit ControlEventSource(TControl* control) : QObject(nullptr), control_(control) {}
    // After detach the filter passes every event on untouched, because eventFilter returns false
    // when control_ is null.
    void detach() { control_ = nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TControl* control_;
};

namespace {

// Buttons other than right and middle, such as extra side buttons, are reported as the left one.
MouseButton buttonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::RightButton:
            return MouseButton::mbRight;
        case Qt::MiddleButton:
            return MouseButton::mbMiddle;
        default:
            return MouseButton::mbLeft;
    }
}

// An inner widget's events carry that widget's coordinates; they are mapped into the control's
// widget so handlers see control coordinates. A watched object that is not a widget keeps its
// local point.
QPoint positionIn(TControl* control, QObject* watched, const QMouseEvent* e) {
    const QPoint local = e->position().toPoint();
    if (watched == control->asWidget()) return local;
    auto* inner = qobject_cast<QWidget*>(watched);
    return inner ? inner->mapTo(control->asWidget(), local) : local;
}

}  // namespace

// Nothing fires while the control is detached, while the application suppresses events or while
// the control is loading; the event then reaches its widget as usual. Returning true stops the
// event, which the mouse button cases do only when consumesMouse() says so.
bool ControlEventSource::eventFilter(QObject* watched, QEvent* event) {
    TControl* c = control_;
    if (!c || application().eventsSuppressed() || c->loading()) return false;
    switch (event->type()) {
        case QEvent::KeyPress:
            return c->dispatchKeyPress(watched, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            return c->dispatchKeyRelease(watched, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint p = positionIn(c, watched, e);
            fire(c->OnMouseDown, c->asWidget(), buttonOf(e->button()),
                 shiftStateOf(e->modifiers(), e->buttons()), p.x(), p.y());
            return c->consumesMouse();
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint p = positionIn(c, watched, e);
            fire(c->OnMouseUp, c->asWidget(), buttonOf(e->button()),
                 shiftStateOf(e->modifiers(), e->buttons()), p.x(), p.y());
            // The click fires only for the left button released inside the control's own
            // rectangle, so a press dragged off the control and released outside gives no click;
            // controls whose clicksOnRelease() is false get no click here.
            if (c->clicksOnRelease() && e->button() == Qt::LeftButton &&
                c->asWidget()->rect().contains(p))
                fire(c->OnClick, c->asWidget());
            return c->consumesMouse();
        }
        case QEvent::MouseButtonDblClick: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton) fire(c->OnDblClick, c->asWidget());
            return c->consumesMouse();
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint p = positionIn(c, watched, e);
            fire(c->OnMouseMove, c->asWidget(), shiftStateOf(e->modifiers(), e->buttons()), p.x(),
                 p.y());
            // Moves are never consumed, so the widget still gets every move.
            return false;
        }
        // Enter and leave of inner widgets are ignored, so moving between a control's parts does
        // not fire OnMouseEnter or OnMouseLeave.
        case QEvent::Enter:
            if (watched == c->asWidget()) fire(c->OnMouseEnter, c->asWidget());
            return false;
        case QEvent::Leave:
            if (watched == c->asWidget()) fire(c->OnMouseLeave, c->asWidget());
            return false;
        // Focus events of inner widgets fire too, so a compound control raises OnEnter and OnExit
        // also when the focus moves between two of its watched parts.
        case QEvent::FocusIn:
            fire(c->OnEnter, c->asWidget());
            return false;
        case QEvent::FocusOut:
            fire(c->OnExit, c->asWidget());
            return false;
        default:
            return false;
    }
}

ShiftState shiftStateOf(Qt::KeyboardModifiers m, Qt::MouseButtons b) {
    ShiftState s;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::AltModifier) s |= ssAlt;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    if (b & Qt::LeftButton) s |= ssLeft;
    if (b & Qt::RightButton) s |= ssRight;
    if (b & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

// Maps a Qt key to the platform's virtual-key code, 0 meaning no code. Letters and top-row digits
// keep Qt's value, which equals the character code of the capital letter or digit; keypad digits
// are offset from 0x60, e.g. keypad 7 gives 0x60 + 7 = 0x67; F5 gives vk::F1 + 4.
quint16 virtualKeyOf(const QKeyEvent* e) {
    const int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<quint16>(k);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        if (e->modifiers() & Qt::KeypadModifier)
            return static_cast<quint16>(0x60 + (k - Qt::Key_0));
        return static_cast<quint16>(k);
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<quint16>(vk::F1 + (k - Qt::Key_F1));
    switch (k) {
        case Qt::Key_Backspace:
            return vk::Back;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return vk::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return vk::Return;
        case Qt::Key_Shift:
            return vk::Shift;
        case Qt::Key_Control:
            return vk::Control;
        case Qt::Key_Alt:
            return vk::Menu;
        case Qt::Key_Escape:
            return vk::Escape;
        case Qt::Key_Space:
            return vk::Space;
        case Qt::Key_PageUp:
            return vk::Prior;
        case Qt::Key_PageDown:
            return vk::Next;
        case Qt::Key_End:
            return vk::End;
        case Qt::Key_Home:
            return vk::Home;
        case Qt::Key_Left:
            return vk::Left;
        case Qt::Key_Up:
            return vk::Up;
        case Qt::Key_Right:
            return vk::Right;
        case Qt::Key_Down:
            return vk::Down;
        case Qt::Key_Insert:
            return vk::Insert;
        case Qt::Key_Delete:
            return vk::Delete;
        // Punctuation keys get fixed codes; Plus and Equal share one.
        case Qt::Key_Minus:
            return 0xBD;
        case Qt::Key_Period:
            return 0xBE;
        case Qt::Key_Comma:
            return 0xBC;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            return 0xBB;
        // A 0 skips OnKeyDown and OnKeyUp; a press's text still reaches OnKeyPress.
        default:
            return 0;
    }
}

TControl::TControl(QWidget* self)
    : self_(self), font_(new TFont(self)), source_(new ControlEventSource(this)) {
    self_->installEventFilter(source_);
    // A font changed through Font() stops following the parent and is shown and passed to the
    // child controls at once, or only noted while loading. Changes made inside takeParentFont()
    // set syncingFont_ and are ignored here, so copying the parent's font does not switch
    // ParentFont off.
    QObject::connect(font_, &TFont::changed, self_, [this] {
        if (syncingFont_) return;
        parentFont_ = false;
        if (deferStyle()) return;
        applyFont();
        forEachChildControl([](TControl* child) { child->parentFontChanged(); });
    });
}

// Detaching first means an event still reaching the filter is passed on untouched while the filter
// is removed and deleted.
TControl::~TControl() {
    source_->detach();
    self_->removeEventFilter(source_);
    delete source_;
    OnClick = nullptr;
    OnExit = nullptr;
    OnEnter = nullptr;
}

// The same filter object serves the inner widget, so its events reach this control's handlers with
// positions mapped by positionIn.
void TControl::addEventSource(QWidget* inner) {
    inner->installEventFilter(source_);
}

// Gives nullptr for any object that is not a control.
TControl* TControl::of(QObject* object) {
    return dynamic_cast<TControl*>(object);
}

// Widgets that are not controls are skipped, so a control placed in a compound control's inner
// widget still finds the compound control.
TControl* TControl::parentControl() const {
    for (QWidget* p = self_->parentWidget(); p; p = p->parentWidget()) {
        if (auto* c = of(p)) return c;
    }
    return nullptr;
}

// The search starts at the control itself, so a window is its own owner window.
Window* TControl::ownerWindow() const {
    for (QWidget* p = self_; p; p = p->parentWidget()) {
        if (auto* w = dynamic_cast<Window*>(p)) return w;
    }
    return nullptr;
}

void TControl::forEachChildControl(const std::function<void(TControl*)>& f) const {
    // Direct child controls only; inner widgets of a control are skipped but searched through.
    std::function<void(QWidget*)> walk = [&](QWidget* w) {
        for (QObject* o : w->children()) {
            auto* cw = qobject_cast<QWidget*>(o);
            // Widgets that are windows of their own are not descended into, so separate windows
            // parented here are left out.
            if (!cw || cw->isWindow()) continue;
            if (auto* c = of(cw))
                f(c);
            else
                walk(cw);
        }
    };
    walk(self_);
}

// Example: boundedRect(10, 20, -5, 30) gives a rectangle at 10,20 with width 0 and height 30; a
// left beyond MaxExtent becomes MaxExtent.
QRect boundedRect(int left, int top, int width, int height) {
    return QRect(std::clamp(left, -MaxExtent, MaxExtent), std::clamp(top, -MaxExtent, MaxExtent),
                 std::clamp(width, 0, MaxExtent), std::clamp(height, 0, MaxExtent));
}

void TControl::setBounds(int left, int top, int width, int height) {
    self_->setGeometry(boundedRect(left, top, width, height));
}

void TControl::setHint(const QString& hint) {
    hint_ = hint;
    refreshToolTips();
}

// Setting ShowHint directly ends following the parent.
void TControl::setShowHint(bool show) {
    showHint_ = show;
    parentShowHint_ = false;
    refreshToolTips();
}

void TControl::setParentShowHint(bool follow) {
    parentShowHint_ = follow;
    refreshToolTips();
}

// Walks up while each control follows its parent and stops at the first that does not, or at the
// topmost control; that control's own ShowHint decides. Example: an edit following a panel whose
// ParentShowHint is false and ShowHint true shows its hint.
bool TControl::effectiveShowHint() const {
    const TControl* c = this;
    while (c && c->parentShowHint_) {
        const TControl* p = c->parentControl();
        if (!p) break;
        c = p;
    }
    return c->showHint_;
}

void TControl::refreshToolTips() {
    // While loading, each control takes its tooltip once it is loaded.
    if (loading_) return;
    refreshToolTip();
    // Every control inside is refreshed too, since its effective ShowHint may come from this one.
    forEachChildControl([](TControl* child) { child->refreshToolTips(); });
}

// Only the part of the hint before the first '|' becomes the tooltip, with CRLF line breaks turned
// into LF: "Speed|More text" shows "Speed". With hints off the tooltip is set empty, which removes
// it.
void TControl::refreshToolTip() {
    QString tip;
    if (effectiveShowHint()) {
        tip = hint_;
        const qsizetype bar = tip.indexOf(u'|');
        if (bar >= 0) tip.truncate(bar);
        tip.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    self_->setToolTip(tip);
}

// The colour of the nearest ancestor control that does not follow its own parent; a control
// without a parent control gives its own colour.
TColor TControl::inheritedColor() const {
    const TControl* p = parentControl();
    if (!p) return color_;
    return p->parentColor_ ? p->inheritedColor() : p->color_;
}

// An explicit colour ends following the parent; the children are told, so those following this
// control take the new colour.
void TControl::setColor(TColor color) {
    color_ = color;
    parentColor_ = false;
    if (deferStyle()) return;
    applyColor();
    forEachChildControl([](TControl* child) { child->parentColorChanged(); });
}

// Turning following off keeps the current colour and shows it again; turning it on copies the
// inherited colour first.
void TControl::setParentColor(bool follow) {
    parentColor_ = follow;
    if (deferStyle()) return;
    if (follow) color_ = inheritedColor();
    applyColor();
    forEachChildControl([](TControl* child) { child->parentColorChanged(); });
}

// Recurses through the whole subtree: every control reapplies, those with a colour of their own
// too, since Qt may have passed the new palette down to them.
void TControl::parentColorChanged() {
    if (parentColor_) color_ = inheritedColor();
    applyColor();
    forEachChildControl([](TControl* child) { child->parentColorChanged(); });
}

// Turning ParentFont off shows nothing new: the control keeps the copy it has.
void TControl::setParentFont(bool follow) {
    parentFont_ = follow;
    if (deferStyle()) return;
    if (follow) parentFontChanged();
}

bool TControl::deferStyle() {
    if (loading_) styleDeferred_ = true;
    return loading_;
}

// A control without a parent control keeps its font even while ParentFont is true.
void TControl::takeParentFont() {
    if (!parentFont_) return;
    if (const TControl* p = parentControl()) {
        syncingFont_ = true;
        font_->assign(*p->Font());
        syncingFont_ = false;
    }
}

// Like parentColorChanged, the whole subtree reapplies its font.
void TControl::parentFontChanged() {
    takeParentFont();
    applyFont();
    forEachChildControl([](TControl* child) { child->parentFontChanged(); });
}

// The children are not touched: a definition calls this before they exist, and each child calls it
// for itself.
void TControl::showStyle() {
    styleDeferred_ = false;
    takeParentFont();
    if (parentColor_) color_ = inheritedColor();
    applyFont();
    applyColor();
}

// setColor without a group sets the role in every colour group. Leaving a matching widget alone
// keeps it from holding a palette of its own, so later changes from its parent still reach it
// through Qt.
void showPaletteColor(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles,
                      const QColor& color) {
    const QPalette& shown = widget->palette();
    const auto differs = [&](QPalette::ColorRole role) {
        for (const QPalette::ColorGroup g :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            if (shown.color(g, role) != color) return true;
        }
        return false;
    };
    if (std::none_of(roles.begin(), roles.end(), differs)) return;
    QPalette pal = shown;
    for (const QPalette::ColorRole role : roles) pal.setColor(role, color);
    widget->setPalette(pal);
}

void TControl::applyColor() {
    showPaletteColor(self_, {QPalette::Window}, toQColor(effectiveColor()));
}

// The font's colour paints text in three roles: window text, input text and button text.
void TControl::applyFont() {
    const QFont font = font_->toQFont();
    if (self_->font() != font) self_->setFont(font);
    showPaletteColor(self_, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText},
                     toQColor(font_->Color()));
}

// Turning TabStop off lets the widget take the focus only by click; turning it on leaves the focus
// policy as it is. orderTabs in the definition loader links only controls with TabStop.
void TControl::setTabStop(bool stop) {
    tabStop_ = stop;
    if (!stop) self_->setFocusPolicy(Qt::ClickFocus);
}

bool TControl::Focused() const {
    return self_->hasFocus();
}

void TControl::SetFocus() {
    self_->setFocus(Qt::OtherFocusReason);
}

// A window that closes while it is active sends its focus-out before its fields are hidden;
// one hidden while another window is in front sent it when it lost the activation. Either way
// the field notes the two apart and tells on its next focus-in, so that their order does not
// matter.
bool FocusEntry::selectsText(const QFocusEvent* event) {
    // Trace: the user switches to another window, left() sees ActiveWindowFocusReason and sets
    // kept_; coming back with that reason and no program hide in between, returning is true and
    // the caret stays. Closing and reopening the window sets hidden_, so the field selects its
    // text again. Both flags are cleared on every focus-in, so each return is judged only by what
    // happened since the last one.
    const Qt::FocusReason reason = event->reason();
    const bool returning = kept_ && !hidden_ && reason == Qt::ActiveWindowFocusReason;
    kept_ = false;
    hidden_ = false;
    return !returning && reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason;
}

// Tab, Backtab or a click elsewhere in the same window clears kept_, so a later return by
// activation selects the text.
void FocusEntry::left(const QFocusEvent* event) {
    kept_ =
        event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
}

// Spontaneous hides come from the window system (minimizing, another desktop) and leave the window
// open, so they are ignored.
void FocusEntry::hidden(const QHideEvent* event) {
    if (!event->spontaneous()) hidden_ = true;
}

// Calls OnClick with the widget as sender, without the loading and suppression checks of the event
// filter.
void TControl::Click() {
    if (OnClick) OnClick(self_);
}

// Only this control's own tooltip is set here. Mouse tracking is turned on only when OnMouseMove
// is bound, since without it Qt sends moves only while a button is held.
void TControl::loaded() {
    if (styleDeferred_) showStyle();
    // The controls inside, if any, are loaded after this one and take their own.
    refreshToolTip();
    if (OnMouseMove) self_->setMouseTracking(true);
}

// The owner window acts as the form only when it is not this control, so a window's own keys fire
// its handlers once. With KeyPreview the form's OnKeyDown and OnKeyPress run before the control's.
// key and ch are read again after each handler: at 0 the control's handler is skipped and true is
// returned, consuming the press.
bool TControl::dispatchKeyPress(QObject* source, QKeyEvent* e) {
    Window* w = ownerWindow();
    TControl* form = w && static_cast<TControl*>(w) != this ? static_cast<TControl*>(w) : nullptr;
    const bool preview = form && w->KeyPreview();
    quint16 key = virtualKeyOf(e);
    const ShiftState shift = shiftStateOf(e->modifiers());
    if (key != 0) {
        if (preview) fire(form->OnKeyDown, form->asWidget(), key, shift);
        if (key != 0) fire(OnKeyDown, self_, key, shift);
        if (key == 0) return true;
    }
    // Return, Escape and Backspace pass fixed characters to OnKeyPress whatever text Qt gives,
    // e.g. a carriage return for Return.
    QString text = e->text();
    if (key == vk::Return) text = QStringLiteral("\r");
    if (key == vk::Escape) text = QStringLiteral("\x1b");
    if (key == vk::Back) text = QStringLiteral("\b");
    if (!text.isEmpty()) {
        QChar ch = text.at(0);
        if (preview) fire(form->OnKeyPress, form->asWidget(), ch);
        if (ch != QChar(0)) fire(OnKeyPress, self_, ch);
        if (ch == QChar(0)) return true;
        // Ctrl with a letter is a shortcut (select all, copy, paste), not a typed character.
        const bool shortcut = e->modifiers() & Qt::ControlModifier;
        // A printable non-digit typed into a digits-only control beeps and is consumed; Ctrl
        // combinations and control characters pass.
        if (digitsOnly() && !shortcut && ch.isPrint() && !ch.isDigit()) {
            QApplication::beep();
            return true;
        }
    }
    // Enter in a control that does not take Return first commits the typed text, then clicks the
    // window's default button; the press is consumed only if the click happened, else it reaches
    // the widget.
    if (key == vk::Return && !wantsReturn() && w && w->defaultButton()) {
        finishTyping();
        if (w->clickDefaultButton()) return true;
    }
    return false;
}

bool TControl::dispatchKeyRelease(QObject* source, QKeyEvent* e) {
    // Auto-repeated releases are ignored, so one OnKeyUp fires per physical release.
    if (e->isAutoRepeat()) return false;
    Window* w = ownerWindow();
    TControl* form = w && static_cast<TControl*>(w) != this ? static_cast<TControl*>(w) : nullptr;
    quint16 key = virtualKeyOf(e);
    if (key == 0) return false;
    const ShiftState shift = shiftStateOf(e->modifiers());
    if (form && w->KeyPreview()) fire(form->OnKeyUp, form->asWidget(), key, shift);
    if (key != 0) fire(OnKeyUp, self_, key, shift);
    // True, consuming the release, only when key is 0 after the handlers.
    return key == 0;
}

}  // namespace ui
