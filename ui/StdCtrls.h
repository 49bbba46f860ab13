#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTextEdit>
#include <QToolButton>

#include "ui/Control.h"
#include "ui/Properties.h"

namespace ui {

// Single-line edit. OnChange fires synchronously on every change of the text, the program's
// own writes included (a write of the same text is no change). A text the program writes
// shows from its start, cursor at 0 and nothing selected; typing keeps the cursor where the
// user puts it.
class TEdit : public QLineEdit, public TControl {
public:
    explicit TEdit(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();

    QString Text() const { return text(); }
    void setText(const QString& t);
    void Clear() { setText(QString()); }
    bool ReadOnly() const { return isReadOnly(); }
    void setReadOnly(bool on) { QLineEdit::setReadOnly(on); }
    // At most this many characters typed or pasted (0: no limit); the program's own writes
    // are kept whole.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int n);
    // MaxLength limits typing only: pasted and dropped text is kept whole as well.
    bool MaxLengthTypingOnly() const { return typingOnly_; }
    void setMaxLengthTypingOnly(bool on);
    bool NumbersOnly() const { return numbersOnly_; }
    void setNumbersOnly(bool on) { numbersOnly_ = on; }
    QString TextHint() const { return placeholderText(); }
    void setTextHint(const QString& t) { setPlaceholderText(t); }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    bool AutoSelect() const { return autoSelect_; }
    void setAutoSelect(bool on) { autoSelect_ = on; }
    enum class EditBorder { bsNone, bsSingle };
    EditBorder borderStyle() const { return border_; }
    void setBorderStyle(EditBorder b);
    BevelKind bevelKind() const { return bevelKind_; }
    void setBevelKind(BevelKind k);
    QString PasswordChar() const { return passwordChar_; }
    void setPasswordChar(const QString& c);
    enum class CharCase { ecNormal, ecUpperCase, ecLowerCase };
    CharCase charCase() const { return charCase_; }
    void setCharCase(CharCase c) { charCase_ = c; }

    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const { return selectedText(); }
    void SelectAll() { selectAll(); }

    TNotifyEvent OnChange;

    bool digitsOnly() const override { return numbersOnly_; }
    void applyColor() override;
    void applyFont() override;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    // Keeps a bound label in place (labelled edits).
    virtual void boundsChanged() {}

private:
    void restoreLengthLimit();
    // Whether a typed key would lengthen the text beyond the typing-only limit.
    bool beyondTypingLimit(const QKeyEvent* e) const;
    // Cursor at the start of the text, nothing selected: where a program write leaves it.
    void showStart();

    bool programWrite_ = false;
    bool doubleClickDone_ = false;
    int maxLength_ = 0;
    bool typingOnly_ = false;
    bool numbersOnly_ = false;
    bool autoSelect_ = true;
    FocusEntry focusEntry_;
    Alignment alignment_ = Alignment::taLeftJustify;
    EditBorder border_ = EditBorder::bsSingle;
    BevelKind bevelKind_ = BevelKind::bkNone;
    QString passwordChar_;
    CharCase charCase_ = CharCase::ecNormal;
};

// A label: its caption, automatic size, alignment and layout. Transparent unless it has a
// colour of its own.
class TLabel : public QLabel, public TControl {
public:
    explicit TLabel(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();

    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    TextLayout layout() const { return layout_; }
    void setLayout(TextLayout l);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    bool Transparent() const { return transparent_; }
    void setTransparent(bool on);
    bool ShowAccelChar() const { return showAccelChar_; }
    void setShowAccelChar(bool on);

    void setBounds(int left, int top, int width, int height) override;
    bool consumesMouse() const override { return true; }
    void applyColor() override;
    void applyFont() override;
    void loaded() override;

protected:
    // Resizes to the caption while AutoSize is on.
    void adjustToCaption();
    QString displayText() const;
    void refreshText();
    void paintEvent(QPaintEvent* e) override;

    QString caption_;
    bool autoSize_ = true;
    Alignment alignment_ = Alignment::taLeftJustify;
    TextLayout layout_ = TextLayout::tlTop;
    bool wordWrap_ = false;
    bool transparent_ = true;
    bool showAccelChar_ = true;
};

// The caption of a labelled edit.
class TBoundLabel : public TLabel {
public:
    explicit TBoundLabel(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();
    // The edit places its label; the label's own Width and Height follow its caption.
    int labelWidth() const { return Width(); }
    void setLabelWidth(int) {}
    int labelHeight() const { return Height(); }
    void setLabelHeight(int) {}
};

enum class LabelPosition { lpAbove, lpBelow, lpLeft, lpRight };

// An edit with its caption beside it (EditLabel).
class TLabeledEdit : public TEdit {
public:
    explicit TLabeledEdit(QWidget* parent = nullptr);
    ~TLabeledEdit() override;
    static const ClassInfo& classInfo();

