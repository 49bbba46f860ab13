/*
 * Routes every dialog through one replaceable service: dialogs() returns the installed service, or
 * a function-local QtDialogService when none is installed. The real service turns each request
 * into a list of (button text, modal result) pairs and hands it to run(), which adds the buttons,
 * picks the Esc and default buttons, and maps the clicked button back to its result.
 * DialogRecorder installs itself when constructed and restores the service it replaced when
 * destroyed. It appends each call to calls and answers from the answers or loginPaths queues, or
 * from a fallback chosen by the buttons.
 */
#include "ui/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "ui/Application.h"

namespace ui {

DialogService::~DialogService() = default;

namespace {
// The installed service, not owned; nullptr selects the real dialogs.
DialogService* installed = nullptr;
}

DialogService& dialogs() {
    // Built on first use, so no real service exists until a dialog is asked for while nothing is
    // installed.
    static QtDialogService real;
    return installed ? *installed : real;
}

void setDialogService(DialogService* service) {
    installed = service;
}

QString messageDlgCaption(MsgDlgType type) {
    switch (type) {
        case MsgDlgType::mtWarning:
            return QStringLiteral("Warning");
        case MsgDlgType::mtError:
            return QStringLiteral("Error");
        case MsgDlgType::mtInformation:
            return QStringLiteral("Information");
        case MsgDlgType::mtConfirmation:
            return QStringLiteral("Confirm");
        case MsgDlgType::mtCustom:
            break;
    }
    // mtCustom has no caption of its own and takes the application's title.
    return application().title();
}

// ---------------------------------------------------------------- the real dialogs

namespace {

QMessageBox::Icon iconOf(MsgDlgType type) {
    switch (type) {
        case MsgDlgType::mtWarning:
            return QMessageBox::Warning;
        case MsgDlgType::mtError:
            return QMessageBox::Critical;
        case MsgDlgType::mtInformation:
            return QMessageBox::Information;
        case MsgDlgType::mtConfirmation:
            return QMessageBox::Question;
        case MsgDlgType::mtCustom:
            break;
    }
    // mtCustom shows no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::Icon iconOf(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Error:
            return QMessageBox::Critical;
        case BoxIcon::Warning:
            return QMessageBox::Warning;
        case BoxIcon::Information:
            return QMessageBox::Information;
        case BoxIcon::Question:
            return QMessageBox::Question;
        case BoxIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Esc and the close box answer as the box's Cancel button, else its No, else its OK.
int escapeResult(const QList<QPair<QString, int>>& buttons) {
    // Preference order, not button order: with Yes/No/Cancel the Cancel button wins, and with
    // Yes/No the No button wins. A box with none of the three, such as Abort/Retry/Ignore, gets
    // mrNone; no button carries mrNone, so no escape button is set.
    for (int result : {mrCancel, mrNo, mrOk}) {
        for (const auto& button : buttons) {
            if (button.second == result) return result;
        }
    }
    return mrNone;
}

// Every button is added with AcceptRole, so the result comes only from which button was clicked,
// never from the role.
int run(QMessageBox& box, const QList<QPair<QString, int>>& buttons) {
    QList<QPair<QAbstractButton*, int>> made;
    const int escape = escapeResult(buttons);
    for (const auto& [text, result] : buttons) {
        made.append({box.addButton(text, QMessageBox::AcceptRole), result});
        if (result == escape) box.setEscapeButton(made.last().first);
    }
    // The first button in the list becomes the default for Enter; addButton with a text makes a
    // push button, stored here under its abstract base, so the cast restores its real type.
    if (!made.isEmpty()) box.setDefaultButton(static_cast<QPushButton*>(made.first().first));
    box.exec();
    for (const auto& [button, result] : made) {
        if (box.clickedButton() == button) return result;
    }
    // Reached when the box closes without any listed button clicked, including an empty list.
    return mrCancel;
}

}  // namespace

void QtDialogService::applicationError(const QString& caption, const QString& text) {
    // The caption is used exactly as given, unlike messageDlg, which derives it from the type.
    QMessageBox box(QMessageBox::Critical, caption, text);
    run(box, {{QStringLiteral("OK"), mrOk}});
}

int QtDialogService::messageDlg(const QString& text, MsgDlgType type,
                                const MsgDlgButtons& buttons) {
    QMessageBox box(iconOf(type), messageDlgCaption(type), text);
    QList<QPair<QString, int>> list;
    // Buttons are added in the caller's order, so the first listed is the default.
    for (MsgDlgBtn b : buttons) {
        switch (b) {
            case MsgDlgBtn::mbYes:
                list.append({QStringLiteral("&Yes"), mrYes});
                break;
            case MsgDlgBtn::mbNo:
                list.append({QStringLiteral("&No"), mrNo});
                break;
            case MsgDlgBtn::mbOK:
                list.append({QStringLiteral("OK"), mrOk});
                break;
            case MsgDlgBtn::mbCancel:
                list.append({QStringLiteral("Cancel"), mrCancel});
                break;
            case MsgDlgBtn::mbAbort:
                list.append({QStringLiteral("&Abort"), mrAbort});
                break;
            case MsgDlgBtn::mbRetry:
                list.append({QStringLiteral("&Retry"), mrRetry});
                break;
            case MsgDlgBtn::mbIgnore:
                list.append({QStringLiteral("&Ignore"), mrIgnore});
                break;
        }
    }
    return run(box, list);
}

int QtDialogService::messageBox(const QString& text, const QString& caption, BoxIcon icon,
                                BoxButtons buttons) {
    QMessageBox box(iconOf(icon), caption, text);
    switch (buttons) {
        case BoxButtons::Ok:
            return run(box, {{QStringLiteral("OK"), mrOk}});
        case BoxButtons::OkCancel:
            return run(box, {{QStringLiteral("OK"), mrOk}, {QStringLiteral("Cancel"), mrCancel}});
        case BoxButtons::YesNo:
            return run(box, {{QStringLiteral("&Yes"), mrYes}, {QStringLiteral("&No"), mrNo}});
        case BoxButtons::YesNoCancel:
            return run(box, {{QStringLiteral("&Yes"), mrYes},
                             {QStringLiteral("&No"), mrNo},
                             {QStringLiteral("Cancel"), mrCancel}});
    }
    // Reached only for a value outside the enum.
    return mrNone;
}

void QtDialogService::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, application().title(), text);
    run(box, {{QStringLiteral("OK"), mrOk}});
}

