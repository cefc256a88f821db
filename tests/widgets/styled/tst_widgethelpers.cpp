/*
 * Checks free helper functions for item views and input fields: two shared validators, three
 * questions about whether a selection can move up or down, the moves themselves for lists and
 * trees, and delete shortcuts. The list and tree tests turn a widget's state into short text, such
 * as "ACDBE" for the order of rows, so that a table row can state the whole expected result.
 * Order, selection and current item are compared separately, because a move has rules for each of
 * them.
 */
#include "widgets/styled/widgethelpers.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRegExpValidator>
#include <QStandardItemModel>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Makes one item of each character, so "ABCDE" gives five rows. Extended selection is needed
// because the default mode of a list holds only one selected item. The parent owns the list.
QListWidget *makeList(QWidget *parent, const QString &labels)
{
    auto *list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const QChar label : labels)
        list->addItem(QString(label));
    return list;
}

QString listOrder(const QListWidget *list)
{
    QString order;
    for (int i = 0; i < list->count(); ++i)
        order += list->item(i)->text();
    return order;
}

// Collects the labels in row order, whatever order they were selected in, so the result can be
// compared as plain text.
QString listSelection(const QListWidget *list)
{
    QString selection;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            selection += list->item(i)->text();
    }
    return selection;
}

// A list without a current item gives an empty string, which is what the rows with nothing
// selected expect.
QString listCurrent(const QListWidget *list)
{
    return list->currentItem() ? list->currentItem()->text() : QString();
}

// Replaces the selection but leaves the current item alone, so a test can keep the two apart.
void select(QListWidget *list, const QList<int> &rows)
{
    list->clearSelection();
    for (const int row : rows)
        list->item(row)->setSelected(true);
}

// A tree of top-level items A..E; C has the children c1 and c2.
QTreeWidget *makeTree(QWidget *parent)
{
    auto *tree = new QTreeWidget(parent);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const char *label : {"A", "B", "C", "D", "E"})
        tree->addTopLevelItem(new QTreeWidgetItem(QStringList(QLatin1String(label))));
    // Index 2 is C, the only item with children. It shows whether children travel with their
    // parent.
    QTreeWidgetItem *c = tree->topLevelItem(2);
    c->addChild(new QTreeWidgetItem(QStringList(QStringLiteral("c1"))));
    c->addChild(new QTreeWidgetItem(QStringList(QStringLiteral("c2"))));
    return tree;
}

// Writes each child in brackets after its parent, so the untouched tree reads "ABC(c1)(c2)DE". It
// goes one level deep, which is as deep as makeTree() builds.
QString treeOrder(const QTreeWidget *tree)
{
    QString order;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        order += item->text(0);
        for (int c = 0; c < item->childCount(); ++c)
            order += QLatin1Char('(') + item->child(c)->text(0) + QLatin1Char(')');
    }
    return order;
}

QStringList treeSelection(const QTreeWidget *tree)
{
    QStringList selection;
    for (const QTreeWidgetItem *item : tree->selectedItems())
        selection << item->text(0);
    // The order of selectedItems() is not something to rely on, so the labels are sorted before
    // they are compared.
    selection.sort();
    return selection;
}

// Counts how often the delete shortcuts reach their target.
class HelperReceiver : public QObject
{
    Q_OBJECT

public:
    int removals = 0;

public slots:
    void remove() { ++removals; }
};

} // namespace

class tst_WidgetHelpers : public QObject
{
    Q_OBJECT

private slots:
    void emailValidator_data();
    void emailValidator();
    void nonEmptyTextValidator_data();
    void nonEmptyTextValidator();
    void validatorsAreShared();
    void selectionAnswers_data();
    void selectionAnswers();
    void nestedSelectionAnswers();
    void moveListItems_data();
    void moveListItems();
    void moveTreeItems_data();
    void moveTreeItems();
    void deleteShortcuts_data();
    void deleteShortcuts();
};

