#include "ui/Pictures.h"

#include <QCoreApplication>
#include <QHash>

namespace ui {

namespace {

struct Picture {
    QPixmap pixmap;
    QIcon icon;
};

QHash<QString, Picture>& pictures() {
    static QHash<QString, Picture> cache;
    return cache;
}

// Pixmaps must not outlive the application: the cache empties when it ends.
void forgetPictures() {
    pictures().clear();
}

const Picture& picture(const QString& resource) {
    static const Picture none;
    if (resource.isEmpty()) return none;
    const QString path = resource.startsWith(u':') ? resource : QStringLiteral(":/") + resource;
    QHash<QString, Picture>& cache = pictures();
    auto it = cache.find(path);
    if (it == cache.end()) {
        if (cache.isEmpty()) qAddPostRoutine(forgetPictures);
        Picture p{QPixmap(path), {}};
        // A missing picture's icon is empty but not null, as a button had it from the file.
        p.icon = p.pixmap.isNull() ? QIcon(path) : QIcon(p.pixmap);
        it = cache.insert(path, std::move(p));
    }
    return it.value();
}

}  // namespace

const QPixmap& resourcePixmap(const QString& resource) {
    return picture(resource).pixmap;
}

QIcon resourceIcon(const QString& resource) {
    return picture(resource).icon;
}

}  // namespace ui
