// The windows in the locale of the environment the binary runs in (ctest runs it under several:
// see tests/CMakeLists.txt). Each case presses a window's compute buttons with the texts the
// window opens with, once under the plain C locale and once under the environment's, and finds
// the same results, the locale's own separators and date and time forms aside, and the same
// dialogs.

#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "../tools/PrayerFixture.h"
#include "TestSupport.h"
#include "UserLocale.h"
#include "runtime/DateTime.h"
#include "runtime/Locale.h"
#include "shell/WindowTable.h"
#include "tools/ToolSettings.h"
#include "ui/ComboBox.h"
#include "ui/Grids.h"
#include "ui/Memo.h"
#include "ui/Properties.h"

namespace {

// A step of a case: a click on a button, an item chosen from a combo box's list, or a text
// typed over a field's text and ended with Return. Controls are named "Window.Control".
struct Step {
    enum class Kind { Click, Choose, TypeReturn };
    Kind kind;
    std::string control{};
    int item = -1;
    QString text{};
};

Step click(const std::string& control) {
    return {Step::Kind::Click, control};
}
Step choose(const std::string& control, int item) {
    return {Step::Kind::Choose, control, item};
}
Step typeReturn(const std::string& control, const char* text) {
    return {Step::Kind::TypeReturn, control, -1, QString::fromUtf8(text)};
}

std::vector<Step> clicks(const std::string& window, std::initializer_list<const char*> buttons) {
    std::vector<Step> steps;
    for (const char* b : buttons) steps.push_back(click(window + '.' + b));
    return steps;
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct WindowCase {
    const char* name;
    std::vector<const char*> windows;  // whose texts are compared
    std::vector<Step> steps;
};
QVTEST_PRINTS_NAME(WindowCase);

ui::Window* windowNamed(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name) return dynamic_cast<ui::Window*>(w);
    }
    return nullptr;
}

QWidget* controlNamed(const QString& path) {
    const QString window = path.section(u'.', 0, 0);
    const QString control = path.section(u'.', 1);
    ui::Window* w = windowNamed(window);
    return w ? w->findChild<QWidget*>(control) : nullptr;
}

QString property(QObject* o, const char* name) {
    const ui::ClassInfo* cls = ui::classOf(o);
    const ui::PropertyInfo* p = cls ? cls->property(QString::fromLatin1(name)) : nullptr;
    if (!p || !p->get) return QString();
    return p->get(o).toString();
}

// Captions, hints and the items of lists describe; a number in them is not read back, and the
// tables they come from write it with a point. Their entries start with this mark.
const QString Description = QStringLiteral("~");

// What a window shows: every control's text and colour, the cells of its grids, the lines of its
// memos, and its captions and hints where the program has changed them.
class Shown {
public:
    explicit Shown(const std::vector<const char*>& windows) {
        for (const char* name : windows) {
            ui::Window* w = windowNamed(QString::fromLatin1(name));
            EXPECT_NE(w, nullptr) << name;
            if (!w) continue;
            windows_.push_back(w);
            for (QObject* o : w->findChildren<QObject*>()) {
                initial_[o] = property(o, "Caption") + u'\n' + property(o, "Hint");
                if (auto* box = dynamic_cast<ui::TComboBox*>(o)) items_[o] = box->Items();
            }
        }
    }

    QStringList texts() const {
        QStringList out;
        for (ui::Window* w : windows_) {
            for (QObject* o : w->findChildren<QObject*>()) {
                if (o->objectName().isEmpty() || !ui::classOf(o)) continue;
                const QString name = w->objectName() + u'.' + o->objectName();
                if (auto* memo = dynamic_cast<ui::TMemo*>(o)) {
                    out << name + QStringLiteral(".Lines=") + memo->Lines().join(u'\n');
                    continue;
                }
                if (auto* grid = dynamic_cast<ui::TStringGrid*>(o)) {
                    for (int r = 0; r < grid->RowCount(); ++r) {
                        for (int c = 0; c < grid->ColCount(); ++c)
                            out << name + QStringLiteral(".Cells[%1,%2]=").arg(c).arg(r) +
                                       grid->Cells(c, r);
                    }
                    continue;
                }
                const QString text = property(o, "Text");
                // An item of a list as the window came with it names something.
                const QString mark = items_.value(o).contains(text) ? Description : QString();
                if (!text.isEmpty()) out << mark + name + QStringLiteral(".Text=") + text;
                const QString color = property(o, "Color");
                if (!color.isEmpty()) out << name + QStringLiteral(".Color=") + color;
                const QString caption = property(o, "Caption");
                const QString hint = property(o, "Hint");
                if (caption + u'\n' + hint != initial_.value(o))
                    out << Description + name + QStringLiteral(".Caption=") + caption +
                               QStringLiteral(" Hint=") + hint;
            }
        }
        return out;
    }

private:
    std::vector<ui::Window*> windows_;
    QHash<QObject*, QString> initial_;
    QHash<QObject*, QStringList> items_;
};

