#pragma once

#include "ui/Window.h"

class TFIFC : public ui::Window {
public:
    explicit TFIFC(QWidget* owner);
};

extern TFIFC* FIFC;
