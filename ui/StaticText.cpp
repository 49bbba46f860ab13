/*
 * Turns a label into a framed static text. The constructor turns off the transparent_ flag that
 * TLabel provides. Each of the three setters stores its value and then calls applyFrame, which
 * maps bevel kind, inner cut and border style onto a QFrame style. A bevel that is not bkNone
 * takes precedence over the border style. classInfo starts from labelProps and adds the three
 * enumerations with their name lists.
 */
#include "ui/StaticText.h"

#include "ui/PropertyLists.h"

namespace ui {

using namespace props;

TStaticText::TStaticText(QWidget* parent) : TLabel(parent) {
    // Overrides the inherited label default of the transparent_ flag.
    transparent_ = false;
}

void TStaticText::setBorderStyle(StaticBorder b) {
    staticBorder_ = b;
    applyFrame();
}

void TStaticText::setBevelKind(BevelKind k) {
    bevelKind_ = k;
    applyFrame();
}

void TStaticText::setBevelInner(BevelCut b) {
    bevelInner_ = b;
    applyFrame();
}

void TStaticText::applyFrame() {
    // A bevel frames the text in place of the border.
    if (bevelKind_ != BevelKind::bkNone) {
        // Every bevel kind other than bkNone gives the same panel frame. Only bvRaised gives a
        // raised frame, and any other cut, bvNone included, is drawn sunken.
        setFrameStyle(QFrame::Panel |
                      (bevelInner_ == BevelCut::bvRaised ? QFrame::Raised : QFrame::Sunken));
        return;
    }
    switch (staticBorder_) {
        case StaticBorder::sbsNone:
            setFrameStyle(QFrame::NoFrame);
            break;
        case StaticBorder::sbsSingle:
            setFrameStyle(QFrame::Box | QFrame::Plain);
            break;
        case StaticBorder::sbsSunken:
            setFrameStyle(QFrame::Panel | QFrame::Sunken);
            break;
    }
}

const ClassInfo& TStaticText::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TStaticText>(QStringLiteral("TStaticText"));
        // Assigning here replaces the empty property list that makeClass produced, rather than
        // adding to it.
        c.properties = labelProps(false);
        c.properties.push_back(enumeration<TStaticText, TStaticText::BevelKind>(
            QStringLiteral("BevelKind"), bevelKindNames, &TStaticText::bevelKind,
            &TStaticText::setBevelKind));
        c.properties.push_back(enumeration<TStaticText, BevelCut>(
            QStringLiteral("BevelInner"), bevelCutNames, &TStaticText::bevelInner,
            &TStaticText::setBevelInner));
        c.properties.push_back(enumeration<TStaticText, TStaticText::StaticBorder>(
            QStringLiteral("BorderStyle"),
            {QStringLiteral("sbsNone"), QStringLiteral("sbsSingle"), QStringLiteral("sbsSunken")},
            &TStaticText::borderStyle, &TStaticText::setBorderStyle));
        c.events = controlEvents();
        return c;
    }();
    return info;
}

}  // namespace ui
