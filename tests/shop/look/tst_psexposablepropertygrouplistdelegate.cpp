/*
 * Drives the delegate through a real tree view and checks what ends up in the model. A Tree holds
 * view, model and delegate; edit() has the view open the editor the delegate creates for a value
 * cell, and commit() makes the delegate signal commitData, on which the view has the editor's
 * content written back. Tests change the editor between those two steps and then compare stored(),
 * which reads the property itself. The last tests cover cells that take no editor, a null editor
 * and an editor of the wrong class.
 */
#include "shop/look/psexposablepropertygrouplistdelegate.h"

#include "shop/look/psexposablepropertygrouplistmodel.h"
#include "shop/look/psexposablepropertystylecombobox.h"
#include "shop/look/resourcelineedit.h"
#include "widgets/editors/inlinecolorpicker.h"

#include "support/testprogram.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTreeView>
#include <QtTest>

namespace {

using Property = PSExposableProperty;

// A tree over one group "g" holding the given properties, edited through the
// delegate as a page does.
struct Tree
{
    explicit Tree(const QList<Property> &properties)
        : model(&view)
        , delegate(new PSExposablePropertyGroupListDelegate(&model))
    {
        PSExposablePropertyGroup group(QStringLiteral("g"));
        for (const Property &property : properties)
            group.append(property);
        PSExposablePropertyGroupList list;
        list.append(group);
        model.setContent(list);
        view.setItemDelegate(delegate);
        view.setModel(&model);
        // Has to follow setModel(), since it expands the rows present at that moment. Without it
        // the group would stay closed and its value cells would not be on screen.
        view.expandAll();
        view.resize(500, 300);
        view.show();
    }

    // Row 0 at the top level is the only group, so row counts its properties. Column 1 holds the
    // value, column 0 the name.
    QModelIndex value(int row) const { return model.index(row, 1, model.index(0, 0)); }
    // Reads the property directly and not the text of the cell, so a test can also see which type
    // of value was stored.
    QVariant stored(int row) const { return model.indexProperty(value(row))->value(); }
    // Opens the editor of a property's value cell.
    template <typename Editor>
    Editor *edit(int row)
    {
        view.setCurrentIndex(value(row));
        view.edit(value(row));
        // Null if no editor opened or if it is of another class, so callers check the pointer
        // before using it.
        return qobject_cast<Editor *>(view.indexWidget(value(row)));
    }
    // Stands in for the user leaving the editor: the view answers the signal by calling
    // setModelData() for the cell this editor belongs to.
    void commit(QWidget *editor) { delegate->commitEditorData(editor); }

    // Members are built in the order they are declared. The model takes the address of the view
    // and the delegate that of the model, so this order must stay.
    QTreeView view;
    PSExposablePropertyGroupListModel model;
    PSExposablePropertyGroupListDelegate *delegate;
};

Property makeProperty(int type, const QVariant &value, const QVariant &option = QVariant())
{
    // A fixed name will do, because the tests find properties by row.
    Property made(type, QStringLiteral("p"), value);
    if (option.isValid())
        made.setEditorOption(option);
    return made;
}

} // namespace

// Each test builds its own Tree, so neither model content nor an open editor carries over to the
// next one.
class tst_PSExposablePropertyGroupListDelegate : public QObject
{
    Q_OBJECT

private slots:
    void editorByType_data();
    void editorByType();
    void intRange_data();
    void intRange();
    void realRange();
    void colourWithoutAlpha();
    void styles();
    void text_data();
    void text();
    void choice_data();
    void choice();
    void imageTextIsNotTrimmed();
    void groupRowsAndNamesOpenNoEditor();
    void committingNoEditorChangesNothing();
    void unexpectedEditorIsNotWritten();
};

