#pragma once

#include "ui/Window.h"

class TOC : public ui::Window {
public:
    explicit TOC(QWidget* owner);
};

extern TOC* OC;
