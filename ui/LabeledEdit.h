#pragma once

#include <QPointer>

#include "ui/Edit.h"
#include "ui/Label.h"

namespace ui {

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

}  // namespace ui
