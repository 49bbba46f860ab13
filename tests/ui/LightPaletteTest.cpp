#include <gtest/gtest.h>

#include <QColor>
#include <QPalette>

#include "ui/Types.h"

namespace {

constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive,
                                           QPalette::Disabled};

// No role of any colour group is left for the desktop's palette to fill in.
TEST(LightPaletteTest, SetsEveryRoleOfEveryGroup) {
    const QPalette light = ui::lightPalette();
    for (const QPalette::ColorGroup group : groups) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            EXPECT_TRUE(light.isBrushSet(group, static_cast<QPalette::ColorRole>(role)))
                << "group " << group << ", role " << role;
        }
    }
}

// The texts and fields a window leaves alone look as the ones it gives system colours.
TEST(LightPaletteTest, AgreesWithTheSystemColours) {
    const QPalette light = ui::lightPalette();
    const struct {
        QPalette::ColorRole role;
        ui::TColor system;
    } rows[] = {
        {QPalette::WindowText, ui::clWindowText}, {QPalette::Text, ui::clWindowText},
        {QPalette::ButtonText, ui::clBtnText},    {QPalette::Base, ui::clWindow},
        {QPalette::Light, ui::clBtnHighlight},    {QPalette::HighlightedText, ui::clHighlightText},
        {QPalette::ToolTipText, ui::clInfoText},
    };
    for (const auto& row : rows) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            EXPECT_EQ(light.color(group, row.role), ui::toQColor(row.system))
                << ui::colorName(row.system).toStdString() << ", group " << group;
        }
    }
    // Faces within one step of clBtnFace, hints black at half strength on white fields.
    const QColor face = ui::toQColor(ui::clBtnFace);
    for (const auto role : {QPalette::Button, QPalette::Window}) {
        const QColor c = light.color(QPalette::Active, role);
        EXPECT_LE(std::abs(c.red() - face.red()) + std::abs(c.green() - face.green()) +
                      std::abs(c.blue() - face.blue()),
                  3)
            << role;
    }
    EXPECT_EQ(light.color(QPalette::Active, QPalette::PlaceholderText), QColor(0, 0, 0, 128));
}

}  // namespace
