#pragma once

#include <QJsonObject>
#include <QString>

#include "ui/Binder.h"

namespace ui {

class Window;

// Builds a window from its definition ":/forms/<definitionName>.json": sets the window's
// properties, creates its controls with theirs, binds the window's members and handlers, and
// orders the tab stops. Anything that does not resolve (a class, a property, a value, a
// control the window expects, a handler) raises rt::EReadError naming it.
void loadWindowDefinition(Window* window, const Binder& binder);

// The same from a definition already read (tests, tools).
void loadWindowDefinition(Window* window, const Binder& binder, const QJsonObject& definition);

// Reads a definition file from the resources; raises rt::EFOpenError or rt::EReadError.
QJsonObject readDefinition(const QString& definitionName);

// Sets one property given as JSON on an object of a class ("Text", "EditLabel.Caption", or a
// nested object for an owned object). Raises rt::EReadError.
void applyJsonProperty(QObject* object, const struct ClassInfo* cls, const QString& componentName,
                       const QString& path, const QJsonValue& value);

}  // namespace ui
