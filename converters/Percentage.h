#pragma once

#include "ui/Window.h"

class TfPercentage : public ui::Window {
public:
    explicit TfPercentage(QWidget* owner);
};

extern TfPercentage* fPercentage;
