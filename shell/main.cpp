#include <QApplication>

#include "runtime/Locale.h"
#include "shell/Startup.h"
#include "shell/WindowTable.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    rt::loadSystemLocale();
    return startProgram(CreateAllWindows);
}
