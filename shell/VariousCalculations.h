#pragma once

#include <map>

#include "ui/StdCtrls.h"
#include "ui/Window.h"

// The hub: one button per calculator window that the launcher does not show; each press
// flips its window's visibility.
class TVCalc : public ui::Window {
public:
    explicit TVCalc(QWidget* owner);

    // The hub's buttons and the window each one toggles, in tab order.
    struct Entry {
        const char* button;
        ui::Window* (*target)();
    };
    static const std::vector<Entry>& entries();

    ui::TButton* button(const QString& name) const;

protected:
    void bindComponents(ui::Binder& b) override;

private:
    static void toggle(ui::Window* target);
    std::map<QString, ui::TButton*> buttons_;
};

extern TVCalc* VCalc;