void tst_PSExposablePropertyGroupListDelegate::editorByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("editorClass");
    QTest::newRow("int") << int(Property::TypeInt) << QVariant(3) << "QSpinBox";
    QTest::newRow("real") << int(Property::TypeReal) << QVariant(1.5) << "QDoubleSpinBox";
    QTest::newRow("colour") << int(Property::TypeColor) << QVariant(QColor(Qt::red))
                            << "InlineColorPicker";
    QTest::newRow("styles") << int(Property::TypeStyles) << QVariant(1)
                            << "PSExposablePropertyStyleComboBox";
    QTest::newRow("string") << int(Property::TypeString) << QVariant("x") << "QLineEdit";
    QTest::newRow("choice") << int(Property::TypeChoice) << QVariant("a") << "QComboBox";
    QTest::newRow("font") << int(Property::TypeFont) << QVariant("Arial") << "QComboBox";
    QTest::newRow("image") << int(Property::TypeImage) << QVariant("a.png") << "ResourceLineEdit";
    // The standard editor of the cell's text.
    QTest::newRow("long long") << int(Property::TypeLongLong) << QVariant(qint64(7))
                               << "QExpandingLineEdit";
}

void tst_PSExposablePropertyGroupListDelegate::editorByType()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(QString, editorClass);
    Tree tree({makeProperty(type, value)});
    // Asks for a plain QWidget, so that any editor is accepted here and its class can be compared
    // by name below.
    QWidget *editor = tree.edit<QWidget>(0);
    QVERIFY(editor);
    // Compares the exact class, where a cast would also accept a subclass. QExpandingLineEdit is
    // internal to Qt and derives from QLineEdit, so only the name tells it from the editor used
    // for strings.
    QCOMPARE(QString::fromLatin1(editor->metaObject()->className()), editorClass);
    QCOMPARE(editor->parentWidget(), tree.view.viewport());
}

void tst_PSExposablePropertyGroupListDelegate::intRange_data()
{
    QTest::addColumn<bool>("withRange");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("written");
    // Without a range the spin box keeps its own limits of 0 to 99, so 150 is stored as 99. With 1
    // to 20, 35 is stored as 20.
    QTest::newRow("own range") << false << 0 << 99 << 150 << 99;
    QTest::newRow("1 to 20") << true << 1 << 20 << 35 << 20;
}

void tst_PSExposablePropertyGroupListDelegate::intRange()
{
    QFETCH(bool, withRange);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, set);
    QFETCH(int, written);
    Property made = makeProperty(Property::TypeInt, 5);
    if (withRange)
        made.setIntRange(Property::PairIntInt(1, 20));
    Tree tree({made});
    auto *box = tree.edit<QSpinBox>(0);
    QVERIFY(box);
    QCOMPARE(box->minimum(), minimum);
    QCOMPARE(box->maximum(), maximum);
    QCOMPARE(box->value(), 5);
    // The spin box itself limits the value at this point, so the commit already sees the reduced
    // number.
    box->setValue(set);
    // Set up after the editor was opened, so that it counts only what the commit changes: one
    // write, one signal.
    QSignalSpy changes(&tree.model, &QAbstractItemModel::dataChanged);
    tree.commit(box);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(tree.stored(0), QVariant(written));
}

void tst_PSExposablePropertyGroupListDelegate::realRange()
{
    // 0.25 and 0.5 need no more than the two decimals a QDoubleSpinBox has by default and are
    // exact in binary, so they can be compared directly.
    Property made = makeProperty(Property::TypeReal, 0.25);
    made.setRealRange(Property::PairRealReal(0.0, 1.0));
    Tree tree({made});
    auto *box = tree.edit<QDoubleSpinBox>(0);
    QVERIFY(box);
    QCOMPARE(box->maximum(), 1.0);
    QCOMPARE(box->value(), 0.25);
    box->setValue(0.5);
    tree.commit(box);
    QCOMPARE(tree.stored(0), QVariant(0.5));
}

