#pragma once

#include "ui/Window.h"

class TTC : public ui::Window {
public:
    explicit TTC(QWidget* owner);
};

extern TTC* TC;