void tst_WidgetHelpers::emailValidator_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("acceptable");

    QTest::newRow("dotted local part, three labels") << "john.smith@mail.example.org" << true;
    // The domain needs no dot: one label is enough.
    QTest::newRow("single-label domain") << "x@localhost" << true;
    QTest::newRow("quoted local part with a space") << "\"a b\"@x.org" << true;
    // The address itself reads "a\"b"@x.org: inside the quotes, a backslash lets a quote stand
    // without ending the quoted part.
    QTest::newRow("quoted escaped quote") << "\"a\\\"b\"@x.org" << true;
    QTest::newRow("special characters") << "a+b_c-d!#$%&'*/=?^`{|}~@x.org" << true;
    // A dot has to be followed by more text. The same holds in the domain, where "x..org" and
    // "x.org." are refused below.
    QTest::newRow("local part ends with a dot") << "john.@x.org" << false;
    QTest::newRow("starts with the at sign") << "@x.org" << false;
    QTest::newRow("space in the domain") << "a@x y.org" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no at sign") << "john.example.org" << false;
    QTest::newRow("two at signs") << "a@b@x.org" << false;
    QTest::newRow("empty domain label") << "a@x..org" << false;
    QTest::newRow("domain ends with a dot") << "a@x.org." << false;
    // Quotes allow a space, as in the row further up, but not a line break.
    QTest::newRow("quoted line feed") << "\"a\nb\"@x.org" << false;
    QTest::newRow("unquoted space") << "a b@x.org" << false;
}

void tst_WidgetHelpers::emailValidator()
{
    QFETCH(QString, address);
    QFETCH(bool, acceptable);
    int position = -1;
    // The leading :: is needed because the test method of the same name hides the free function
    // here. Invalid and Intermediate both count as not acceptable, so the table does not tell them
    // apart.
    QCOMPARE(::emailValidator()->validate(address, position) == QValidator::Acceptable, acceptable);
}

void tst_WidgetHelpers::nonEmptyTextValidator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");
    // Only the first character must not be white space; spaces further on are fine.
    QTest::newRow("letter first") << "a b c" << true;
    QTest::newRow("leading space") << " abc" << false;
    QTest::newRow("leading tab") << "\tabc" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_WidgetHelpers::nonEmptyTextValidator()
{
    QFETCH(QString, text);
    QFETCH(bool, acceptable);
    int position = -1;
    QCOMPARE(::nonEmptyTextValidator()->validate(text, position) == QValidator::Acceptable,
             acceptable);
}

void tst_WidgetHelpers::validatorsAreShared()
{
    QVERIFY(::emailValidator()->regExp().isValid());
    QVERIFY(::nonEmptyTextValidator()->regExp().isValid());
    // Repeated calls give the same object, and the application is its parent and deletes it.
    // Callers must not delete it, and a change made to it would reach every field that uses it.
    QCOMPARE(::emailValidator(), ::emailValidator());
    QCOMPARE(::emailValidator()->parent(), QCoreApplication::instance());
    QVERIFY(static_cast<QValidator *>(::emailValidator()) != ::nonEmptyTextValidator());

    // A field using it does not own it.
    {
        QLineEdit field;
        field.setValidator(::emailValidator());
    }
    // The field is destroyed at the end of the block above, and the validator has to go on
    // answering after that.
    int position = -1;
    QString text = QStringLiteral("a@b");
    QCOMPARE(::emailValidator()->validate(text, position), QValidator::Acceptable);
}

void tst_WidgetHelpers::selectionAnswers_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");

    QTest::newRow("nothing") << QList<int>() << false << false;
    QTest::newRow("first two") << QList<int>{0, 1} << false << true;
    QTest::newRow("last two") << QList<int>{3, 4} << true << false;
    QTest::newRow("middle") << QList<int>{2} << true << true;
    // The two ends block one direction each: row 0 cannot go up and row 4 cannot go down, so the
    // selection as a whole can do neither.
    QTest::newRow("first and last") << QList<int>{0, 4} << false << false;
}

void tst_WidgetHelpers::selectionAnswers()
{
    QFETCH(QList<int>, rows);
    QFETCH(bool, up);
    QFETCH(bool, down);

    QWidget window;
    QListWidget *list = makeList(&window, QStringLiteral("ABCDE"));
    select(list, rows);
    using Answer = void (*)(QAbstractItemView *, bool *, bool *);
    // In a flat list every item is top-level and a sibling of the others, so the three functions
    // have to agree. The nested test below is where they differ.
    for (Answer answer : {Answer(selectedItemRows), Answer(selectedSiblingRows),
                          Answer(selectedTopLevelRows)}) {
        // Starts from the opposite of the expected answer, so a function that leaves its output
        // unwritten fails the comparison.
        bool canMoveUp = !up;
        bool canMoveDown = !down;
        answer(list, &canMoveUp, &canMoveDown);
        QCOMPARE(canMoveUp, up);
        QCOMPARE(canMoveDown, down);
    }
}

