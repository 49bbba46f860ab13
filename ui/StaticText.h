/*
 * Declares the static text, which keeps a border style, a bevel kind and an inner bevel cut. Each
 * setter redraws the frame through applyFrame.
 */
#pragma once

#include "ui/Label.h"

namespace ui {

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
    // With no border and no bevel, a new static text has no frame.
    StaticBorder staticBorder_ = StaticBorder::sbsNone;
    BevelKind bevelKind_ = BevelKind::bkNone;
    // This default matters only once bevelKind_ is set to something other than bkNone.
    BevelCut bevelInner_ = BevelCut::bvRaised;
};

}  // namespace ui
