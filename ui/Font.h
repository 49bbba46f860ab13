#pragma once

#include <QFont>
#include <QObject>
#include <QStringList>

#include "ui/Types.h"

namespace ui {

inline constexpr int DEFAULT_CHARSET = 1;

// A font as the windows name it: face name, height in pixels (negative: the character
// height without internal leading, as the definitions store it), style and colour.
class TFont : public QObject {
    Q_OBJECT
public:
    explicit TFont(QObject* parent = nullptr);

    QString Name() const { return name_; }
    void setName(const QString& name);
    int Height() const { return height_; }
    void setHeight(int height);
    // Points at 96 dots per inch.
    int Size() const;
    void setSize(int points);
    // Members "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut".
    QStringList Style() const;
    void setStyle(const QStringList& style);
    bool bold() const { return bold_; }
    void setBold(bool on);
    TColor Color() const { return color_; }
    void setColor(TColor color);
    int Charset() const { return charset_; }
    void setCharset(int charset);

    // Copies every value without emitting per-property changes; emits changed() once.
    void assign(const TFont& other);
    bool sameAs(const TFont& other) const;

    // The installed font that stands in for this one, at its pixel size.
    QFont toQFont() const;

signals:
    void changed();

private:
    void notify();
    QString name_ = QStringLiteral("Tahoma");
    int height_ = -11;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    bool strikeOut_ = false;
    TColor color_ = clWindowText;
    int charset_ = DEFAULT_CHARSET;
    bool silent_ = false;
};

// The installed family that stands in for a family the definitions name ("MS Sans Serif",
// "Tahoma", ...), chosen for similar metrics.
QString mappedFontFamily(const QString& family);
// The colour emoji face every font falls back to for the characters it lacks (flags).
QString emojiFontFamily();

}  // namespace ui
