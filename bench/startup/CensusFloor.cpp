// The census floor of the program's start-up: the same 34 windows with the same controls,
// read from the same definitions (forms/*.json, built in as resources), made as plain Qt
// widgets of the classes the program's controls stand on, each property set once: bounds,
// texts, items, pictures (each decoded once), fonts and colours (set only where they differ
// from what the widget inherits), visibility. No events are bound and nothing is computed.
// The launcher and the About window are shown, the loop runs until the launcher closes.
//
// What the program spends beyond this is the cost of its own control library.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "Floor.h"
#include "ui/Font.h"
#include "ui/Types.h"

namespace {

// The windows in the program's creation order.
const char* const windowOrder[] = {"QuilvaneMain",
                                   "TireSize",
                                   "AirVolumetric",
                                   "CenterOfGravity",
                                   "offset",
                                   "PotentialSpeed",
                                   "VariousCalculations",
                                   "FuelInjectorFlowCalculator",
                                   "FuelInjectorConverter",
                                   "HorsePowerGain",
                                   "TemperatureConversion",
                                   "IdealShiftPoints",
                                   "QuarterMile",
                                   "Pressure",
                                   "IFR",
                                   "VEC",
                                   "About",
                                   "Time",
                                   "Mass",
                                   "Distance",
                                   "FlowMass",
                                   "Volume",
                                   "Dim",
                                   "HeaderDimensions",
                                   "Percentage",
                                   "GPS",
                                   "RingS",
                                   "Maritime",
                                   "PasswordCalc",
                                   "Speed",
                                   "PrayerTimesSettings",
                                   "LocationCard",
                                   "PrayerTimes",
                                   "IPConverter"};

// A missing resource stops the program with qFatal, so a wrong name in windowOrder fails at
// start-up; text that does not parse gives an empty object, and the window then gets the defaults
// below.
QJsonObject readForm(const QString& name) {
    QFile f(QStringLiteral(":/forms/%1.json").arg(name));
    if (!f.open(QIODevice::ReadOnly)) qFatal("no definition %s", qPrintable(name));
    return QJsonDocument::fromJson(f.readAll()).object();
}

// A lone '&' before another character is dropped, and "&&" becomes one '&'; for example, "&Save &&
// Exit" gives "Save & Exit".
QString captionText(const QString& caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size() && caption[i + 1] != u'&') continue;
        if (caption[i] == u'&') ++i;
        out += caption[i];
    }
    return out;
}

// A text is either one string or an array of lines joined with newlines; for example, ["a", "b"]
// gives "a\nb".
QString textOf(const QJsonValue& v) {
    if (!v.isArray()) return v.toString();
    QStringList lines;
    for (const QJsonValue& l : v.toArray()) lines << l.toString();
    return lines.join(u'\n');
}

// A value that is not an array gives an empty list, and entries that are not strings become empty
// strings.
QStringList listOf(const QJsonValue& v) {
    QStringList items;
    for (const QJsonValue& i : v.toArray()) items << i.toString();
    return items;
}

// A number is taken as the TColor value itself; anything else is passed as a name to
// ui::colorFromName, which writes into c.
QColor colorOf(const QJsonValue& v) {
    ui::TColor c = 0;
    if (v.isDouble())
        c = static_cast<ui::TColor>(v.toInteger());
    else
        ui::colorFromName(v.toString(), c);
    return ui::toQColor(c);
}

// The font a definition gives: the control library's defaults with the given members.
QFont fontOf(const QJsonObject& def, const QString& prefix, QColor& color) {
    ui::TFont f;
    const QJsonObject whole = def.value(prefix + QStringLiteral("Font")).toObject();
    // A member is looked up first as a dotted key beside the font, such as "Font.Size" (or
    // "EditLabel.Font.Size" with that prefix), then inside a "Font" object; the dotted key wins
    // when both are given.
    auto member = [&](const QString& name) {
        const QJsonValue dotted = def.value(prefix + QStringLiteral("Font.") + name);
        return dotted.isUndefined() ? whole.value(name) : dotted;
    };
    // A member of the wrong JSON type is ignored and leaves the library's default in place.
    if (member(QStringLiteral("Name")).isString())
        f.setName(member(QStringLiteral("Name")).toString());
    if (member(QStringLiteral("Height")).isDouble())
        f.setHeight(member(QStringLiteral("Height")).toInt());
    if (member(QStringLiteral("Size")).isDouble())
        f.setSize(member(QStringLiteral("Size")).toInt());
    if (member(QStringLiteral("Style")).isArray())
        f.setStyle(listOf(member(QStringLiteral("Style"))));
    // With no Color member the colour is clWindowText, so the caller always has a colour for the
    // text roles.
    color = member(QStringLiteral("Color")).isUndefined()
                ? ui::toQColor(ui::clWindowText)
                : colorOf(member(QStringLiteral("Color")));
    return f.toQFont();
}

