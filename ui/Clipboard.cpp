/*
 * Thin wrappers passing plain text to and from the system clipboard through QGuiApplication.
 */
#include "ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ui::clipboard {

void setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString text() {
    return QGuiApplication::clipboard()->text();
}

}  // namespace ui::clipboard
