#pragma once

#include <QLabel>

#include "ui/Control.h"
#include "ui/Properties.h"

namespace ui {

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
    // The published properties of a label, of a labelled edit's caption when bound.
    static std::vector<PropertyInfo> labelProps(bool bound);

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

// The caption as shown: "&&" is one ampersand, a single "&" marks the accelerator and is
// not shown.
QString stripAccelerator(const QString& caption);

}  // namespace ui
