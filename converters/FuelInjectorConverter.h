#pragma once

#include "ui/Window.h"

class TFIVC : public ui::Window {
public:
    explicit TFIVC(QWidget* owner);
};

extern TFIVC* FIVC;
