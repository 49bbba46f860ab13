#pragma once

#include "ui/ExtCtrls.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

// How a new wheel sits against the old one: the change of room on the inner side and of the
// outer edge's reach, from the widths (inches) and offsets (mm) of both wheels.
class TOC : public ui::Window {
public:
    explicit TOC(QWidget* owner);

    ui::TShape* Shape1;
    ui::TLabel* CWWt;
    ui::TEdit* CWWidth;
    ui::TLabel* Label1;
    ui::TButton* S3;
    ui::TButton* A3;
    ui::TLabel* CWOt;
    ui::TEdit* CWOffset;
    ui::TLabel* Label4;
    ui::TButton* S;
    ui::TButton* A;
    ui::TLabel* NWWt;
    ui::TEdit* NWWidth;
    ui::TLabel* Label2;
    ui::TButton* S4;
    ui::TButton* A4;
    ui::TLabel* NWOt;
    ui::TEdit* NWOffset;
    ui::TLabel* Label3;
    ui::TButton* S2;
    ui::TButton* A2;
    ui::TMemo* CR;
    ui::TButton* calc;

    void calcClick(QObject* Sender);
    void AClick(QObject* Sender);
    void SClick(QObject* Sender);
    void A2Click(QObject* Sender);
    void S2Click(QObject* Sender);
    void A3Click(QObject* Sender);
    void S3Click(QObject* Sender);
    void A4Click(QObject* Sender);
    void S4Click(QObject* Sender);

protected:
    void bindComponents(ui::Binder& b) override;

private:
    void stepOffset(ui::TEdit* field, int step);
    void stepWidth(ui::TEdit* field, double& widthIn, long double step);

    // Each width field keeps its own last good value (inches), so a width that does not parse
    // never borrows the other wheel's.
    double CurrentWidthIn = 0;
    double NewWidthIn = 0;
    double CurrentWidthMm = 0;
    double NewWidthMm = 0;
    double CurrentOffsetMm = 0;
    double NewOffsetMm = 0;
    double CurrentInsideMm = 0;
    double NewInsideMm = 0;
    double CurrentOutsideMm = 0;
    double NewOutsideMm = 0;
    double InsideChangeMm = 0;
    double OutsideChangeMm = 0;
    int OffsetStepScratch = 0;
    QString InsideSuffix;
    QString OutsidePrefix;
    QString OutsideSuffix;
};

extern TOC* OC;
