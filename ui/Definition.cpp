/*
 * Builds a window from its JSON definition: reads it from the application's Qt resources, checks
 * it is for the window's class, then creates each control of the nested "controls" lists and
 * applies its properties through the class registry. Every component is marked as loading when
 * created, so its events stay silent and font and colour changes wait for showStyle(). Once all
 * exist, the binder's member slots are filled, event keys are bound to named handlers, the tab
 * chain is linked and every component leaves loading and gets loaded(). Faults throw
 * rt::EReadError, mostly as "Error reading <component>.<property>: <fault>"; a missing definition
 * throws rt::EFOpenError.
 */
#include "ui/Definition.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QVarLengthArray>
#include <algorithm>

#include "runtime/Errors.h"
#include "runtime/FloatText.h"
#include "ui/Properties.h"
#include "ui/Window.h"

namespace ui {

namespace {

[[noreturn]] void fail(const QString& message) {
    throw rt::EReadError(message);
}

// Example: component Edit1, property Text and fault "Invalid property value" give "Error reading
// Edit1.Text: Invalid property value".
QString readingError(const QString& component, const QString& property, const QString& fault) {
    return QStringLiteral("Error reading %1.%2: %3").arg(component, property, fault);
}

// Converts a JSON value into what the property's setter takes, by the property's kind, setting ok
// to false when the JSON type or an identifier does not fit. Object properties are never converted
// here; applyJson handles them.
QVariant valueFor(const PropertyInfo& p, const QJsonValue& v, bool& ok) {
    ok = true;
    switch (p.kind) {
        case PropKind::Integer:
            if (!v.isDouble()) break;
            return v.toInt();
        case PropKind::Text:
            if (v.isString()) return v.toString();
            if (v.isArray()) {
                // Several lines of text, joined with the platform's line break.
                QStringList lines;
                for (const QJsonValue& line : v.toArray()) {
                    if (!line.isString()) {
                        ok = false;
                        return {};
                    }
                    lines << line.toString();
                }
                // Example: ["a", "b"] gives "a\r\nb".
                return lines.join(QStringLiteral("\r\n"));
            }
            break;
        case PropKind::Bool:
            if (!v.isBool()) break;
            return v.toBool();
        case PropKind::Enum:
            // Enum and set identifiers must match one of the property's identifiers exactly, by
            // QStringList::contains with its default case sensitivity.
            if (!v.isString() || !p.identifiers.contains(v.toString())) break;
            return v.toString();
        case PropKind::Set: {
            if (!v.isArray()) break;
            QStringList members;
            for (const QJsonValue& m : v.toArray()) {
                if (!m.isString() || !p.identifiers.contains(m.toString())) {
                    ok = false;
                    return {};
                }
                members << m.toString();
            }
            return members;
        }
        case PropKind::Color: {
            TColor c = 0;
            // A colour is either a number or a name that colorFromName knows.
            if (v.isDouble()) return static_cast<int>(v.toInteger());
            if (v.isString() && colorFromName(v.toString(), c)) return c;
            break;
        }
        // A charset is either a number or one of two names, mapped to 1 and 0.
        case PropKind::Charset:
            if (v.isDouble()) return v.toInt();
            if (v.isString() && v.toString() == QStringLiteral("DEFAULT_CHARSET")) return 1;
            if (v.isString() && v.toString() == QStringLiteral("ANSI_CHARSET")) return 0;
            break;
        case PropKind::Strings: {
            if (!v.isArray()) break;
            QStringList items;
            for (const QJsonValue& item : v.toArray()) {
                if (!item.isString()) {
                    ok = false;
                    return {};
                }
                items << item.toString();
            }
            return items;
        }
        case PropKind::Object:
            break;
    }
    ok = false;
    return {};
}

}  // namespace

namespace {
// Declared ahead so applyJsonProperty can call it: path is resolved from object, while shown is
// the full dotted path used in messages.
void applyJson(QObject* object, const ClassInfo* cls, const QString& componentName,
               const QString& path, const QString& shown, const QJsonValue& value);
}

// At the top level the path in messages is the path as given.
void applyJsonProperty(QObject* object, const ClassInfo* cls, const QString& componentName,
                       const QString& path, const QJsonValue& value) {
    applyJson(object, cls, componentName, path, path, value);
}

namespace {

// resolveProperty finds the object and property a dotted path names; without a property the entry
// fails with "Property <path> does not exist".
void applyJson(QObject* object, const ClassInfo* cls, const QString& componentName,
               const QString& path, const QString& shown, const QJsonValue& value) {
    const PropertyTarget target = resolveProperty(object, cls, path);
    if (!target.property) {
        fail(readingError(componentName, shown,
                          QStringLiteral("Property %1 does not exist").arg(shown)));
    }
    const PropertyInfo& p = *target.property;
    // An owned object accepts three JSON forms: an object of its sub-properties, an array of
    // collection items, or an array of strings for its Strings property; any other value is an
    // invalid property value.
    if (p.kind == PropKind::Object) {
        QObject* owned = p.object(target.object);
        if (value.isObject()) {
            const QJsonObject o = value.toObject();
            // Apply in publishing order, as a stored definition would.
            for (const PropertyInfo& sub : p.objectClass->properties) {
                // Keys match property names regardless of case; two keys differing only in case
                // are both applied, in the object's iteration order.
                for (auto it = o.begin(); it != o.end(); ++it) {
                    if (it.key().compare(sub.name, Qt::CaseInsensitive) == 0)
                        applyJson(owned, p.objectClass, componentName, sub.name,
                                  shown + u'.' + sub.name, it.value());
                }
            }
            // Unknown keys are checked only after the known ones were applied, so those stay set
            // when the error is raised.
            for (auto it = o.begin(); it != o.end(); ++it) {
                if (!p.objectClass->property(it.key()))
                    fail(readingError(
                        componentName, shown + u'.' + it.key(),
                        QStringLiteral("Property %1 does not exist").arg(shown + u'.' + it.key())));
            }
            return;
        }
        // The items of a collection ("Panels": [{"Width": 250}, ...]).
        if (p.objectClass->addItem && value.isArray()) {
            const QJsonArray items = value.toArray();
            // Each array element must be an object and adds one item, whose keys apply to it with
            // paths such as "Panels[1].Width" in messages. An element that is not an object fails
            // after the earlier items were added.
            for (qsizetype i = 0; i < items.size(); ++i) {
                const QString itemPath = QStringLiteral("%1[%2]").arg(shown).arg(i);
                if (!items[i].isObject())
                    fail(readingError(componentName, itemPath,
                                      QStringLiteral("Invalid property value")));
                QObject* item = p.objectClass->addItem(owned);
                const QJsonObject o = items[i].toObject();
                for (auto it = o.begin(); it != o.end(); ++it)
                    applyJson(item, p.objectClass->itemClass, componentName, it.key(),
                              itemPath + u'.' + it.key(), it.value());
            }
            return;
        }
        // A list given directly for an owned string list ("Items": [...]).
        if (const PropertyInfo* strings = p.objectClass->property(QStringLiteral("Strings"));
            strings && value.isArray()) {
            // If any element is not a string, the value falls through to the invalid property
            // value error.
            bool ok = false;
            const QVariant v = valueFor(*strings, value, ok);
            if (ok) {
                strings->set(owned, v);
                return;
            }
        }
        fail(readingError(componentName, shown, QStringLiteral("Invalid property value")));
    }
    bool ok = false;
    QVariant v = valueFor(p, value, ok);
    if (!ok) fail(readingError(componentName, shown, QStringLiteral("Invalid property value")));
    // A field's default number is written with "." in its definition and shown with the
    // locale's decimal separator, so that the window reads it back.
    if (p.kind == PropKind::Text && p.name == QLatin1String("Text") && value.isString())
        v = rt::localNumber(v.toString());
    p.set(target.object, v);
}

}  // namespace

// Example: definition Main reads ":/forms/Main.json". JSON that does not parse, or whose root is
// not an object, raises rt::EReadError with the parser's message and byte offset.
QJsonObject readDefinition(const QString& definitionName) {
    const QString path = QStringLiteral(":/forms/%1.json").arg(definitionName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw rt::EFOpenError(QStringLiteral("Window definition %1 not found").arg(path));
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        fail(QStringLiteral("Window definition %1 is not valid: %2 at offset %3")
                 .arg(path, error.errorString())
                 .arg(error.offset));
    }
    return doc.object();
}

void loadWindowDefinition(Window* window, const Binder& binder) {
    loadWindowDefinition(window, binder, readDefinition(window->definitionName()));
}

namespace {

// State of one window's load: byName holds each control's name for the duplicate check and member
// binding; created keeps every component in creation order for the final loaded() calls;
// pendingEvents holds each component's definition until all components exist and events can be
// bound.
struct Loader {
    Window* window;
    const Binder& binder;
    QHash<QString, QObject*> byName;
    QList<QObject*> created;  // creation order, window first
    QList<QPair<QObject*, QJsonObject>> pendingEvents;

