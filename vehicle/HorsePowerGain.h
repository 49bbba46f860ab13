#pragma once

#include <array>

#include "ui/ExtCtrls.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

// Horsepower after adding blower pressure, recalculated while typing, and an airflow
// converter between horsepower and four flow units.
class THPG : public ui::Window {
public:
    explicit THPG(QWidget* owner);

    ui::TShape* Shape1;
    ui::TShape* Shape2;
    ui::TLabeledEdit* ePBP;
    ui::TLabeledEdit* ePBHP;
    ui::TLabeledEdit* eCHP;
    ui::TButton* bCBHP;
    ui::TLabeledEdit* leHP;
    ui::TLabeledEdit* leCFMin;
    ui::TLabeledEdit* lePoundsMin;
    ui::TLabeledEdit* leCMSec;
    ui::TLabeledEdit* leKGSec;

    void bCBHPClick(QObject* Sender);
    void ePBPChange(QObject* Sender);
    void ePBHPChange(QObject* Sender);
    void leHPChange(QObject* Sender);
    void leCFMinChange(QObject* Sender);
    void lePoundsMinChange(QObject* Sender);
    void leCMSecChange(QObject* Sender);
    void leKGSecChange(QObject* Sender);

    static constexpr int AirflowUnits = 5;

protected:
    void bindComponents(ui::Binder& b) override;

private:
    // The estimate follows an input only while the user is typing into it.
    void recalculateFrom(ui::TLabeledEdit* input);
    void convertAirflow(int edited);
    std::array<ui::TLabeledEdit*, AirflowUnits> airflowFields() const;

    float blowerPressure_ = 0;
    float presentHorsepower_ = 0;
    std::array<float, AirflowUnits> airflow_{};
};

extern THPG* HPG;
