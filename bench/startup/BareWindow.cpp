// The floor of any Qt Widgets program: one empty window of the launcher's size, shown, and
// the loop until it closes.
#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char** argv) {
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QWidget window;
    window.setObjectName(QStringLiteral("Main"));
    window.setWindowTitle(QStringLiteral("Quilvane"));
    window.setFixedSize(396, 101);
    window.show();
    return QApplication::exec();
}
