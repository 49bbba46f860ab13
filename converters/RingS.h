#pragma once

#include "ui/Window.h"

class TfRingS : public ui::Window {
public:
    explicit TfRingS(QWidget* owner);
};

extern TfRingS* fRingS;