void tst_PSExposablePropertyGroupListDelegate::colourWithoutAlpha()
{
    // As the page prepares the defaults: no alpha for colours.
    Tree tree({makeProperty(Property::TypeColor, QColor(10, 20, 30, 128), false)});
    auto *picker = tree.edit<InlineColorPicker>(0);
    QVERIFY(picker);
    QVERIFY(!picker->hasAlphaChoice());
    // The stored colour has alpha 128, but the picker starts out opaque. The text is the same
    // colour in hexadecimal: 10, 20, 30 gives 0a, 14, 1e.
    QCOMPARE(picker->color(), QColor(10, 20, 30));
    QCOMPARE(picker->lineEdit()->text(), QStringLiteral("#0a141e"));
    picker->lineEdit()->setText(QStringLiteral("#ff8000"));
    // A QLineEdit does not report a finished edit for setText(), so this is called by hand before
    // the commit.
    picker->editingFinished();
    QSignalSpy changes(&tree.model, &QAbstractItemModel::dataChanged);
    tree.commit(picker);
    QCOMPARE(changes.count(), 1);
    // The value must go back as a QColor and not as the typed text. #ff8000 is 255, 128, 0.
    QCOMPARE(tree.stored(0).userType(), int(QMetaType::QColor));
    QCOMPARE(tree.stored(0).value<QColor>(), QColor(255, 128, 0));
}

void tst_PSExposablePropertyGroupListDelegate::styles()
{
    // The styles are bits of one integer: 1 and 16 make 17, which the box shows as Bold and
    // Line-through.
    Tree tree({makeProperty(Property::TypeStyles, 1 | 16)});
    auto *box = tree.edit<PSExposablePropertyStyleComboBox>(0);
    QVERIFY(box);
    QCOMPARE(box->checkedText(), QStringLiteral("Bold, Line-through"));
    box->setStyles(Property::Styles(Property::Italic));
    tree.commit(box);
    // setStyles() replaces the whole set, so neither of the earlier bits is left in the stored
    // integer.
    QCOMPARE(tree.stored(0), QVariant(int(Property::Italic)));
}

void tst_PSExposablePropertyGroupListDelegate::text_data()
{
    // pattern is handed over as the editor option of the property. Text that is refused leaves the
    // old value in the model.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("digits") << "[0-9]+" << "42" << "42";
    // The whole text has to match: 4a begins with a digit and is still refused.
    QTest::newRow("letters refused") << "[0-9]+" << "4a" << "old";
    // The blanks count when the pattern is applied; they are not removed first to make 42 fit.
    QTest::newRow("blanks refused") << "[0-9]+" << " 42 " << "old";
    QTest::newRow("empty refused") << "[0-9]+" << "" << "old";
    // Without a pattern blanks are cut at both ends only, and the one between the words stays.
    QTest::newRow("no pattern, trimmed") << "" << "  big sale  " << "big sale";
}

void tst_PSExposablePropertyGroupListDelegate::text()
{
    QFETCH(QString, pattern);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Tree tree({makeProperty(Property::TypeString, QStringLiteral("old"), pattern)});
    auto *line = tree.edit<QLineEdit>(0);
    QVERIFY(line);
    QCOMPARE(line->text(), QStringLiteral("old"));
    QCOMPARE(line->validator() != nullptr, !pattern.isEmpty());
    // Set as a paste would, past the validator's key filter.
    line->setText(typed);
    // The text is in the line by now whether it fits or not, so a refusal has to happen while
    // writing to the model.
    tree.commit(line);
    QCOMPARE(tree.stored(0).toString(), stored);
}

void tst_PSExposablePropertyGroupListDelegate::choice_data()
{
    QTest::addColumn<QString>("value");
    // current is the index expected when the editor opens, choose the one set before the commit.
    // -1 stands for no entry selected.
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("choose");
    QTest::addColumn<QString>("stored");
    QTest::newRow("kept") << "center" << 1 << 1 << "center";
    QTest::newRow("other chosen") << "center" << 1 << 2 << "right";
    // A value outside the options selects nothing, and committing in that state stores an empty
    // string in place of middle.
    QTest::newRow("unknown value") << "middle" << -1 << -1 << "";
    // Center differs from the option center only in its first letter and is treated as unknown.
    QTest::newRow("case counts") << "Center" << -1 << -1 << "";
}

