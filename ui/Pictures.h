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
// The same picture as an icon (null for an empty name; empty for a missing picture). The icon
// decodes its picture when it is first drawn or asked for its pixels or sizes.
QIcon resourceIcon(const QString& resource);
// The picture's size as its file's header gives it, without decoding it (invalid for a
// missing picture).
QSize resourcePictureSize(const QString& resource);

}  // namespace ui
