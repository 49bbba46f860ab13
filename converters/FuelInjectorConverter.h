#pragma once

#include "converters/ConverterGroup.h"
#include "ui/ExtCtrls.h"
#include "ui/Window.h"

// An injector's flow rating in cc per minute, pounds, litres and gallons per hour.
class TFIVC : public ui::Window {
public:
    explicit TFIVC(QWidget* owner);

    ui::TShape* Shape2;
    ui::TLabel* Label1;
    ui::TLabel* Label3;
    ui::TLabel* Label2;
    ui::TLabel* Label4;
    ui::TEdit* eCCm;
    ui::TEdit* eLBH;
    ui::TEdit* eLH;
    ui::TEdit* eGLH;

    void eCCmChange(QObject* Sender) { group_.fieldChanged(eCCm); }
    void eLBHChange(QObject* Sender) { group_.fieldChanged(eLBH); }
    void eLHChange(QObject* Sender) { group_.fieldChanged(eLH); }
    void eGLHChange(QObject* Sender) { group_.fieldChanged(eGLH); }

    const conv::ConverterGroup& converter() const { return group_; }

protected:
    void bindComponents(ui::Binder& b) override;

private:
    conv::ConverterGroup group_;
};

extern TFIVC* FIVC;

// The group's colour reset: all 4 fields clWindow, in field order.
void ResetInjectorVolumeFieldColors();
