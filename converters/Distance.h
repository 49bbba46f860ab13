#pragma once

#include "ui/Window.h"

class TDistanceF : public ui::Window {
public:
    explicit TDistanceF(QWidget* owner);
};

extern TDistanceF* DistanceF;