    static bool reserved(const QString& key) {
        // Keys beginning with "//" are comments (a list's source, say).
        return key == QStringLiteral("class") || key == QStringLiteral("name") ||
               key == QStringLiteral("controls") || key.startsWith(QStringLiteral("//"));
    }

    void applyProperties(QObject* obj, const ClassInfo* cls, const QString& name,
                         const QJsonObject& def) {
        // Each key goes to the property its head names ("EditLabel" of "EditLabel.Caption"),
        // in publishing order, so that a list is in place before its selection applies; keys
        // of one property keep the definition's order.
        struct Entry {
            std::size_t property;
            QString key;
            QJsonValue value;
        };
        QVarLengthArray<Entry, 32> entries;
        QString unknown;
        for (auto it = def.begin(); it != def.end(); ++it) {
            QString key = it.key();
            const qsizetype dot = key.indexOf(u'.');
            // The part before the first dot picks the property: "EditLabel.Caption" and
            // "EditLabel.Font.Style" both go to EditLabel's index; an index past the end means no
            // such property.
            const std::size_t index =
                cls->propertyIndex(dot < 0 ? QStringView(key) : QStringView(key).left(dot));
            if (index < cls->properties.size()) {
                entries.append({index, std::move(key), it.value()});
            } else if (unknown.isEmpty() && !reserved(key) &&
                       !(key.startsWith(QStringLiteral("On")) && cls->event(key))) {
                unknown = std::move(key);
            }
        }
        // stable_sort keeps the entries of one property in the order they were read.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.property < b.property; });
        for (const Entry& e : entries) applyJsonProperty(obj, cls, name, e.key, e.value);
        // The unknown key is reported only after the known ones are applied, so those stay set.
        if (!unknown.isEmpty())
            fail(readingError(name, unknown,
                              QStringLiteral("Property %1 does not exist").arg(unknown)));
        // Reached only without a fault; the whole definition is kept and bindEvents picks its
        // event keys.
        pendingEvents.append({obj, def});
    }

