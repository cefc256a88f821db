/*
 * Checks how a Flash variable resolves its name and value from defaults and overrides, and how a
 * two-column table model edits a list of such variables. A variable pairs a default name and value
 * with overrides, and its effective name is what comparison, duplicate checks and removal go by.
 * Stored entries enter as defaults, are merged into the model's rows and leave again as effective
 * names and values. The tests of the model each build their own instance, so none relies on rows
 * left by another, and signal spies are attached before the edits whose signals they count.
 */
#include "components/media/flashvariable.h"
#include "components/media/flashvariablesmodel.h"
#include "model/legacy/flashvarentry.h"

#include "support/testprogram.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

// One Flash variable under edit, and the table model that holds the
// editor's rows.
class TestFlashVariable : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndOverrides();
    // Qt Test does not run a slot ending in _data as a test of its own; it calls it to fill the
    // table for the slot with the same name before the suffix.
    void normalizeName_data();
    void normalizeName();
    void comparisonAndOrder();
    void storedEntries();
    void debugLine();

    void modelUnderTester();
    void typedNameIsNormalisedAndChecked();
    void valueCellStoresTheOverride();
    void flagsAndHeaders();
    void setVariableInsertsOrUpdates();
    void mergeKeepsPresetsAndLastValueWins();
    void removeAndClear();
    void removeVariablesKeepsPersistentIndexes();
};

// An empty override means "not set", so the effective getters fall back to the defaults. It
// follows that an override cannot express an empty value: clearing "9" brings back "5".
void TestFlashVariable::defaultsAndOverrides()
{
    FlashVariable speed(QStringLiteral("speed"), QStringLiteral("5"), QVariant::Int);
    QCOMPARE(speed.effectiveName(), QStringLiteral("speed"));
    QCOMPARE(speed.effectiveValue(), QStringLiteral("5"));
    QVERIFY(speed.name.isEmpty() && speed.value.isEmpty());
    QVERIFY(speed.nameEditable && speed.valueEditable && speed.deletable);
    QVERIFY(speed.toolTip.isEmpty() && speed.icon.isEmpty());
    QVERIFY(!speed.typeData.isValid());
    // The type is held as a plain int, so the QVariant enumerator is cast before the comparison;
    // other tests pass bare numbers in the same place.
    QCOMPARE(speed.type, int(QVariant::Int));

    speed.name = QStringLiteral("fast");
    speed.value = QStringLiteral("9");
    QCOMPARE(speed.effectiveName(), QStringLiteral("fast"));
    QCOMPARE(speed.effectiveValue(), QStringLiteral("9"));
    speed.name.clear();
    speed.value.clear();
    QCOMPARE(speed.effectiveName(), QStringLiteral("speed"));
    QCOMPARE(speed.effectiveValue(), QStringLiteral("5"));
}

// White space is trimmed and its runs collapsed first, then each remaining space and each of the
// markup characters becomes one underscore. Underscores are not collapsed afterwards: "  my
// var&<x> " turns into "my var&<x>" and then "my_var__x_", with two underscores for "&<" and one
// for the closing bracket.
void TestFlashVariable::normalizeName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("white space") << "\tfoo  bar\n" << "foo_bar";
    QTest::newRow("markup characters") << "a<b>&c" << "a_b__c";
    QTest::newRow("accented") << QStringLiteral("Über") << QStringLiteral("Über");
    QTest::newRow("runs and ends") << "  my   var&<x> " << "my_var__x_";
    QTest::newRow("line breaks") << "a\tb\nc" << "a_b_c";
    // Blank input gives an empty name rather than an underscore, because trimming comes before the
    // replacement.
    QTest::newRow("blank") << "   " << "";
    QTest::newRow("quotes stay") << "it's \"q\"" << "it's_\"q\"";
}

// Runs once per row of the table above; QFETCH looks the columns up by name, so the variable names
// must match those given to addColumn.
void TestFlashVariable::normalizeName()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(FlashVariable::normalizeName(typed), stored);
}

