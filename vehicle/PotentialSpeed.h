#pragma once

#include "ui/Window.h"

class TVPS : public ui::Window {
public:
    explicit TVPS(QWidget* owner);
};

extern TVPS* VPS;
