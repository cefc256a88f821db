/*
 * Builds a whole main window and checks which actions its Help menu group lists, in what order,
 * and which menu roles the last two carry.
 */
#include "app/shell/helpmenuactions.h"
#include "app/shell/mainwindow.h"
#include "support/testprogram.h"
#include "widgets/menus/windowmenugroups.h"

#include <QAction>
#include <QtTest>

// The Help menu's commands in the main window's group.
class tst_HelpMenuActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fillsItsGroup();

private:
    QTemporaryDir m_home;
};

void tst_HelpMenuActions::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Set before the window is built, so that it finds a home of the test's own.
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(".config").toLocal8Bit());
}

void tst_HelpMenuActions::fillsItsGroup()
{
    MainWindow window;
    QVERIFY(window.findChild<HelpMenuActions *>());
    QStringList names;
    QList<QAction::MenuRole> roles;
    // Both lists fill in step, so roles.at(2) belongs to the third name. The names are compared
    // first, and a failure there returns before at() could run past the end.
    for (const QAction *action : window.menuGroups().actions(WindowMenuGroups::HelpMenu)) {
        names << action->objectName();
        roles << action->menuRole();
    }
    QCOMPARE(names, QStringList({"aHelpSystem", "actionVisit_portal", "actionApplication_update",
                                 "action_About"}));
    // On a Mac, the about box and the update check move to the application menu.
    QCOMPARE(roles.at(2), QAction::ApplicationSpecificRole);
    QCOMPARE(roles.at(3), QAction::AboutRole);
}

QUILLORA_TEST_MAIN(tst_HelpMenuActions)
#include "tst_helpmenuactions.moc"
