#pragma once

#include "ui/Window.h"

class TfLC : public ui::Window {
public:
    explicit TfLC(QWidget* owner);
};

extern TfLC* fLC;
