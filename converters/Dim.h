#pragma once

#include "ui/Window.h"

class TDimW : public ui::Window {
public:
    explicit TDimW(QWidget* owner);
};

extern TDimW* DimW;