// True when the definition has a Font key or any dotted Font member under the prefix, unless
// ParentFont is true; ParentFont true overrides any font given.
bool hasOwnFont(const QJsonObject& def, const QString& prefix) {
    if (def.value(prefix + QStringLiteral("ParentFont")).toBool(false)) return false;
    const QString head = prefix + QStringLiteral("Font");
    for (auto it = def.begin(); it != def.end(); ++it) {
        if (it.key() == head || it.key().startsWith(head + u'.')) return true;
    }
    return false;
}

// Compares the colour with every listed role in all three colour groups. Only when at least one
// differs does the widget get a palette of its own, so a matching colour leaves the inherited
// palette untouched.
void setRoles(QWidget* w, std::initializer_list<QPalette::ColorRole> roles, const QColor& c) {
    const QPalette& current = w->palette();
    bool same = true;
    for (QPalette::ColorRole r : roles) {
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            same = same && current.color(g, r) == c;
    }
    if (same) return;
    QPalette pal = current;
    for (QPalette::ColorRole r : roles) pal.setColor(r, c);
    w->setPalette(pal);
}

// Own font and its colour, where they differ from the parent's.
void applyFont(QWidget* w, const QJsonObject& def, const QString& prefix = {}) {
    if (!hasOwnFont(def, prefix)) return;
    QColor color;
    const QFont f = fontOf(def, prefix, color);
    // The font is compared first, so an equal font stays inherited instead of becoming the
    // widget's own.
    if (w->font() != f) w->setFont(f);
    setRoles(w, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, color);
}

// A picture drawn at its size or stretched.
class Picture : public QWidget {
public:
    // Holds its own QPixmap, which is implicitly shared with the Census cache, so the image is not
    // decoded again.
    Picture(const QPixmap& pixmap, bool stretch, QWidget* parent)
        : QWidget(parent), pixmap_(pixmap), stretch_(stretch) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // A stretched picture fills the widget; otherwise it is drawn at the top left at its own
        // size and clipped by the widget.
        p.drawPixmap(stretch_ ? rect() : QRect(QPoint(), pixmap_.size()), pixmap_);
    }

private:
    QPixmap pixmap_;
    bool stretch_;
};

// Builds windows from their definitions. window() sets a top-level window's properties and hands
// its control array to controls(). control() makes one widget for each entry and recurses into
// group boxes and tab pages. pictures_ keeps each decoded pixmap for all windows.
class Census {
public:
    // Returns a parentless top-level window, which the caller owns.
    QWidget* window(const QJsonObject& def) {
        auto* w = new QWidget(nullptr, Qt::Window);
        w->setObjectName(def.value(QStringLiteral("name")).toString());
        w->setWindowTitle(def.value(QStringLiteral("Caption")).toString());
        // A missing ClientWidth or ClientHeight defaults to 200.
        const QSize client(def.value(QStringLiteral("ClientWidth")).toInt(200),
                           def.value(QStringLiteral("ClientHeight")).toInt(200));
        // Only bsSizeable windows can be resized by the user; every other border style gets a
        // fixed size.
        if (def.value(QStringLiteral("BorderStyle")).toString() == QStringLiteral("bsSizeable"))
            w->resize(client);
        else
            w->setFixedSize(client);
        if (def.contains(QStringLiteral("Icon")))
            w->setWindowIcon(QIcon(picture(def.value(QStringLiteral("Icon")).toString())));
        applyFont(w, def);
        // When the window names no font of its own, the text roles are still set to clWindowText,
        // so its controls inherit that colour.
        if (!hasOwnFont(def, {}))
            setRoles(w, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText},
                     ui::toQColor(ui::clWindowText));
        // The background is the definition's Color, or clBtnFace when none is given.
        setRoles(w, {QPalette::Window},
                 def.contains(QStringLiteral("Color")) ? colorOf(def.value(QStringLiteral("Color")))
                                                       : ui::toQColor(ui::clBtnFace));
        // Without this Qt would not paint the Window role set just above.
        w->setAutoFillBackground(true);
        controls(w, def.value(QStringLiteral("controls")).toArray());
        // Only windows marked Visible are shown; they are first centred on the primary screen's
        // available area. For example, a 396x101 window on a 1920x1040 area centred at (959, 519)
        // gets its top left at (762, 469).
        if (def.value(QStringLiteral("Visible")).toBool(false)) {
            if (QScreen* s = QGuiApplication::primaryScreen()) {
                QRect frame(QPoint(), w->size());
                frame.moveCenter(s->availableGeometry().center());
                w->move(frame.topLeft());
            }
            w->show();
        }
        return w;
    }