// Equality and order treat case differently. "Foo" and "foo" are unequal, yet for sorting "Banana"
// and "banana" are equivalent, so code must not take "neither is less" to mean "the same
// variable".
void TestFlashVariable::comparisonAndOrder()
{
    const FlashVariable upper(QStringLiteral("Foo"), QStringLiteral("1"), 0);
    const FlashVariable lower(QStringLiteral("foo"), QStringLiteral("1"), 0);
    QVERIFY(!(upper == lower));
    // Only the effective name counts.
    FlashVariable renamed(QStringLiteral("x"), QStringLiteral("2"), QVariant::Bool);
    // The override makes the effective name "Foo", so the two match although default name, value,
    // type and the deletable flag all differ.
    renamed.name = QStringLiteral("Foo");
    renamed.deletable = false;
    QVERIFY(renamed == upper);

    const FlashVariable apple(QStringLiteral("apple"), QString(), 0);
    const FlashVariable banana(QStringLiteral("Banana"), QString(), 0);
    const FlashVariable bananaLower(QStringLiteral("banana"), QString(), 0);
    // With a case-sensitive order this would fail, since the capital B (66) comes before the small
    // a (97).
    QVERIFY(apple < banana);
    QVERIFY(!(bananaLower < banana));
    QVERIFY(!(banana < bananaLower));
}

// Conversion between the edited variable and its stored form. A stored entry carries just a name
// and a value, so a variable made from one gets type 0 and the editable and deletable flags at
// their defaults.
void TestFlashVariable::storedEntries()
{
    const FlashVariable autoload(QStringLiteral("autoload"), QStringLiteral("0"), QVariant::Bool);
    const FlashVarEntry entry = autoload.toFlashVarData();
    QCOMPARE(entry.name(), QStringLiteral("autoload"));
    QCOMPARE(entry.value(), QStringLiteral("0"));

    const FlashVariable colour(FlashVarEntry(QStringLiteral("color"), QStringLiteral("#ff0000")));
    QCOMPARE(colour.defaultName, QStringLiteral("color"));
    QCOMPARE(colour.defaultValue, QStringLiteral("#ff0000"));
    // The stored text lands in the defaults, not in the overrides. Clearing a later edit therefore
    // returns to what was stored.
    QVERIFY(colour.name.isEmpty() && colour.value.isEmpty());
    QCOMPARE(colour.type, 0);
    QVERIFY(colour.nameEditable && colour.valueEditable && colour.deletable);

    XmlMappingVector<FlashVarEntry> list;
    list.append(FlashVarEntry(QStringLiteral("a"), QStringLiteral("1")));
    list.append(FlashVarEntry(QStringLiteral("my var"), QStringLiteral("2")));
    const QList<FlashVariable> variables = FlashVariablesModel::fromFlashVarDataList(list);
    QCOMPARE(variables.size(), 2);
    // Not normalised before entering a model.
    QCOMPARE(variables.at(1).defaultName, QStringLiteral("my var"));
    QVERIFY(FlashVariablesModel::fromFlashVarDataList({}).isEmpty());
    const XmlMappingVector<FlashVarEntry> back = FlashVariablesModel::toFlashVarDataList(variables);
    // Comparing the XML text covers the names, the values and the order of the entries in one
    // check.
    QCOMPARE(back.toXmlString(QStringLiteral("flash_vars"), false),
             list.toXmlString(QStringLiteral("flash_vars"), false));
}

void TestFlashVariable::debugLine()
{
    FlashVariable variable(QStringLiteral("d"), QStringLiteral("v"), 2);
    variable.typeData = QStringLiteral("0 9");
    QString line;
    // The temporary QDebug writes into the string and is destroyed at the end of this statement,
    // so the line is complete before it is examined.
    QDebug(&line) << variable;
    QVERIFY2(line.startsWith(QStringLiteral("(icon=\"\", defaultName=\"d\", name=\"\", "
                                            "nameEditable=true, defaultValue=\"v\"")),
             qPrintable(line));
    // The text is checked at its beginning and near its end; the fields in between are left open.
    QVERIFY2(line.contains(QStringLiteral("type=2, typeData=QVariant(QString, \"0 9\"))")),
             qPrintable(line));
}

