/*
 * Checks that the delegate gives a line edit just to editable items of the first column, and that
 * text entered there reaches the item. The first tests call createEditor directly on a one-row
 * model, while the last goes through a shown QTreeWidget, so that the view's own opening and
 * committing of editors takes part.
 */
#include "editor/resources/virtualtreeviewdelegate.h"

#include "support/testprogram.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <QtTest>

// In-place editing of the virtual folder trees: first column, editable
// items only.
class TestVirtualTreeViewDelegate : public QObject
{
    Q_OBJECT

private slots:
    void createEditor_data();
    void createEditor();
    void noEditorWithoutModel();
    void editedTextReachesTheItem();
};

void TestVirtualTreeViewDelegate::createEditor_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("editor");
    QTest::newRow("first column, editable") << 0 << true << true;
    QTest::newRow("first column, not editable") << 0 << false << false;
    QTest::newRow("second column, editable") << 1 << true << false;
    QTest::newRow("fourth column, editable") << 3 << true << false;
}

void TestVirtualTreeViewDelegate::createEditor()
{
    QFETCH(int, column);
    QFETCH(bool, editable);
    QFETCH(bool, editor);
    QStandardItemModel model(1, 4);
    auto *item = new QStandardItem(QStringLiteral("name"));
    item->setEditable(editable);
    model.setItem(0, column, item);
    QWidget parent;
    VirtualTreeViewDelegate delegate;
    QWidget *created =
        delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, column));
    // The cast also gives null for an editor of another class, so the second comparison is needed
    // to prove that no editor at all was made.
    QCOMPARE(qobject_cast<QLineEdit *>(created) != nullptr, editor);
    QCOMPARE(created != nullptr, editor);
}

void TestVirtualTreeViewDelegate::noEditorWithoutModel()
{
    QWidget parent;
    VirtualTreeViewDelegate delegate;
    // A default QModelIndex has a null model, so the delegate must not ask the model for flags
    // here.
    QVERIFY(!delegate.createEditor(&parent, QStyleOptionViewItem(), QModelIndex()));
}

void TestVirtualTreeViewDelegate::editedTextReachesTheItem()
{
    QTreeWidget tree;
    tree.setColumnCount(2);
    tree.setItemDelegate(new VirtualTreeViewDelegate(&tree));
    auto *item = new QTreeWidgetItem(&tree, QStringList{"old", "size"});
    // The flag covers both columns of the item, which leaves the refusal in column 1 to the
    // delegate.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));

    tree.editItem(item, 1);
    QVERIFY(!tree.viewport()->findChild<QLineEdit *>());
    tree.editItem(item, 0);
    auto *edit = tree.viewport()->findChild<QLineEdit *>();
    QVERIFY(edit);
    edit->setText(QStringLiteral("new"));
    QTest::keyClick(edit, Qt::Key_Return);
    // The commit may come only once the event loop runs again, hence the retrying comparison.
    QTRY_COMPARE(item->text(0), QStringLiteral("new"));
}

QUILLORA_TEST_MAIN(TestVirtualTreeViewDelegate)
#include "tst_virtualtreeviewdelegate.moc"
