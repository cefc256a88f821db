#include "app/shell/application.h"
#include "app/shell/applicationkinds.h"
#include "app/shell/mainwindow.h"
#include "core/foundation/debugwidget.h"
#include "core/values/richtextstyle.h"

#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include <memory>

int main(int argc, char *argv[])
{
    // What the program and the toolkit note for developers goes to the debug
    // log (View menu), not to the console the program was started from.
    DebugWidget::installMessageHandler(true);
    QApplication::setOrganizationName(QStringLiteral("Brennmark"));
    QApplication::setApplicationName(QStringLiteral("Quillora4"));
    QApplication::setOrganizationDomain(QStringLiteral("quillora.com"));

    auto application = std::make_unique<Application>(Application::singleInstanceId(), argc, argv);
    setApplicationLibraryPath();
    // Every kind the program reads and writes, before anything is read; the
    // families' script files lie in the installation beside the program.
    ApplicationKinds::registerAllOrStop(QCoreApplication::applicationDirPath());
    loadApplicationSettings();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/quilor_app.png")));

    if (application->sendMessage(QStringLiteral("launch_web_editor"), 5000)) {
        QMessageBox::information(nullptr, QString(),
                                 QCoreApplication::translate("MainWindow", "application already started"),
                                 QMessageBox::Ok);
        return 0;
    }
    application->initialize(true);

    initApplicationLanguages();
    // The installed families are kept for the run; reading them here, in
    // the GUI thread, spares the site loader's thread the font database.
    RichTextStyle::availableFontFamilies();

    int result = 0;
    {
        MainWindow window;
        window.show();
        // Restoring the layout and choosing the web space wait for the event
        // loop, so that the chooser opens over a window that is on screen.
        QTimer::singleShot(0, &window, &MainWindow::startApplication);
        result = QApplication::exec();
    }
    return result;
}
