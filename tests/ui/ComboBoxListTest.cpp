#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

#include "TestSupport.h"
#include "ui/ComboBox.h"

namespace {

// Drop-down boxes, one that follows the window's font and one with a font of its own, and a
// drop-down list, each with a colour of its own and more items than the list shows at once.
class ComboListProbe : public qvtest::JsonWindow {
public:
    ComboListProbe()
        : qvtest::JsonWindow(QStringLiteral("TComboListProbe"), QStringLiteral("ComboListProbe")) {
        QStringList many;
        for (int i = 1; i <= 60; ++i) many << QStringLiteral("\"item %1\"").arg(i);
        const QString items = many.join(u',');
        load(QStringLiteral(R"({
  "class": "TComboListProbe", "name": "ComboListProbe", "ClientWidth": 420, "ClientHeight": 100,
  "BorderStyle": "bsSingle", "Font": {"Name": "MS Sans Serif", "Height": -16, "Color": "clBlue"},
  "controls": [
    {"class": "TComboBox", "name": "cbBox", "Left": 5, "Top": 5, "Width": 120, "Height": 21,
     "Color": "clYellow", "Items": [%1], "ItemIndex": 2},
    {"class": "TComboBox", "name": "cbFont", "Left": 150, "Top": 5, "Width": 120, "Height": 21,
     "Color": "clLime", "Font": {"Name": "MS Sans Serif", "Height": -11, "Style": ["fsBold"]},
     "Items": [%1], "ItemIndex": 4},
    {"class": "TComboBox", "name": "cbList", "Left": 295, "Top": 5, "Width": 120, "Height": 21,
     "Style": "csDropDownList", "Color": "clAqua",
     "Font": {"Name": "MS Sans Serif", "Height": -13, "Style": ["fsBold"]},
     "Items": [%1], "ItemIndex": 3}
  ]
})")
                 .arg(items)
                 .toUtf8());
    }
    ui::TComboBox* cbBox = nullptr;
    ui::TComboBox* cbFont = nullptr;
    ui::TComboBox* cbList = nullptr;

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, cbBox);
        QV_CONTROL(b, cbFont);
        QV_CONTROL(b, cbList);
    }
};

// What a box of the same look shows when Qt makes it editable (and, for a list, editable first
// and then a list, as a box is born editable): the reference for the drop-down list.
QComboBox* referenceFor(QComboBox* box, bool list) {
    auto* ref = new QComboBox(box->parentWidget());
    ref->setInsertPolicy(QComboBox::NoInsert);
    ref->setMaxVisibleItems(box->maxVisibleItems());
    ref->setEditable(true);
    if (list) ref->setEditable(false);
    ref->setFont(box->font());
    ref->setPalette(box->palette());
    if (ref->lineEdit()) ref->lineEdit()->setPalette(box->palette());
    for (int i = 0; i < box->count(); ++i) ref->addItem(box->itemText(i));
    ref->setCurrentIndex(box->currentIndex());
    ref->setGeometry(box->geometry());
    ref->show();
    return ref;
}

// The drop-down list as it shows: its picture, and whether its scroll bar shows.
struct Shown {
    QImage picture;
    bool scrollBar = false;
    int rows = 0;
};

Shown dropDown(QComboBox* box) {
    box->showPopup();
    qvtest::processEvents();
    Shown s;
    QAbstractItemView* view = box->view();
    s.picture = view->window()->grab().toImage();
    s.scrollBar = view->verticalScrollBar()->isVisible();
    s.rows = view->model()->rowCount();
    box->hidePopup();
    qvtest::processEvents();
    return s;
}

class ComboBoxListTest : public qvtest::WindowTest {};

// The edit shows the box's font and colours, and the drop-down list (made when it first drops
// down, or when the box takes a font of its own) shows the items as a box of that look does that
// Qt made editable when it was born.
TEST_F(ComboBoxListTest, TheEditAndTheDropDownListShowTheBoxsFontAndColours) {
    ComboListProbe w;
    w.Show();
    qvtest::processEvents();
    QLineEdit* edit = w.cbBox->lineEdit();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->font(), w.cbBox->font());
    EXPECT_EQ(edit->font().pixelSize(), 16);
    EXPECT_EQ(edit->palette().color(QPalette::Base), ui::toQColor(ui::clYellow));
    EXPECT_EQ(edit->palette().color(QPalette::Text), ui::toQColor(ui::clBlue));
    EXPECT_EQ(edit->text(), QStringLiteral("item 3"));
    ASSERT_TRUE(w.cbFont->lineEdit());
    EXPECT_EQ(w.cbFont->lineEdit()->font(), w.cbFont->font());
    EXPECT_TRUE(w.cbFont->lineEdit()->font().bold());
    EXPECT_EQ(w.cbFont->lineEdit()->palette().color(QPalette::Base), ui::toQColor(ui::clLime));
    EXPECT_FALSE(w.cbList->lineEdit());
    struct Row {
        const char* name;
        ui::TComboBox* box;
        bool list;
    } rows[] = {{"drop-down box", w.cbBox, false},
                {"drop-down box with its own font", w.cbFont, false},
                {"drop-down list", w.cbList, true}};
    for (const Row& row : rows) {
        QComboBox* ref = referenceFor(row.box, row.list);
        const Shown shown = dropDown(row.box);
        const Shown expected = dropDown(ref);
        EXPECT_EQ(shown.rows, 60) << row.name;
        EXPECT_EQ(shown.scrollBar, expected.scrollBar) << row.name;
        EXPECT_TRUE(shown.scrollBar) << row.name;
        EXPECT_EQ(shown.picture.size(), expected.picture.size()) << row.name;
        EXPECT_TRUE(shown.picture == expected.picture) << row.name;
        delete ref;
    }
}

}  // namespace
