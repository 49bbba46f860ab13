#pragma once

#include "ui/Window.h"

class TfHeaderDimensions : public ui::Window {
public:
    explicit TfHeaderDimensions(QWidget* owner);
};

extern TfHeaderDimensions* fHeaderDimensions;