// Drives the model through its kinds of row change while Qt's model tester listens to its signals
// and checks the consistency of rows, indexes and parents.
void TestFlashVariable::modelUnderTester()
{
    FlashVariablesModel model;
    // QtTest mode turns a broken model rule into a failure of the running test. The tester has to
    // exist before the first row is added, or the early insertions would go unchecked.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.addVariable(FlashVariable(QStringLiteral("a"), QStringLiteral("1"), 10));
    model.addVariable(FlashVariable(QStringLiteral("b"), QStringLiteral("2"), 10));
    // "b" is already there and is updated in place, while "c" is appended, which gives three rows
    // rather than four.
    model.mergeVariables({FlashVariable(QStringLiteral("b"), QStringLiteral("3"), 0),
                          FlashVariable(QStringLiteral("c"), QStringLiteral("4"), 0)});
    QCOMPARE(model.rowCount(), 3);
    QVERIFY(model.setData(model.index(1, 1), QStringLiteral("x")));
    QVERIFY(model.setData(model.index(2, 0), QStringLiteral("renamed")));
    model.removeVariable(FlashVariable(QStringLiteral("a"), QString(), 0));
    // The row began as "c" and was renamed two steps earlier, so it is found by its effective
    // name. With "a" gone as well, "b" is the row that stays.
    model.removeVariables({FlashVariable(QStringLiteral("renamed"), QString(), 0)});
    QCOMPARE(model.rowCount(), 1);
    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

// A typed name goes through normalisation before it is compared with the other rows, so two
// spellings that would be stored alike count as duplicates. A refused edit returns false, sends a
// message for the view to show and leaves the row untouched.
void TestFlashVariable::typedNameIsNormalisedAndChecked()
{
    FlashVariablesModel model;
    model.addVariable(FlashVariable(QStringLiteral("my_name_1"), QString(), 10));
    model.addVariable(FlashVariable(QStringLiteral("other"), QString(), 10));
    model.addVariable(FlashVariable(QStringLiteral("size"), QString(), 10));
    FlashVariable speed(QStringLiteral("speedDefault"), QString(), 10);
    // This row has a default name and a different override, which lets the test later tell a
    // cleared override from a changed default.
    speed.name = QStringLiteral("speed");
    model.addVariable(speed);
    QSignalSpy messages(&model, &FlashVariablesModel::showMessage);
    QSignalSpy changes(&model, &FlashVariablesModel::dataChanged);

    const QModelIndex other = model.index(1, 0);
    // "my name 1" becomes "my_name_1", the name of row 0.
    QVERIFY(!model.setData(other, QStringLiteral("my name 1")));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toModelIndex(), other);
    QCOMPARE(messages.at(0).at(1).toString(), QStringLiteral("This variable already exists."));
    QCOMPARE(messages.at(0).at(2).toString(), QStringLiteral("Choose another name."));
    QCOMPARE(model.data(other).toString(), QStringLiteral("other"));
    QCOMPARE(changes.count(), 0);

    // " size " on the row "speed", beside a row "size".
    const QModelIndex speedName = model.index(3, 0);
    // Trimmed to "size", the text clashes with row 2, so the override "speed" remains.
    QVERIFY(!model.setData(speedName, QStringLiteral(" size ")));
    QCOMPARE(messages.count(), 2);
    QCOMPARE(model.data(speedName).toString(), QStringLiteral("speed"));

    // The row's own name is no conflict.
    QVERIFY(model.setData(other, QStringLiteral("other")));
    // A renamed row is announced across both of its columns, from the name cell to the value cell.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toModelIndex(), model.index(1, 0));
    QCOMPARE(changes.at(0).at(1).toModelIndex(), model.index(1, 1));

    QVERIFY(model.setData(other, QStringLiteral("  new   name ")));
    QCOMPARE(model.variable(other).name, QStringLiteral("new_name"));
    // The empty text brings the default name back.
    QVERIFY(model.setData(speedName, QString()));
    // The override is emptied and the default is left alone; no message is sent, as the count of
    // two below confirms.
    QVERIFY(model.variable(speedName).name.isEmpty());
    QCOMPARE(model.data(speedName).toString(), QStringLiteral("speedDefault"));
    QCOMPARE(messages.count(), 2);
}

