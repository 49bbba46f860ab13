#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace ui {

// The pictures of the resources, each decoded once, on first use, and shared by every control
// that shows it (images, button glyphs, window icons). A resource is named as the definitions
// name it ("resources/launcher/tires.png") or with its ":/" prefix; one that does not exist or
// does not decode gives a null picture.
const QPixmap& resourcePixmap(const QString& resource);
// The same picture as an icon (null for an empty name; empty for a missing picture).
QIcon resourceIcon(const QString& resource);

}  // namespace ui
