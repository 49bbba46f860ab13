/*
 * Wraps a control's string list as a child object whose getter and setter forward to the control,
 * and describes it once with its single "Strings" property.
 */
#include "ui/Strings.h"

namespace ui {

TStrings::TStrings(QObject* owner, const QString& name, std::function<QStringList()> get,
                   std::function<void(const QStringList&)> set)
    : QObject(owner), get_(std::move(get)), set_(std::move(set)) {
    // The name is what stringsObject looks up with findChild, so a second lookup reuses this
    // object instead of creating another.
    setObjectName(name);
}

const ClassInfo& TStrings::classInfo() {
    // Built on the first call only, then the same description is returned each time.
    static const ClassInfo info = [] {
        ClassInfo c;
        c.name = QStringLiteral("TStrings");
        c.type = &typeid(TStrings);
        c.properties.push_back(props::strings<TStrings>(QStringLiteral("Strings"),
                                                        &TStrings::Strings, &TStrings::setStrings));
        return c;
    }();
    return info;
}

}  // namespace ui
