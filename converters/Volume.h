#pragma once

#include "ui/Window.h"

class TVol : public ui::Window {
public:
    explicit TVol(QWidget* owner);
};

extern TVol* Vol;
