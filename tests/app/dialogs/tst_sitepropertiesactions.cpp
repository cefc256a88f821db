/*
 * Builds a main window and checks that it owns the site properties' actions object and that the
 * matching menu group holds exactly one action, with its object name and shortcut.
 */
#include "app/dialogs/sitepropertiesactions.h"
#include "app/shell/mainwindow.h"
#include "support/testprogram.h"
#include "widgets/menus/windowmenugroups.h"

#include <QAction>
#include <QtTest>

// The site properties' command in the main window's groups.
class tst_SitePropertiesActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fillsItsGroup();

private:
    QTemporaryDir m_home;
};

void tst_SitePropertiesActions::initTestCase()
{
    // The home variables point into a temporary folder before a window exists, so settings looked
    // up through them do not come from the account running the test.
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(".config").toLocal8Bit());
}

void tst_SitePropertiesActions::fillsItsGroup()
{
    MainWindow window;
    QVERIFY(window.findChild<SitePropertiesActions *>());
    // The size is compared before first() is called, because first() must not be called on an
    // empty list.
    const QList<QAction *> actions = window.menuGroups().actions(WindowMenuGroups::SiteProperties);
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions.first()->objectName(), QStringLiteral("actionSite_properties"));
    QCOMPARE(actions.first()->shortcut(), QKeySequence("Ctrl+Shift+P"));
}

QUILLORA_TEST_MAIN(tst_SitePropertiesActions)
#include "tst_sitepropertiesactions.moc"
