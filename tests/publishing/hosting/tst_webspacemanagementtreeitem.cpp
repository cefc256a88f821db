/*
 * Builds rows by hand from UrlInfo values, without a dialog or a server, and checks what the view
 * makes of them. Each test gets an empty three-column view from init(), fills it with rows made
 * from entry() and reads the result through labels() or the row itself. Column 0 carries a hidden
 * sort key, column 1 the label and column 2 the size as text. The sorting tests rest on these
 * contents, so a change to the key prefixes or to the size text changes the expected order as
 * well.
 */
#include "core/foundation/filesystemutil.h"
#include "publishing/hosting/webspacemanagementtreeitem.h"
#include "publishing/hosting/webspacemanagementtreeview.h"

#include "support/testprogram.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

// Rows of the web-space manager's list: columns, labels and order, and the
// keys of the list.
class TestWebSpaceManagementTreeItem : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Replacing the view also deletes the rows of the previous test, since a tree widget owns
        // its items. That is why the tests create rows with a bare new.
        m_view = std::make_unique<WebSpaceManagementTreeView>();
        m_view->setColumnCount(3);
    }

    void rowContent_data();
    void rowContent();
    void groupRow();
    void orderInTheFirstColumn();
    void orderBySizeIsByText();
    void keys();

private:
    // The full path goes into the group field, where the rows and the dialog expect it. An entry
    // is always either folder or file here, never neither; such a value has to be built by hand as
    // in groupRow().
    static UrlInfo entry(const QString &name, bool folder, qint64 size = 0,
                         const QString &owner = QString())
    {
        UrlInfo info(name, 0, owner, QStringLiteral("/www/") + name, size, QDateTime(),
                     QDateTime(), folder, !folder, false, true, true, false);
        return info;
    }
    QStringList labels() const
    {
        QStringList texts;
        for (int i = 0; i < m_view->topLevelItemCount(); ++i)
            texts << m_view->topLevelItem(i)->text(1);
        return texts;
    }

    std::unique_ptr<WebSpaceManagementTreeView> m_view;
};

void TestWebSpaceManagementTreeItem::rowContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("owner");
    // The key decides the order in column 0: folders start with 10_, the group with 15_ and files
    // with 20_, while the way up is just two dots.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("generated");
    QTest::newRow("folder") << "img" << true << "" << "10_img" << "img" << "" << false;
    QTest::newRow("parent") << ".." << true << "" << ".." << ".." << "" << false;
    QTest::newRow("file") << "index.html" << false << "" << "20_index.html" << "index.html" << ""
                          << false;
    // The part of the owner after the @ is the redirect target; it appears in brackets behind the
    // name and as the tip.
    QTest::newRow("redirecting index page")
        << "index.html" << false << "trelmatic@en/home.html" << "20_index.html"
        << "index.html (en/home.html)" << "en/home.html" << true;
    // An @ in first place does not introduce a target: the row counts as generated, but the label
    // stays bare and the tip empty.
    QTest::newRow("owner starting with @") << "index.html" << false << "@trelmatic"
                                           << "20_index.html" << "index.html" << "" << true;
    QTest::newRow("generated without target") << "trelm_a.html" << false << "trelmatic"
                                              << "20_trelm_a.html" << "trelm_a.html" << "" << true;
}

void TestWebSpaceManagementTreeItem::rowContent()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(QString, owner);
    QFETCH(QString, key);
    QFETCH(QString, label);
    QFETCH(QString, tip);
    QFETCH(bool, generated);
    auto *row = new WebSpaceManagementTreeItem(m_view.get(), entry(name, folder, 2048, owner));
    QCOMPARE(row->data(0, Qt::UserRole).toString(), key);
    QCOMPARE(row->text(1), label);
    // Folders show no size even though this entry carries 2048.
    QCOMPARE(row->text(2), folder ? QString() : FileSystemUtil::sizeToText(2048));
    for (int column = 0; column < 3; ++column)
        QCOMPARE(row->toolTip(column), tip);
    QCOMPARE(row->isGenerated(), generated);
    QCOMPARE(row->urlInfo().group(), QStringLiteral("/www/") + name);
    QVERIFY(!row->icon(0).isNull());
    QVERIFY(!row->isGroup());
}

