#pragma once

#include <span>

#include "runtime/Ext.h"
#include "ui/ExtCtrls.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

// Twelve chassis and drivetrain calculations, one button each, all writing into AResult.
// Some buttons also copy their bare number into an input that other buttons read, so that
// results can be chained.
class TCOG : public ui::Window {
public:
    explicit TCOG(QWidget* owner);

    ui::TShape* Shape1;
    ui::TShape* Shape2;

    ui::TEdit* RWW;
    ui::TEdit* eOW;
    ui::TEdit* WOLS;
    ui::TEdit* LWB;
    ui::TEdit* RWB;
    ui::TEdit* eWB;
    ui::TEdit* eWTr;
    ui::TEdit* AW;
    ui::TEdit* DR;
    ui::TEdit* eCGH;
    ui::TEdit* AResult;
    ui::TEdit* eFWT;
    ui::TEdit* eFG;
    ui::TEdit* eDWT;
    ui::TEdit* eGF;
    ui::TEdit* eRSI;
    ui::TEdit* eRSF;
    ui::TEdit* eFD;
    ui::TEdit* eWT;
    ui::TEdit* eRR;
    ui::TEdit* eTR;
    ui::TEdit* eR;
    ui::TEdit* eRBS;

    ui::TLabel* RWWL;
    ui::TLabel* OWL;
    ui::TLabel* WOLSL;
    ui::TLabel* LWL;
    ui::TLabel* RWL;
    ui::TLabel* WBL;
    ui::TLabel* TL;
    ui::TLabel* AWL;
    ui::TLabel* DRL;
    ui::TLabel* cgHL;
    ui::TLabel* FTL;
    ui::TLabel* FGL;
    ui::TLabel* DWTL;
    ui::TLabel* gFL;
    ui::TLabel* RSIL;
    ui::TLabel* RSFL;
    ui::TLabel* FDL;
    ui::TLabel* WTL;
    ui::TLabel* RRL;
    ui::TLabel* TRL;
    ui::TLabel* RL;
    ui::TLabel* RBSL;
    ui::TLabel* Warn;

    ui::TButton* cgLBFWL;
    ui::TButton* cgLOCHSL;
    ui::TButton* cgHeight;
    ui::TBitBtn* bGF;
    ui::TBitBtn* bWT;
    ui::TBitBtn* bWTH;
    ui::TBitBtn* bCnt;
    ui::TBitBtn* bDWT;
    ui::TBitBtn* bLA;
    ui::TBitBtn* bLWT;
    ui::TBitBtn* bRAS;
    ui::TBitBtn* bDT;

    void WarnMouseMove(QObject* Sender, ui::ShiftState Shift, int X, int Y);

    // The number last parsed from each input field (0 until its first good parse).
    struct Inputs {
        float RWW = 0, eOW = 0, eWB = 0, WOLS = 0, LWB = 0, RWB = 0, AW = 0, DR = 0, eFWT = 0,
              eFG = 0, eFD = 0, eRSI = 0, eRSF = 0, eRBS = 0, eWT = 0, eRR = 0, eDWT = 0, eCGH = 0,
              eGF = 0, eR = 0, eTR = 0, eWTr = 0;
    };
    Inputs inputs;
    float LateralAcceleration = 0;

    // One calculation button: its required fields (tested, painted and parsed in this order),
    // the formula over them, where its bare number is copied and what follows the number.
    struct Field {
        const char* name;
        ui::TEdit* TCOG::*edit;
        float Inputs::*value;
    };
    struct Calculation {
        const char* handler;
        std::span<const Field> required;
        rt::Ext (*formula)(const Inputs& in);
        ui::TEdit* TCOG::*copyTarget;  // nullptr: none
        const char* suffix;
        // The result is kept as a single (the lateral acceleration) and shown with its digits.
        bool single;
    };
    static std::span<const Calculation> calculations();

protected:
    void bindComponents(ui::Binder& b) override;

private:
    void calculate(const Calculation& c);
};

extern TCOG* COG;

// Paints every input field of the centre-of-gravity window the window colour.
void ResetCOGFieldColors();
