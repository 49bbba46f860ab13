// The classes that window definitions and component images can name.

#include "ui/ComCtrls.h"
#include "ui/ComboBox.h"
#include "ui/ExtCtrls.h"
#include "ui/Grids.h"
#include "ui/Menus.h"
#include "ui/PropertyLists.h"
#include "ui/RadioGroup.h"
#include "ui/StatusBar.h"
#include "ui/StdCtrls.h"
#include "ui/Strings.h"
#include "ui/Window.h"

namespace ui {

// Registers each listed class info in turn. Calling each classInfo() here also builds its static
// table if it is not yet built.
void registerStandardClasses() {
    // props::fontClass is listed alongside the controls, so TFont can be named by its own class
    // info just like a control.
    for (const ClassInfo* info : {
             &TEdit::classInfo(),         &TLabeledEdit::classInfo(), &TBoundLabel::classInfo(),
             &TLabel::classInfo(),        &TStaticText::classInfo(),  &TMemo::classInfo(),
             &TButton::classInfo(),       &TBitBtn::classInfo(),      &TSpeedButton::classInfo(),
             &TCheckBox::classInfo(),     &TRadioButton::classInfo(), &TComboBox::classInfo(),
             &TGroupBox::classInfo(),     &TPanel::classInfo(),       &TPageControl::classInfo(),
             &TTabSheet::classInfo(),     &TShape::classInfo(),       &TBrush::classInfo(),
             &TPen::classInfo(),          &TImage::classInfo(),       &TTimer::classInfo(),
             &TStrings::classInfo(),      &TStringGrid::classInfo(),  &TDateTimePicker::classInfo(),
             &TMaskEdit::classInfo(),     &TRadioGroup::classInfo(),  &TStatusBar::classInfo(),
             &TStatusPanels::classInfo(), &TStatusPanel::classInfo(), &TPopupMenu::classInfo(),
             &TMenuItem::classInfo(),     &props::fontClass(),        &Window::classInfo(),
         }) {
        // Each pointer refers to a function-local static, so it stays valid after this loop ends.
        registerClass(info);
    }
}

}  // namespace ui
