#pragma once

#include "ui/Window.h"

class TCOG : public ui::Window {
public:
    explicit TCOG(QWidget* owner);
};

extern TCOG* COG;
