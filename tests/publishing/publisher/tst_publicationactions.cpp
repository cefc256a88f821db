/*
 * Each test case builds the publication's actions on a fresh window, then checks which action
 * names land in which group, or which shortcuts two of the actions carry.
 */
#include "publishing/publisher/publicationactions.h"
#include "support/actionsetwindow.h"
#include "support/testprogram.h"
#include "widgets/menus/windowmenugroups.h"

#include <QAction>
#include <QtTest>

// The publication's commands in the main window's groups.
class tst_PublicationActions : public QObject
{
    Q_OBJECT

private slots:
    void fillsItsGroups_data();
    void fillsItsGroups();
    void previewHasItsShortcut();
};

void tst_PublicationActions::fillsItsGroups_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("actions");
    // The site menu and the tool bar share this list, so both must hold the same three names in
    // the same order.
    const QStringList runs = {"actionTest_website", "actionPublish_Website", "actionVisit_website"};
    QTest::newRow("site menu") << WindowMenuGroups::SitePublication << runs;
    QTest::newRow("tool bar") << WindowMenuGroups::ToolBarPublication << runs;
    QTest::newRow("web space") << WindowMenuGroups::ToolsWebSpace
                               << QStringList({"actionWeb_space_management"});
    QTest::newRow("administration") << WindowMenuGroups::ToolsAdministration
                                    << QStringList({"actionBlogs_comment_management"});
    // The empty list makes the row fail as soon as the window reports an action in this group.
    QTest::newRow("nothing of the shop's") << WindowMenuGroups::ToolsShop << QStringList();
}

void tst_PublicationActions::fillsItsGroups()
{
    QFETCH(QString, group);
    QFETCH(QStringList, actions);
    ActionSetWindow window;
    // Construction alone fills the groups read below. The window is declared first, so it is
    // destroyed last.
    const PublicationActions publication(&window, nullptr, window.groups);
    QCOMPARE(window.groupActions(qPrintable(group)), actions);
}

void tst_PublicationActions::previewHasItsShortcut()
{
    ActionSetWindow window;
    const PublicationActions publication(&window, nullptr, window.groups);
    QCOMPARE(publication.previewAction()->shortcut(), QKeySequence("Ctrl+T"));
    // An empty key sequence means that publishing has no shortcut.
    QVERIFY(publication.publishAction()->shortcut().isEmpty());
}

QUILLORA_TEST_MAIN(tst_PublicationActions)
#include "tst_publicationactions.moc"
