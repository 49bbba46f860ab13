#include "ui/Font.h"

#include <QFontDatabase>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace ui {

TFont::TFont(QObject* parent) : QObject(parent) {}

void TFont::notify() {
    if (!silent_) emit changed();
}

void TFont::setName(const QString& name) {
    if (name_ == name) return;
    name_ = name;
    notify();
}

void TFont::setHeight(int height) {
    if (height_ == height) return;
    height_ = height;
    notify();
}

int TFont::Size() const {
    // Size = -Height * 72 / 96, rounded as the platform's MulDiv does; in floating point, so
    // that no height overflows when negated.
    return static_cast<int>(std::lround(-static_cast<double>(height_) * 72.0 / 96.0));
}

void TFont::setSize(int points) {
    // Height = -Size * 96 / 72, rounded; no font is taller than MaxExtent pixels, so a larger
    // size gives the tallest height, which a font image stores and reads back as it is.
    const long long height = -std::llround(points * 96.0 / 72.0);
    setHeight(static_cast<int>(std::clamp<long long>(height, -MaxExtent, MaxExtent)));
}

QStringList TFont::Style() const {
    QStringList s;
    if (bold_) s << QStringLiteral("fsBold");
    if (italic_) s << QStringLiteral("fsItalic");
    if (underline_) s << QStringLiteral("fsUnderline");
    if (strikeOut_) s << QStringLiteral("fsStrikeOut");
    return s;
}

void TFont::setStyle(const QStringList& style) {
    const bool b = style.contains(QStringLiteral("fsBold"));
    const bool i = style.contains(QStringLiteral("fsItalic"));
    const bool u = style.contains(QStringLiteral("fsUnderline"));
    const bool k = style.contains(QStringLiteral("fsStrikeOut"));
    if (b == bold_ && i == italic_ && u == underline_ && k == strikeOut_) return;
    bold_ = b;
    italic_ = i;
    underline_ = u;
    strikeOut_ = k;
    notify();
}

void TFont::setBold(bool on) {
    if (bold_ == on) return;
    bold_ = on;
    notify();
}

void TFont::setColor(TColor color) {
    if (color_ == color) return;
    color_ = color;
    notify();
}

void TFont::setCharset(int charset) {
    if (charset_ == charset) return;
    charset_ = charset;
    notify();
}

void TFont::assign(const TFont& o) {
    if (sameAs(o)) return;
    name_ = o.name_;
    height_ = o.height_;
    bold_ = o.bold_;
    italic_ = o.italic_;
    underline_ = o.underline_;
    strikeOut_ = o.strikeOut_;
    color_ = o.color_;
    charset_ = o.charset_;
    notify();
}

bool TFont::sameAs(const TFont& o) const {
    return name_ == o.name_ && height_ == o.height_ && bold_ == o.bold_ && italic_ == o.italic_ &&
           underline_ == o.underline_ && strikeOut_ == o.strikeOut_ && color_ == o.color_ &&
           charset_ == o.charset_;
}

QFont TFont::toQFont() const {
    QFont f(mappedFontFamily(name_));
    // A negative height is the character height, a positive one the cell height; no font is
    // taller than MaxExtent pixels.
    long long px = height_ < 0 ? -static_cast<long long>(height_) : std::llround(height_ * 0.85);
    if (px <= 0) px = 11;
    f.setPixelSize(static_cast<int>(std::min<long long>(px, MaxExtent)));
    f.setBold(bold_);
    f.setItalic(italic_);
    f.setUnderline(underline_);
    f.setStrikeOut(strikeOut_);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setFamilies({f.family(), emojiFontFamily()});
    return f;
}

QString mappedFontFamily(const QString& family) {
    static const QHash<QString, QString> map = {
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("microsoft sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("tahoma"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("segoe ui"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("arial narrow"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("consolas"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("lucida console"), QStringLiteral("Liberation Mono")},
        // A casual script of similar height, as the decorative titles are drawn in.
        {QStringLiteral("freehand471 bt"), QStringLiteral("Dancing Script")},
    };
    const auto it = map.constFind(family.toLower());
    if (it != map.constEnd()) return it.value();
    if (QFontDatabase::hasFamily(family)) return family;
    // Decorative faces the system lacks: a serif stands in.
    return QStringLiteral("Liberation Serif");
}

QString emojiFontFamily() {
    return QStringLiteral("Noto Color Emoji");
}

}  // namespace ui
