#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <typeinfo>
#include <vector>

#include "ui/Types.h"

namespace ui {

struct ClassInfo;

// What kind of value a published property holds. Values travel as QVariant:
// Integer int, Text QString, Bool bool, Enum QString identifier, Set QStringList of members,
// Color TColor (int), Charset int, Strings QStringList; Object is an owned object whose own
// properties are reached by a dotted path ("EditLabel.Caption", "Font.Style").
enum class PropKind { Integer, Text, Bool, Enum, Set, Color, Charset, Strings, Object };

struct PropertyInfo {
    QString name;
    PropKind kind = PropKind::Integer;
    QStringList identifiers;  // Enum: by ordinal; Set: members by bit
    std::function<QVariant(QObject*)> get;
    std::function<void(QObject*, const QVariant&)> set;
    // Whether the value is written into a component image (left out when it is the default).
    std::function<bool(QObject*)> stored;
    // Object properties: the owned object and its class.
    std::function<QObject*(QObject*)> object;
    const ClassInfo* objectClass = nullptr;
};

struct EventInfo {
    QString name;
    // Binds the handler; false when the handler has another shape than the event.
    std::function<bool(QObject*, const Handler&)> bind;
};

// The published interface of one class: its properties in publishing order (the order in
// which images write them and definitions apply them) and its events.
struct ClassInfo {
    QString name;
    std::vector<PropertyInfo> properties;
    std::vector<EventInfo> events;
    // Creates a control of this class inside parent; empty for owned objects (fonts, labels).
    // Non-visual components are created as children of the window.
    std::function<QObject*(QWidget* parent)> create;
    // The C++ class, for classOf().
    const std::type_info* type = nullptr;
    // Collections (a status bar's Panels): adds an item, whose class is itemClass, to the
    // owned collection object; a definition lists the items as an array of objects.
    std::function<QObject*(QObject* collection)> addItem;
    const ClassInfo* itemClass = nullptr;

