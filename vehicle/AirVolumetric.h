#pragma once

#include "ui/Window.h"

class TAirVol : public ui::Window {
public:
    explicit TAirVol(QWidget* owner);
};

extern TAirVol* AirVol;