QString dialogText(const ui::DialogCall& call) {
    return QStringLiteral("dialog %1: %2 / %3").arg(int(call.kind)).arg(call.caption, call.text);
}

// What a case shows after each of its steps, the dialogs included.
struct CaseRun {
    std::vector<QStringList> afterStep;
    QStringList dialogs;
};

class LocaleWindowsTest : public qvtest::WindowTest,
                          public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        setToolSettingsFile(folder.filePath(QStringLiteral("Quilvane.ini")));
        rt::setClock([] { return rt::encodeDate(2020, 6, 14) + 0.5; });
    }
    void TearDown() override {
        qvtest::WindowTest::TearDown();
        setToolSettingsFile(QString());
        rt::setClock(nullptr);
    }

    // The case from freshly made windows, under a Qt locale and the run time's settings of it.
    CaseRun run(const WindowCase& c, const QLocale& qtLocale) {
        const qvtest::UserLocale locale(qtLocale);
        prayertest::resetPrayerGlobals();
        dialogs.clear();
        CreateAllWindows();
        CaseRun result;
        {
            const Shown shown(c.windows);
            for (const char* w : c.windows) qvtest::showAndActivate(windowNamed(w));
            for (const Step& s : c.steps) {
                perform(s);
                result.afterStep.push_back(shown.texts());
            }
        }
        for (const ui::DialogCall& call : dialogs.calls) result.dialogs << dialogText(call);
        ui::application().destroyWindows();
        return result;
    }

    static void perform(const Step& s) {
        QWidget* control = controlNamed(QString::fromStdString(s.control));
        ASSERT_NE(control, nullptr) << s.control;
        switch (s.kind) {
            case Step::Kind::Click:
                qvtest::click(control);
                break;
            case Step::Kind::Choose: {
                auto* box = dynamic_cast<ui::TComboBox*>(control);
                ASSERT_NE(box, nullptr) << s.control;
                qvtest::choose(box, s.item);
                break;
            }
            case Step::Kind::TypeReturn:
                qvtest::retype(control, s.text);
                qvtest::pressKey(control, Qt::Key_Return);
                break;
        }
        qvtest::processEvents();
    }

    QTemporaryDir folder;
};

const QRegularExpression& betweenDigits(QChar separator) {
    static QHash<QChar, QRegularExpression> expressions;
    auto it = expressions.find(separator);
    if (it == expressions.end()) {
        it = expressions.insert(separator,
                                QRegularExpression(QStringLiteral("(?<=\\d)") +
                                                   QRegularExpression::escape(QString(separator)) +
                                                   QStringLiteral("(?=\\d)")));
    }
    return *it;
}

// A text of the C locale as the environment's locale writes it: its decimal points in the
// locale's separator, its short dates and long times in the locale's forms.
QString inLocale(QString text, const rt::LocaleSettings& c, const rt::LocaleSettings& local) {
    static const QRegularExpression date(QStringLiteral("\\b\\d{1,2}/\\d{2}/\\d{4}\\b"));
    static const QRegularExpression time(QStringLiteral("\\b\\d{2}:\\d{2}:\\d{2}\\b"));
    if (!text.startsWith(Description))
        text.replace(betweenDigits(u'.'), QString(local.decimalSeparator));
    const auto rewrite = [&](const QRegularExpression& re, auto parse, auto format) {
        QString out;
        qsizetype last = 0;
        for (auto it = re.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            rt::TDateTime value = 0;
            {
                rt::ScopedLocale inC(c);
                value = parse(m.captured());
            }
            rt::ScopedLocale there(local);
            out += text.mid(last, m.capturedStart() - last) + format(value);
            last = m.capturedEnd();
        }
        text = out + text.mid(last);
    };
    rewrite(date, rt::parseDate, rt::dateToText);
    rewrite(time, rt::parseTime, rt::timeToText);
    return text;
}

