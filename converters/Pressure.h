#pragma once

#include "ui/Window.h"

class TPR : public ui::Window {
public:
    explicit TPR(QWidget* owner);
};

extern TPR* PR;
