#pragma once

#include <QIcon>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/Binder.h"
#include "ui/Control.h"
#include "ui/Properties.h"
#include "ui/StdCtrls.h"
#include "ui/WindowFit.h"

class QScreen;
class QScrollArea;

namespace ui {

enum class BorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class WindowPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

// Base of every window: a top-level widget that builds itself from its definition
// (forms/<definition>.json), keeps its client size, border and icons, is placed as its
// definition says, and hides on close unless it is the main window.
//
// A window whose frame is larger than the available area of the screen it opens on is made to
// fit when it is first shown: one the user can resize takes the size that fits; a fixed-size
// one shows its client area unchanged inside a scroll area of the size that fits. The frame is
// the one the platform reports; where it is known only once the window is on the screen, the
// window is fitted again then. ClientWidth and ClientHeight stay the client area's (the scroll
// area's contents), and Width and Height that with the frame the windows were laid out with;
// the window's geometry is what is on the screen.
//
// A derived window's constructor calls loadDefinition() first; bindComponents() names its
// control members and handlers, and every name the definition uses must resolve.
class Window : public QWidget, public TControl {
public:
    Window(QWidget* owner, QString className, QString definitionName);
    ~Window() override;

    const QString& className() const { return className_; }
    const QString& definitionName() const { return definitionName_; }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    void setClientWidth(int w);
    void setClientHeight(int h);

    // Outer size and place, frame and title bar included.
    int Left() const override;
    int Top() const override;
    int Width() const override { return clientWidth_ + frameWidth(); }
    int Height() const override { return clientHeight_ + frameHeight(); }
    void setBounds(int left, int top, int width, int height) override;
    void setLeft(int v) override;
    void setTop(int v) override;
    void setWidth(int v) override { setClientWidth(v - frameWidth()); }
    void setHeight(int v) override { setClientHeight(v - frameHeight()); }
    int frameWidth() const;
    int frameHeight() const;

    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);
    QStringList BorderIcons() const { return borderIcons_; }
    void setBorderIcons(const QStringList& icons);
    WindowPosition Position() const { return position_; }
    void setPosition(WindowPosition p) { position_ = p; }
    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    QString IconName() const { return iconName_; }
    void setIconName(const QString& resource);

    bool Visible() const override { return isVisible(); }
    void setVisible(bool visible) override;  // QWidget's, deferred while loading
    void Show();
    void Hide();
    void BringToFront();
    // Closes as the user's close box does (runs OnClose).
    void Close();
    bool Focused() const override;

    // The window's default button (the one Enter clicks), if any.
    TControl* defaultButton() const;
    bool clickDefaultButton();

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnCreate;
    TCloseEvent OnClose;

    bool consumesMouse() const override { return true; }
    void applyColor() override;

    static const ClassInfo& classInfo();
    // The Visible property of a definition: shown once loading ends.
    void setVisibleProperty(bool visible) { setVisible(visible); }
    // Ends the loading state and shows the window if its definition says so.
    void finishLoading();

protected:
    // Reads the definition, creates and binds the controls, sets the window's properties.
    // Raises rt::Exception with a clear message when anything does not resolve.
    void loadDefinition();
    virtual void bindComponents(Binder& binder);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;  // a size the user gave is the client size
    bool event(QEvent* event) override;
    // The frame around the window as the platform reports it: empty while it is not known
    // (before the window manager has framed the window) and where there is none (offscreen).
    virtual QMargins reportedFrame() const;

private:
    void applyWindowFlags();
    bool sizeable() const;
    // The client size on the widget: its own, or the scroll area's contents and the room left.
    void applyClientSize();
    void placeOnFirstShow();
    // Moves the window to where the definition's rule puts it, its frame kept inside area.
    void placeInside(const QRect& area);
    // The main window, when this one is centred over it (it is placed already).
    Window* centringWindow() const;
    // Where the definition's rule puts the frame of the window's present size.
    QRect designedFrame() const;
    // The frame the window is fitted with before the platform reports its own: the one it
    // reported for an earlier window of the same border style, else the one the windows were
    // laid out with.
    QMargins expectedFrame() const;
    FitQuestion fitQuestion(QScreen* screen, const QMargins& frame) const;
    // Gives the window the size the answer says; true if its size changed.
    bool applyFit(const FitAnswer& fit);
    // Once the platform reports the window's frame, fits it again with that frame where it
    // differs from the one the window was fitted with.
    void fitToReportedFrame();
    void scrollClientArea();
    void unscrollClientArea();
    // The scroll area's size: the client area with the scroll bars it needs, within room_.
    QSize scrolledSize() const;

    QString className_;
    QString definitionName_;
    int clientWidth_ = 200;
    int clientHeight_ = 200;
    BorderStyle borderStyle_ = BorderStyle::bsSizeable;
    QStringList borderIcons_{QStringLiteral("biSystemMenu"), QStringLiteral("biMinimize"),
                             QStringLiteral("biMaximize")};
    WindowPosition position_ = WindowPosition::poDesigned;
    bool keyPreview_ = false;
    QString iconName_;
    bool placed_ = false;
    bool pendingVisible_ = false;
    int designLeft_ = 0;
    int designTop_ = 0;
    // Set when the client area does not fit on the screen: the controls sit in clientArea_,
    // the widget of the client size inside scrollArea_, and room_ is the client size that fits.
    QScrollArea* scrollArea_ = nullptr;
    QWidget* clientArea_ = nullptr;
    QSize room_;
    // The client size the window was laid out for when it was first shown, the frame it was
    // fitted with, and whether the platform is yet to report its frame.
    QSize laidOutClient_;
    QMargins fitFrame_;
    bool awaitingFrame_ = false;
};

}  // namespace ui
