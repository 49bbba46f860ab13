#pragma once

#include <QLineEdit>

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
    // The published properties before and after those a labelled edit adds, and the events.
    static std::vector<PropertyInfo> editHead();
    static std::vector<PropertyInfo> editTail();
    static std::vector<EventInfo> editEvents();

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

}  // namespace ui