    // Depth first: each control gets its properties and showStyle() before its children are
    // created under its childParent().
    void createControls(QWidget* parent, const QJsonArray& list) {
        for (const QJsonValue& v : list) {
            if (!v.isObject())
                fail(QStringLiteral("A control of %1 is not an object").arg(window->objectName()));
            const QJsonObject def = v.toObject();
            const QString className = def.value(QStringLiteral("class")).toString();
            const QString name = def.value(QStringLiteral("name")).toString();
            const ClassInfo* cls = findClass(className);
            // A class without a create function cannot be placed in a definition.
            if (!cls || !cls->create) fail(QStringLiteral("Class %1 not found").arg(className));
            if (name.isEmpty())
                fail(QStringLiteral("A %1 of %2 has no name").arg(className, window->objectName()));
            // Names must be unique among all the window's controls at every depth, since byName is
            // shared by the whole load.
            if (byName.contains(name))
                fail(QStringLiteral("A component named %1 already exists").arg(name));
            QObject* obj = cls->create(parent);
            obj->setObjectName(name);
            // Loading is switched on before any property is set, so setters defer font and colour
            // and the event filter stays silent.
            if (auto* c = TComponent::of(obj)) c->setLoading(true);
            byName.insert(name, obj);
            created.append(obj);
            applyProperties(obj, cls, name, def);
            auto* control = TControl::of(obj);
            // The children are made with their parent's font and palette in place.
            if (control) control->showStyle();
            // Only a control can hold "controls"; the check comes after the component's properties
            // are applied.
            if (def.contains(QStringLiteral("controls"))) {
                if (!control) fail(QStringLiteral("%1 cannot hold controls").arg(name));
                createControls(control->childParent(),
                               def.value(QStringLiteral("controls")).toArray());
            }
        }
    }