void tst_PSExposablePropertyGroupListDelegate::choice()
{
    QFETCH(QString, value);
    QFETCH(int, current);
    QFETCH(int, choose);
    QFETCH(QString, stored);
    const QStringList options{"left", "center", "right"};
    Tree tree({makeProperty(Property::TypeChoice, value, options)});
    auto *box = tree.edit<QComboBox>(0);
    QVERIFY(box);
    QCOMPARE(box->count(), 3);
    // Each entry carries its option as user data as well, not just as visible text.
    QCOMPARE(box->itemData(2, Qt::UserRole).toString(), QStringLiteral("right"));
    QCOMPARE(box->currentIndex(), current);
    box->setCurrentIndex(choose);
    tree.commit(box);
    QCOMPARE(tree.stored(0), QVariant(stored));
}

void tst_PSExposablePropertyGroupListDelegate::imageTextIsNotTrimmed()
{
    Tree tree({makeProperty(Property::TypeImage, QStringLiteral("cart.png"))});
    auto *line = tree.edit<ResourceLineEdit>(0);
    QVERIFY(line);
    QCOMPARE(line->text(), QStringLiteral("cart.png"));
    // The blanks at both ends have to survive, in contrast to a string property, where they are
    // removed.
    line->setText(QStringLiteral(" buttons/buy.png "));
    tree.commit(line);
    QCOMPARE(tree.stored(0), QVariant(QStringLiteral(" buttons/buy.png ")));
}

void tst_PSExposablePropertyGroupListDelegate::groupRowsAndNamesOpenNoEditor()
{
    Tree tree({makeProperty(Property::TypeString, QStringLiteral("x"))});
    // The clicks below go to positions inside the cells, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&tree.view));
    const QModelIndex group = tree.model.index(0, 0);
    const QModelIndex name = tree.model.index(0, 0, group);
    for (const QModelIndex &index : {group, name}) {
        const QRect cell = tree.view.visualRect(index);
        QTest::mouseClick(tree.view.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        // A double click is what starts editing in an item view by default, so it is tried after
        // the single click.
        QTest::mouseDClick(tree.view.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QVERIFY(!tree.view.indexWidget(index));
    }
    // The clicks on the group and the name must not open the editor of the value cell next to them
    // either.
    QVERIFY(!tree.view.indexWidget(tree.value(0)));
}

void tst_PSExposablePropertyGroupListDelegate::committingNoEditorChangesNothing()
{
    Tree tree({makeProperty(Property::TypeInt, 4)});
    QSignalSpy commits(tree.delegate, &QAbstractItemDelegate::commitData);
    QSignalSpy changes(&tree.model, &QAbstractItemModel::dataChanged);
    tree.commit(nullptr);
    // The signal is sent even for a null editor, with null as its argument, but it leads to no
    // change in the model.
    QCOMPARE(commits.count(), 1);
    QCOMPARE(commits.at(0).at(0).value<QWidget *>(), static_cast<QWidget *>(nullptr));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(tree.stored(0), QVariant(4));
}

void tst_PSExposablePropertyGroupListDelegate::unexpectedEditorIsNotWritten()
{
    Tree tree({makeProperty(Property::TypeInt, 4)});
    QLineEdit stranger;
    stranger.setText(QStringLiteral("9"));
    // Calls the delegate directly, without the view, to hand it an editor it would not create for
    // an integer. The line keeps its 9 and is not filled with 4.
    tree.delegate->setEditorData(&stranger, tree.value(0));
    QCOMPARE(stranger.text(), QStringLiteral("9"));
    tree.delegate->setModelData(&stranger, &tree.model, tree.value(0));
    // 9 would be a usable integer, so the 4 that remains shows that the class of the editor
    // decides, not its text.
    QCOMPARE(tree.stored(0), QVariant(4));
}

QUILLORA_TEST_MAIN(tst_PSExposablePropertyGroupListDelegate)
#include "tst_psexposablepropertygrouplistdelegate.moc"
