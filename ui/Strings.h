#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

#include "ui/Properties.h"

namespace ui {

// The string list of a control (a memo's Lines, a combo box's Items) as an owned object with
// the one property "Strings", the way definitions and images address it ("Items.Strings").
class TStrings : public QObject {
    Q_OBJECT
public:
    TStrings(QObject* owner, const QString& name, std::function<QStringList()> get,
             std::function<void(const QStringList&)> set);
    QStringList Strings() const { return get_(); }
    void setStrings(const QStringList& s) { set_(s); }
    static const ClassInfo& classInfo();

private:
    std::function<QStringList()> get_;
    std::function<void(const QStringList&)> set_;
};

namespace props {

template <class C>
PropertyInfo stringsObject(const QString& name, QStringList (C::*getter)() const,
                           void (C::*setter)(const QStringList&)) {
    PropertyInfo p =
        object(name, &TStrings::classInfo(), [name, getter, setter](QObject* o) -> QObject* {
            if (auto* existing = o->findChild<TStrings*>(name, Qt::FindDirectChildrenOnly))
                return existing;
            C* c = dynamic_cast<C*>(o);
            return new TStrings(
                o, name, [c, getter] { return (c->*getter)(); },
                [c, setter](const QStringList& s) { (c->*setter)(s); });
        });
    p.stored = [getter](QObject* o) { return !(dynamic_cast<C*>(o)->*getter)().isEmpty(); };
    return p;
}

}  // namespace props

}  // namespace ui