// The value cell writes the override and leaves the default as it is. Unlike names, values are not
// normalised.
void TestFlashVariable::valueCellStoresTheOverride()
{
    FlashVariablesModel model;
    model.addVariable(FlashVariable(QStringLiteral("v"), QStringLiteral("5"), 10));
    QSignalSpy changes(&model, &FlashVariablesModel::dataChanged);
    const QModelIndex value = model.index(0, 1);
    QVERIFY(model.setData(value, QStringLiteral("5")));
    QCOMPARE(model.variable(value).value, QStringLiteral("5"));
    // The first "5" was accepted because the override was still empty, though it equals the
    // default. The second finds the same override, so it returns false and emits no further
    // dataChanged.
    QVERIFY(!model.setData(value, QStringLiteral("5")));
    QCOMPARE(changes.count(), 1);
    // Stored unchanged, spaces included.
    QVERIFY(model.setData(value, QStringLiteral(" a b ")));
    QCOMPARE(model.data(value, Qt::EditRole).toString(), QStringLiteral(" a b "));
    // An invalid value resets it.
    QVERIFY(model.setData(value, QVariant()));
    QCOMPARE(model.data(value).toString(), QStringLiteral("5"));
    QVERIFY(model.setData(value, QStringLiteral("tip"), Qt::ToolTipRole));
    // The tool tip belongs to the row: set through the value cell, it is read back through the
    // name cell, and under the "What's this" role too.
    QCOMPARE(model.data(model.index(0, 0), Qt::WhatsThisRole).toString(), QStringLiteral("tip"));
    QVERIFY(!model.setData(value, QStringLiteral("x"), Qt::StatusTipRole));
    // Row 5 and column 2 lie outside the table, so index() yields invalid indexes; writing to one
    // is refused and reading gives an invalid QVariant.
    QVERIFY(!model.setData(model.index(5, 1), QStringLiteral("x")));
    QVERIFY(!model.data(model.index(0, 2)).isValid());
}

// A locked name affects the name column alone; the value cells of both rows stay editable, and
// neither can be selected.
void TestFlashVariable::flagsAndHeaders()
{
    FlashVariablesModel model;
    FlashVariable preset(QStringLiteral("p"), QStringLiteral("1"), 1);
    preset.nameEditable = false;
    model.addVariable(preset);
    model.addVariable(FlashVariable(QStringLiteral("q"), QStringLiteral("1"), 10));
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsSelectable);
    QVERIFY(model.flags(model.index(1, 0)) & Qt::ItemIsEditable);
    for (int row = 0; row < 2; ++row) {
        QVERIFY(!(model.flags(model.index(row, 1)) & Qt::ItemIsSelectable));
        QVERIFY(model.flags(model.index(row, 1)) & Qt::ItemIsEditable);
    }
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    // Column 7 does not exist, yet it gets the second title: the header does not check the section
    // against the column count.
    QCOMPARE(model.headerData(7, Qt::Horizontal).toString(), QStringLiteral("Value"));
    // Row headers count from one, so section 2 shows 3.
    QCOMPARE(model.headerData(2, Qt::Vertical).toInt(), 3);
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::DecorationRole).isValid());

    // No icon file, no decoration.
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("/nonexistent/icon.png"),
                          Qt::DecorationRole));
    // The path was accepted and stored, but the decoration stays invalid while no such file
    // exists, so a view draws no empty icon.
    QVERIFY(!model.data(model.index(0, 0), Qt::DecorationRole).isValid());
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral(":/normal_mac_icones/add.png"),
                          Qt::DecorationRole));
    QVERIFY(model.data(model.index(0, 0), Qt::DecorationRole).canConvert<QIcon>());
}

// An unknown name appends the variable whole, with its type data. A known name passes on the value
// alone.
void TestFlashVariable::setVariableInsertsOrUpdates()
{
    FlashVariablesModel model;
    for (const char *name : {"a", "b", "c"})
        model.addVariable(FlashVariable(QLatin1String(name), QStringLiteral("0"), 10));
    QSignalSpy inserted(&model, &FlashVariablesModel::rowsInserted);
    QSignalSpy changes(&model, &FlashVariablesModel::dataChanged);
    FlashVariable added(QStringLiteral("d"), QStringLiteral("0"), 6);
    added.typeData = QStringLiteral("0 1");
    model.setVariable(added);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 3);
    QCOMPARE(inserted.at(0).at(2).toInt(), 3);
    QCOMPARE(model.variable(model.index(3, 0)).typeData.toString(), QStringLiteral("0 1"));

    FlashVariable known(QStringLiteral("b"), QStringLiteral("7"), 1);
    known.toolTip = QStringLiteral("ignored");
    model.setVariable(known);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toModelIndex(), model.index(1, 0));
    QCOMPARE(changes.at(0).at(1).toModelIndex(), model.index(1, 0));
    const FlashVariable b = model.variable(model.index(1, 0));
    // The incoming default value "7" arrives as the row's override, while the row keeps its own
    // type 10 and its empty tool tip.
    QCOMPARE(b.value, QStringLiteral("7"));
    QCOMPARE(b.type, 10);
    QVERIFY(b.toolTip.isEmpty());
}

