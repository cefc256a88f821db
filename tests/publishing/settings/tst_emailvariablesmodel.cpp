/*
 * Checks EmailVariablesModel through the QAbstractItemModel interface that a view would use, and
 * through its own calls that take or return name and value pairs. Each test fills a fresh model,
 * attaches signal spies where announcements matter, makes its change and then compares both the
 * rows left and the signals received. The spies are attached after the initial fill where there is
 * one, so that its signals are not counted. Expected row ranges are written as first and last row,
 * both inclusive.
 */
#include "publishing/settings/emailvariablesmodel.h"

#include "support/testprogram.h"

#include <QSignalSpy>
#include <QtTest>

using Variables = QList<QPair<QString, QString>>;

// The table of mail header variables: what it shows, and that every change
// of its rows is announced exactly once, with the rows it concerns.
class tst_EmailVariablesModel : public QObject
{
    Q_OBJECT

private slots:
    void headers_data();
    void headers();
    void cells_data();
    void cells();
    void rowsPastTheEndReadEmpty();
    void onlyTheRootHasRows();
    void setVariablesAnnouncesRemovalAndInsertion_data();
    void setVariablesAnnouncesRemovalAndInsertion();
    void addVariableAppends();
    void removeRows_data();
    void removeRows();
    void removeVariableTakesTheFirstEqualRow();
    void editing();

private:
    // The common starting table, rows 0 to 2. The expected ranges and remaining names in the tests
    // depend on this order and length.
    static Variables threeRows()
    {
        return {{"From", "me@example.org"}, {"Reply-To", "you@example.org"}, {"Cc", "him@example.org"}};
    }
};

void tst_EmailVariablesModel::headers_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("expected");

    QTest::newRow("name, display") << 0 << int(Qt::DisplayRole) << "Variable";
    QTest::newRow("name, tool tip") << 0 << int(Qt::ToolTipRole) << "Variable";
    QTest::newRow("value, display") << 1 << int(Qt::DisplayRole) << "Value";
    QTest::newRow("value, tool tip") << 1 << int(Qt::ToolTipRole) << "Value";
}

void tst_EmailVariablesModel::headers()
{
    QFETCH(int, section);
    QFETCH(int, role);
    QFETCH(QString, expected);

    EmailVariablesModel model;
    model.setVariables(threeRows());
    QCOMPARE(model.headerData(section, Qt::Horizontal, role).toString(), expected);
    // Roles other than display and tool tip must give an invalid variant, not an empty text.
    QVERIFY(!model.headerData(section, Qt::Horizontal, Qt::EditRole).isValid());
    // The rows keep the base class's numbering.
    QCOMPARE(model.headerData(section, Qt::Vertical, Qt::DisplayRole).toInt(), section + 1);
}

// Expected cells of row 1, "Reply-To". They are compared as variants, so that "no data" for an
// unsupported role is told apart from an empty string.
void tst_EmailVariablesModel::cells_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("name");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("display") << int(Qt::DisplayRole) << QVariant("Reply-To") << QVariant("you@example.org");
    QTest::newRow("edit") << int(Qt::EditRole) << QVariant("Reply-To") << QVariant("you@example.org");
    QTest::newRow("tool tip") << int(Qt::ToolTipRole) << QVariant("Reply-To") << QVariant("you@example.org");
    QTest::newRow("other role") << int(Qt::DecorationRole) << QVariant() << QVariant();
}

void tst_EmailVariablesModel::cells()
{
    QFETCH(int, role);
    QFETCH(QVariant, name);
    QFETCH(QVariant, value);

    EmailVariablesModel model;
    model.setVariables(threeRows());
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.data(model.index(1, 0), role), name);
    QCOMPARE(model.data(model.index(1, 1), role), value);
    QVERIFY(model.flags(model.index(1, 0)).testFlag(Qt::ItemIsEditable));
    // The invalid index stands for the root, which is no cell and must not be offered for editing.
    QVERIFY(!model.flags(QModelIndex()).testFlag(Qt::ItemIsEditable));
}

