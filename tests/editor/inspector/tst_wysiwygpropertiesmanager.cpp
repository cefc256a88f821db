/*
 * Drives a real inspector page, with one widget per kind of binding, against components in a real
 * scene and checks what the widgets show, what is written and what lands on the undo stack. A
 * component holds its live data and a reference copy: binding copies live data into the reference,
 * widgets and page handlers write into the reference, and a notification carries the change into
 * the live data as an undo command. Tests therefore add components, bind them, make an edit, then
 * look at both copies and the stack. Scene, page and component list are shared by the helpers and
 * rebuilt for each test run.
 */
#include "editor/panels/fontcombobox.h"
#include "editor/panels/grouptextstylebuttonwidget.h"
#include "editor/inspector/wysiwyginspectorsheet.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/inspectortestkinds.h"

#include "support/testprogram.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

// A custom editor: an int value and an XML value.
class FakeValueWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Only logs, and emits nothing, so a value being shown can't be taken for an edit. Tests play
    // the user's part by emitting the change signals themselves.
    void setValue(int value) { shownValues.append(value); }
    void setXmlValue(const QString &xml) { shownXml.append(xml); }

    // Values in the order they were shown. Binding several components may call the setter more
    // than once, so tests read the last entry as the final state; that needs at least one call
    // beforehand.
    QList<int> shownValues;
    QStringList shownXml;

signals:
    void valueChanged(int value);
    void valueXmlChanged(const QString &xml);
};

// A colour button of its own kind; logs what it is told.
class FakeColourWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // One text per call, oldest first, so a test can compare both the arguments and the order of
    // the calls.
    QStringList calls;

signals:
    // The two overloads stand for the two kinds of choice: a plain colour, and a theme colour
    // given by index, role and alpha. Tests pick one by the arguments they emit.
    void colorChanged(const QColor &colour);
    void colorChanged(int index, QPalette::ColorRole role, int alphaPercent);

public slots:
    void setColor(const QColor &colour)
    {
        // An invalid colour is logged as "-", which makes "no common colour" visible in the log; a
        // valid one appears as, say, "setColor(#336699)".
        calls.append(QStringLiteral("setColor(%1)").arg(colour.isValid() ? colour.name() : "-"));
    }
    void enableDynamicColorManagement(bool enabled)
    {
        // The flag is logged as a number: "dynamic(1)" for on, "dynamic(0)" for off.
        calls.append(QStringLiteral("dynamic(%1)").arg(enabled));
    }
    void setDynamicColor(int index, QPalette::ColorRole role, int alphaPercent)
    {
        // The role is logged as its enum number, so expected texts have to be built from the enum
        // value too, not from its name.
        calls.append(QStringLiteral("setDynamicColor(%1,%2,%3)").arg(index).arg(role).arg(alphaPercent));
    }
};

