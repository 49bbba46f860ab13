#pragma once

#include "ui/ExtCtrls.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

// An injector's flow at a new fuel pressure: the flow scales with the square root of the
// pressure ratio.
class TFIFC : public ui::Window {
public:
    explicit TFIFC(QWidget* owner);

    ui::TShape* Shape1;
    ui::TShape* Shape2;
    ui::TLabel* tOFP;
    ui::TEdit* eOFP;
    ui::TLabel* tNFP;
    ui::TEdit* eNFP;
    ui::TLabel* tFI;
    ui::TEdit* eFI;
    ui::TEdit* eCC;
    ui::TLabel* Label1;
    ui::TLabel* Label3;
    ui::TEdit* eLBS;
    ui::TLabel* Label2;
    ui::TButton* bCFP;

    void bCFPClick(QObject* Sender);

protected:
    void bindComponents(ui::Binder& b) override;

private:
    double OldPressure = 0;
    double NewPressure = 0;
    double InjectorFlow = 0;
};

extern TFIFC* FIFC;