void TestWebSpaceManagementTreeItem::groupRow()
{
    UrlInfo group;
    // Neither folder nor file, so it is the member list passed to the constructor that makes the
    // row a group.
    group.setDir(false);
    group.setFile(false);
    group.setOwner(WebSpaceManagementTreeItem::generatedOwnerTag);
    const QVector<UrlInfo> members{entry("trelm_a.html", false, 1000, "trelmatic"),
                                   entry("_.htaccess", false, 24, "trelmatic")};
    auto *row = new WebSpaceManagementTreeItem(m_view.get(), group, &members);
    QVERIFY(row->isGroup());
    QCOMPARE(row->groupMembers().size(), 2);
    // The group has no name of its own, so its key is the bare prefix.
    QCOMPARE(row->data(0, Qt::UserRole).toString(), QStringLiteral("15_"));
    QCOMPARE(row->text(1), QStringLiteral("group of 2 trelmatic files"));
    // The size shown is the sum over the members, 1000 + 24 = 1024.
    QCOMPARE(row->text(2), FileSystemUtil::sizeToText(1024));

    // Neither folder nor file and no members: an empty row.
    auto *other = new WebSpaceManagementTreeItem(m_view.get(), group);
    QVERIFY(other->text(1).isEmpty());
    QVERIFY(other->data(0, Qt::UserRole).isNull());
}

void TestWebSpaceManagementTreeItem::orderInTheFirstColumn()
{
    m_view->setSortingEnabled(true);
    for (const char *name : {"b", "A", "a"})
        new WebSpaceManagementTreeItem(m_view.get(), entry(name, true));
    new WebSpaceManagementTreeItem(m_view.get(), entry("..", true));
    new WebSpaceManagementTreeItem(m_view.get(), entry("Z.txt", false));
    // A default entry is enough here: the label comes from the number of members, not from an
    // owner tag.
    UrlInfo group;
    const QVector<UrlInfo> members{entry("x", false), entry("y", false)};
    new WebSpaceManagementTreeItem(m_view.get(), group, &members);
    // Descending is the natural reading order in this column: the smallest key comes first, so
    // 10_A, 10_a and 10_b stand before 15_ and 20_Z.txt. Capital A precedes small a by code point.
    m_view->sortItems(0, Qt::DescendingOrder);
    QCOMPARE(labels(), QStringList({"..", "A", "a", "b", "group of 2 trelmatic files", "Z.txt"}));
    // A click on the header turns the order; the way up stays on top.
    m_view->sortByColumn(0, Qt::AscendingOrder);
    // The whole list is reversed except for the two dots. The comparison therefore has to take the
    // sort direction into account, as a fixed one would send them to the bottom.
    QCOMPARE(labels(), QStringList({"..", "Z.txt", "group of 2 trelmatic files", "b", "a", "A"}));
}

void TestWebSpaceManagementTreeItem::orderBySizeIsByText()
{
    m_view->setSortingEnabled(true);
    new WebSpaceManagementTreeItem(m_view.get(), entry("small", false, 9));
    new WebSpaceManagementTreeItem(m_view.get(), entry("big", false, 10));
    new WebSpaceManagementTreeItem(m_view.get(), entry("..", true));
    // As a click on the size header does.
    m_view->sortByColumn(2, Qt::AscendingOrder);
    // "10 B" before "9 B": the texts are compared, not the sizes.
    QCOMPARE(labels(), QStringList({"..", "big", "small"}));
    // The way up has an empty size text, which a plain comparison would put last in this
    // direction; it still has to stay on top.
    m_view->sortByColumn(2, Qt::DescendingOrder);
    QCOMPARE(labels(), QStringList({"..", "small", "big"}));
}

void TestWebSpaceManagementTreeItem::keys()
{
    new WebSpaceManagementTreeItem(m_view.get(), entry("a", false));
    new WebSpaceManagementTreeItem(m_view.get(), entry("b", false));
    // Down moves from the current item, so a known starting row is needed for the check further
    // on.
    m_view->setCurrentItem(m_view->topLevelItem(0));
    QSignalSpy deleted(m_view.get(), &WebSpaceManagementTreeView::sig_keyDelete);
    QSignalSpy returned(m_view.get(), &WebSpaceManagementTreeView::sig_keyReturn);
    QTest::keyClick(m_view.get(), Qt::Key_Delete);
    QTest::keyClick(m_view.get(), Qt::Key_Return);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(returned.count(), 1);
    // Other keys keep their usual meaning; the keypad's Enter is one of them.
    QTest::keyClick(m_view.get(), Qt::Key_Enter);
    QTest::keyClick(m_view.get(), Qt::Key_Down);
    QCOMPARE(m_view->currentItem(), m_view->topLevelItem(1));
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(returned.count(), 1);
    // The test never sets this mode or the missing root decoration; both come from the view class
    // itself. Extended selection is what allows several rows to be removed at once.
    QCOMPARE(m_view->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(!m_view->rootIsDecorated());
}

QUILLORA_TEST_MAIN(TestWebSpaceManagementTreeItem)
#include "tst_webspacemanagementtreeitem.moc"
