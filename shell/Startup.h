#pragma once

#include <functional>

// The program's start-up after the Qt application exists: the application object titled
// "Quilvane", the windows created by createWindows, then the message loop. An error while the
// windows are created is shown in the error dialog and the program ends with 0 without
// entering the loop.
int startProgram(const std::function<void()>& createWindows);
