#pragma once

// Creates the program's 34 windows once, in their fixed order; the first, the launcher, is
// the main window. Raises rt::Exception when a window cannot be built.
void CreateAllWindows();
