#include "ui/Pictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>

namespace ui {

namespace {

struct Picture {
    bool decoded = false;
    bool measured = false;
    QSize size;  // from the file's header, before it decodes
    QPixmap pixmap;
    QIcon icon;   // the decoded picture as an icon
    QIcon shown;  // what controls and windows show: decodes on first use
};

QHash<QString, Picture>& pictures() {
    static QHash<QString, Picture> cache;
    return cache;
}

// Pixmaps must not outlive the application: the cache empties when it ends.
void forgetPictures() {
    pictures().clear();
}

QString pathOf(const QString& resource) {
    return resource.startsWith(u':') ? resource : QStringLiteral(":/") + resource;
}

Picture& entry(const QString& path) {
    QHash<QString, Picture>& cache = pictures();
    auto it = cache.find(path);
    if (it == cache.end()) {
        if (cache.isEmpty()) qAddPostRoutine(forgetPictures);
        it = cache.insert(path, Picture{});
    }
    return it.value();
}

const Picture& decoded(const QString& path) {
    Picture& p = entry(path);
    if (!p.decoded) {
        p.decoded = true;
        p.pixmap = QPixmap(path);
        // A missing picture's icon is empty but not null, as a button had it from the file.
        p.icon = p.pixmap.isNull() ? QIcon(path) : QIcon(p.pixmap);
    }
    return p;
}

// The icon of a picture that decodes only when something draws it or asks for its pixels:
// a button of a window not shown yet, or a window's icon, costs no decoding. Once decoded it
// answers as the decoded picture's own icon does (sizes, pixmaps, the disabled look).
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(QString path) : path_(std::move(path)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // The rectangle already has the picture's size (actualSize), so nothing moves.
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        QSize actual = decoded(path_).pixmap.size();
        if (!actual.isNull() && (actual.width() > size.width() || actual.height() > size.height()))
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("PictureIconEngine"); }
    QIconEngine* clone() const override { return new PictureIconEngine(path_); }

private:
    const QIcon& icon() const { return decoded(path_).icon; }

    QString path_;
};

}  // namespace

const QPixmap& resourcePixmap(const QString& resource) {
    static const QPixmap none;
    if (resource.isEmpty()) return none;
    return decoded(pathOf(resource)).pixmap;
}

QIcon resourceIcon(const QString& resource) {
    if (resource.isEmpty()) return {};
    const QString path = pathOf(resource);
    Picture& p = entry(path);
    if (p.shown.isNull()) p.shown = QIcon(new PictureIconEngine(path));
    return p.shown;
}

QSize resourcePictureSize(const QString& resource) {
    if (resource.isEmpty()) return {};
    const QString path = pathOf(resource);
    Picture& p = entry(path);
    if (p.decoded) return p.pixmap.size();
    if (!p.measured) {
        p.measured = true;
        p.size = QImageReader(path).size();
    }
    return p.size;
}

}  // namespace ui