// A row number beyond the list must be met with an empty string instead of an access outside the
// list.
void tst_EmailVariablesModel::rowsPastTheEndReadEmpty()
{
    EmailVariablesModel model;
    model.setVariables(threeRows());
    // An index of another model with more rows reaches past the end.
    EmailVariablesModel longer;
    // Six rows, so that rows 3 and 5 have valid indexes here while the model under test ends at
    // row 2. Its own index() would give an invalid index for them.
    longer.setVariables(threeRows() + threeRows());
    for (int row : {3, 5}) {
        for (int role : {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole}) {
            const QVariant read = model.data(longer.index(row, 0), role);
            // The type is checked as well, because an invalid variant would also turn into an
            // empty string.
            QCOMPARE(read.userType(), int(QMetaType::QString));
            QCOMPARE(read.toString(), QString());
        }
    }
}

// In a flat table a cell has no children. If cells reported rows of their own, code that walks the
// model as a tree would descend into them.
void tst_EmailVariablesModel::onlyTheRootHasRows()
{
    EmailVariablesModel model;
    model.setVariables(threeRows());
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
}

// The last two columns hold the first and last row expected in rowsRemoved and rowsInserted; an
// empty list means that the signal must not come at all.
void tst_EmailVariablesModel::setVariablesAnnouncesRemovalAndInsertion_data()
{
    QTest::addColumn<Variables>("before");
    QTest::addColumn<Variables>("after");
    QTest::addColumn<QVariantList>("removed");
    QTest::addColumn<QVariantList>("inserted");

    const QVariantList none;
    QTest::newRow("empty list on a filled table")
        << threeRows() << Variables() << QVariantList{0, 2} << none;
    QTest::newRow("empty list on an empty table") << Variables() << Variables() << none << none;
    QTest::newRow("filled list on an empty table")
        << Variables() << threeRows() << none << QVariantList{0, 2};
    // The table is replaced as a whole, not compared row by row: all of rows 0 to 2 go, then the
    // one new row comes in as 0 to 0.
    QTest::newRow("shorter list on a filled table")
        << threeRows() << Variables{{"Bcc", "x@example.org"}} << QVariantList{0, 2}
        << QVariantList{0, 0};
}

void tst_EmailVariablesModel::setVariablesAnnouncesRemovalAndInsertion()
{
    QFETCH(Variables, before);
    QFETCH(Variables, after);
    QFETCH(QVariantList, removed);
    QFETCH(QVariantList, inserted);

    EmailVariablesModel model;
    model.setVariables(before);
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    model.setVariables(after);
    QCOMPARE(removals.count(), removed.isEmpty() ? 0 : 1);
    // The first argument of the signal is the parent index; mid(1) leaves the first and last row.
    if (!removed.isEmpty())
        QCOMPARE(removals.at(0).mid(1), removed);
    QCOMPARE(insertions.count(), inserted.isEmpty() ? 0 : 1);
    if (!inserted.isEmpty())
        QCOMPARE(insertions.at(0).mid(1), inserted);
    // A replacement is told as removal and insertion, never as a model reset, on which a view
    // would drop its selection and current cell.
    QCOMPARE(resets.count(), 0);
    QCOMPARE(model.variables(), after);
}

// Names need not be unique: the second "Variable1" becomes row 1 beside the first and does not
// overwrite it.
void tst_EmailVariablesModel::addVariableAppends()
{
    EmailVariablesModel model;
    QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);
    model.addVariable({"Variable1", ""});
    model.addVariable({"Variable1", "same name"});
    QCOMPARE(insertions.count(), 2);
    QCOMPARE(insertions.at(0).mid(1), (QVariantList{0, 0}));
    QCOMPARE(insertions.at(1).mid(1), (QVariantList{1, 1}));
    // An invalid parent index means that the row was inserted at the top level.
    QVERIFY(!insertions.at(0).at(0).toModelIndex().isValid());
    QCOMPARE(model.variableNames(), (QStringList{"Variable1", "Variable1"}));
}

