#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication::setOrganizationName(QStringLiteral("Brennmark"));
    QApplication::setApplicationName(QStringLiteral("Quillora4"));
    QApplication app(argc, argv);

    // Stands in for the main window until the application shell exists.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quillora4"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