TEST_P(LocaleWindowsTest, ComputeAsUnderTheCLocale) {
    const WindowCase& c = GetParam();
    // Under C the two runs would be one and the same.
    ASSERT_NE(QLocale::system().name(), QLocale::c().name())
        << "the environment gives no locale but C (ctest gives each entry its own)";
    // The environment's locale as start-up reads it.
    const rt::LocaleSettings cSettings = rt::settingsFromQLocale(QLocale::c());
    const rt::LocaleSettings local = rt::settingsFromQLocale(QLocale::system());
    const CaseRun expected = run(c, QLocale::c());
    const CaseRun shown = run(c, QLocale::system());

    ASSERT_EQ(shown.afterStep.size(), c.steps.size());
    for (size_t i = 0; i < c.steps.size(); ++i) {
        SCOPED_TRACE(std::string("after ") + c.steps[i].control);
        QStringList differences;
        const QStringList& want = expected.afterStep[i];
        const QStringList& got = shown.afterStep[i];
        ASSERT_EQ(got.size(), want.size()) << qvtest::joined(got);
        for (qsizetype k = 0; k < want.size(); ++k) {
            const QString w = inLocale(want[k], cSettings, local);
            // A description's numbers may come with either separator.
            const QString g = got[k].startsWith(Description)
                                  ? QString(got[k]).replace(betweenDigits(local.decimalSeparator),
                                                            QStringLiteral("."))
                                  : got[k];
            if (g != w) differences << got[k] + QStringLiteral("  (C: ") + w + u')';
        }
        EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
    }
    QStringList wantDialogs;
    for (const QString& d : expected.dialogs) wantDialogs << inLocale(d, cSettings, local);
    EXPECT_EQ(shown.dialogs, wantDialogs);
}

const auto airVolumeButtons =
    clicks("AirVol", {"ChamVB", "PSB",    "BHPB",    "RPMB", "HPB", "bTrq",  "CompRB", "CylVolB",
                      "AToMB",  "DispRB", "TrqB",    "mepB", "TH",  "DispB", "BoreB",  "mep2B",
                      "TC",     "VE",     "StrokeB", "iHPB", "SC",  "RC"});

std::vector<Step> builtInCars() {
    std::vector<Step> steps;
    for (int i = 0; i < 11; ++i) steps.push_back(choose("SP.GRL", i));
    return steps;
}

std::vector<Step> calculationMethods() {
    std::vector<Step> steps;
    for (int i = 0; i < 7; ++i) {
        steps.push_back(choose("fSettings.cbCalcMethod", i));
        steps.push_back(click("fMPT.bCalcPTimes"));
    }
    return steps;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LocaleWindowsTest,
    testing::Values(
        WindowCase{"AirVolumetric", {"AirVol"}, airVolumeButtons},
        WindowCase{"CenterOfGravity",
                   {"COG"},
                   clicks("COG", {"cgLBFWL", "cgLOCHSL", "cgHeight", "bGF", "bWT", "bWTH", "bCnt",
                                  "bDWT", "bLA", "bLWT", "bRAS", "bDT"})},
        WindowCase{"FuelInjectorFlowCalculator", {"FIFC"}, clicks("FIFC", {"bCFP"})},
        WindowCase{"HeaderDimensions",
                   {"fHeaderDimensions"},
                   clicks("fHeaderDimensions", {"bbCalcHeaderD"})},
        WindowCase{"IFR", {"IFRf"}, clicks("IFRf", {"Button1"})},
        WindowCase{"IdealShiftPoints", {"SP"}, clicks("SP", {"bSPC", "bCalc"}) + builtInCars()},
        WindowCase{"PotentialSpeed", {"VPS"}, clicks("VPS", {"bCPS"})},
        WindowCase{"QuarterMile", {"ET"}, clicks("ET", {"bCQA", "bDT", "bCWN", "bCHPS", "bCWS"})},
        WindowCase{
            "Time",
            {"TimeF"},
            clicks("TimeF", {"bbCalcTime", "bbSpeed", "bbCalcDistance", "BitBtn1", "bbAccelCalc"})},
        WindowCase{"TireSize",
                   {"TireSize"},
                   clicks("TireSize", {"bTDCalc", "AMCalc", "EQR", "IMCalc", "ERCalc", "CalcDate",
                                       "WhichDay"}) +
                       std::vector<Step>{typeReturn("TireSize.cbOriginalRatio", "GU1"),
                                         click("TireSize.ERCalc"), click("TireSize.EQR")}},
        WindowCase{"VEC", {"VEF"}, clicks("VEF", {"CalcB"})},
        WindowCase{"offset",
                   {"OC"},
                   clicks("OC", {"calc", "S3", "A3", "S", "A", "S4", "A4", "S2", "A2", "calc"})},
        WindowCase{"PrayerTimesSettings", {"fSettings"}, clicks("fSettings", {"sbManCalc"})},
        WindowCase{
            "PrayerTimes",
            {"fMPT", "fSettings"},
            clicks("fMPT", {"bCalcPTimes"}) + calculationMethods() +
                std::vector<Step>{typeReturn("fMPT.eDayCount", "3"), click("fMPT.bCalcPTimes")}}),
    qvtest::RowName());

}  // namespace