void tst_EmailVariablesModel::removeRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QVariantList>("announced");

    QTest::newRow("middle row") << 1 << 1 << true << QStringList{"From", "Cc"} << QVariantList{1, 1};
    // Five rows from row 1 would reach row 5. The range is cut to the last row, 2, the call still
    // succeeds, and the signal names 1 to 2, the rows really removed.
    QTest::newRow("range past the end keeps to the rows")
        << 1 << 5 << true << QStringList{"From"} << QVariantList{1, 2};
    QTest::newRow("all rows") << 0 << 3 << true << QStringList() << QVariantList{0, 2};
    QTest::newRow("row past the end")
        << 5 << 1 << false << QStringList{"From", "Reply-To", "Cc"} << QVariantList();
    // Rows -1 and 0 are asked for. The call is refused whole and does not fall back to removing
    // row 0.
    QTest::newRow("negative row")
        << -1 << 2 << false << QStringList{"From", "Reply-To", "Cc"} << QVariantList();
}

void tst_EmailVariablesModel::removeRows()
{
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, removed);
    QFETCH(QStringList, remaining);
    QFETCH(QVariantList, announced);

    EmailVariablesModel model;
    model.setVariables(threeRows());
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    QCOMPARE(model.removeRows(row, count), removed);
    QCOMPARE(model.variableNames(), remaining);
    // A refused call must stay silent as well as leave the rows unchanged.
    QCOMPARE(removals.count(), announced.isEmpty() ? 0 : 1);
    if (!announced.isEmpty())
        QCOMPARE(removals.at(0).mid(1), announced);
    // The names are compared above; this makes sure that the value moved up together with its
    // name, from row 2 to row 1.
    if (row == 1 && count == 1)
        QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("him@example.org"));

    // Rows of a child index are never removed.
    QVERIFY(!model.removeRows(0, 1, model.index(0, 0)));
}

// Rows 0 and 2 are equal and row 3 differs from them by case. Removing the pair once takes row 0
// and leaves the other two.
void tst_EmailVariablesModel::removeVariableTakesTheFirstEqualRow()
{
    EmailVariablesModel model;
    model.setVariables({{"X-A", "1"}, {"X-B", "2"}, {"X-A", "1"}, {"x-a", "1"}});
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);

    model.removeVariable({"X-A", "1"});
    QCOMPARE(model.variables(), (Variables{{"X-B", "2"}, {"X-A", "1"}, {"x-a", "1"}}));
    QCOMPARE(removals.count(), 1);
    QCOMPARE(removals.at(0).mid(1), (QVariantList{0, 0}));

    // Name and value must both match, with case.
    model.removeVariable({"X-B", "3"});
    model.removeVariable({"x-b", "2"});
    QCOMPARE(model.rowCount(), 3);
    // Still the one signal from the first removal: a pair that is not found changes and announces
    // nothing.
    QCOMPARE(removals.count(), 1);
}

// Edits both cells of the last row, then tries two calls that must be refused.
void tst_EmailVariablesModel::editing()
{
    EmailVariablesModel model;
    model.setVariables(threeRows());
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    QVERIFY(model.setData(model.index(2, 0), QStringLiteral("Bcc")));
    // The display role is accepted for writing too, and not just the role used by default.
    QVERIFY(model.setData(model.index(2, 1), QStringLiteral("them@example.org"), Qt::DisplayRole));
    // The tool tip shows the cell's text but cannot be used to write it.
    QVERIFY(!model.setData(model.index(2, 1), QStringLiteral("ignored"), Qt::ToolTipRole));
    QVERIFY(!model.setData(QModelIndex(), QStringLiteral("ignored")));
    QCOMPARE(model.variables().last(), qMakePair(QStringLiteral("Bcc"), QStringLiteral("them@example.org")));
    // One signal for each accepted edit and none for the refused ones.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(0).toModelIndex(), model.index(2, 0));
}

QUILLORA_TEST_MAIN(tst_EmailVariablesModel)
#include "tst_emailvariablesmodel.moc"
