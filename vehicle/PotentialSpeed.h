/*
 * Declares the road-speed window: its form controls, the click and change handlers bound to them,
 * and the four inputs last parsed. Those inputs stay until the next complete calculation replaces
 * them.
 */
#pragma once

#include "ui/ExtCtrls.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

// Road speed from engine speed, tyre diameter and the rear-axle and gear ratios; recalculated
// as the inputs are typed.
class TVPS : public ui::Window {
public:
    explicit TVPS(QWidget* owner);

    ui::TShape* Shape1;
    ui::TShape* Shape2;
    ui::TLabel* ERPMt;
    ui::TEdit* ERPM;
    ui::TLabel* Label1;
    ui::TEdit* ETD;
    ui::TLabel* Label2;
    ui::TEdit* ERG;
    ui::TLabel* Label3;
    ui::TLabel* Label5;
    ui::TEdit* ETGR;
    ui::TLabel* Label4;
    ui::TEdit* KMH;
    ui::TLabel* Label6;
    ui::TLabel* Label8;
    ui::TEdit* MPH;
    ui::TLabel* Label7;
    ui::TButton* bCPS;

    void bCPSClick(QObject* Sender);
    void ERPMChange(QObject* Sender);
    void ETDChange(QObject* Sender);
    void ERGChange(QObject* Sender);
    void ETGRChange(QObject* Sender);

protected:
    void bindComponents(ui::Binder& b) override;

private:
    // Shared by the four change handlers; it clicks bCPS for a field that is focused and holds
    // text.
    void recalculateFrom(ui::TEdit* field);

    double Rpm = 0;
    double TireDiameter = 0;
    double RearRatio = 0;
    double GearRatio = 0;
};

extern TVPS* VPS;
