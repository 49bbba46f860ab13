/*
 * Wraps Qt's push, tool, check and radio buttons as controls with named properties and an OnClick
 * event, and builds each class's property and event description. Each constructor connects the Qt
 * clicked or toggled signal to fire(OnClick), skipped while loading_ is set, so values applied
 * during loading raise no events. Setters store the value in a member and pass it on to the Qt
 * widget, and the getters read the member. Each classInfo builds its description once, on the
 * first call, and returns the same object after that.
 */
#include "ui/Buttons.h"

#include <QMouseEvent>

#include "ui/Menus.h"
#include "ui/Pictures.h"
#include "ui/PropertyLists.h"
#include "ui/Strings.h"

namespace ui {

using namespace props;

// The glyph's size from its picture's header: the picture itself decodes when the button
// first draws it.
static QSize pixmapSizeOf(const QString& resource) {
    // A size with no width or height falls back to 16 by 16, so the icon still gets a usable size.
    const QSize size = resourcePictureSize(resource);
    return size.isEmpty() ? QSize(16, 16) : size;
}

TButton::TButton(QWidget* parent) : QPushButton(parent), TControl(this) {
    tabStop_ = true;
    setFocusPolicy(Qt::StrongFocus);
    // With autoDefault, QPushButton acts as the dialog's default button while it has focus.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        // loading_ keeps OnClick from firing while a definition is being applied.
        if (!loading_) fire(OnClick, this);
    });
}

void TButton::setCaption(const QString& c) {
    // The caption is kept apart from the widget text, so Caption() returns exactly the value that
    // was set.
    caption_ = c;
    setText(c);
}

void TButton::setPopupMenu(const QString& name) {
    // The menu is attached only when the name goes from empty to non-empty. It is handed the
    // address of popupMenu_, so later renames read the new name without attaching again, and
    // clearing the name leaves the attachment in place.
    if (popupMenu_.isEmpty() && !name.isEmpty()) attachPopupMenu(this, this, &popupMenu_);
    popupMenu_ = name;
}

void TButton::setGlyph(const QString& resource) {
    glyph_ = resource;
    setIcon(resourceIcon(resource));
    // The icon size comes from the picture's header, so the picture need not be decoded here.
    setIconSize(pixmapSizeOf(resource));
}

// TButton and TBitBtn share this list; its order is the order in which the properties are listed.
static std::vector<PropertyInfo> buttonProps() {
    std::vector<PropertyInfo> v{tag()};
    append(v, bounds());
    v.push_back(hint());
    // The last argument is evaluated per object and yields true only while Cancel is on; Default
    // has the same kind of test, and WordWrap has none.
    v.push_back(boolean<TButton>(QStringLiteral("Cancel"), &TButton::Cancel, &TButton::setCancel,
                                 [](QObject* o) { return dynamic_cast<TButton*>(o)->Cancel(); }));
    v.push_back(
        props::text<TButton>(QStringLiteral("Caption"), &TButton::Caption, &TButton::setCaption));
    v.push_back(boolean<TButton>(QStringLiteral("Default"), &TButton::Default, &TButton::setDefault,
                                 [](QObject* o) { return dynamic_cast<TButton*>(o)->Default(); }));
    v.push_back(enabled());
    v.push_back(props::font());
    v.push_back(props::text<TButton>(QStringLiteral("Glyph"), &TButton::Glyph, &TButton::setGlyph));
    v.push_back(parentFont());
    v.push_back(parentShowHint());
    v.push_back(props::text<TButton>(QStringLiteral("PopupMenu"), &TButton::PopupMenu,
                                     &TButton::setPopupMenu));
    v.push_back(showHint());
    v.push_back(tabOrder());
    v.push_back(tabStop(true));
    v.push_back(visible());
    v.push_back(
        boolean<TButton>(QStringLiteral("WordWrap"), &TButton::WordWrap, &TButton::setWordWrap));
    return v;
}

const ClassInfo& TButton::classInfo() {
    // A function-local static, initialised once in a thread-safe way by the language; every later
    // call returns the same reference.
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TButton>(QStringLiteral("TButton"));
        c.properties = buttonProps();
        c.events = controlEvents();
        return c;
    }();
    return info;
}

// TBitBtn adds no behaviour; its description differs from TButton's only in what makeClass builds
// from the class name and type.
TBitBtn::TBitBtn(QWidget* parent) : TButton(parent) {}

const ClassInfo& TBitBtn::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TBitBtn>(QStringLiteral("TBitBtn"));
        c.properties = buttonProps();
        c.events = controlEvents();
        return c;
    }();
    return info;
}

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent), TControl(this) {
    // Without focus, a click never takes the caret from another control; this is why the list
    // below has no TabOrder or TabStop.
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(this, &QToolButton::clicked, this, [this] {
        if (!loading_) fire(OnClick, this);
    });
}

