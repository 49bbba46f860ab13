#pragma once

#include "ui/Window.h"

class TfGPS : public ui::Window {
public:
    explicit TfGPS(QWidget* owner);
};

extern TfGPS* fGPS;