    const PropertyInfo* property(QStringView name) const;
    // The place of a property in publishing order; properties.size() when there is none.
    std::size_t propertyIndex(QStringView name) const;
    const EventInfo* event(QStringView name) const;
};

// The classes the definitions and images can name.
const ClassInfo* findClass(const QString& name);
// The class of an existing object (its most derived registered class).
const ClassInfo* classOf(const QObject* object);
// Adds a class (a control library extension); the registry does not own it.
void registerClass(const ClassInfo* info);

// Follows a dotted path from an object to its property; nullptr when a step does not exist.
struct PropertyTarget {
    QObject* object = nullptr;
    const PropertyInfo* property = nullptr;
};
PropertyTarget resolveProperty(QObject* root, const ClassInfo* cls, const QString& path);

// Builders used by the control classes to declare their properties.
namespace props {

template <class C>
PropertyInfo integer(const QString& name, int (C::*getter)() const, void (C::*setter)(int),
                     std::function<bool(QObject*)> stored = {}) {
    PropertyInfo p;
    p.name = name;
    p.kind = PropKind::Integer;
    p.get = [getter](QObject* o) { return QVariant((dynamic_cast<C*>(o)->*getter)()); };
    p.set = [setter](QObject* o, const QVariant& v) { (dynamic_cast<C*>(o)->*setter)(v.toInt()); };
    p.stored = std::move(stored);
    return p;
}

template <class C>
PropertyInfo text(const QString& name, QString (C::*getter)() const,
                  void (C::*setter)(const QString&), std::function<bool(QObject*)> stored = {}) {
    PropertyInfo p;
    p.name = name;
    p.kind = PropKind::Text;
    p.get = [getter](QObject* o) { return QVariant((dynamic_cast<C*>(o)->*getter)()); };
    p.set = [setter](QObject* o, const QVariant& v) {
        (dynamic_cast<C*>(o)->*setter)(v.toString());
    };
    p.stored = std::move(stored);
    if (!p.stored) {
        p.stored = [getter](QObject* o) { return !(dynamic_cast<C*>(o)->*getter)().isEmpty(); };
    }
    return p;
}

template <class C>
PropertyInfo boolean(const QString& name, bool (C::*getter)() const, void (C::*setter)(bool),
                     std::function<bool(QObject*)> stored = {}) {
    PropertyInfo p;
    p.name = name;
    p.kind = PropKind::Bool;
    p.get = [getter](QObject* o) { return QVariant((dynamic_cast<C*>(o)->*getter)()); };
    p.set = [setter](QObject* o, const QVariant& v) { (dynamic_cast<C*>(o)->*setter)(v.toBool()); };
    p.stored = std::move(stored);
    return p;
}

template <class C, class E>
PropertyInfo enumeration(const QString& name, QStringList identifiers, E (C::*getter)() const,
                         void (C::*setter)(E), std::function<bool(QObject*)> stored = {}) {
    PropertyInfo p;
    p.name = name;
    p.kind = PropKind::Enum;
    p.identifiers = identifiers;
    p.get = [getter, identifiers](QObject* o) {
        const int i = static_cast<int>((dynamic_cast<C*>(o)->*getter)());
        return QVariant(identifiers.value(i));
    };
    p.set = [setter, identifiers](QObject* o, const QVariant& v) {
        const int i = static_cast<int>(identifiers.indexOf(v.toString()));
        if (i >= 0) (dynamic_cast<C*>(o)->*setter)(static_cast<E>(i));
    };
    p.stored = std::move(stored);
    return p;
}

template <class C>
PropertyInfo set(const QString& name, QStringList members, QStringList (C::*getter)() const,
                 void (C::*setter)(const QStringList&), std::function<bool(QObject*)> stored = {}) {
    PropertyInfo p;
    p.name = name;
    p.kind = PropKind::Set;
    p.identifiers = std::move(members);
    p.get = [getter](QObject* o) { return QVariant((dynamic_cast<C*>(o)->*getter)()); };
    p.set = [setter](QObject* o, const QVariant& v) {
        (dynamic_cast<C*>(o)->*setter)(v.toStringList());
    };
    p.stored = std::move(stored);
    return p;
}

template <class C>
PropertyInfo color(const QString& name, TColor (C::*getter)() const, void (C::*setter)(TColor),
                   std::function<bool(QObject*)> stored = {}) {
    PropertyInfo p;
    p.name = name;
    p.kind = PropKind::Color;
    p.get = [getter](QObject* o) { return QVariant((dynamic_cast<C*>(o)->*getter)()); };
    p.set = [setter](QObject* o, const QVariant& v) {
        (dynamic_cast<C*>(o)->*setter)(static_cast<TColor>(v.toInt()));
    };
    p.stored = std::move(stored);
    return p;
}

template <class C>
PropertyInfo strings(const QString& name, QStringList (C::*getter)() const,
                     void (C::*setter)(const QStringList&),
                     std::function<bool(QObject*)> stored = {}) {
    PropertyInfo p;
    p.name = name;
    p.kind = PropKind::Strings;
    p.get = [getter](QObject* o) { return QVariant((dynamic_cast<C*>(o)->*getter)()); };
    p.set = [setter](QObject* o, const QVariant& v) {
        (dynamic_cast<C*>(o)->*setter)(v.toStringList());
    };
    p.stored = std::move(stored);
    if (!p.stored) {
        p.stored = [getter](QObject* o) { return !(dynamic_cast<C*>(o)->*getter)().isEmpty(); };
    }
    return p;
}

PropertyInfo object(const QString& name, const ClassInfo* cls,
                    std::function<QObject*(QObject*)> get);

// An event property bound to a handler member of type H on the control class C.
template <class C, class H>
EventInfo event(const QString& name, H C::*member) {
    EventInfo e;
    e.name = name;
    e.bind = [member](QObject* o, const Handler& h) {
        const H* f = std::get_if<H>(&h);
        if (!f) return false;
        dynamic_cast<C*>(o)->*member = *f;
        return true;
    };
    return e;
}

}  // namespace props

}  // namespace ui
