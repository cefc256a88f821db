#include "help/helplauncher.h"

#include "help/helplocation.h"
#include "core/language/languagesupport.h"
#include "help/helpsourcecompiler.h"
#include "help/helpwindow.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QApplication>
#include <QPointer>

namespace {

QPointer<QWidget> &helpParentWindow()
{
    static QPointer<QWidget> window;
    return window;
}

bool isUnknown(const HelpLocation &location)
{
    return location.generatedHelpFolder.isEmpty() && location.helpSourcesFolder.isEmpty()
           && location.collectionFile.isEmpty() && location.language.isEmpty();
}

void warnHelpUnavailable(QWidget *parent)
{
    StylizedMessageBox::warning(parent, QString(), QStringLiteral("Can't get application settings"),
                                QStringLiteral("The help system will not be available."),
                                QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

void prepare(HelpWindow *window, const HelpLocation &location)
{
    window->setHelpSourcesFolder(location.helpSourcesFolder);
    window->setGeneratedHelpFolder(location.generatedHelpFolder);
}

// Connects a signal of the help window to a slot of the parent window when
// that window has it.
void connectToParent(HelpWindow *window, const char *signal, QWidget *parent, const char *slot)
{
    const QByteArray normalized = QMetaObject::normalizedSignature(slot + 1);
    if (parent->metaObject()->indexOfSlot(normalized.constData()) >= 0)
        QObject::connect(window, signal, parent, slot);
}

} // namespace

void setHelpParentWindow(QWidget *window)
{
    helpParentWindow() = window;
}

void showHelpWindow()
{
    if (!HelpWindow::hasInstance()) {
        QWidget *parent = helpParentWindow();
        const HelpLocation location;
        if (isUnknown(location)) {
            warnHelpUnavailable(parent);
            return;
        }
        HelpWindow *window = HelpWindow::instance(location.collectionFile, parent);
        window->setWindowFlags(Qt::Tool);
        prepare(window, location);
        if (window->width() <= 849)
            window->resize(850, window->height());
        if (parent) {
            connectToParent(window, SIGNAL(aboutToShow(bool)), parent,
                            SLOT(help_aboutToShow(bool)));
            connectToParent(window, SIGNAL(aboutToHide()), parent, SLOT(help_aboutToHide()));
        }
    }
    setHelpLanguage(LanguageSupport::currentLanguage());
    HelpWindow *window = HelpWindow::instance(QString(), nullptr);
    window->show();
    // A tool window is not given the keyboard on its own: without it, keys
    // such as Escape would still go to the window it was opened from.
    window->raise();
    window->activateWindow();
}

void setHelpLanguage(const QString &language)
{
    if (!HelpWindow::hasInstance())
        return;
    HelpWindow *window = HelpWindow::instance(QString(), nullptr);
    const QStringList filters = window->customFilters();
    QString filter = helpFilterName(language);
    if (!filters.contains(filter)) {
        filter = helpFilterName(QStringLiteral("en"));
        if (!filters.contains(filter))
            filter = filters.value(0);
    }
    window->setCurrentFilter(filter);
}

bool showHelpTopic(const QString &topic)
{
    QWidget *parent = QApplication::activeWindow();
    const HelpLocation location;
    if (isUnknown(location)) {
        warnHelpUnavailable(parent);
        return false;
    }
    QString filter = helpFilterName(location.language);

    HelpWindow window(location.collectionFile, parent);
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    prepare(&window, location);
    // The modal window falls back to the English help only.
    if (!window.customFilters().contains(filter))
        filter = helpFilterName(QStringLiteral("en"));
    window.setCurrentFilter(filter);
    window.showHelp(QUrl(HelpSourceCompiler::aliasToUrl(topic)));
    window.exec();
    return true;
}

void closeHelpWindow()
{
    if (HelpWindow::hasInstance())
        HelpWindow::instance(QString(), nullptr)->close();
}

void destroyHelpWindow()
{
    if (HelpWindow::hasInstance())
        delete HelpWindow::instance(QString(), nullptr);
}

QString helpFilterName(const QString &language)
{
    return QStringLiteral("%1 %2").arg(HelpSourceCompiler::applicationInfo().first, language);
}
