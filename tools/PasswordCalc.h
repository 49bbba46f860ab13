#pragma once

#include "ui/Window.h"

class TfPasswordCalc : public ui::Window {
public:
    explicit TfPasswordCalc(QWidget* owner);
};

extern TfPasswordCalc* fPasswordCalc;