    // Runs once every component exists. Each definition key naming an event of the component's
    // class is bound to the binder's handler of that name; an unknown handler, or one the event
    // rejects, fails naming the component and event. A component whose class is not found binds no
    // events.
    void bindEvents() {
        for (const auto& [obj, def] : pendingEvents) {
            const ClassInfo* cls = obj == window ? &Window::classInfo() : classOf(obj);
            const QString name = obj->objectName();
            for (auto it = def.begin(); it != def.end(); ++it) {
                const EventInfo* e = cls ? cls->event(it.key()) : nullptr;
                if (!e) continue;
                const QString handler = it.value().toString();
                const auto found = binder.handlers().constFind(handler);
                if (found == binder.handlers().constEnd())
                    fail(readingError(name, it.key(),
                                      QStringLiteral("Handler %1 not found").arg(handler)));
                if (!e->bind(obj, found.value()))
                    fail(readingError(
                        name, it.key(),
                        QStringLiteral("Handler %1 does not fit the event").arg(handler)));
            }
        }
    }

    // Each control slot the binder declares must name a created control that the slot accepts; a
    // definition may hold controls the binder does not ask for.
    void bindMembers() {
        for (const auto& slot : binder.controls()) {
            QObject* obj = byName.value(slot.name, nullptr);
            if (!obj)
                fail(QStringLiteral("%1 has no control named %2")
                         .arg(window->definitionName(), slot.name));
            if (!slot.assign(obj)) {
                const ClassInfo* cls = classOf(obj);
                fail(QStringLiteral("Control %1 of %2 is a %3, not what the window expects")
                         .arg(slot.name, window->definitionName(),
                              cls ? cls->name : QStringLiteral("?")));
            }
        }
    }

    // Tab order within each parent follows TabOrder; the chain runs depth first.
    void orderTabs() {
        QList<QWidget*> chain;
        std::function<void(QWidget*)> walk = [&](QWidget* parent) {
            QList<TControl*> kids;
            for (QObject* o : parent->children()) {
                auto* w = qobject_cast<QWidget*>(o);
                if (!w || w->isWindow()) continue;
                if (auto* c = TControl::of(w)) kids.append(c);
            }
            // Ties keep the children's order, and the default TabOrder of -1 sorts before any set
            // order. Example: Button (0) and Panel (1) holding EditA (1) and EditB (0) give the
            // chain Button, EditB, EditA when all but the panel are tab stops.
            std::stable_sort(kids.begin(), kids.end(), [](TControl* a, TControl* b) {
                return a->TabOrder() < b->TabOrder();
            });
            for (TControl* c : kids) {
                QWidget* w = c->asWidget();
                // A control is left out of the chain if TabStop is off or its widget takes no
                // focus, but its children are still walked.
                if (c->TabStop() && w->focusPolicy() != Qt::NoFocus) chain.append(w);
                walk(c->childParent());
            }
        };
        walk(window);
        // Consecutive widgets of the chain are linked pairwise into Qt's tab order.
        for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
};

}  // namespace

// The steps run in a fixed order: window properties and style before its controls so children are
// made in their parent's style, members then events, and loaded() only after every handler is
// bound.
void loadWindowDefinition(Window* window, const Binder& binder, const QJsonObject& def) {
    const QString className = def.value(QStringLiteral("class")).toString();
    // A definition for another class is rejected before anything is created or renamed.
    if (className != window->className()) {
        fail(QStringLiteral("Definition %1 is for class %2, not %3")
                 .arg(window->definitionName(), className, window->className()));
    }
    Loader loader{window, binder, {}, {}, {}};
    const QString name = def.value(QStringLiteral("name")).toString();
    window->setObjectName(name);
    window->setLoading(true);
    loader.created.append(window);
    loader.applyProperties(window, &Window::classInfo(), name, def);
    window->showStyle();
    loader.createControls(window, def.value(QStringLiteral("controls")).toArray());
    loader.bindMembers();
    loader.bindEvents();
    loader.orderTabs();
    // The base loaded() runs for the window first, while it is still loading; this function does
    // not clear the window's loading flag.
    window->TControl::loaded();
    // Creation order is depth first with parents before children, so each parent leaves loading
    // and shows its tooltip before the controls inside it.
    for (QObject* obj : loader.created) {
        if (obj == window) continue;
        if (auto* c = TComponent::of(obj)) {
            c->setLoading(false);
            c->loaded();
        }
    }
    window->finishLoading();
}

}  // namespace ui
