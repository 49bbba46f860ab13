/*
 * Declares the shared property builders that PropertyLists.cpp defines. It also holds the name
 * lists that enumeration properties are given, and two small helpers for assembling a ClassInfo. A
 * class's classInfo usually starts from makeClass, then uses append to add lists such as bounds
 * and pushes single descriptors.
 */
#pragma once

// Property and event declarations shared by the control classes.

#include "ui/Control.h"
#include "ui/Properties.h"

namespace ui::props {

const ClassInfo& fontClass();

std::vector<PropertyInfo> bounds();
PropertyInfo hint();
PropertyInfo colorOf(TColor classDefault);
PropertyInfo font();
PropertyInfo parentColor(bool classDefault);
PropertyInfo parentFont();
PropertyInfo parentShowHint();
PropertyInfo showHint();
PropertyInfo tabOrder();
PropertyInfo tabStop(bool classDefault);
PropertyInfo visible();
PropertyInfo enabled();
PropertyInfo tag();

// These lists are declared inline const, so every translation unit that includes this header
// shares one object for each list instead of making its own copy.
inline const QStringList alignmentNames{
    QStringLiteral("taLeftJustify"), QStringLiteral("taRightJustify"), QStringLiteral("taCenter")};
inline const QStringList bevelCutNames{QStringLiteral("bvNone"), QStringLiteral("bvLowered"),
                                       QStringLiteral("bvRaised"), QStringLiteral("bvSpace")};
inline const QStringList bevelKindNames{QStringLiteral("bkNone"), QStringLiteral("bkTile"),
                                        QStringLiteral("bkSoft"), QStringLiteral("bkFlat")};
inline const QStringList layoutNames{QStringLiteral("tlTop"), QStringLiteral("tlCenter"),
                                     QStringLiteral("tlBottom")};

// OnClick, OnDblClick, OnEnter, OnExit, OnMouseEnter/Leave/Move/Down/Up, OnKeyDown/Up/Press.
std::vector<EventInfo> controlEvents();

// Copies every element of from onto the end of to, keeping their order. The from list is left
// unchanged.
template <class T>
void append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Registers a control class's info with its factory.
template <class C>
ClassInfo makeClass(const QString& name) {
    // Fills in only the name, the type and a factory that constructs C with the given parent. The
    // properties and events are left empty for the caller to add.
    ClassInfo info;
    info.name = name;
    info.type = &typeid(C);
    info.create = [](QWidget* parent) -> QObject* { return new C(parent); };
    return info;
}

}  // namespace ui::props