// Stored entries know nothing of types or choices, so merging them over presets must change values
// and leave the preset's type and flags alone.
void TestFlashVariable::mergeKeepsPresetsAndLastValueWins()
{
    FlashVariablesModel model;
    FlashVariable preset(QStringLiteral("autohide"), QStringLiteral("always"), QVariant::StringList);
    preset.typeData = QStringList{QStringLiteral("always"), QStringLiteral("never")};
    preset.deletable = false;
    model.setVariables({preset});
    model.mergeVariables(FlashVariablesModel::fromFlashVarDataList([] {
        XmlMappingVector<FlashVarEntry> stored;
        stored.append(FlashVarEntry(QStringLiteral("autohide"), QStringLiteral("never")));
        stored.append(FlashVarEntry(QStringLiteral("a"), QStringLiteral("1")));
        stored.append(FlashVarEntry(QStringLiteral("a"), QStringLiteral("2")));
        stored.append(FlashVarEntry(QStringLiteral("empty"), QString()));
        return stored;
    }()));
    // Four entries give three rows: "autohide" meets its preset, the two entries named "a" share a
    // row in which "2" replaces "1", and "empty" gets a row despite having no value.
    QCOMPARE(model.rowCount(), 3);
    const FlashVariable autohide = model.variable(model.index(0, 0));
    QCOMPARE(autohide.effectiveValue(), QStringLiteral("never"));
    QCOMPARE(autohide.type, int(QVariant::StringList));
    QVERIFY(!autohide.deletable);
    QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("2"));
    // Writing back: every row with its effective name and value.
    const XmlMappingVector<FlashVarEntry> out = FlashVariablesModel::toFlashVarDataList(
        model.variables());
    QCOMPARE(out.count(), 3);
    QCOMPARE(out.at(0).value(), QStringLiteral("never"));
    QCOMPARE(out.at(2).name(), QStringLiteral("empty"));
}

// Clearing an empty model or removing an unknown variable must emit no rowsRemoved, since there is
// no valid row range to announce.
void TestFlashVariable::removeAndClear()
{
    FlashVariablesModel model;
    QSignalSpy removed(&model, &FlashVariablesModel::rowsRemoved);
    model.clear();
    model.removeVariable(FlashVariable(QStringLiteral("none"), QString(), 0));
    QCOMPARE(removed.count(), 0);
    model.addVariable(FlashVariable(QStringLiteral("a b"), QString(), 0));
    // The row was normalised to "a_b" on entry and the argument is normalised for the lookup, so
    // differently spaced spellings find it.
    QVERIFY(model.indexOf(FlashVariable(QStringLiteral(" a  b"), QString(), 0)).isValid());
    // The second argument names a row to leave out of the search, which is how a row can keep its
    // own name; an invalid index leaves none out.
    QVERIFY(!model.nameExists(FlashVariable(QStringLiteral("a_b"), QString(), 0),
                              model.index(0, 0)));
    QVERIFY(model.nameExists(FlashVariable(QStringLiteral("a_b"), QString(), 0), QModelIndex()));
    model.removeVariable(FlashVariable(QStringLiteral("a b"), QString(), 0));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    // The model is empty by now, so the index is invalid and a default variable of type 0 comes
    // back.
    const FlashVariable none = model.variable(model.index(0, 0));
    QVERIFY(none.defaultName.isEmpty() && none.defaultValue.isEmpty());
    QCOMPARE(none.type, 0);
}

// Removal has to go through the model's row signals, or persistent indexes held by views and
// editors would point at the wrong rows.
void TestFlashVariable::removeVariablesKeepsPersistentIndexes()
{
    FlashVariablesModel model;
    for (const char *name : {"a", "b", "c", "d"})
        model.addVariable(FlashVariable(QLatin1String(name), QString(), 0));
    const QPersistentModelIndex b = model.index(1, 1);
    const QPersistentModelIndex d = model.index(3, 0);
    // "zz" matches no row and is skipped without stopping the removal of the others.
    model.removeVariables({FlashVariable(QStringLiteral("a"), QString(), 0),
                           FlashVariable(QStringLiteral("b"), QString(), 0),
                           FlashVariable(QStringLiteral("zz"), QString(), 0)});
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(!b.isValid());
    // Two rows above it have gone, so "d" moves from row 3 to row 1 and its persistent index
    // follows.
    QCOMPARE(d.row(), 1);
    QCOMPARE(model.data(d).toString(), QStringLiteral("d"));
}

// The .moc include after this is needed because the Q_OBJECT class is declared in a source file;
// without it the class's meta-object code would be missing at link time.
QUILLORA_TEST_MAIN(TestFlashVariable)
#include "tst_flashvariable.moc"
