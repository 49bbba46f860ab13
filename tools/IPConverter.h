#pragma once

#include "ui/Window.h"

class TfIPConverter : public ui::Window {
public:
    explicit TfIPConverter(QWidget* owner);
};

extern TfIPConverter* fIPConverter;
