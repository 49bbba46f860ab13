#pragma once

#include "ui/Window.h"

class TVEF : public ui::Window {
public:
    explicit TVEF(QWidget* owner);
};

extern TVEF* VEF;
