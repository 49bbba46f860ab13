#pragma once

#include "ui/Window.h"

class TMassF : public ui::Window {
public:
    explicit TMassF(QWidget* owner);
};

extern TMassF* MassF;
