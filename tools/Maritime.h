#pragma once

#include "ui/Window.h"

class TfMaritime : public ui::Window {
public:
    explicit TfMaritime(QWidget* owner);
};

extern TfMaritime* fMaritime;
