#pragma once

#include "ui/Window.h"

class TFlowM : public ui::Window {
public:
    explicit TFlowM(QWidget* owner);
};

extern TFlowM* FlowM;