void tst_WidgetHelpers::nestedSelectionAnswers()
{
    // Top level A, B, C; A holds a0, a1; B holds b0.
    QStandardItemModel model;
    for (const char *label : {"A", "B", "C"})
        model.appendRow(new QStandardItem(QLatin1String(label)));
    model.item(0)->appendRow(new QStandardItem(QStringLiteral("a0")));
    model.item(0)->appendRow(new QStandardItem(QStringLiteral("a1")));
    model.item(1)->appendRow(new QStandardItem(QStringLiteral("b0")));
    QTreeView view;
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    QItemSelectionModel *selection = view.selectionModel();
    // a1 is the last child of A, b0 the only child of B and c the last top-level row. They are
    // selected one after another below, and the selection grows with each step.
    const QModelIndex a1 = model.item(0)->child(1)->index();
    const QModelIndex b0 = model.item(1)->child(0)->index();
    const QModelIndex c = model.item(2)->index();
    bool up = true;
    bool down = true;

    // Siblings: the second of A's two children can only go up.
    selection->select(a1, QItemSelectionModel::ClearAndSelect);
    selectedSiblingRows(&view, &up, &down);
    QCOMPARE(up, true);
    QCOMPARE(down, false);
    // All rows count against the top level: row 1 of 3.
    selectedItemRows(&view, &up, &down);
    QCOMPARE(up, true);
    // The same entry could not go down a moment ago, when A's two children were the limit.
    QCOMPARE(down, true);
    // Nothing top-level is selected.
    selectedTopLevelRows(&view, &up, &down);
    QCOMPARE(up, false);
    QCOMPARE(down, false);

    // Entries under different parents cannot move together.
    selection->select(b0, QItemSelectionModel::Select);
    // Select adds to the selection, so a1 and b0 are both selected now.
    selectedSiblingRows(&view, &up, &down);
    QCOMPARE(up, false);
    QCOMPARE(down, false);

    // Only the top-level entry counts: C is the last row.
    selection->select(c, QItemSelectionModel::Select);
    // All three entries are selected by now, and the nested a1 and b0 are passed over instead of
    // blocking the answer.
    selectedTopLevelRows(&view, &up, &down);
    QCOMPARE(up, true);
    QCOMPARE(down, false);

    // A view without a model answers no.
    QTreeView empty;
    // up still holds true from the check before, so the false expected here has to be written by
    // this call.
    selectedItemRows(&empty, &up, &down);
    QCOMPARE(up, false);
    QCOMPARE(down, false);
}

void tst_WidgetHelpers::moveListItems_data()
{
    QTest::addColumn<bool>("upwards");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("current");

    // C and D move as a block and B drops below them: ABCDE becomes ACDBE. After a move up the
    // first moved item is current, after a move down the last one.
    QTest::newRow("block up") << true << QList<int>{2, 3} << "ACDBE" << "CD" << "C";
    QTest::newRow("block down") << false << QList<int>{2, 3} << "ABECD" << "CD" << "D";
    // Selected rows that are apart each pass one neighbour: B changes places with A, and D with C.
    // The gap between them stays.
    QTest::newRow("apart up") << true << QList<int>{1, 3} << "BADCE" << "BD" << "B";
    QTest::newRow("apart down") << false << QList<int>{1, 3} << "ACBED" << "BD" << "D";
    // A has no room above it, so the whole move is refused. C stays as well, although it could
    // have moved, and E remains current.
    QTest::newRow("first row up") << true << QList<int>{0, 2} << "ABCDE" << "AC" << "E";
    QTest::newRow("last row down") << false << QList<int>{2, 4} << "ABCDE" << "CE" << "E";
    // Nothing selected: nothing moves, and nothing stays current.
    QTest::newRow("nothing up") << true << QList<int>() << "ABCDE" << "" << "";
    QTest::newRow("nothing down") << false << QList<int>() << "ABCDE" << "" << "";
}

