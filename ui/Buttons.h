#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "ui/Control.h"
#include "ui/Properties.h"

namespace ui {

// Push button. OnClick fires on the user's click, on Enter when it is the default button, and
// on Click() (directly, inside the caller's guard).
class TButton : public QPushButton, public TControl {
public:
    explicit TButton(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();

    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    bool Default() const { return default_; }
    void setDefault(bool on) { default_ = on; }
    bool Cancel() const { return cancel_; }
    void setCancel(bool on) { cancel_ = on; }
    // A picture from the resources (":/resources/..."), shown beside the caption.
    QString Glyph() const { return glyph_; }
    void setGlyph(const QString& resource);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool on) { wordWrap_ = on; }
    // The name of the window's popup menu that a right click on the button opens.
    QString PopupMenu() const { return popupMenu_; }
    void setPopupMenu(const QString& name);

    bool wantsReturn() const override { return true; }
    bool clicksOnRelease() const override { return false; }
    void applyColor() override {}

protected:
    QString caption_;
    QString glyph_;
    QString popupMenu_;
    bool default_ = false;
    bool cancel_ = false;
    bool wordWrap_ = false;
};

// A button with a picture.
class TBitBtn : public TButton {
public:
    explicit TBitBtn(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();
};

// A flat button without focus, with a picture.
class TSpeedButton : public QToolButton, public TControl {
public:
    explicit TSpeedButton(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();

    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    QString Glyph() const { return glyph_; }
    void setGlyph(const QString& resource);
    bool Flat() const { return flat_; }
    void setFlat(bool on);

    bool clicksOnRelease() const override { return false; }
    void applyColor() override {}

private:
    QString caption_;
    QString glyph_;
    bool flat_ = false;
};

// What a check box and a radio button share: a caption, a tick set by the user or the
// program, the parent's colour, and a click anywhere in the bounds, as the platform's do.
template <class QtButton>
class TToggleButton : public QtButton, public TControl {
public:
    explicit TToggleButton(QWidget* parent) : QtButton(parent), TControl(this) {
        tabStop_ = true;
        this->setFocusPolicy(Qt::StrongFocus);
    }

    QString Caption() const { return caption_; }
    void setCaption(const QString& c) {
        caption_ = c;
        this->setText(c);
    }
    bool Checked() const { return this->isChecked(); }
    void setChecked(bool on) { QtButton::setChecked(on); }

    bool clicksOnRelease() const override { return false; }
    void applyColor() override {
        this->setAutoFillBackground(!parentColor_);
        TControl::applyColor();
    }

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

private:
    QString caption_;
};

// Check box. OnClick fires when the tick changes, also by the program (as the platform does).
class TCheckBox : public TToggleButton<QCheckBox> {
public:
    explicit TCheckBox(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();
};

// Radio button: exclusive among the radio buttons of the same parent. OnClick fires when it
// becomes checked, by the user or by the program.
class TRadioButton : public TToggleButton<QRadioButton> {
public:
    explicit TRadioButton(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();

    // taLeftJustify puts the caption left of the circle.
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);

private:
    Alignment alignment_ = Alignment::taRightJustify;
};

}  // namespace ui
