#pragma once

#include <QFlags>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <variant>

class QColor;
class QPalette;

namespace ui {

// Colours as the windows name them: 0x00BBGGRR for plain colours, or a system colour
// (0xFF000000 | index) that stands for one of the classic desktop's colours, always shown in
// its light value, whatever colours the user's desktop theme has.
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMedGray = 0xA4A0A0;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

inline constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);
inline constexpr TColor clScrollBar = clSystemColor | 0;
inline constexpr TColor clBackground = clSystemColor | 1;
inline constexpr TColor clActiveCaption = clSystemColor | 2;
inline constexpr TColor clInactiveCaption = clSystemColor | 3;
inline constexpr TColor clMenu = clSystemColor | 4;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowFrame = clSystemColor | 6;
inline constexpr TColor clMenuText = clSystemColor | 7;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clCaptionText = clSystemColor | 9;
inline constexpr TColor clActiveBorder = clSystemColor | 10;
inline constexpr TColor clInactiveBorder = clSystemColor | 11;
inline constexpr TColor clAppWorkSpace = clSystemColor | 12;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clGrayText = clSystemColor | 17;
inline constexpr TColor clBtnText = clSystemColor | 18;
inline constexpr TColor clInactiveCaptionText = clSystemColor | 19;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;
inline constexpr TColor cl3DDkShadow = clSystemColor | 21;
inline constexpr TColor cl3DLight = clSystemColor | 22;
inline constexpr TColor clInfoText = clSystemColor | 23;
inline constexpr TColor clInfoBk = clSystemColor | 24;
inline constexpr TColor clHotLight = clSystemColor | 26;
inline constexpr TColor clGradientActiveCaption = clSystemColor | 27;
inline constexpr TColor clGradientInactiveCaption = clSystemColor | 28;
inline constexpr TColor clMenuHighlight = clSystemColor | 29;
inline constexpr TColor clMenuBar = clSystemColor | 30;

// The colour shown on screen for a TColor.
QColor toQColor(TColor color);
// The palette of the whole program: the light colours that Qt's Fusion style gives the roles
// the windows leave alone (button faces, tab pages, check marks, hints, calendar headers),
// every role of every colour group set. Its texts and fields agree with the system colours:
// black text (clWindowText, clBtnText) on white fields (clWindow), white selected text
// (clHighlightText); its faces (0xEFEFEF) are Fusion's next to clBtnFace (0xF0F0F0).
QPalette lightPalette();
// "clYellow" for a named colour, else empty.
QString colorName(TColor color);
// Named colour or integer text ("clYellow", "$00FF8000", "16711680"); false when unknown.
bool colorFromName(const QString& text, TColor& color);

// Keyboard and mouse state handed to handlers.
enum class ShiftFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};
Q_DECLARE_FLAGS(ShiftState, ShiftFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ShiftState)
inline constexpr ShiftFlag ssShift = ShiftFlag::ssShift;
inline constexpr ShiftFlag ssAlt = ShiftFlag::ssAlt;
inline constexpr ShiftFlag ssCtrl = ShiftFlag::ssCtrl;
inline constexpr ShiftFlag ssLeft = ShiftFlag::ssLeft;
inline constexpr ShiftFlag ssRight = ShiftFlag::ssRight;
inline constexpr ShiftFlag ssMiddle = ShiftFlag::ssMiddle;
inline constexpr ShiftFlag ssDouble = ShiftFlag::ssDouble;

enum class MouseButton { mbLeft, mbRight, mbMiddle };

enum class CloseAction { caNone, caHide, caFree, caMinimize };

// The largest position (of either sign), size or font height a control takes: so far inside
// the int range that the edges of a rectangle never overflow.
inline constexpr int MaxExtent = 32767;

// Virtual key codes as handlers receive them.
namespace vk {
inline constexpr quint16 Back = 0x08;
inline constexpr quint16 Tab = 0x09;
inline constexpr quint16 Return = 0x0D;
inline constexpr quint16 Shift = 0x10;
inline constexpr quint16 Control = 0x11;
inline constexpr quint16 Menu = 0x12;
inline constexpr quint16 Escape = 0x1B;
inline constexpr quint16 Space = 0x20;
inline constexpr quint16 Prior = 0x21;
inline constexpr quint16 Next = 0x22;
inline constexpr quint16 End = 0x23;
inline constexpr quint16 Home = 0x24;
inline constexpr quint16 Left = 0x25;
inline constexpr quint16 Up = 0x26;
inline constexpr quint16 Right = 0x27;
inline constexpr quint16 Down = 0x28;
inline constexpr quint16 Insert = 0x2D;
inline constexpr quint16 Delete = 0x2E;
inline constexpr quint16 F1 = 0x70;
}  // namespace vk

// Event handler shapes. A window binds its member functions to these by name.
using TNotifyEvent = std::function<void(QObject* Sender)>;
using TMouseMoveEvent = std::function<void(QObject* Sender, ShiftState Shift, int X, int Y)>;
using TMouseEvent =
    std::function<void(QObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(QObject* Sender, quint16& Key, ShiftState Shift)>;
using TKeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;
using TCloseEvent = std::function<void(QObject* Sender, CloseAction& Action)>;
using TSelectCellEvent = std::function<void(QObject* Sender, int ACol, int ARow, bool& CanSelect)>;

using Handler = std::variant<TNotifyEvent, TMouseMoveEvent, TMouseEvent, TKeyEvent, TKeyPressEvent,
                             TCloseEvent, TSelectCellEvent>;

enum class Alignment { taLeftJustify, taRightJustify, taCenter };
// The horizontal Qt alignment of an alignment.
inline Qt::Alignment horizontalOf(Alignment a) {
    switch (a) {
        case Alignment::taRightJustify:
            return Qt::AlignRight;
        case Alignment::taCenter:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}
enum class TextLayout { tlTop, tlCenter, tlBottom };
// The edges of a panel's or a control's bevel, and the kind of bevel drawn around a control's
// border: none, tiled, soft (shadow above, light below) or flat (one shadow-coloured line).
enum class BevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum class BevelKind { bkNone, bkTile, bkSoft, bkFlat };

}  // namespace ui
