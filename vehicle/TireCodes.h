#pragma once

#include <QString>
#include <array>

// The code tables of the tyre window's lookups: speed ratings by the item index of their box,
// load indices by their number, and GM RPO axle codes by their item number in the ratio box.

inline constexpr int SpeedRatingCount = 13;
extern const std::array<const char*, SpeedRatingCount> SpeedRatingTexts;

inline constexpr int FirstLoadIndex = 71;
inline constexpr int LastLoadIndex = 110;
// Indexed by load index - FirstLoadIndex.
extern const std::array<const char*, LastLoadIndex - FirstLoadIndex + 1> LoadIndexTexts;

// One row per item 1 to 179 of the ratio box. Most rows give only the item text: the ratio
// is the four characters after the code and its blank, the hint the item text with "Trans
// axle" capitalised. The rows that break those rules carry their own ratio and hint.
struct RpoAxleCode {
    const char* item;
    const char* ratio = nullptr;
    const char* hint = nullptr;

    QString itemText() const { return QString::fromLatin1(item); }
    QString ratioText() const;
    QString hintText() const;
};

inline constexpr int RpoAxleCodeCount = 179;
// Indexed by item number - 1.
extern const std::array<RpoAxleCode, RpoAxleCodeCount> RpoAxleCodes;
// The heading that stands as item 0 of the ratio box until the first lookup replaces it.
inline constexpr const char* RpoAxleCodeHeading = "GM RPO Axle Code ";
