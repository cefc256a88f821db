/*
 * Builds a real main window and compares the object names of the actions in two of its menu groups
 * with fixed lists. The environment is pointed at a temporary home first, so the window must not
 * be built before initTestCase has run.
 */
#include "app/settings/backupactions.h"
#include "app/shell/mainwindow.h"
#include "support/testprogram.h"
#include "widgets/menus/windowmenugroups.h"

#include <QAction>
#include <QtTest>

// The backup commands in the main window's groups.
class tst_BackupActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fillsItsGroups();

private:
    QTemporaryDir m_home;
};

void tst_BackupActions::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(".config").toLocal8Bit());
}

void tst_BackupActions::fillsItsGroups()
{
    MainWindow window;
    QVERIFY(window.findChild<BackupActions *>());
    const auto names = [&window](const char *group) {
        QStringList found;
        for (const QAction *action : window.menuGroups().actions(QLatin1String(group)))
            found << action->objectName();
        return found;
    };
    // The lists are compared in order, so swapping backup and restore in the menu fails here just
    // as a missing action does.
    QCOMPARE(names(WindowMenuGroups::FileBackups),
             QStringList({"aBackupWebSite", "aRestoreWebSite"}));
    QCOMPARE(names(WindowMenuGroups::FileImport), QStringList({"aImportWebSite"}));
}

QUILLORA_TEST_MAIN(tst_BackupActions)
#include "tst_backupactions.moc"
