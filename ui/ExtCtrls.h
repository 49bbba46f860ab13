/*
 * Declares the group box, panel, page control and tab sheet, shape with brush and pen, image and
 * timer, each a Qt object joined to the shared control or component base. Published state lives in
 * private fields behind getter and setter pairs, which the static classInfo() lists by name.
 * TPageControl and TTabSheet point at each other: addSheet adds the sheet as a tab and stores the
 * page control in it, and the sheet uses that pointer to rename its own tab. TBrush and TPen are
 * QObject children of their shape, and each setter emits changed, which repaints the shape.
 */
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QObject>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include "ui/Control.h"
#include "ui/Properties.h"

namespace ui {

class TGroupBox : public QGroupBox, public TControl {
public:
    explicit TGroupBox(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();
    QString Caption() const { return title(); }
    void setCaption(const QString& c) { setTitle(c); }
    bool consumesMouse() const override { return true; }
    void applyColor() override;
};

class TPanel : public QFrame, public TControl {
public:
    explicit TPanel(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();
    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    BevelCut bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(BevelCut b);
    BevelCut bevelInner() const { return bevelInner_; }
    void setBevelInner(BevelCut b);
    bool consumesMouse() const override { return true; }
    void applyColor() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString caption_;
    // These defaults match what the TPanel constructor sets up: a raised frame and no inner bevel.
    BevelCut bevelOuter_ = BevelCut::bvRaised;
    BevelCut bevelInner_ = BevelCut::bvNone;
};

class TTabSheet;

// Pages with tabs. OnChange fires when the user picks another page.
class TPageControl : public QTabWidget, public TControl {
public:
    explicit TPageControl(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();

    void addSheet(TTabSheet* sheet);
    int PageCount() const { return count(); }
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const;
    void setActivePage(TTabSheet* sheet);
    QString activePageName() const;
    void setActivePageName(const QString& name);

    TNotifyEvent OnChange;

    void loaded() override;
    // Colour changes are not applied to the page control itself.
    void applyColor() override {}

private:
    // The ActivePage name read while loading, held here until loaded() applies it; it is empty
    // otherwise.
    QString pendingPage_;
    // Set while addSheet or setActivePage changes the page, so that the currentChanged handler
    // does not fire OnChange.
    bool quiet_ = false;
};

class TTabSheet : public QWidget, public TControl {
public:
    explicit TTabSheet(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();
    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    // Set by TPageControl::addSheet; setCaption uses it to rename this sheet's tab.
    void setPageControl(TPageControl* pc) { pageControl_ = pc; }
    // A page fills its page control; its own bounds are not set by a definition.
    void setBounds(int, int, int, int) override {}
    bool consumesMouse() const override { return true; }
    void applyColor() override;

private:
    QString caption_;
    TPageControl* pageControl_ = nullptr;
};

// Brush and pen of a shape.
class TBrush : public QObject {
    Q_OBJECT
public:
    explicit TBrush(QObject* parent) : QObject(parent) {}
    static const ClassInfo& classInfo();
    // The enumerator order is shared with the Style name list and with the brush table in
    // TShape::paintEvent.
    enum class Style {
        bsSolid,
        bsClear,
        bsHorizontal,
        bsVertical,
        bsFDiagonal,
        bsBDiagonal,
        bsCross,
        bsDiagCross
    };
    TColor Color() const { return color_; }
    // Each setter emits changed on every call, the same value included, so the owning shape
    // repaints.
    void setColor(TColor c) {
        color_ = c;
        emit changed();
    }
    Style style() const { return style_; }
    void setStyle(Style s) {
        style_ = s;
        emit changed();
    }
signals:
    void changed();

private:
    TColor color_ = clWhite;
    Style style_ = Style::bsSolid;
};

class TPen : public QObject {
    Q_OBJECT
public:
    explicit TPen(QObject* parent) : QObject(parent) {}
    static const ClassInfo& classInfo();
    enum class Style { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
    TColor Color() const { return color_; }
    void setColor(TColor c) {
        color_ = c;
        emit changed();
    }
    int Width() const { return width_; }
    void setWidth(int w) {
        width_ = w;
        emit changed();
    }
    Style style() const { return style_; }
    void setStyle(Style s) {
        style_ = s;
        emit changed();
    }
signals:
    void changed();

private:
    TColor color_ = clBlack;
    // Width in pixels; TShape::paintEvent also uses it to inset the outline by half its value.
    int width_ = 1;
    Style style_ = Style::psSolid;
};

class TShape : public QWidget, public TControl {
public:
    explicit TShape(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();
    enum class ShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
    TBrush* Brush() const { return brush_; }
    TPen* Pen() const { return pen_; }
    ShapeType shape() const { return shape_; }
    void setShape(ShapeType s) {
        shape_ = s;
        update();
    }
    bool consumesMouse() const override { return true; }
    // A shape's look comes only from its brush and pen, so applyColor does nothing.
    void applyColor() override {}

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // Created in the constructor as QObject children of the shape, so they are deleted with it.
    TBrush* brush_;
    TPen* pen_;
    ShapeType shape_ = ShapeType::stRectangle;
};

// A picture from the resources, drawn at its size, centred or stretched. It is decoded when
// first shown or asked for.
class TImage : public QWidget, public TControl {
public:
    explicit TImage(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();
    QString Picture() const { return picture_; }
    void setPicture(const QString& resource);
    const QPixmap& pixmap() const;
    bool Stretch() const { return stretch_; }
    void setStretch(bool on) {
        stretch_ = on;
        update();
    }
    bool Center() const { return center_; }
    void setCenter(bool on) {
        center_ = on;
        update();
    }
    bool Proportional() const { return proportional_; }
    void setProportional(bool on) {
        proportional_ = on;
        update();
    }
    bool Transparent() const { return transparent_; }
    void setTransparent(bool on) {
        transparent_ = on;
        update();
    }
    bool consumesMouse() const override { return true; }
    // Colour changes are not applied to an image.
    void applyColor() override {}

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool proportional_ = false;
    // Stored and published only; paintEvent does not read it.
    bool transparent_ = false;
};

// A timer: ticks every Interval milliseconds while Enabled and bound to OnTimer.
class TTimer : public QObject, public TComponent {
    Q_OBJECT
public:
    explicit TTimer(QObject* parent = nullptr);
    static const ClassInfo& classInfo();
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    int Interval() const { return interval_; }
    void setInterval(int ms);
    // Reports whether the QTimer is active, which can differ from Enabled: it is also false with
    // no OnTimer handler, with a zero or negative interval, or while loading.
    bool running() const { return timer_.isActive(); }

    TNotifyEvent OnTimer;

    void loaded() override;

private:
    void update();
    QTimer timer_;
    // A new timer is enabled with a one-second interval, but it only ticks once OnTimer is bound
    // and update runs.
    bool enabled_ = true;
    int interval_ = 1000;
};

}  // namespace ui
