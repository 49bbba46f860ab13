#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "ui/Types.h"

namespace ui {

// What a window offers its definition: its control members and its handlers, by name.
class Binder {
public:
    struct ControlSlot {
        QString name;
        const char* typeName;
        std::function<bool(QObject*)> assign;  // false when the object is not of the type
    };

    template <class C>
    void control(const QString& name, C*& member) {
        member = nullptr;
        controls_.push_back({name, typeid(C).name(), [&member](QObject* o) {
                                 auto* c = dynamic_cast<C*>(o);
                                 if (!c) return false;
                                 member = c;
                                 return true;
                             }});
    }

    template <class W, class... A>
    void handler(const QString& name, W* window, void (W::*fn)(A...)) {
        using F = std::function<void(A...)>;
        static_assert(std::is_constructible_v<Handler, std::in_place_type_t<F>, F>,
                      "a handler must have the shape of one of the event types");
        handlers_.insert(name, Handler(std::in_place_type<F>, [window, fn](A... a) {
                             (window->*fn)(std::forward<A>(a)...);
                         }));
    }

    // A handler that is not a member function (one procedure serving several names).
    void handler(const QString& name, TNotifyEvent f) {
        handlers_.insert(name, Handler(std::in_place_type<TNotifyEvent>, std::move(f)));
    }

    const std::vector<ControlSlot>& controls() const { return controls_; }
    const QHash<QString, Handler>& handlers() const { return handlers_; }

private:
    std::vector<ControlSlot> controls_;
    QHash<QString, Handler> handlers_;
};

}  // namespace ui

// Inside Window::bindComponents: QV_CONTROL(b, eKm); QV_HANDLER(b, eKmChange);
#define QV_CONTROL(binder, name) (binder).control(QStringLiteral(#name), name)
#define QV_HANDLER(binder, name) \
    (binder).handler(QStringLiteral(#name), this, &std::remove_reference_t<decltype(*this)>::name)