    TBoundLabel* EditLabel() const { return label_.data(); }
    LabelPosition labelPosition() const { return position_; }
    void setLabelPosition(LabelPosition p);
    int LabelSpacing() const { return spacing_; }
    void setLabelSpacing(int s);
    void setVisible(bool visible) override;  // the label follows
    void placeLabel();
    void setLoading(bool on) override;  // the label starts loading with its edit
    void loaded() override;

protected:
    void boundsChanged() override { placeLabel(); }

private:
    QPointer<TBoundLabel> label_;
    LabelPosition position_ = LabelPosition::lpAbove;
    int spacing_ = 3;
};

// A static text: a label in a frame of its own.
class TStaticText : public TLabel {
public:
    explicit TStaticText(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();
    enum class StaticBorder { sbsNone, sbsSingle, sbsSunken };
    StaticBorder borderStyle() const { return staticBorder_; }
    void setBorderStyle(StaticBorder b);
    using BevelKind = ui::BevelKind;
    BevelKind bevelKind() const { return bevelKind_; }
    void setBevelKind(BevelKind k);
    BevelCut bevelInner() const { return bevelInner_; }
    void setBevelInner(BevelCut b);

private:
    void applyFrame();
    StaticBorder staticBorder_ = StaticBorder::sbsNone;
    BevelKind bevelKind_ = BevelKind::bkNone;
    BevelCut bevelInner_ = BevelCut::bvRaised;
};

// Multi-line text. Lines are kept as the program sees them (a lone line feed inside a line
// stays in that line); the screen shows them one per row.
class TMemo : public QTextEdit, public TControl {
public:
    explicit TMemo(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();

    QStringList Lines() const { return lines_; }
    void setLines(const QStringList& lines);
    int linesCount() const { return static_cast<int>(lines_.size()); }
    QString line(int index) const { return lines_.value(index); }
    void linesAdd(const QString& line);
    void linesInsert(int index, const QString& line);
    void linesDelete(int index);
    void linesClear();
    void setLine(int index, const QString& line);
    // Lines joined by CR LF, with a CR LF after each line (as the run time's Text does).
    QString Text() const;
    void setText(const QString& text);
    void Clear() { linesClear(); }

    bool ReadOnly() const { return isReadOnly(); }
    void setReadOnly(bool on) { QTextEdit::setReadOnly(on); }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    enum class ScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
    ScrollStyle scrollBars() const { return scrollBars_; }
    void setScrollBars(ScrollStyle s);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    enum class EditBorder { bsNone, bsSingle };
    EditBorder borderStyle() const { return border_; }
    void setBorderStyle(EditBorder b);
    BevelKind bevelKind() const { return bevelKind_; }
    void setBevelKind(BevelKind k);
    BevelCut bevelInner() const { return bevelInner_; }
    void setBevelInner(BevelCut b);
    bool WantReturns() const { return wantReturns_; }
    void setWantReturns(bool on) { wantReturns_ = on; }

    TNotifyEvent OnChange;

    bool wantsReturn() const override { return wantReturns_; }
    void applyColor() override;
    void applyFont() override;

protected:
    bool event(QEvent* e) override;  // draws the bevel over the frame

private:
    void applyBevel();
    void render();
    void userEdited();
    QStringList lines_;
    Alignment alignment_ = Alignment::taLeftJustify;
    ScrollStyle scrollBars_ = ScrollStyle::ssNone;
    bool wordWrap_ = true;
    bool wantReturns_ = true;
    EditBorder border_ = EditBorder::bsSingle;
    BevelKind bevelKind_ = BevelKind::bkNone;
    BevelCut bevelInner_ = BevelCut::bvRaised;
    bool rendering_ = false;
};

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

// The caption as shown: "&&" is one ampersand, a single "&" marks the accelerator and is
// not shown.
QString stripAccelerator(const QString& caption);

}  // namespace ui