// The kind is ignored; every beep is the system's default sound.
void QtDialogService::beep(BeepKind) {
    QApplication::beep();
}

bool QtDialogService::databaseLogin(QString& databasePath) {
    const QString chosen = QFileDialog::getOpenFileName(
        nullptr, QStringLiteral("DB Login"), QString(),
        QStringLiteral("SQLite databases (*.db *.sqlite *.sdb);;All files (*)"));
    // A cancelled file dialog returns an empty string, which leaves databasePath as it was.
    if (chosen.isEmpty()) return false;
    databasePath = chosen;
    return true;
}

// ---------------------------------------------------------------- the recorder

DialogRecorder::DialogRecorder() : previous_(installed) {
    // previous_ was read from installed before this line, so a nested recorder hands back to the
    // outer one; recorders must be destroyed in reverse order of creation for each to restore its
    // predecessor.
    setDialogService(this);
}

DialogRecorder::~DialogRecorder() {
    setDialogService(previous_);
}

// Takes the next scripted answer or, once the script is used up, the fallback; scripted values are
// returned as given, even if no shown button carries them.
int DialogRecorder::answer(int fallback) {
    if (answers.empty()) return fallback;
    const int a = answers.front();
    answers.pop_front();
    return a;
}

// Consumes no scripted answer; the recorded answer is always mrOk.
void DialogRecorder::applicationError(const QString& caption, const QString& text) {
    DialogCall c;
    c.kind = DialogCall::Kind::ApplicationError;
    c.caption = caption;
    c.text = text;
    c.icon = BoxIcon::Error;
    c.answer = mrOk;
    calls.push_back(c);
}

int DialogRecorder::messageDlg(const QString& text, MsgDlgType type, const MsgDlgButtons& buttons) {
    DialogCall c;
    c.kind = DialogCall::Kind::MessageDlg;
    c.caption = messageDlgCaption(type);
    c.text = text;
    c.dlgType = type;
    c.dlgButtons = buttons;
    // Any dialog with a No button falls back to mrNo, and one with only OK falls back to mrOk;
    // everything else, such as OK+Cancel or Abort/Retry, gets mrCancel. Example: {mbYes, mbNo,
    // mbCancel} with no script answers mrNo.
    int fallback = mrCancel;
    if (buttons.contains(MsgDlgBtn::mbNo))
        fallback = mrNo;
    else if (buttons.size() == 1 && buttons.first() == MsgDlgBtn::mbOK)
        fallback = mrOk;
    c.answer = answer(fallback);
    calls.push_back(c);
    return c.answer;
}

int DialogRecorder::messageBox(const QString& text, const QString& caption, BoxIcon icon,
                               BoxButtons buttons) {
    DialogCall c;
    c.kind = DialogCall::Kind::MessageBox;
    c.caption = caption;
    c.text = text;
    c.icon = icon;
    c.boxButtons = buttons;
    // Ok falls back to mrOk, YesNo and YesNoCancel to mrNo, and OkCancel to mrCancel.
    int fallback = mrOk;
    if (buttons == BoxButtons::YesNo || buttons == BoxButtons::YesNoCancel) fallback = mrNo;
    if (buttons == BoxButtons::OkCancel) fallback = mrCancel;
    c.answer = answer(fallback);
    calls.push_back(c);
    return c.answer;
}

void DialogRecorder::showMessage(const QString& text) {
    DialogCall c;
    c.kind = DialogCall::Kind::ShowMessage;
    // The caption is taken the same way the real showMessage takes it, so tests can compare it.
    c.caption = application().title();
    c.text = text;
    c.answer = mrOk;
    calls.push_back(c);
}

void DialogRecorder::beep(BeepKind kind) {
    DialogCall c;
    c.kind = DialogCall::Kind::Beep;
    c.caption = QString();
    c.text = QString();
    c.beepKind = kind;
    calls.push_back(c);
}

bool DialogRecorder::databaseLogin(QString& databasePath) {
    DialogCall c;
    c.kind = DialogCall::Kind::DatabaseLogin;
    c.caption = QString();
    // Records the path passed in, before any scripted path replaces it.
    c.text = databasePath;
    calls.push_back(c);
    // An empty queue cancels and leaves databasePath untouched. An empty scripted entry also
    // cancels, but is written into databasePath first.
    if (loginPaths.empty()) return false;
    databasePath = loginPaths.front();
    loginPaths.pop_front();
    return !databasePath.isEmpty();
}

QStringList DialogRecorder::errors() const {
    return texts(DialogCall::Kind::ApplicationError);
}

// Texts come in recording order; clear() empties calls but leaves both answer queues.
QStringList DialogRecorder::texts(DialogCall::Kind kind) const {
    QStringList out;
    for (const auto& c : calls) {
        if (c.kind == kind) out << c.text;
    }
    return out;
}

int DialogRecorder::count(DialogCall::Kind kind) const {
    int n = 0;
    for (const auto& c : calls) n += c.kind == kind ? 1 : 0;
    return n;
}

}  // namespace ui
