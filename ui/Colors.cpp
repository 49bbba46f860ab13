/*
 * Converts colour values to QColor, maps them to and from their names, and builds a fixed light
 * palette. namedColors is the one table that both colorName and colorFromName search. toQColor
 * turns system-colour values into RGB through systemRgb's index table, and other values through
 * their byte layout. lightPalette sets every colour group for each role in lightRoles, so none is
 * left to the desktop's palette.
 */
#include <QColor>
#include <QHash>
#include <QPalette>

#include "ui/Types.h"

namespace ui {

namespace {

struct NamedColor {
    const char* name;
    TColor value;
};

// Both lookups scan this table in order, so if two entries share a value, colorName returns the
// earlier name.
constexpr NamedColor namedColors[] = {
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clMoneyGreen", clMoneyGreen},
    {"clSkyBlue", clSkyBlue},
    {"clCream", clCream},
    {"clMedGray", clMedGray},
    {"clNone", clNone},
    {"clDefault", clDefault},
    {"clScrollBar", clScrollBar},
    {"clBackground", clBackground},
    {"clActiveCaption", clActiveCaption},
    {"clInactiveCaption", clInactiveCaption},
    {"clMenu", clMenu},
    {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame},
    {"clMenuText", clMenuText},
    {"clWindowText", clWindowText},
    {"clCaptionText", clCaptionText},
    {"clActiveBorder", clActiveBorder},
    {"clInactiveBorder", clInactiveBorder},
    {"clAppWorkSpace", clAppWorkSpace},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clGrayText", clGrayText},
    {"clBtnText", clBtnText},
    {"clInactiveCaptionText", clInactiveCaptionText},
    {"clBtnHighlight", clBtnHighlight},
    {"cl3DDkShadow", cl3DDkShadow},
    {"cl3DLight", cl3DLight},
    {"clInfoText", clInfoText},
    {"clInfoBk", clInfoBk},
    {"clHotLight", clHotLight},
    {"clGradientActiveCaption", clGradientActiveCaption},
    {"clGradientInactiveCaption", clGradientInactiveCaption},
    {"clMenuHighlight", clMenuHighlight},
    {"clMenuBar", clMenuBar},
};

// The classic desktop's system colours (0x00RRGGBB).
QRgb systemRgb(int index) {
    static const QRgb table[] = {
        0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
        0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
        0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
        0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0,
    };
    // Any index outside the table, negative or 31 and above, gives 0.
    if (index < 0 || index >= static_cast<int>(std::size(table))) return 0;
    return table[index];
}

// The light palette, role by role: the colour of an enabled window, active or not, and of a
// disabled one (0xAARRGGBB). These are the Fusion style's standard colours, the look every
// window was drawn with where no desktop theme interferes.
struct RoleColors {
    QPalette::ColorRole role;
    QRgb enabled;
    QRgb disabled;
};

constexpr RoleColors lightRoles[] = {
    {QPalette::WindowText, 0xFF000000, 0xFFBEBEBE},
    {QPalette::Button, 0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Light, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Midlight, 0xFFCACACA, 0xFFCACACA},
    {QPalette::Dark, 0xFF9F9F9F, 0xFFBEBEBE},
    {QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8},
    {QPalette::Text, 0xFF000000, 0xFFBEBEBE},
    {QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::ButtonText, 0xFF000000, 0xFFBEBEBE},
    {QPalette::Base, 0xFFFFFFFF, 0xFFEFEFEF},
    {QPalette::Window, 0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Shadow, 0xFF767676, 0xFFB1B1B1},
    {QPalette::Highlight, 0xFF308CC6, 0xFF919191},
    {QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Link, 0xFF0000FF, 0xFF0000FF},
    {QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF},
    {QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7},
    {QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC},
    {QPalette::ToolTipText, 0xFF000000, 0xFF000000},
    // Hints in empty fields: black at half strength.
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

}  // namespace

QPalette lightPalette() {
    QPalette palette;
    for (const RoleColors& c : lightRoles) {
        palette.setBrush(QPalette::Active, c.role, QColor::fromRgba(c.enabled));
        // Inactive takes the same colours as Active, so a window looks the same whether or not it
        // has focus.
        palette.setBrush(QPalette::Inactive, c.role, QColor::fromRgba(c.enabled));
        palette.setBrush(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
    }
    // NoRole paints nothing; set too, so that no role is left to the desktop's palette.
    palette.setBrush(QPalette::All, QPalette::NoRole, QBrush(Qt::black, Qt::NoBrush));
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // QPalette has the Accent role only from Qt 6.6. It copies Highlight per group, so it must
    // come after the loop has set Highlight.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Accent, palette.brush(group, QPalette::Highlight));
#endif
    return palette;
}

QColor toQColor(TColor color) {
    // Both special values are tested first and become fully transparent.
    if (color == clNone || color == clDefault) return QColor(Qt::transparent);
    if ((color & clSystemColor) == clSystemColor) {
        // When every bit of clSystemColor is set, the low byte is the index into the system table.
        const QRgb rgb = systemRgb(color & 0xFF);
        // The system table is laid out as 0x00RRGGBB, so red is taken from bits 16 to 23.
        return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    // An ordinary TColor holds red in the low byte and blue in bits 16 to 23. For example,
    // 0x00FF0000 gives QColor(0, 0, 255), which is blue.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QString colorName(TColor color) {
    for (const auto& c : namedColors) {
        if (c.value == color) return QString::fromLatin1(c.name);
    }
    // An empty string means the value has no name, so the caller has to write it as a number.
    return {};
}

bool colorFromName(const QString& text, TColor& color) {
    for (const auto& c : namedColors) {
        // The comparison ignores case: "CLRED" finds clRed.
        if (text.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) {
            color = c.value;
            return true;
        }
    }
    bool ok = false;
    qlonglong v = 0;
    // A leading "$" means hexadecimal, so "$0000FF" reads as 255, which is red in the layout
    // above. Without it, the text is read as decimal.
    if (text.startsWith(u'$'))
        v = text.mid(1).toLongLong(&ok, 16);
    else
        v = text.toLongLong(&ok, 10);
    // On a parse failure, color is left unchanged.
    if (!ok) return false;
    // Negative or oversized numbers wrap modulo 2^32 in the cast, so "-1" becomes 0xFFFFFFFF.
    color = static_cast<TColor>(static_cast<std::uint32_t>(v));
    return true;
}

}  // namespace ui
