// The floor of any Qt Widgets program: one empty window of the launcher's size, shown, and
// the loop until it closes.
#include <QApplication>
#include <QWidget>

#include "Floor.h"

int main(int argc, char** argv) {
    QApplication app(floors::qtArgc(argc), argv);
    floors::useProgramStyle();
    QWidget window;
    window.setObjectName(QStringLiteral("Main"));
    window.setWindowTitle(QStringLiteral("Quilvane"));
    window.setFixedSize(396, 101);
    window.show();
    return QApplication::exec();
}
