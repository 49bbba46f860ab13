/*
 * Builds the property descriptors that the control classes share, along with the property table of
 * the font class. fontClass is built once, inside a function-local static, and every later call
 * returns that same object. Each other function returns a new descriptor, or a new list of them,
 * on every call. Control classes push these into their own ClassInfo and can pass their own class
 * defaults where a function takes one. Each descriptor ends with a predicate that takes the object
 * and answers yes or no. font() sets the same kind of test directly as stored.
 */
#include "ui/PropertyLists.h"

namespace ui::props {

const ClassInfo& fontClass() {
    // The lambda runs only on the first call, and C++ guarantees that this static is initialised
    // once even when several threads call at the same time.
    static const ClassInfo info = [] {
        ClassInfo c;
        c.name = QStringLiteral("TFont");
        c.type = &typeid(TFont);
        // Charset is built as a plain integer property and then retagged with PropKind::Charset
        // before it is pushed. Its kind is therefore the only difference from Height.
        PropertyInfo charset = integer<TFont>(QStringLiteral("Charset"), &TFont::Charset,
                                              &TFont::setCharset, [](QObject*) { return true; });
        charset.kind = PropKind::Charset;
        c.properties.push_back(charset);
        c.properties.push_back(color<TFont>(QStringLiteral("Color"), &TFont::Color,
                                            &TFont::setColor, [](QObject*) { return true; }));
        c.properties.push_back(integer<TFont>(QStringLiteral("Height"), &TFont::Height,
                                              &TFont::setHeight, [](QObject*) { return true; }));
        c.properties.push_back(text<TFont>(QStringLiteral("Name"), &TFont::Name, &TFont::setName,
                                           [](QObject*) { return true; }));
        // Size is the one font property whose predicate always answers false. Every other font
        // property here answers true.
        c.properties.push_back(integer<TFont>(QStringLiteral("Size"), &TFont::Size, &TFont::setSize,
                                              [](QObject*) { return false; }));
        c.properties.push_back(
            set<TFont>(QStringLiteral("Style"),
                       {QStringLiteral("fsBold"), QStringLiteral("fsItalic"),
                        QStringLiteral("fsUnderline"), QStringLiteral("fsStrikeOut")},
                       &TFont::Style, &TFont::setStyle, [](QObject*) { return true; }));
        return c;
    }();
    return info;
}

namespace {
// Predicate shared by the four bounds properties, so Left, Top, Width and Height answer true for
// every object.
bool always(QObject*) {
    return true;
}
}  // namespace

std::vector<PropertyInfo> bounds() {
    return {
        integer<TControl>(QStringLiteral("Left"), &TControl::Left, &TControl::setLeft, always),
        integer<TControl>(QStringLiteral("Top"), &TControl::Top, &TControl::setTop, always),
        integer<TControl>(QStringLiteral("Width"), &TControl::Width, &TControl::setWidth, always),
        integer<TControl>(QStringLiteral("Height"), &TControl::Height, &TControl::setHeight,
                          always),
    };
}

PropertyInfo hint() {
    return text<TControl>(QStringLiteral("Hint"), &TControl::Hint, &TControl::setHint);
}

// The predicate answers true only when the control does not follow its parent's colour and its own
// colour differs from classDefault. For example, with classDefault clBtnFace, a control whose own
// colour is clBtnFace answers false. So does any control with ParentColor set, whatever its
// colour.
PropertyInfo colorOf(TColor classDefault) {
    return color<TControl>(QStringLiteral("Color"), &TControl::Color, &TControl::setColor,
                           [classDefault](QObject* o) {
                               const TControl* c = TControl::of(o);
                               return !c->ParentColor() && c->Color() != classDefault;
                           });
}

PropertyInfo font() {
    // An object property: the getter hands out the control's Font object, and fontClass describes
    // its sub-properties.
    PropertyInfo p = object(QStringLiteral("Font"), &fontClass(),
                            [](QObject* o) -> QObject* { return TControl::of(o)->Font(); });
    // The font is stored only while the control keeps its own font, not while it follows its
    // parent's.
    p.stored = [](QObject* o) { return !TControl::of(o)->ParentFont(); };
    return p;
}

// Answers true when ParentColor differs from the class's default. TRadioGroup passes true here and
// TStatusBar passes false.
PropertyInfo parentColor(bool classDefault) {
    return boolean<TControl>(
        QStringLiteral("ParentColor"), &TControl::ParentColor, &TControl::setParentColor,
        [classDefault](QObject* o) { return TControl::of(o)->ParentColor() != classDefault; });
}

// Answers true only when ParentFont is false.
PropertyInfo parentFont() {
    return boolean<TControl>(QStringLiteral("ParentFont"), &TControl::ParentFont,
                             &TControl::setParentFont,
                             [](QObject* o) { return !TControl::of(o)->ParentFont(); });
}

// Answers true only when ParentShowHint is false.
PropertyInfo parentShowHint() {
    return boolean<TControl>(QStringLiteral("ParentShowHint"), &TControl::ParentShowHint,
                             &TControl::setParentShowHint,
                             [](QObject* o) { return !TControl::of(o)->ParentShowHint(); });
}

// The predicate reads ParentShowHint rather than ShowHint, so it gives the same answer as the one
// in parentShowHint.
PropertyInfo showHint() {
    return boolean<TControl>(QStringLiteral("ShowHint"), &TControl::ShowHint,
                             &TControl::setShowHint,
                             [](QObject* o) { return !TControl::of(o)->ParentShowHint(); });
}

// Writes go through setTabOrderIndex. The predicate answers true for any non-negative tab order,
// zero included.
PropertyInfo tabOrder() {
    return integer<TControl>(QStringLiteral("TabOrder"), &TControl::TabOrder,
                             &TControl::setTabOrderIndex,
                             [](QObject* o) { return TControl::of(o)->TabOrder() >= 0; });
}

// Answers true when TabStop differs from the class's default. TRadioGroup passes true.
PropertyInfo tabStop(bool classDefault) {
    return boolean<TControl>(
        QStringLiteral("TabStop"), &TControl::TabStop, &TControl::setTabStop,
        [classDefault](QObject* o) { return TControl::of(o)->TabStop() != classDefault; });
}

// Writes go through setVisibleProperty, and the predicate answers true only for a hidden control.
PropertyInfo visible() {
    return boolean<TControl>(QStringLiteral("Visible"), &TControl::Visible,
                             &TControl::setVisibleProperty,
                             [](QObject* o) { return !TControl::of(o)->Visible(); });
}

// Writes go through setEnabledProperty, and the predicate answers true only for a disabled
// control.
PropertyInfo enabled() {
    return boolean<TControl>(QStringLiteral("Enabled"), &TControl::Enabled,
                             &TControl::setEnabledProperty,
                             [](QObject* o) { return !TControl::of(o)->Enabled(); });
}

// Answers true only for a nonzero Tag.
PropertyInfo tag() {
    return integer<TControl>(QStringLiteral("Tag"), &TControl::Tag, &TControl::setTag,
                             [](QObject* o) { return TControl::of(o)->Tag() != 0; });
}

// Returns a new vector on each call, which classes assign to their events.
std::vector<EventInfo> controlEvents() {
    return {
        event(QStringLiteral("OnClick"), &TControl::OnClick),
        event(QStringLiteral("OnDblClick"), &TControl::OnDblClick),
        event(QStringLiteral("OnEnter"), &TControl::OnEnter),
        event(QStringLiteral("OnExit"), &TControl::OnExit),
        event(QStringLiteral("OnMouseEnter"), &TControl::OnMouseEnter),
        event(QStringLiteral("OnMouseLeave"), &TControl::OnMouseLeave),
        event(QStringLiteral("OnMouseMove"), &TControl::OnMouseMove),
        event(QStringLiteral("OnMouseDown"), &TControl::OnMouseDown),
        event(QStringLiteral("OnMouseUp"), &TControl::OnMouseUp),
        event(QStringLiteral("OnKeyDown"), &TControl::OnKeyDown),
        event(QStringLiteral("OnKeyUp"), &TControl::OnKeyUp),
        event(QStringLiteral("OnKeyPress"), &TControl::OnKeyPress),
    };
}

}  // namespace ui::props
