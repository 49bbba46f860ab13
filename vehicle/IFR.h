#pragma once

#include "ui/Window.h"

class TIFRf : public ui::Window {
public:
    explicit TIFRf(QWidget* owner);
};

extern TIFRf* IFRf;
