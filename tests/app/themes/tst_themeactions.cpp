/*
 * Checks the theme commands inside a real main window: which actions stand in the site look group
 * and in what order, that the theme editor refuses to open without a site, and that the settings
 * dialog belongs to the window. Each test creates its own window after the home and config paths
 * have been moved to a temporary folder.
 */
#include "app/shell/mainwindow.h"
#include "app/themes/themeactions.h"
#include "support/modaldialogwatcher.h"
#include "support/testprogram.h"
#include "widgets/colors/colorctrlframe.h"
#include "widgets/menus/windowmenugroups.h"

#include <QAction>
#include <QtTest>

// The theme commands in the main window's groups.
class tst_ThemeActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fillsItsGroup();
    void dialogColoursOpenOverTheWindow();

private:
    QTemporaryDir m_home;
};

void tst_ThemeActions::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(".config").toLocal8Bit());
}

void tst_ThemeActions::fillsItsGroup()
{
    MainWindow window;
    auto *themes = window.findChild<ThemeActions *>();
    QVERIFY(themes);
    QStringList names;
    for (const QAction *action : window.menuGroups().actions(WindowMenuGroups::SiteLook))
        names << action->objectName();
    // Comparing whole lists fixes the order as well, and an extra action in the group fails just
    // like a missing one.
    QCOMPARE(names, QStringList({"actionThemeEditor", "actionWeb_user_interface_settings"}));
    QCOMPARE(themes->themeEditorAction()->objectName(), QStringLiteral("actionThemeEditor"));
    // Without an open site there is no theme to edit.
    QVERIFY(!themes->editTheme());
}

void tst_ThemeActions::dialogColoursOpenOverTheWindow()
{
    MainWindow window;
    ModalDialogWatcher watcher;
    QWidget *parent = nullptr;
    // The handler is installed before the command is triggered and notes the parent while the
    // dialog still exists; reading it afterwards could touch a deleted widget.
    watcher.setHandler([&parent](QWidget *dialog, const QString &) {
        parent = dialog->parentWidget();
        return false;
    });
    auto *command = window.findChild<QAction *>("actionWeb_user_interface_settings");
    QVERIFY(command);
    command->trigger();
    // Exactly one dialog must have appeared, which also means that the parent compared below was
    // recorded from that dialog.
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY2(watcher.seen().first().startsWith("UIWebUISettings"),
             qPrintable(watcher.seen().first()));
    QCOMPARE(parent, &window);
}

QUILLORA_TEST_MAIN(tst_ThemeActions)
#include "tst_themeactions.moc"
