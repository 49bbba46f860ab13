#pragma once

#include "ui/Window.h"

class TTimeF : public ui::Window {
public:
    explicit TTimeF(QWidget* owner);
};

extern TTimeF* TimeF;