void tst_WidgetHelpers::moveListItems()
{
    QFETCH(bool, upwards);
    QFETCH(QList<int>, rows);
    QFETCH(QString, order);
    QFETCH(QString, selection);
    QFETCH(QString, current);

    QWidget window;
    QListWidget *list = makeList(&window, QStringLiteral("ABCDE"));
    // Current on E, which a refused move keeps.
    list->setCurrentRow(4, QItemSelectionModel::NoUpdate);
    // Selecting rows leaves the current item on E, so an expected current item other than E shows
    // that the move has set it.
    select(list, rows);

    if (upwards)
        moveSelectedListItemsUp(list);
    else
        moveSelectedListItemsDown(list);
    QCOMPARE(listOrder(list), order);
    QCOMPARE(listSelection(list), selection);
    // The current item tells a refused move, which keeps E, from a call with nothing selected,
    // which clears it.
    QCOMPARE(listCurrent(list), current);
}

void tst_WidgetHelpers::moveTreeItems_data()
{
    QTest::addColumn<bool>("upwards");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QString>("current");

    // C takes c1 and c2 along, and the pair passes B.
    QTest::newRow("up with children")
        << true << QStringList{"C", "D"} << "AC(c1)(c2)DBE" << QStringList{"C", "D"} << "C";
    QTest::newRow("down with children")
        << false << QStringList{"C", "D"} << "ABEC(c1)(c2)D" << QStringList{"C", "D"} << "D";
    // Only B moves, past C and its children. The nested c1 stays where it is and drops out of the
    // selection.
    QTest::newRow("down leaves a nested item")
        << false << QStringList{"B", "c1"} << "AC(c1)(c2)BDE" << QStringList{"B"} << "B";
    // Going up is stricter than going down: one nested item in the selection refuses the whole
    // move, and selection and current item stay as they were.
    QTest::newRow("up refused by a nested item")
        << true << QStringList{"B", "c1"} << "ABC(c1)(c2)DE" << QStringList{"B", "c1"} << "E";
    // A is already first, so C must not move either.
    QTest::newRow("up refused at the top")
        << true << QStringList{"A", "C"} << "ABC(c1)(c2)DE" << QStringList{"A", "C"} << "E";
}

void tst_WidgetHelpers::moveTreeItems()
{
    QFETCH(bool, upwards);
    QFETCH(QStringList, selected);
    QFETCH(QString, order);
    QFETCH(QStringList, selection);
    QFETCH(QString, current);

    QWidget window;
    QTreeWidget *tree = makeTree(&window);
    // Index 4 is E. NoUpdate makes it current without selecting it, which would otherwise add E to
    // the items to be moved.
    tree->setCurrentItem(tree->topLevelItem(4), 0, QItemSelectionModel::NoUpdate);
    // Without MatchRecursive only top-level items would be searched and c1 would not be found.
    // first() needs a match, so a label in the table has to exist in makeTree().
    for (const QString &label : selected)
        tree->findItems(label, Qt::MatchExactly | Qt::MatchRecursive).first()->setSelected(true);

    if (upwards)
        moveSelectedTreeItemsUp(tree);
    else
        moveSelectedTreeItemsDown(tree);
    QCOMPARE(treeOrder(tree), order);
    QCOMPARE(treeSelection(tree), selection);
    QCOMPARE(tree->currentItem() ? tree->currentItem()->text(0) : QString(), current);
}

void tst_WidgetHelpers::deleteShortcuts_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("delete") << int(Qt::Key_Delete);
    QTest::newRow("backspace") << int(Qt::Key_Backspace);
}

void tst_WidgetHelpers::deleteShortcuts()
{
    QFETCH(int, key);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QListWidget *list = makeList(&window, QStringLiteral("AB"));
    // A second widget in the same window, there to take the focus away from the list.
    auto *other = new QLineEdit(&window);
    layout->addWidget(list);
    layout->addWidget(other);
    HelperReceiver receiver;
    // With Qt::WidgetShortcut the keys work only while the list itself has the focus. A
    // window-wide context would also fire while the user edits text in the field.
    installDeleteShortcuts(list, &receiver, &HelperReceiver::remove, Qt::WidgetShortcut);
    window.show();
    QApplication::setActiveWindow(&window);
    // Shortcuts and focus both depend on the window being active, so no key is sent before that.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    list->setFocus();
    // The focus may arrive with a delay, so this waits for it instead of checking once.
    QTRY_VERIFY(list->hasFocus());
    QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(receiver.removals, 1);

    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QTest::keyClick(other, Qt::Key(key));
    // The count stays at 1: the same key pressed in the field is left to the field.
    QCOMPARE(receiver.removals, 1);
}

QUILLORA_TEST_MAIN(tst_WidgetHelpers)
#include "tst_widgethelpers.moc"
