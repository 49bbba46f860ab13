#pragma once

#include "ui/Window.h"

class TET : public ui::Window {
public:
    explicit TET(QWidget* owner);
};

extern TET* ET;
