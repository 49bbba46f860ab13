#include <QApplication>

#include "runtime/Locale.h"
#include "shell/Startup.h"
#include "shell/WindowTable.h"

int main(int argc, char** argv) {
    // The program takes no options: Qt sees only the program's name, so that options such as
    // -reverse or -style on the command line change nothing.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication qt(qtArgc, argv);
    rt::loadSystemLocale();
    return startProgram(CreateAllWindows);
}
