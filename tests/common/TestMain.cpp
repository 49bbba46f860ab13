#include <gtest/gtest.h>

#include <QApplication>

#include "runtime/Locale.h"
#include "ui/Application.h"

namespace {
// The offscreen platform reports what it cannot do on every window; that is noise here.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (message.startsWith(QStringLiteral("QStandardPaths:"))) return;
    qt_message_output(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::application().initialize(QStringLiteral("Quilvane"));
    // Every test starts from the same conventions: "." as decimal separator.
    rt::locale() = rt::LocaleSettings{};
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
