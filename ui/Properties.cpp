/*
 * Lookups over the published class descriptions: case-insensitive matching of property and event
 * names, a registry of classes keyed by lower-case name, and dotted-path resolution. The first
 * call to classOf or findClass fills the registry through registerStandardClasses, once.
 * resolveProperty walks the path one segment at a time, descending through Object properties into
 * owned objects and their classes.
 */
#include "ui/Properties.h"

#include <QMutex>

#include "ui/Control.h"
#include "ui/Font.h"

namespace ui {

namespace {

// Names match whatever their case; most differ in length or first letter already.
bool sameName(QStringView a, QStringView b) {
    // Comparing lengths and then first letters rejects most names before the full case-insensitive
    // compare.
    if (a.size() != b.size()) return false;
    if (!a.isEmpty() && a.front().toCaseFolded() != b.front().toCaseFolded()) return false;
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

std::size_t ClassInfo::propertyIndex(QStringView n) const {
    // The first match wins, so with a duplicated name the earlier property is used.
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (sameName(n, properties[i].name)) return i;
    }
    return properties.size();
}

const PropertyInfo* ClassInfo::property(QStringView n) const {
    const std::size_t i = propertyIndex(n);
    return i < properties.size() ? &properties[i] : nullptr;
}

const EventInfo* ClassInfo::event(QStringView n) const {
    for (const auto& e : events) {
        if (sameName(n, e.name)) return &e;
    }
    return nullptr;
}

namespace props {

PropertyInfo object(const QString& name, const ClassInfo* cls,
                    std::function<QObject*(QObject*)> get) {
    PropertyInfo p;
    p.name = name;
    p.kind = PropKind::Object;
    p.objectClass = cls;
    p.object = std::move(get);
    return p;
}

}  // namespace props

namespace {

QHash<QString, const ClassInfo*>& registry() {
    static QHash<QString, const ClassInfo*> classes;
    return classes;
}

}  // namespace

void registerStandardClasses();  // Registry.cpp

static void ensureRegistered() {
    static const bool done = [] {
        registerStandardClasses();
        return true;
    }();
    (void)done;
}

void registerClass(const ClassInfo* info) {
    // The key is lower-case; registering a name again replaces the earlier class.
    registry().insert(info->name.toLower(), info);
}

const ClassInfo* classOf(const QObject* object) {
    ensureRegistered();
    if (!object) return nullptr;
    // Only a class whose type equals the object's dynamic type matches exactly.
    const std::type_info& t = typeid(*object);
    for (const ClassInfo* info : std::as_const(registry())) {
        if (info->type && *info->type == t) return info;
    }
    return nullptr;
}

const ClassInfo* findClass(const QString& name) {
    ensureRegistered();
    return registry().value(name.toLower(), nullptr);
}

// Example: "EditLabel.Caption" on a TLabeledEdit finds EditLabel, an Object property, takes the
// label and TBoundLabel's class, then finds Caption there. "Tag.X" gives an empty target, because
// Tag is not an Object property.
PropertyTarget resolveProperty(QObject* root, const ClassInfo* cls, const QString& path) {
    QObject* obj = root;
    QStringView rest(path);
    for (;;) {
        if (!cls || !obj) return {};
        const qsizetype dot = rest.indexOf(u'.');
        const PropertyInfo* p = cls->property(dot < 0 ? rest : rest.left(dot));
        if (!p) return {};
        if (dot < 0) return {obj, p};
        if (p->kind != PropKind::Object) return {};
        obj = p->object(obj);
        cls = p->objectClass;
        rest = rest.mid(dot + 1);
    }
}

}  // namespace ui
