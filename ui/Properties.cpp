#include "ui/Properties.h"

#include <QMutex>

#include "ui/Control.h"
#include "ui/Font.h"

namespace ui {

const PropertyInfo* ClassInfo::property(const QString& n) const {
    for (const auto& p : properties) {
        if (p.name.compare(n, Qt::CaseInsensitive) == 0) return &p;
    }
    return nullptr;
}

const EventInfo* ClassInfo::event(const QString& n) const {
    for (const auto& e : events) {
        if (e.name.compare(n, Qt::CaseInsensitive) == 0) return &e;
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

void registerClass(const ClassInfo* info) { registry().insert(info->name.toLower(), info); }

const ClassInfo* classOf(const QObject* object) {
    ensureRegistered();
    if (!object) return nullptr;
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

PropertyTarget resolveProperty(QObject* root, const ClassInfo* cls, const QString& path) {
    const QStringList parts = path.split(u'.');
    QObject* obj = root;
    for (int i = 0; i < parts.size(); ++i) {
        if (!cls || !obj) return {};
        const PropertyInfo* p = cls->property(parts[i]);
        if (!p) return {};
        if (i == parts.size() - 1) return {obj, p};
        if (p->kind != PropKind::Object) return {};
        obj = p->object(obj);
        cls = p->objectClass;
    }
    return {};
}

}  // namespace ui
