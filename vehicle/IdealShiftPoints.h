#pragma once

#include "ui/Window.h"

class TSP : public ui::Window {
public:
    explicit TSP(QWidget* owner);
};

extern TSP* SP;
