#pragma once

#include "ui/Window.h"

class TVelocityF : public ui::Window {
public:
    explicit TVelocityF(QWidget* owner);
};

extern TVelocityF* VelocityF;