// A page binding one widget of every kind to the fields of InspectedData.
class TestPage : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    // The widgets exist before this body runs, because their member initialisers come first. Only
    // the page's own handlers are connected here; bindings to data are made later, once per
    // component, in initMapProperties().
    explicit TestPage(QWidget *parent = nullptr)
        : WysiwygInspectorSheet(parent)
    {
        // Item data runs from 1 to 3 while indexes run from 0 to 2, so a test can tell whether the
        // data or the index was written.
        for (int value = 1; value <= 3; ++value)
            comboBox->addItem(QStringLiteral("item %1").arg(value), value);
        // A QSpinBox stops at 0 and 99 by default; the wider range lets negative and larger
        // numbers through without clamping.
        spinBox->setRange(-1000, 1000);
        xmlPart->setObjectName(QStringLiteral("part"));
        connect(pageEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
            writeNotes([&text](QString *notes) { *notes = text; });
        });
        connect(pageButton, &QPushButton::clicked, this,
                [this] { writeNotes([](QString *notes) { *notes += QLatin1Char('!'); }); });
        // Reports twice within one click: writeNotes() notifies after adding the "+", then the
        // number is raised by 10 and notified again. oneActionReportedTwiceIsOneStep() relies on
        // both reports coming from the same event.
        connect(twoReportsButton, &QPushButton::clicked, this, [this] {
            writeNotes([](QString *notes) { *notes += QLatin1Char('+'); });
            for (WysiwygModuleGeneric *module : propertiesManager()->modules())
                static_cast<InspectedData *>(module->referenceData())->number += 10;
            propertiesManager()->notifyPropertyChanged();
        });
    }

    // As pages that write into the edited data themselves do.
    void writeNotes(const std::function<void(QString *)> &write)
    {
        // The cast is unchecked, so the page may only be bound to components whose data is an
        // InspectedData. With no bound modules the loop writes nothing, but the notification still
        // goes out.
        for (WysiwygModuleGeneric *module : propertiesManager()->modules())
            write(&static_cast<InspectedData *>(module->referenceData())->notes);
        // Comes after the loop, so that all components already hold the new text when the change
        // is reported and it can be recorded as one step.
        propertiesManager()->notifyPropertyChanged();
    }

    bool acceptsMultipleSelection() const override { return true; }
    // Runs once for each edited component and hands the same widgets over again with that
    // component's fields, which is how the manager meets both equal and differing values. The
    // pointers lead into the data passed in, so that data must outlive the bindings. Some fields
    // feed several widgets: number goes to the spin box, the custom editor and the combo box,
    // notes to both text editors, and style to the buttons and the XML editor.
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *) override
    {
        auto *fields = static_cast<InspectedData *>(data);
        WysiwygPropertiesManager *manager = propertiesManager();
        manager->bindLineEdit(lineEdit, &fields->text);
        manager->bindCheckBox(checkBox, &fields->flag);
        manager->bindSpinBox(spinBox, &fields->number);
        manager->bindCustomValue(custom, &fields->number);
        manager->bindComboBox(comboBox, &fields->number);
        manager->bindTextEdit(textEdit, &fields->notes);
        manager->bindPlainTextEdit(plainTextEdit, &fields->notes);
        manager->bindTextStyle(styleButtons, &fields->style);
        manager->bindFontCombo(fontCombo, &fields->family);
        manager->bindColor(themedColour, &fields->themed);
        manager->bindColorValue(plainColour, &fields->colour);
        manager->bindXmlValue(xmlValue, &fields->style);
        // Takes no field: the state depends on how many components are bound. The current module
        // therefore has to be registered with setModules() before this runs.
        manager->updateWidgetEnabled(singleOnly);
    }

    // These initialisers run in the order written, after the base class is built. xmlPart takes
    // xmlValue as its parent and so must stay below it. The page is the direct or indirect parent
    // of all of them and deletes them.
    QLineEdit *lineEdit = new QLineEdit(this);
    QCheckBox *checkBox = new QCheckBox(this);
    QSpinBox *spinBox = new QSpinBox(this);
    FakeValueWidget *custom = new FakeValueWidget(this);
    QComboBox *comboBox = new QComboBox(this);
    QTextEdit *textEdit = new QTextEdit(this);
    QPlainTextEdit *plainTextEdit = new QPlainTextEdit(this);
    GroupTextStyleButtonWidget *styleButtons = new GroupTextStyleButtonWidget(this);
    FontComboBox *fontCombo = new FontComboBox(this);
    FakeColourWidget *themedColour = new FakeColourWidget(this);
    FakeColourWidget *plainColour = new FakeColourWidget(this);
    FakeValueWidget *xmlValue = new FakeValueWidget(this);
    // A field of the composite editor.
    QLineEdit *xmlPart = new QLineEdit(xmlValue);
    // Stands for a control that makes sense for a single component only; enabled with one bound
    // component, disabled with two or more.
    QPushButton *singleOnly = new QPushButton(this);
    // Handled by the page itself.
    QLineEdit *pageEdit = new QLineEdit(this);
    QPushButton *pageButton = new QPushButton(this);
    QPushButton *twoReportsButton = new QPushButton(this);
};

namespace {

// The component type asked of the scene; it has to match the data class used in dumpOf().
const QString Text = QStringLiteral("InspectedText");

using Filler = std::function<void(InspectedData &)>;

// Builds the XML from which a component is created. The filler runs after the default geometry is
// set, so it can override that as well, as the keep-ratio test does with size_kp_ratio.
QString dumpOf(const Filler &fill, const QPoint &pos = QPoint(100, 100))
{
    InspectedText data;
    data.geometry.pos = pos;
    data.geometry.size = QSize(100, 50);
    fill(data);
    return data.toXmlString(QStringLiteral("dump"), true);
}

} // namespace

// The property bindings of the inspector pages: common and mixed values
// shown, every edit written into all edited components, and each edit one
// undo step that restores them all.
class tst_WysiwygPropertiesManager : public QObject
{
    Q_OBJECT

private:
    // Declared before the page so that, should the members be destroyed without cleanup(), the
    // page still goes first: it holds a plain pointer to this scene.
    std::unique_ptr<WysiwygScene> scene;
    std::unique_ptr<TestPage> page;
    // Components of the current scene in order of creation, which is also the order bindAll()
    // uses. They are not deleted through this list, and init() empties it because entries from an
    // earlier scene are of no use.
    QList<WysiwygComponent *> items;

    // Creates the component from its XML form, then looks it up by the id the scene returns. It is
    // not bound yet, so a test must call bind() or bindAll() after its last add().
    WysiwygComponent *add(const Filler &fill, const QPoint &pos = QPoint(100, 100))
    {
        const QString id = scene->createComponent(Text, dumpOf(fill, pos), true, QString(), false);
        WysiwygComponent *item = scene->componentById(id);
        items.append(item);
        return item;
    }

    // Binds the page to the components as the inspector does.
    void bind(const QList<WysiwygComponent *> &edited)
    {
        // The scene is set first, then old bindings are dropped; without that, a second bind()
        // would add its components to those of the first.
        page->setScene(scene.get());
        page->clearProperties();
        for (WysiwygComponent *item : edited) {
            WysiwygModuleGeneric *module = item->module();
            // Refreshes the reference copy from the live data before any widget reads it. Without
            // this, a second bind would show values left over from the previous one, and the next
            // notification could carry them into the component.
            module->referenceData()->assignData(module->data());
            page->setModules(module);
            page->initMapProperties(module->referenceData(), module);
        }
    }
    void bindAll() { bind(items); }

