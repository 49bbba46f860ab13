#pragma once

#include "ui/Window.h"

class THPG : public ui::Window {
public:
    explicit THPG(QWidget* owner);
};

extern THPG* HPG;
