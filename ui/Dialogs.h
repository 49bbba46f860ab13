#pragma once

#include <QList>
#include <QString>
#include <deque>
#include <vector>

namespace ui {

enum class MsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum class MsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore };
using MsgDlgButtons = QList<MsgDlgBtn>;

// Results of the dialogs, as the run time numbers them.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

// Plain message boxes: the icon and the buttons.
enum class BoxIcon { None, Error, Warning, Information, Question };
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel };

// The sounds of the system beep.
enum class BeepKind { Default, Information, Warning, Error };

// One service for every dialog the program shows. The program installs QtDialogService; tests
// install a DialogRecorder, which records each call and answers from a script.
class DialogService {
public:
    virtual ~DialogService();
    // The application's error dialog: caption, error icon, OK, the text as given.
    virtual void applicationError(const QString& caption, const QString& text) = 0;
    // The message dialog with a type (its caption names the type) and buttons.
    virtual int messageDlg(const QString& text, MsgDlgType type, const MsgDlgButtons& buttons) = 0;
    // A plain message box with the given caption.
    virtual int messageBox(const QString& text, const QString& caption, BoxIcon icon,
                           BoxButtons buttons) = 0;
    // A message with the application title as caption and an OK button.
    virtual void showMessage(const QString& text) = 0;
    virtual void beep(BeepKind kind) = 0;
    // The database login dialog: lets the user pick the database file. False on cancel.
    virtual bool databaseLogin(QString& databasePath) = 0;
};

DialogService& dialogs();
// Installs a service (not owned); nullptr restores the real dialogs.
void setDialogService(DialogService* service);

// Caption of a message dialog of that type ("Information", "Warning", "Confirm", "Error").
QString messageDlgCaption(MsgDlgType type);

class QtDialogService final : public DialogService {
public:
    void applicationError(const QString& caption, const QString& text) override;
    int messageDlg(const QString& text, MsgDlgType type, const MsgDlgButtons& buttons) override;
    int messageBox(const QString& text, const QString& caption, BoxIcon icon,
                   BoxButtons buttons) override;
    void showMessage(const QString& text) override;
    void beep(BeepKind kind) override;
    bool databaseLogin(QString& databasePath) override;
};

struct DialogCall {
    enum class Kind { ApplicationError, MessageDlg, MessageBox, ShowMessage, Beep, DatabaseLogin };
    Kind kind = Kind::ApplicationError;
    QString caption;
    QString text;
    MsgDlgType dlgType = MsgDlgType::mtCustom;
    MsgDlgButtons dlgButtons;
    BoxIcon icon = BoxIcon::None;
    BoxButtons boxButtons = BoxButtons::Ok;
    BeepKind beepKind = BeepKind::Default;
    int answer = mrNone;
};

// Records every dialog instead of showing it. Answers come from answers() in order; when the
// script is empty, a dialog with only OK answers mrOk and any other answers mrNo (or mrCancel
// where there is no No), so nothing happens by accident.
class DialogRecorder final : public DialogService {
public:
    DialogRecorder();            // installs itself
    ~DialogRecorder() override;  // restores the previous service

    void applicationError(const QString& caption, const QString& text) override;
    int messageDlg(const QString& text, MsgDlgType type, const MsgDlgButtons& buttons) override;
    int messageBox(const QString& text, const QString& caption, BoxIcon icon,
                   BoxButtons buttons) override;
    void showMessage(const QString& text) override;
    void beep(BeepKind kind) override;
    bool databaseLogin(QString& databasePath) override;

    std::vector<DialogCall> calls;
    std::deque<int> answers;         // scripted answers for messageDlg / messageBox
    std::deque<QString> loginPaths;  // scripted answers for databaseLogin (empty = cancel)

    // The texts of the recorded application error dialogs, in order.
    QStringList errors() const;
    // All recorded texts of one kind.
    QStringList texts(DialogCall::Kind kind) const;
    int count(DialogCall::Kind kind) const;
    void clear() { calls.clear(); }

private:
    int answer(int fallback);
    DialogService* previous_;
};

}  // namespace ui