private:
    // A resource is decoded only on its first request. A path that fails to load is also kept, as
    // a null pixmap, so it is not tried again.
    const QPixmap& picture(const QString& resource) {
        auto it = pictures_.find(resource);
        if (it == pictures_.end())
            it = pictures_.insert(resource, QPixmap(QStringLiteral(":/") + resource));
        return it.value();
    }

    void glyph(QAbstractButton* button, const QJsonObject& def) {
        if (!def.contains(QStringLiteral("Glyph"))) return;
        const QPixmap& p = picture(def.value(QStringLiteral("Glyph")).toString());
        button->setIcon(QIcon(p));
        // The icon size is the pixmap's own size, so the glyph is shown unscaled.
        button->setIconSize(p.size());
    }

    void controls(QWidget* parent, const QJsonArray& list) {
        // Controls are made in definition order, so later siblings stack above earlier ones.
        for (const QJsonValue& v : list) control(parent, v.toObject());
    }

    // Maps each control class to the nearest plain Qt widget and sets that class's own properties
    // in its branch. It then applies the shared ones (name, bounds, hint, visibility, font,
    // colour) once below. An unknown class stops the program.
    void control(QWidget* parent, const QJsonObject& def) {
        const QString cls = def.value(QStringLiteral("class")).toString();
        auto text = [&](const char* key) { return def.value(QLatin1String(key)).toString(); };
        QWidget* w = nullptr;
        QWidget* children = nullptr;
        QColor base;  // the colour of an edit's text area
        if (cls == QStringLiteral("TEdit") || cls == QStringLiteral("TMaskEdit") ||
            cls == QStringLiteral("TLabeledEdit")) {
            auto* e = new QLineEdit(parent);
            e->setText(text("Text"));
            e->setPlaceholderText(text("TextHint"));
            e->setReadOnly(def.value(QStringLiteral("ReadOnly")).toBool());
            if (def.contains(QStringLiteral("MaxLength")))
                e->setMaxLength(def.value(QStringLiteral("MaxLength")).toInt());
            // Classes with a text area set base to clWindow; for the others base stays invalid,
            // which is how the colour code below tells the two kinds apart.
            base = ui::toQColor(ui::clWindow);
            w = e;
            // The edit's label is a separate widget in the same parent, not a child of the edit.
            if (cls == QStringLiteral("TLabeledEdit")) boundLabel(parent, e, def);
        } else if (cls == QStringLiteral("TLabel") || cls == QStringLiteral("TStaticText")) {
            auto* l = new QLabel(captionText(text("Caption")), parent);
            l->setWordWrap(def.value(QStringLiteral("WordWrap")).toBool());
            w = l;
        } else if (cls == QStringLiteral("TButton") || cls == QStringLiteral("TBitBtn")) {
            auto* b = new QPushButton(text("Caption"), parent);
            glyph(b, def);
            w = b;
        } else if (cls == QStringLiteral("TSpeedButton")) {
            auto* b = new QToolButton(parent);
            b->setAutoRaise(def.value(QStringLiteral("Flat")).toBool());
            glyph(b, def);
            w = b;
        } else if (cls == QStringLiteral("TCheckBox")) {
            auto* b = new QCheckBox(text("Caption"), parent);
            b->setChecked(def.value(QStringLiteral("Checked")).toBool());
            w = b;
        } else if (cls == QStringLiteral("TRadioButton")) {
            auto* b = new QRadioButton(text("Caption"), parent);
            b->setChecked(def.value(QStringLiteral("Checked")).toBool());
            w = b;
        } else if (cls == QStringLiteral("TComboBox")) {
            auto* c = new QComboBox(parent);
            // Only csDropDownList makes a combo that cannot be edited; any other or missing Style
            // gives an editable one.
            c->setEditable(text("Style") != QStringLiteral("csDropDownList"));
            c->addItems(listOf(def.value(QStringLiteral("Items"))));
            // A missing ItemIndex gives -1, so no item is selected.
            c->setCurrentIndex(def.value(QStringLiteral("ItemIndex")).toInt(-1));
            // The Text is set after the index, so it replaces the selected item's text in an
            // editable combo.
            if (c->isEditable() && def.contains(QStringLiteral("Text")))
                c->setEditText(text("Text"));
            base = ui::toQColor(ui::clWindow);
            w = c;
        } else if (cls == QStringLiteral("TMemo")) {
            auto* m = new QTextEdit(parent);
            m->setPlainText(textOf(def.value(QStringLiteral("Lines"))));
            m->setReadOnly(def.value(QStringLiteral("ReadOnly")).toBool());
            base = ui::toQColor(ui::clWindow);
            w = m;
        } else if (cls == QStringLiteral("TGroupBox") || cls == QStringLiteral("TRadioGroup")) {
            auto* g = new QGroupBox(text("Caption"), parent);
            int row = 0;
            // Items become radio buttons placed by hand 20 pixels apart, starting at y = 16; for
            // example, the third item (row 2) sits at y = 56.
            for (const QString& item : listOf(def.value(QStringLiteral("Items")))) {
                auto* b = new QRadioButton(item, g);
                b->setGeometry(8, 16 + 20 * row++, 120, 18);
            }
            // children is set so that the group box's own controls are built only after its shared
            // properties, at the end of this method.
            w = children = g;
        } else if (cls == QStringLiteral("TPageControl")) {
            auto* t = new QTabWidget(parent);
            // Each page is a nested definition with its own Caption, font and controls; the sheet
            // has no parent until addTab puts it into the tab widget.
            for (const QJsonValue& v : def.value(QStringLiteral("controls")).toArray()) {
                const QJsonObject page = v.toObject();
                auto* sheet = new QWidget;
                t->addTab(sheet, page.value(QStringLiteral("Caption")).toString());
                applyFont(sheet, page);
                controls(sheet, page.value(QStringLiteral("controls")).toArray());
            }
            w = t;
        } else if (cls == QStringLiteral("TStringGrid")) {
            // A missing RowCount or ColCount defaults to 5.
            auto* g = new QTableWidget(def.value(QStringLiteral("RowCount")).toInt(5),
                                       def.value(QStringLiteral("ColCount")).toInt(5), parent);
            base = ui::toQColor(ui::clWindow);
            w = g;
        } else if (cls == QStringLiteral("TDateTimePicker")) {
            auto* d = new QDateTimeEdit(parent);
            d->setCalendarPopup(true);
            base = ui::toQColor(ui::clWindow);
            w = d;
        } else if (cls == QStringLiteral("TImage")) {
            w = new Picture(picture(text("Picture")), def.value(QStringLiteral("Stretch")).toBool(),
                            parent);
        } else if (cls == QStringLiteral("TShape") || cls == QStringLiteral("TStatusBar")) {
            // Shapes and status bars are only empty widgets that take up their bounds.
            w = new QWidget(parent);
        } else if (cls == QStringLiteral("TPopupMenu")) {
            auto* m = new QMenu(parent);
            for (const QJsonValue& v : def.value(QStringLiteral("controls")).toArray())
                m->addAction(v.toObject().value(QStringLiteral("Caption")).toString());
            // A menu is not placed like a control: it returns before the shared properties, and
            // only its items' captions are set.
            return;
        } else if (cls == QStringLiteral("TTimer")) {
            // The timer belongs to the parent and is never started.
            new QTimer(parent);
            return;
        } else {
            // qFatal ends the program, so w is never null below.
            qFatal("unknown class %s", qPrintable(cls));
        }
        w->setObjectName(text("name"));
        // A missing Width or Height keeps the size the widget already has.
        w->setGeometry(def.value(QStringLiteral("Left")).toInt(),
                       def.value(QStringLiteral("Top")).toInt(),
                       def.value(QStringLiteral("Width")).toInt(w->width()),
                       def.value(QStringLiteral("Height")).toInt(w->height()));
        if (def.contains(QStringLiteral("Hint"))) w->setToolTip(text("Hint"));
        // Visible defaults to true; only an explicit false hides the control.
        if (!def.value(QStringLiteral("Visible")).toBool(true)) w->hide();
        applyFont(w, def);
        if (def.contains(QStringLiteral("Color"))) {
            const QColor c = colorOf(def.value(QStringLiteral("Color")));
            // For a widget with a text area, the Color replaces the Base colour of that area
            // instead of filling the widget's background.
            if (base.isValid()) {
                base = c;
            } else {
                w->setAutoFillBackground(true);
                setRoles(w, {QPalette::Window}, c);
            }
        }
        // Going through setRoles, a base equal to the inherited one leaves the palette untouched.
        if (base.isValid()) setRoles(w, {QPalette::Base}, base);
        // Labels fit their caption unless told not to.
        if (auto* l = qobject_cast<QLabel*>(w);
            l && def.value(QStringLiteral("AutoSize")).toBool(true))
            l->adjustSize();
        // The group's controls come last, so they see its font and colours already set.
        if (children) controls(children, def.value(QStringLiteral("controls")).toArray());
    }

    // Places a labelled edit's caption from the definition's EditLabel keys, measured against the
    // definition's Left, Top and Height.
    void boundLabel(QWidget* parent, QLineEdit* edit, const QJsonObject& def) {
        auto* l = new QLabel(captionText(def.value(QStringLiteral("EditLabel.Caption")).toString()),
                             parent);
        applyFont(l, def, QStringLiteral("EditLabel."));
        // The label gets a background only when a colour is given and Transparent is explicitly
        // false, since Transparent defaults to true.
        if (def.contains(QStringLiteral("EditLabel.Color")) &&
            !def.value(QStringLiteral("EditLabel.Transparent")).toBool(true)) {
            l->setAutoFillBackground(true);
            setRoles(l, {QPalette::Window}, colorOf(def.value(QStringLiteral("EditLabel.Color"))));
        }
        // The label is fitted first, because the placement below needs its width and height.
        l->adjustSize();
        const int x = def.value(QStringLiteral("Left")).toInt();
        const int y = def.value(QStringLiteral("Top")).toInt();
        // lpLeft puts the label 3 pixels left of the edit, centred on the edit's height (21 by
        // default). Otherwise it goes 3 pixels above. For example, a 40x15 label with the edit at
        // (100, 50) goes to (57, 53) on the left, or to (100, 32) above.
        if (def.value(QStringLiteral("LabelPosition")).toString() == QStringLiteral("lpLeft"))
            l->move(x - l->width() - 3,
                    y + (def.value(QStringLiteral("Height")).toInt(21) - l->height()) / 2);
        else
            l->move(x, y - l->height() - 3);
        Q_UNUSED(edit);
    }

    // Decoded pictures by resource path, shared by every window built.
    QHash<QString, QPixmap> pictures_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(floors::qtArgc(argc), argv);
    floors::useProgramStyle();
    Census census;
    QList<QWidget*> windows;
    // The windows are built in the program's creation order, one definition read at a time.
    for (const char* name : windowOrder) windows << census.window(readForm(QLatin1String(name)));
    // Closing the launcher ends the program, as in the program.
    for (QWidget* w : windows) w->setAttribute(Qt::WA_QuitOnClose, w == windows.first());
    const int rc = QApplication::exec();
    // The windows have no parent, so they are deleted here after the loop ends, and their child
    // widgets go with them.
    qDeleteAll(windows);
    return rc;
}
