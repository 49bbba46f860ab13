#pragma once

#include <QString>

namespace ui {

// The system clipboard, text only.
namespace clipboard {
void setText(const QString& text);
QString text();
}  // namespace clipboard

}  // namespace ui
