/*
 * Keeps a caption label beside an edit control, as a sibling in the edit's parent rather than a
 * child of the edit. Each change that can move the label ends in placeLabel: position, spacing,
 * the label's font, the edit's bounds or a new parent. placeLabel works out the label's top-left
 * corner from the edit's geometry. Loading is mirrored: setLoading starts the label loading with
 * the edit, and loaded finishes the label only after the edit and then places it. classInfo
 * publishes the label as an owned object property, so definitions reach its properties by a dotted
 * path.
 */
#include "ui/LabeledEdit.h"

#include "ui/PropertyLists.h"

namespace ui {

using namespace props;

// The label is built with the edit's parent, not the edit, so it can sit outside the edit's
// rectangle.
TLabeledEdit::TLabeledEdit(QWidget* parent) : TEdit(parent), label_(new TBoundLabel(parent)) {
    label_->setObjectName(QStringLiteral("SubLabel"));
    // The left and above positions depend on the label's size, which a font change can alter.
    QObject::connect(label_->Font(), &TFont::changed, this, [this] { placeLabel(); });
}

// The QPointer is null once the label has been deleted elsewhere, which keeps this from deleting
// it twice.
TLabeledEdit::~TLabeledEdit() {
    // The label lives beside the edit in the same parent.
    if (label_ && label_->parent() != this) delete label_.data();
}

void TLabeledEdit::setLabelPosition(LabelPosition p) {
    position_ = p;
    placeLabel();
}

void TLabeledEdit::setLabelSpacing(int s) {
    spacing_ = s;
    placeLabel();
}

void TLabeledEdit::setVisible(bool visible) {
    TEdit::setVisible(visible);
    if (label_) label_->setVisible(visible);
}

void TLabeledEdit::placeLabel() {
    if (!label_) return;
    // When the edit has moved to another parent, the label follows it and takes the edit's
    // explicit hidden state.
    if (label_->parentWidget() != parentWidget()) {
        label_->setParent(parentWidget());
        label_->setVisible(!isHidden());
    }
    // In 64 bits: a spacing of any int value moves the label without overflow.
    const qint64 ex = x();
    const qint64 ey = y();
    const qint64 ew = width();
    const qint64 eh = height();
    const qint64 lw = label_->width();
    const qint64 lh = label_->height();
    const qint64 spacing = spacing_;
    qint64 lx = ex;
    qint64 ly = ey;
    // Example: an edit at (10, 50), 120 by 21, with a 40 by 13 label and spacing 3. lpAbove gives
    // (10, 50-13-3 = 34). lpLeft gives (10-40-3 = -33, 50+(21-13)/2 = 54).
    switch (position_) {
        case LabelPosition::lpAbove:
            ly = ey - lh - spacing;
            break;
        case LabelPosition::lpBelow:
            ly = ey + eh + spacing;
            break;
        case LabelPosition::lpLeft:
            lx = ex - lw - spacing;
            ly = ey + (eh - lh) / 2;
            break;
        case LabelPosition::lpRight:
            lx = ex + ew + spacing;
            ly = ey + (eh - lh) / 2;
            break;
    }
    // Clamping before narrowing back to int pins an extreme position at the limit instead of
    // letting it wrap.
    label_->move(static_cast<int>(std::clamp<qint64>(lx, -MaxExtent, MaxExtent)),
                 static_cast<int>(std::clamp<qint64>(ly, -MaxExtent, MaxExtent)));
}

void TLabeledEdit::setLoading(bool on) {
    TEdit::setLoading(on);
    // The label ends loading in loaded(), after the edit.
    if (on && label_) label_->setLoading(true);
}

void TLabeledEdit::loaded() {
    TEdit::loaded();
    // The label is no control of the definition, so the loader does not show its font and
    // colour (the parent's where it follows them). It fits its caption once, as it loads.
    label_->showStyle();
    label_->setLoading(false);
    label_->loaded();
    // The label's size is final only after it has fitted its caption in loaded(), so it is placed
    // last.
    placeLabel();
}

const ClassInfo& TLabeledEdit::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TLabeledEdit>(QStringLiteral("TLabeledEdit"));
        c.properties = editHead();
        PropertyInfo label = object(
            QStringLiteral("EditLabel"), &TBoundLabel::classInfo(),
            [](QObject* o) -> QObject* { return dynamic_cast<TLabeledEdit*>(o)->EditLabel(); });
        // The label is always stored, so images always carry the label's own properties.
        label.stored = [](QObject*) { return true; };
        c.properties.push_back(label);
        c.properties.push_back(enabled());
        c.properties.push_back(props::font());
        c.properties.push_back(enumeration<TLabeledEdit, LabelPosition>(
            QStringLiteral("LabelPosition"),
            {QStringLiteral("lpAbove"), QStringLiteral("lpBelow"), QStringLiteral("lpLeft"),
             QStringLiteral("lpRight")},
            &TLabeledEdit::labelPosition, &TLabeledEdit::setLabelPosition, [](QObject* o) {
                // The default lpAbove matches the position_ initializer, so only other positions
                // are stored.
                return dynamic_cast<TLabeledEdit*>(o)->labelPosition() != LabelPosition::lpAbove;
            }));
        c.properties.push_back(integer<TLabeledEdit>(
            QStringLiteral("LabelSpacing"), &TLabeledEdit::LabelSpacing,
            &TLabeledEdit::setLabelSpacing,
            [](QObject* o) { return dynamic_cast<TLabeledEdit*>(o)->LabelSpacing() != 3; }));
        props::append(c.properties, editTail());
        c.events = editEvents();
        return c;
    }();
    return info;
}

}  // namespace ui