void TSpeedButton::setCaption(const QString& c) {
    caption_ = c;
    setText(c);
    // An empty caption shows the icon only. The caption "OK" with no glyph shows text only, and
    // "OK" with a glyph shows the text beside the icon.
    setToolButtonStyle(
        c.isEmpty() ? Qt::ToolButtonIconOnly
                    : (glyph_.isEmpty() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon));
}

void TSpeedButton::setGlyph(const QString& resource) {
    glyph_ = resource;
    setIcon(resourceIcon(resource));
    setIconSize(pixmapSizeOf(resource));
    // The caption is applied again so the button style takes the new glyph into account.
    setCaption(caption_);
}

void TSpeedButton::setFlat(bool on) {
    flat_ = on;
    // With autoRaise, the tool button draws its frame only while the mouse is over it.
    setAutoRaise(on);
}

const ClassInfo& TSpeedButton::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TSpeedButton>(QStringLiteral("TSpeedButton"));
        c.properties.push_back(tag());
        props::append(c.properties, bounds());
        c.properties.push_back(hint());
        c.properties.push_back(props::text<TSpeedButton>(
            QStringLiteral("Caption"), &TSpeedButton::Caption, &TSpeedButton::setCaption));
        c.properties.push_back(enabled());
        c.properties.push_back(boolean<TSpeedButton>(QStringLiteral("Flat"), &TSpeedButton::Flat,
                                                     &TSpeedButton::setFlat));
        c.properties.push_back(props::font());
        c.properties.push_back(props::text<TSpeedButton>(
            QStringLiteral("Glyph"), &TSpeedButton::Glyph, &TSpeedButton::setGlyph));
        c.properties.push_back(parentFont());
        c.properties.push_back(parentShowHint());
        c.properties.push_back(showHint());
        c.properties.push_back(visible());
        c.events = controlEvents();
        return c;
    }();
    return info;
}

TCheckBox::TCheckBox(QWidget* parent) : TToggleButton<QCheckBox>(parent) {
    // toggled is emitted for changes made by setChecked as well as by the user, so the program's
    // changes fire OnClick too, unless loading.
    connect(this, &QCheckBox::toggled, this, [this] {
        if (!loading_) fire(OnClick, this);
    });
}

TRadioButton::TRadioButton(QWidget* parent) : TToggleButton<QRadioButton>(parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        // Only the button that becomes checked fires; the one unchecked by exclusivity stays
        // silent, so a single click gives a single OnClick.
        if (on && !loading_) fire(OnClick, this);
    });
}

void TRadioButton::setAlignment(Alignment a) {
    alignment_ = a;
    // Mirroring the layout direction puts the text on the left of the circle.
    setLayoutDirection(a == Alignment::taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

// Shared by TCheckBox and TRadioButton through TToggleButton's Caption and Checked accessors.
template <class C>
static std::vector<PropertyInfo> checkProps() {
    std::vector<PropertyInfo> v{tag()};
    append(v, bounds());
    v.push_back(hint());
    v.push_back(props::text<C>(QStringLiteral("Caption"), &C::Caption, &C::setCaption));
    v.push_back(boolean<C>(QStringLiteral("Checked"), &C::Checked, &C::setChecked,
                           [](QObject* o) { return dynamic_cast<C*>(o)->Checked(); }));
    // The default colour is clBtnFace, with the parent's colour followed by default.
    v.push_back(colorOf(clBtnFace));
    v.push_back(enabled());
    v.push_back(props::font());
    v.push_back(parentColor(true));
    v.push_back(parentFont());
    v.push_back(parentShowHint());
    v.push_back(showHint());
    v.push_back(tabOrder());
    v.push_back(tabStop(true));
    v.push_back(visible());
    return v;
}

const ClassInfo& TCheckBox::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TCheckBox>(QStringLiteral("TCheckBox"));
        c.properties = checkProps<TCheckBox>();
        c.events = controlEvents();
        return c;
    }();
    return info;
}

const ClassInfo& TRadioButton::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TRadioButton>(QStringLiteral("TRadioButton"));
        c.properties = checkProps<TRadioButton>();
        // Published before Caption; only the two sides of the circle.
        c.properties.insert(
            c.properties.begin() + 6,
            enumeration<TRadioButton, Alignment>(
                QStringLiteral("Alignment"),
                {QStringLiteral("taLeftJustify"), QStringLiteral("taRightJustify")},
                &TRadioButton::alignment, &TRadioButton::setAlignment, [](QObject* o) {
                    // True for every value except taRightJustify, which is the initial value of
                    // alignment_.
                    return dynamic_cast<TRadioButton*>(o)->alignment() != Alignment::taRightJustify;
                }));
        c.events = controlEvents();
        return c;
    }();
    return info;
}

}  // namespace ui
