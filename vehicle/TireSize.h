#pragma once

#include "ui/Window.h"

class TTireSize : public ui::Window {
public:
    explicit TTireSize(QWidget* owner);
};

extern TTireSize* TireSize;
