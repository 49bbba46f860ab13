#pragma once

// What the floor programs share with the program's own start-up.

#include <QApplication>
#include <QStyleFactory>

namespace floors {

// Qt sees only the program's name: no option on a command line changes anything.
inline int& qtArgc(int argc) {
    static int count = 0;
    count = argc > 0 ? 1 : 0;
    return count;
}

// The controls are drawn in the Fusion style, as the program draws them.
inline void useProgramStyle() {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
}

}  // namespace floors