    int undoCount() const { return scene->undoStack()->count(); }

private slots:
    // Qt Test calls this before each test function and before each data row, so every row starts
    // with an empty undo stack and fresh widgets.
    void init()
    {
        scene = std::make_unique<WysiwygScene>();
        page = std::make_unique<TestPage>();
        // Clicks reach only widgets on show.
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        items.clear();
    }
    void cleanup()
    {
        // The page goes before the scene it points to.
        page.reset();
        scene.reset();
    }

    void showsCommonValueOrMixedState_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<bool>("equal");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("thirdLikeFirst");

        // "shown" is the widget's state as text, as read back at the end of the test. Mixed values
        // give an empty text for edits, spin box and combo box, "partial" for the check box, and
        // -1 for the custom editor.
        QTest::newRow("line edit, equal") << "lineEdit" << true << "same" << false;
        QTest::newRow("line edit, mixed") << "lineEdit" << false << "" << false;
        QTest::newRow("check box, equal") << "checkBox" << true << "checked" << false;
        QTest::newRow("check box, mixed") << "checkBox" << false << "partial" << false;
        QTest::newRow("spin box, equal") << "spinBox" << true << "2" << false;
        QTest::newRow("spin box, mixed") << "spinBox" << false << "" << false;
        QTest::newRow("custom value, equal") << "custom" << true << "2" << false;
        QTest::newRow("custom value, mixed") << "custom" << false << "-1" << false;
        QTest::newRow("combo box, equal") << "comboBox" << true << "item 2" << false;
        QTest::newRow("combo box, mixed") << "comboBox" << false << "" << false;
        QTest::newRow("text edit, equal") << "textEdit" << true << "notes" << false;
        QTest::newRow("text edit, mixed") << "textEdit" << false << "" << false;
        QTest::newRow("plain text edit, mixed") << "plainTextEdit" << false << "" << false;
        // 5 is the number of bold and underline together, the two flags the common filler sets. In
        // the mixed row the styles differ only by italic, yet no flag at all is shown.
        QTest::newRow("text style, equal") << "styleButtons" << true << "5" << false;
        QTest::newRow("text style, mixed") << "styleButtons" << false << "0" << false;
        QTest::newRow("colour, equal") << "plainColour" << true << "setColor(#336699)" << false;
        QTest::newRow("colour, mixed") << "plainColour" << false << "setColor(-)" << false;
        QTest::newRow("xml value, mixed") << "xmlValue" << false << "" << false;
        // A third component like the first leaves the widget mixed.
        QTest::newRow("line edit, mixed, third like first") << "lineEdit" << false << "" << true;
        QTest::newRow("check box, mixed, third like first") << "checkBox" << false << "partial" << true;
        QTest::newRow("custom value, mixed, third like first") << "custom" << false << "-1" << true;
        QTest::newRow("colour, mixed, third like first")
            << "plainColour" << false << "setColor(-)" << true;
    }

    void showsCommonValueOrMixedState()
    {
        QFETCH(QString, widget);
        QFETCH(bool, equal);
        QFETCH(QString, shown);
        QFETCH(bool, thirdLikeFirst);

        const Filler common = [](InspectedData &d) {
            d.text = QStringLiteral("same");
            d.flag = true;
            d.number = 2;
            d.notes = QStringLiteral("notes");
            d.style.setBold(true);
            d.style.setUnderline(true);
            d.colour = QColor(0x33, 0x66, 0x99);
        };
        // Starts from the common values and, in the "equal" rows, stops there, so both components
        // match in each bound field. In the mixed rows it then changes all the fields under test.
        const Filler other = [&](InspectedData &d) {
            common(d);
            if (equal)
                return;
            d.text = QStringLiteral("other");
            d.flag = false;
            d.number = 3;
            d.notes = QStringLiteral("other notes");
            d.style.setItalic(true);
            d.colour = Qt::red;
        };
        add(common);
        add(other, QPoint(300, 100));
        // With the order same, other, same, a check of the last value against only the first would
        // find them equal and show "same" as if it were common.
        if (thirdLikeFirst)
            add(common, QPoint(500, 100));
        // Widgets start from a state that differs from the one expected.
        page->lineEdit->setText(QStringLiteral("stale"));
        // These calls come before bindAll(), while the page has no bindings, so they leave no undo
        // entry. Combo index 0 is "item 1", which is neither of the expected results.
        page->spinBox->setValue(77);
        page->comboBox->setCurrentIndex(0);
        page->textEdit->setPlainText(QStringLiteral("stale"));
        page->plainTextEdit->setPlainText(QStringLiteral("stale"));
        bindAll();

        QString actual;
        if (widget == "lineEdit")
            actual = page->lineEdit->text();
        else if (widget == "checkBox")
            actual = page->checkBox->checkState() == Qt::PartiallyChecked ? "partial"
                : page->checkBox->checkState() == Qt::Checked            ? "checked"
                                                                         : "unchecked";
        else if (widget == "spinBox")
            actual = page->spinBox->text();
        else if (widget == "custom")
            actual = QString::number(page->custom->shownValues.last());
        else if (widget == "comboBox")
            actual = page->comboBox->currentText();
        else if (widget == "textEdit")
            actual = page->textEdit->toPlainText();
        else if (widget == "plainTextEdit")
            actual = page->plainTextEdit->toPlainText();
        else if (widget == "styleButtons")
            actual = QString::number(int(page->styleButtons->style()));
        else if (widget == "plainColour")
            actual = page->plainColour->calls.last();
        else if (widget == "xmlValue")
            actual = page->xmlValue->shownXml.last();
        // The texts for the custom, colour and XML editors come from the last logged call, since
        // earlier entries may show the state after only some of the components were bound.
        QCOMPARE(actual, shown);

        // Showing values runs no change slot: nothing is recorded.
        QCOMPARE(undoCount(), 0);
        // The hook log belongs to the component's module; an empty log means the component was not
        // told of a property change either.
        QVERIFY(inspectedModule(items.at(0))->hookSenders.isEmpty());
    }

    void keystrokesWriteEveryComponentAsOneUndoEntry()
    {
        WysiwygComponent *first = add([](InspectedData &d) { d.text = QStringLiteral("one"); });
        WysiwygComponent *second = add([](InspectedData &d) { d.text = QStringLiteral("two"); });
        bindAll();
        QCOMPARE(page->lineEdit->text(), QString());

        // Three key presses change the text three times ("a", "ab", "abc"). They must still end as
        // one undo entry, whose undo gives each component its own old text back rather than a
        // shared one.
        QTest::keyClicks(page->lineEdit, QStringLiteral("abc"));

        QCOMPARE(inspectedData(first)->text, QStringLiteral("abc"));
        QCOMPARE(inspectedData(second)->text, QStringLiteral("abc"));
        QCOMPARE(undoCount(), 1);
        // The hook is told which widget made the change, here the line edit.
        QCOMPARE(inspectedModule(first)->hookSenders.last().data(), page->lineEdit);

        scene->undoStack()->undo();
        QCOMPARE(inspectedData(first)->text, QStringLiteral("one"));
        QCOMPARE(inspectedData(second)->text, QStringLiteral("two"));
    }

    void mixedCheckBoxCyclesWithoutWritingTheMixedState()
    {
        WysiwygComponent *first = add([](InspectedData &d) { d.flag = true; });
        WysiwygComponent *second = add([](InspectedData &d) { d.flag = false; });
        bindAll();
        QCOMPARE(page->checkBox->checkState(), Qt::PartiallyChecked);

        // A three-state box goes from partial to checked, then to unchecked, then to partial
        // again. The first two clicks are real values to write; the third has no value that could
        // be stored.
        QTest::mouseClick(page->checkBox, Qt::LeftButton);
        QCOMPARE(page->checkBox->checkState(), Qt::Checked);
        QVERIFY(inspectedData(first)->flag);
        QVERIFY(inspectedData(second)->flag);
        QCOMPARE(undoCount(), 1);

        // Each click comes in an event of its own: a step of its own.
        QCoreApplication::processEvents();
        QTest::mouseClick(page->checkBox, Qt::LeftButton);
        QVERIFY(!inspectedData(first)->flag);
        QVERIFY(!inspectedData(second)->flag);
        QCOMPARE(undoCount(), 2);
        // Noted before the third click, so that the comparison afterwards proves the hook was not
        // called for the return to the mixed state.
        const int hookCalls = inspectedModule(first)->hookSenders.size();

        // Back to the mixed state: shown, but neither written nor recorded.
        QCoreApplication::processEvents();
        QTest::mouseClick(page->checkBox, Qt::LeftButton);
        QCOMPARE(page->checkBox->checkState(), Qt::PartiallyChecked);
        QVERIFY(!inspectedReference(first)->flag);
        QVERIFY(!inspectedReference(second)->flag);
        QCOMPARE(inspectedModule(first)->hookSenders.size(), hookCalls);
        QCOMPARE(undoCount(), 2);

        // The first undo takes back the second click, giving true for both; the next takes back
        // the first click and restores the differing start values, true and false.
        scene->undoStack()->undo();
        QVERIFY(inspectedData(first)->flag);
        QVERIFY(inspectedData(second)->flag);
        scene->undoStack()->undo();
        QVERIFY(inspectedData(first)->flag);
        QVERIFY(!inspectedData(second)->flag);
    }

    void customValueWritesEveryComponent()
    {
        WysiwygComponent *first = add([](InspectedData &d) { d.number = 1; });
        WysiwygComponent *second = add([](InspectedData &d) { d.number = 2; });
        bindAll();
        // The spin box and the custom editor are bound to the same number, so 1 and 2 make both of
        // them mixed, each with its own way of showing it.
        QCOMPARE(page->spinBox->text(), QString());
        QCOMPARE(page->custom->shownValues.last(), -1);

        emit page->custom->valueChanged(7);
        QCOMPARE(inspectedData(first)->number, 7);
        QCOMPARE(inspectedData(second)->number, 7);
        QCOMPARE(undoCount(), 1);
    }

    // One step is expected where the user works on in the same field, even across separate events;
    // two where each gesture is a complete choice.
    void changesMergeOnlyWithinOneEdit_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("steps");

        // The same gesture twice, in events of their own.
        QTest::newRow("line edit typed into") << "lineEdit" << 1;
        QTest::newRow("text edit typed into") << "textEdit" << 1;
        QTest::newRow("plain text edit typed into") << "plainTextEdit" << 1;
        QTest::newRow("spin box stepped") << "spinBox" << 1;
        QTest::newRow("page's own line edit") << "pageEdit" << 1;
        QTest::newRow("composite typed into") << "xmlPart" << 1;
        QTest::newRow("check box clicked") << "checkBox" << 2;
        QTest::newRow("combo box choices") << "comboBox" << 2;
        QTest::newRow("text style clicks") << "styleButtons" << 2;
        QTest::newRow("colour choices") << "plainColour" << 2;
        QTest::newRow("composite reports") << "xmlValue" << 2;
        QTest::newRow("custom values") << "custom" << 2;
        QTest::newRow("page's own button") << "pageButton" << 2;
    }

    void changesMergeOnlyWithinOneEdit()
    {
        QFETCH(QString, widget);
        QFETCH(int, steps);
        WysiwygComponent *first = add([](InspectedData &) {});
        WysiwygComponent *second = add([](InspectedData &) {}, QPoint(300, 100));
        bindAll();
        // The "xmlPart" and "xmlValue" rows emit the same signal from the same widget; they differ
        // in that here a field inside the composite has the focus, which marks the reports as
        // typing. The window must be active first, because QApplication::focusWidget() is null
        // otherwise.
        if (widget == "xmlPart") {
            page->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(page.get()));
            page->xmlPart->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), page->xmlPart);
        }
        // Taken after binding and before the first gesture, as the state that the expected number
        // of undos has to bring back.
        const QString before = inspectedData(first)->toXmlString(QStringLiteral("dump"), true);
        for (int gesture = 0; gesture < 2; ++gesture) {
            // Ends the event of the previous gesture. Without it both gestures would count as one
            // event, and separate choices could be merged as in oneActionReportedTwiceIsOneStep().
            QCoreApplication::processEvents();
            if (widget == "lineEdit")
                QTest::keyClicks(page->lineEdit, QStringLiteral("a"));
            else if (widget == "textEdit")
                QTest::keyClicks(page->textEdit, QStringLiteral("a"));
            else if (widget == "plainTextEdit")
                QTest::keyClicks(page->plainTextEdit, QStringLiteral("a"));
            else if (widget == "spinBox")
                QTest::keyClick(page->spinBox, Qt::Key_Up);
            else if (widget == "pageEdit")
                QTest::keyClicks(page->pageEdit, QStringLiteral("a"));
            else if (widget == "checkBox")
                QTest::mouseClick(page->checkBox, Qt::LeftButton);
            else if (widget == "comboBox")
                emit page->comboBox->activated(gesture);
            else if (widget == "styleButtons")
                page->styleButtons->findChildren<QAbstractButton *>().first()->click();
            else if (widget == "plainColour")
                emit page->plainColour->colorChanged(gesture ? QColor(Qt::red) : QColor(Qt::blue));
            else if (widget == "custom")
                emit page->custom->valueChanged(gesture + 5);
            else if (widget == "pageButton")
                QTest::mouseClick(page->pageButton, Qt::LeftButton);
            else {
                // The two passes report different families, "Serif" and then "Mono", so the second
                // report is a real change.
                RichTextStyle style;
                style.setFamily(gesture ? QStringLiteral("Mono") : QStringLiteral("Serif"));
                emit page->xmlValue->valueXmlChanged(style.toXmlString(QStringLiteral("dump"), true));
            }
        }
        QCOMPARE(undoCount(), steps);
        QVERIFY(inspectedData(second)->toXmlString(QStringLiteral("dump"), true)
                != dumpOf([](InspectedData &) {}, QPoint(300, 100)));
        // Undoes exactly the expected number of steps; a start state that returns complete shows
        // that the merged or separate steps hold the whole edit between them.
        for (int i = 0; i < steps; ++i)
            scene->undoStack()->undo();
        QCOMPARE(inspectedData(first)->toXmlString(QStringLiteral("dump"), true), before);
    }

    // Typing merges only while it stays in one field. The steps are "a", the number going from 0
    // to 1, and "b"; the last can't join the first because the spin box came between. One undo
    // thus leaves text "a" and number 1.
    void typingAnotherFieldEndsTheRun()
    {
        WysiwygComponent *item = add([](InspectedData &) {});
        bindAll();
        QTest::keyClicks(page->lineEdit, QStringLiteral("a"));
        QCoreApplication::processEvents();
        QTest::keyClick(page->spinBox, Qt::Key_Up);
        QCoreApplication::processEvents();
        QTest::keyClicks(page->lineEdit, QStringLiteral("b"));
        QCOMPARE(undoCount(), 3);
        scene->undoStack()->undo();
        QCOMPARE(inspectedData(item)->text, QStringLiteral("a"));
        QCOMPARE(inspectedData(item)->number, 1);
    }

    void oneActionReportedTwiceIsOneStep()
    {
        // A page writing one field and reporting, then another: one click.
        WysiwygComponent *item = add([](InspectedData &d) { d.notes = QStringLiteral("n"); });
        bindAll();
        // A single click adds the "+" and raises the number from 0 to 10 in two reports, and one
        // undo must take back both.
        QTest::mouseClick(page->twoReportsButton, Qt::LeftButton);
        QCOMPARE(inspectedData(item)->notes, QStringLiteral("n+"));
        QCOMPARE(inspectedData(item)->number, 10);
        QCOMPARE(undoCount(), 1);
        scene->undoStack()->undo();
        QCOMPARE(inspectedData(item)->notes, QStringLiteral("n"));
        QCOMPARE(inspectedData(item)->number, 0);
    }

    void bindingRecordsNothing()
    {
        add([](InspectedData &) {});
        bindAll();
        WysiwygPropertiesManager *manager = page->propertiesManager();
        // While the binding flag is set, a notification is dropped; it is not kept for later
        // either, as the count is 1 and not 2 after the second call.
        manager->setBinding(true);
        QVERIFY(manager->isBinding());
        page->notifyPropertyChanged();
        QCOMPARE(undoCount(), 0);
        manager->setBinding(false);
        page->notifyPropertyChanged();
        QCOMPARE(undoCount(), 1);
    }

    void comboBoxKeepsItsItemForAnUnknownValue()
    {
        // No item carries the data 9 (they have 1 to 3), so there is nothing to select, and the
        // item chosen before binding stays.
        add([](InspectedData &d) { d.number = 9; });
        page->comboBox->setCurrentIndex(2);
        bindAll();
        QCOMPARE(page->comboBox->currentIndex(), 2);

        // A choice writes the item's data, not its index.
        emit page->comboBox->activated(0);
        QCOMPARE(inspectedData(items.first())->number, 1);
    }

    void richTextIsShownAsPlainText()
    {
        // The sample is produced by QTextDocument itself, and the check below makes sure it
        // carries Qt's rich text marker before the test relies on it.
        QTextDocument document;
        document.setHtml(QStringLiteral("<p><b>Hello</b> world</p>"));
        const QString html = document.toHtml();
        QVERIFY(html.contains(QStringLiteral("<meta name=\"qrichtext")));
        add([&](InspectedData &d) { d.notes = html; });
        bindAll();

        // Both words arrive without tags, and the check after it makes sure the bold of "Hello"
        // did not survive as formatting in the editor.
        QCOMPARE(page->textEdit->toPlainText(), QStringLiteral("Hello world"));
        QVERIFY(!page->textEdit->toHtml().contains(QStringLiteral("font-weight:600")));
    }

    void themeColourIsShownAsThemeColour()
    {
        WysiwygComponent *first = add([](InspectedData &d) {
            d.themed = TrelmColor(2, QPalette::Dark, 50);
        });
        bindAll();
        // The whole log is compared: theme colours are switched on before the theme colour is set,
        // and setColor() is not called at all.
        const QStringList expected{QStringLiteral("dynamic(1)"),
                                   QStringLiteral("setDynamicColor(2,%1,50)").arg(QPalette::Dark)};
        QCOMPARE(page->themedColour->calls, expected);
        // A plain colour button never offers theme colours.
        QCOMPARE(page->plainColour->calls.first(), QStringLiteral("dynamic(0)"));

        // The one-argument signal replaces the theme colour with a plain one; the three-argument
        // signal further down turns the same field back into a theme colour, with index 3.
        emit page->themedColour->colorChanged(QColor(Qt::blue));
        QVERIFY(!inspectedData(first)->themed.isThemeColor());
        QCOMPARE(inspectedData(first)->themed.color(), QColor(Qt::blue));
        emit page->themedColour->colorChanged(3, QPalette::Light, 80);
        QVERIFY(inspectedData(first)->themed.isThemeColor());
        QCOMPARE(inspectedData(first)->themed.themeIndex(), 3);
    }

    void textStyleClickSetsTheFlagsOfEveryComponent()
    {
        WysiwygComponent *first = add([](InspectedData &d) { d.style.setBold(true); });
        WysiwygComponent *second = add([](InspectedData &d) { d.style.setItalic(true); });
        bindAll();
        // One component is bold and the other italic, so the buttons start with nothing set and
        // the click below switches its flag on.
        QCOMPARE(int(page->styleButtons->style()), 0);

        const QList<QAbstractButton *> buttons = page->styleButtons->findChildren<QAbstractButton *>();
        QVERIFY(!buttons.isEmpty());
        buttons.first()->click();

        // The whole set of flags is written, not just the one clicked: the second component gains
        // bold and loses its italic.
        for (WysiwygComponent *item : {first, second}) {
            QVERIFY(inspectedData(item)->style.isBold());
            QVERIFY(!inspectedData(item)->style.isItalic());
        }
        QCOMPARE(undoCount(), 1);
    }

    void fontComboShowsAndWritesTheFamily()
    {
        const QString family = QStringLiteral("DejaVu Sans");
        QComboBox *fonts = page->fontCombo->comboBox();
        // findText() gives -1 for a family that is not in the list; the test is then skipped, as
        // the result would depend on the fonts installed.
        const int known = fonts->findText(family);
        if (known < 0)
            QSKIP("The font family is not installed");
        WysiwygComponent *first = add([&](InspectedData &d) { d.family = family; });
        WysiwygComponent *second = add([&](InspectedData &d) { d.family = family; });
        bindAll();
        QCOMPARE(page->fontCombo->currentFont().family(), family);
        QCOMPARE(undoCount(), 0);

        // Picks an index different from the known one, since choosing the current index again
        // would emit no change.
        const int other = known == 0 ? 1 : 0;
        fonts->setCurrentIndex(other);
        QCOMPARE(inspectedData(first)->family, fonts->itemText(other));
        QCOMPARE(inspectedData(second)->family, fonts->itemText(other));

        // Different families: the combo keeps what it shows.
        inspectedData(second)->family = family;
        bindAll();
        QCOMPARE(fonts->currentIndex(), other);
    }

    void xmlValueIgnoresTextThatIsNoRecord()
    {
        WysiwygComponent *first = add([](InspectedData &d) { d.style.setFamily(QStringLiteral("Serif")); });
        bindAll();
        QVERIFY(page->xmlValue->shownXml.last().contains(QStringLiteral("Serif")));

        // Well-formed XML, but not a text style record: the old family must stay, not be reset to
        // an empty style.
        emit page->xmlValue->valueXmlChanged(QStringLiteral("<other/>"));
        QCOMPARE(inspectedData(first)->style.family(), QStringLiteral("Serif"));

        RichTextStyle replacement;
        replacement.setFamily(QStringLiteral("Mono"));
        emit page->xmlValue->valueXmlChanged(replacement.toXmlString(QStringLiteral("dump"), true));
        QCOMPARE(inspectedData(first)->style.family(), QStringLiteral("Mono"));
    }

    void changeWithoutOrFromTheWrongSenderWritesNothing()
    {
        WysiwygComponent *first = add([](InspectedData &d) { d.text = QStringLiteral("kept"); });
        bindAll();
        WysiwygPropertiesManager *manager = page->propertiesManager();

        // Called directly, a slot has no QObject::sender(), so there is no widget from which to
        // find the bound fields and nothing may be written.
        manager->onLineEditChanged(QStringLiteral("direct"));
        // A spin box is no check box: its signal must not set the flag.
        const QMetaObject::Connection wrongSender =
            connect(page->spinBox, qOverload<int>(&QSpinBox::valueChanged), manager,
                    &WysiwygPropertiesManager::onCheckStateChanged);
        // 2 is also the number of Qt::Checked, so a slot that looked only at its argument would
        // set the flag. The spin box's own binding still works, which is why only the text and the
        // flag are checked below.
        page->spinBox->setValue(2);
        disconnect(wrongSender);

        QCOMPARE(inspectedReference(first)->text, QStringLiteral("kept"));
        QVERIFY(!inspectedReference(first)->flag);
        QVERIFY(!inspectedData(first)->flag);
    }

    void clearedBindingsNoLongerWrite()
    {
        WysiwygComponent *first = add([](InspectedData &d) { d.text = QStringLiteral("kept"); });
        bindAll();
        // The line edit lives on and still emits its signals, but with the bindings gone the typed
        // "x" must reach neither the reference copy nor the undo stack.
        page->clearProperties();
        QVERIFY(page->propertiesManager()->modules().isEmpty());

        QTest::keyClicks(page->lineEdit, QStringLiteral("x"));
        QCOMPARE(inspectedReference(first)->text, QStringLiteral("kept"));
        QCOMPARE(undoCount(), 0);
    }

    void unchangedEditStillRecordsAPropertyChange()
    {
        WysiwygComponent *first = add([](InspectedData &) {});
        bindAll();
        // Nothing was altered beforehand; the report alone makes an undo entry and one call of the
        // hook.
        page->notifyPropertyChanged();
        QCOMPARE(undoCount(), 1);
        // Through the page's slot the hook gets no sender.
        QCOMPARE(inspectedModule(first)->hookSenders.size(), 1);
        QVERIFY(!inspectedModule(first)->hookSenders.first());
    }

    void geometryEditIsRecordedByKind_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("commandText");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("rot");

        // The component lies at (100, 100), 100 x 50, unturned.
        QTest::newRow("rotation keeps the centre") << "rot 90" << "rotation" << QPoint(125, 75) << 90;
        QTest::newRow("rotation is normalised") << "rot -90" << "rotation" << QPoint(125, 75) << 270;
        QTest::newRow("resize") << "size" << "Resize" << QPoint(100, 100) << 0;
        QTest::newRow("move") << "pos" << "Move" << QPoint(140, 100) << 0;
        QTest::newRow("keep ratio") << "kp_ratio" << "keep_ratio" << QPoint(100, 100) << 0;
        QTest::newRow("layer") << "layer" << "layer" << QPoint(100, 100) << 0;
        // A change of z or of the ratio size alone has no command kind of its own and gets the
        // general geometry text.
        QTest::newRow("z only") << "z" << "**geometry changed**" << QPoint(100, 100) << 0;
        QTest::newRow("ratio size only")
            << "size_kp_ratio" << "**geometry changed**" << QPoint(100, 100) << 0;
    }

    void geometryEditIsRecordedByKind()
    {
        QFETCH(QString, edit);
        QFETCH(QString, commandText);
        QFETCH(QPoint, pos);
        QFETCH(int, rot);

        WysiwygComponent *item = add([](InspectedData &) {});
        bindAll();
        // A copy, because the live data changes with the notification below. The edit itself goes
        // into the reference copy through g, as a page would write it.
        const WysiwygComponentGeometricData before = inspectedData(item)->geometry;
        WysiwygComponentGeometricData &g = inspectedReference(item)->geometry;
        if (edit == "rot 90")
            g.rot = 90;
        else if (edit == "rot -90")
            g.rot = -90;
        else if (edit == "size")
            g.size = QSize(80, 40);
        else if (edit == "pos")
            g.pos = QPoint(140, 100);
        else if (edit == "kp_ratio")
            g.kp_ratio = true;
        else if (edit == "layer")
            g.layer = 3;
        else if (edit == "z")
            g.z = 12;
        else if (edit == "size_kp_ratio")
            g.size_kp_ratio = QSize(10, 10);
        page->notifyPropertyChanged();

        QCOMPARE(undoCount(), 1);
        // Only the start of the text is compared, so a command may add details after its kind.
        QVERIFY2(scene->undoStack()->command(0)->text().startsWith(commandText),
                 qPrintable(scene->undoStack()->command(0)->text()));
        const WysiwygComponentGeometricData &after = inspectedData(item)->geometry;
        QCOMPARE(after.pos, pos);
        QCOMPARE(after.rot, rot);
        // Switching the ratio on stores the present size, 100 x 50, as the reference size. This
        // row is also the only one here in which the property hook is called.
        if (edit == "kp_ratio") {
            QVERIFY(after.kp_ratio);
            QCOMPARE(after.size_kp_ratio, after.size);
        }
        // The property hook is not asked about plain geometry changes.
        QCOMPARE(inspectedModule(item)->hookSenders.size(), edit == "kp_ratio" ? 1 : 0);

        scene->undoStack()->undo();
        QVERIFY(inspectedData(item)->geometry == before);
    }

    void keepRatioHandledByTheComponentKeepsItsReferenceSize()
    {
        WysiwygComponent *item = add([](InspectedData &d) { d.geometry.size_kp_ratio = QSize(7, 7); });
        // A true result says that the component has dealt with the change itself. The stored size
        // (7, 7) then stays, where it would otherwise be replaced by the current 100 x 50.
        inspectedModule(item)->hookResult = true;
        bindAll();
        inspectedReference(item)->geometry.kp_ratio = true;
        page->notifyPropertyChanged();
        QVERIFY(inspectedData(item)->geometry.kp_ratio);
        QCOMPARE(inspectedData(item)->geometry.size_kp_ratio, QSize(7, 7));
    }

    void mixedEditOfTwoComponentsIsOneUndoStep()
    {
        WysiwygComponent *moved = add([](InspectedData &d) { d.text = QStringLiteral("a"); });
        WysiwygComponent *renamed = add([](InspectedData &d) { d.text = QStringLiteral("b"); },
                                        QPoint(300, 100));
        bindAll();
        // One component gets a geometry change and the other a property change before a single
        // notification; the two kinds must still share one undo step.
        inspectedReference(moved)->geometry.pos = QPoint(10, 20);
        inspectedReference(renamed)->text = QStringLiteral("renamed");
        page->notifyPropertyChanged();

        QCOMPARE(undoCount(), 1);
        QCOMPARE(inspectedData(moved)->geometry.pos, QPoint(10, 20));
        // The item in the scene has to follow the data, both here and after the undo.
        QCOMPARE(moved->pos(), QPointF(10, 20));
        QCOMPARE(inspectedData(renamed)->text, QStringLiteral("renamed"));

        scene->undoStack()->undo();
        QCOMPARE(inspectedData(moved)->geometry.pos, QPoint(100, 100));
        QCOMPARE(moved->pos(), QPointF(100, 100));
        QCOMPARE(inspectedData(renamed)->text, QStringLiteral("b"));
    }

    void singleSelectionWidgetFollowsTheComponentCount_data()
    {
        QTest::addColumn<int>("components");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("one") << 1 << true;
        QTest::newRow("two") << 2 << false;
        QTest::newRow("three") << 3 << false;
    }

    void singleSelectionWidgetFollowsTheComponentCount()
    {
        QFETCH(int, components);
        QFETCH(bool, enabled);
        // Three components exist in each row; only the number bound in the second pass varies. For
        // "one", the button is disabled by the first pass and has to be enabled again.
        for (int i = 0; i < 3; ++i)
            add([](InspectedData &) {}, QPoint(100 * i, 0));
        // A previous pass with several components must not stick.
        bind(items);
        bind(items.mid(0, components));
        QCOMPARE(page->singleOnly->isEnabled(), enabled);
    }

    void spinBoxHelpers()
    {
        WysiwygComponent *item = add([](InspectedData &d) { d.number = 4; });
        bindAll();
        // Changes only what is displayed: the number stays 4 and no undo entry appears, although
        // the spin box is bound and its value changes.
        page->changeSpinBoxValue(page->spinBox, 9);
        QCOMPARE(page->spinBox->value(), 9);
        QCOMPARE(inspectedData(item)->number, 4);
        QCOMPARE(undoCount(), 0);

        // Disabling also blanks the text, so the box doesn't show a number that doesn't apply.
        page->enableSpinBox(page->spinBox, false);
        QVERIFY(!page->spinBox->isEnabled());
        QCOMPARE(page->spinBox->text(), QString());
        page->enableSpinBox(page->spinBox, true);
        QVERIFY(page->spinBox->isEnabled());
    }
};

// The classes with Q_OBJECT are defined in a .cpp file, so the moc output has to be included here,
// below their definitions; without it their signals and meta-objects would be missing at link
// time.
QUILLORA_TEST_MAIN(tst_WysiwygPropertiesManager)
#include "tst_wysiwygpropertiesmanager.moc"
