#pragma once

#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui/Application.h"
#include "ui/Font.h"
#include "ui/Types.h"

namespace ui {

class Window;

// The rectangle a control takes for the bounds asked: positions held within ±MaxExtent and
// sizes within 0..MaxExtent, so that its right and bottom edges are computed without overflow.
QRect boundedRect(int left, int top, int width, int height);

// Anything a definition creates: controls and non-visual components (timers, menus).
class TComponent {
public:
    virtual ~TComponent() = default;
    // Called once the definition has set every property and bound every event.
    virtual void loaded() {}
    // While a definition or an image loads, events are not fired.
    bool loading() const { return loading_; }
    virtual void setLoading(bool on) { loading_ = on; }
    static TComponent* of(QObject* object) { return dynamic_cast<TComponent*>(object); }

protected:
    bool loading_ = false;
};

// What every control and window shares, in the windows' vocabulary: bounds, visibility,
// colour by name, font with parent-font inheritance, hint and tooltip, tab order, focus, and
// the mouse, key and focus events bound by name. Mixed into a QWidget subclass.
class TControl : public TComponent {
public:
    explicit TControl(QWidget* self);
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    QWidget* asWidget() const { return self_; }
    QString Name() const { return self_->objectName(); }
    // The control or window this one sits in (nullptr for a window).
    TControl* parentControl() const;
    // The window the control sits in.
    Window* ownerWindow() const;
    static TControl* of(QObject* object);
    // Where a definition puts this control's children (the control itself by default).
    virtual QWidget* childParent() { return self_; }

    virtual int Left() const { return self_->x(); }
    virtual int Top() const { return self_->y(); }
    virtual int Width() const { return self_->width(); }
    virtual int Height() const { return self_->height(); }
    virtual void setLeft(int v) { setBounds(v, Top(), Width(), Height()); }
    virtual void setTop(int v) { setBounds(Left(), v, Width(), Height()); }
    virtual void setWidth(int v) { setBounds(Left(), Top(), v, Height()); }
    virtual void setHeight(int v) { setBounds(Left(), Top(), Width(), v); }
    virtual void setBounds(int left, int top, int width, int height);

    // The Visible property: the control's own flag (QWidget::isHidden), not whether its
    // window is on screen. Set it with the widget's setVisible().
    virtual bool Visible() const { return !self_->isHidden(); }
    void setVisibleProperty(bool visible) { self_->setVisible(visible); }
    bool Enabled() const { return self_->isEnabled(); }
    void setEnabledProperty(bool enabled) { self_->setEnabled(enabled); }

    QString Hint() const { return hint_; }
    void setHint(const QString& hint);
    bool ShowHint() const { return showHint_; }
    void setShowHint(bool show);
    bool ParentShowHint() const { return parentShowHint_; }
    void setParentShowHint(bool follow);
    // Whether hovering shows the hint: the own ShowHint, or the parent's while ParentShowHint.
    bool effectiveShowHint() const;
    // Recomputes the tooltips of this control and of all controls inside it.
    void refreshToolTips();
    // Recomputes this control's own tooltip.
    void refreshToolTip();

    TColor Color() const { return color_; }
    void setColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void setParentColor(bool follow);

    TFont* Font() const { return font_; }
    bool ParentFont() const { return parentFont_; }
    void setParentFont(bool follow);

    int TabOrder() const { return tabOrder_; }
    void setTabOrderIndex(int order) { tabOrder_ = order; }
    bool TabStop() const { return tabStop_; }
    virtual void setTabStop(bool stop);

    int Tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Keyboard focus: the control is the focus widget of the active window.
    virtual bool Focused() const;
    virtual void SetFocus();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    // Runs OnClick as a click by the program does: directly, inside the caller's guard.
    virtual void Click();

    void loaded() override;

    // Colours and fonts reach the screen through these; subclasses paint their own parts.
    // They set on the widget only what differs from what it shows already (Qt passes a
    // parent's font and palette down to the widgets that have none of their own).
    virtual void applyColor();
    virtual void applyFont();
    // Font and colour of the parent changed: children that follow it take it, and every
    // control inside shows its own font and colour again where what Qt passed down differs.
    void parentFontChanged();
    void parentColorChanged();
    // Shows the font and colour once the properties are set (while loading, changes of font
    // and colour wait for this): the parent's where the control follows them. A definition
    // calls it for each control before creating the control's children, so that they are
    // made with their parent's font and palette in place.
    void showStyle();

    // Hooks for the event source.
    virtual bool consumesMouse() const { return false; }
    virtual bool clicksOnRelease() const { return true; }
    // Digits-only typing (edits).
    virtual bool digitsOnly() const { return false; }
    // Whether Enter is the control's own key (buttons, multi-line memos): else it clicks the
    // window's default button.
    virtual bool wantsReturn() const { return false; }
    // Before Enter clicks the default button: what is being typed becomes the control's value,
    // as when the field is left.
    virtual void finishTyping() {}
    // Also watch the events of an inner widget (the edit of a combo box, a memo's viewport).
    void addEventSource(QWidget* inner);

    // The handler dispatch of the event source, public so that compound controls can reuse it.
    bool dispatchKeyPress(QObject* source, class QKeyEvent* event);
    bool dispatchKeyRelease(QObject* source, class QKeyEvent* event);

protected:
    // The colour the control shows when it follows its parent.
    TColor inheritedColor() const;
    TColor effectiveColor() const { return parentColor_ ? inheritedColor() : color_; }
    // While loading, a change of font or colour is only noted, for showStyle(): true then.
    bool deferStyle();
    // A control that follows its parent's font takes a copy of it.
    void takeParentFont();
    void forEachChildControl(const std::function<void(TControl*)>& f) const;

    QWidget* self_;
    TFont* font_;
    QString hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    bool parentFont_ = true;
    int tabOrder_ = -1;
    bool tabStop_ = false;
    int tag_ = 0;
    bool syncingFont_ = false;
    // A font or colour changed while loading and is not shown yet.
    bool styleDeferred_ = false;

private:
    friend class ControlEventSource;
    class ControlEventSource* source_;
};

// Sets roles of a widget's palette to a colour in every colour group, unless the palette the
// widget has (its own or inherited) shows that colour in all of them already.
void showPaletteColor(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles,
                      const QColor& color);

// How a text field took the focus. Entered other than by the mouse (the window opening on it,
// Tab, Backtab, a shortcut, the program), it selects its whole text, whatever part of it was
// selected, so typing replaces it (a date picker selects its first part); a window that stayed
// open and becomes active again, or a drop-down list or calendar closing, leaves the caret
// where it was. A window closed (hidden) and shown again is opened again: the field that takes
// the focus then selects its whole text, as on the first opening.
class FocusEntry {
public:
    // On focus in: whether the field selects its whole text.
    bool selectsText(const QFocusEvent* event);
    // On focus out.
    void left(const QFocusEvent* event);
    // On a hide event of the field: the field, or the window it sits in, was hidden by the
    // program or closed by the user. The window system's own hiding (a window minimized, or on
    // another desktop) keeps the window open.
    void hidden(const QHideEvent* event);

private:
    bool kept_ = false;    // the focus left for another window or a list, and may come back
    bool hidden_ = false;  // hidden since the field last took the focus
};

ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = {});
quint16 virtualKeyOf(const class QKeyEvent* event);

}  // namespace ui
