#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <vector>

#include "ui/Control.h"
#include "ui/Properties.h"

namespace ui {

// One panel of a status bar: its text and width in pixels.
class TStatusPanel : public QObject {
    Q_OBJECT
public:
    explicit TStatusPanel(QObject* parent = nullptr) : QObject(parent) {}
    static const ClassInfo& classInfo();

    QString Text() const { return text_; }
    void setText(const QString& text);
    int Width() const { return width_; }
    void setWidth(int width);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);

signals:
    void changed();

private:
    QString text_;
    int width_ = 50;
    Alignment alignment_ = Alignment::taLeftJustify;
};

// The panels of a status bar, in order from the left.
class TStatusPanels : public QObject {
    Q_OBJECT
public:
    explicit TStatusPanels(QObject* parent = nullptr) : QObject(parent) {}
    static const ClassInfo& classInfo();

    int Count() const { return static_cast<int>(panels_.size()); }
    // nullptr outside 0 .. Count() - 1.
    TStatusPanel* Items(int index) const;
    TStatusPanel* operator[](int index) const { return Items(index); }
    TStatusPanel* Add();
    void Clear();

signals:
    void changed();

private:
    std::vector<TStatusPanel*> panels_;
};

// A status bar docked at the bottom of its parent, across its full width: a row of sunken
// panels (the last one reaching the right edge), or while SimplePanel one panel across the
// bar showing SimpleText.
class TStatusBar : public QWidget, public TControl {
public:
    explicit TStatusBar(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();

    TStatusPanels* Panels() const { return panels_; }
    bool SimplePanel() const { return simplePanel_; }
    void setSimplePanel(bool on);
    QString SimpleText() const { return simpleText_; }
    void setSimpleText(const QString& text);

    // Only the height is the bar's own; place and width follow the parent.
    void setBounds(int left, int top, int width, int height) override;
    // Where panel index sits, in the bar's coordinates (empty for no such panel).
    QRect panelRect(int index) const;

    bool consumesMouse() const override { return true; }
    void applyColor() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void dock();
    void watchParent();

    TStatusPanels* panels_;
    bool simplePanel_ = false;
    QString simpleText_;
    QWidget* watched_ = nullptr;
};

}  // namespace ui
