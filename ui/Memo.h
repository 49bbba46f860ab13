#pragma once

#include <QStringList>
#include <QTextEdit>

#include "ui/Control.h"
#include "ui/Properties.h"

namespace ui {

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
    void linesClear();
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

}  // namespace ui
