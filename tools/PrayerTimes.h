#pragma once

#include "ui/Window.h"

class TfMPT : public ui::Window {
public:
    explicit TfMPT(QWidget* owner);
};

extern TfMPT* fMPT;
