#pragma once

#include "ui/Window.h"

class TfSettings : public ui::Window {
public:
    explicit TfSettings(QWidget* owner);
};

extern TfSettings* fSettings;
