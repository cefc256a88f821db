/*
 * Drives a contact form through the inspector's widgets much as a user would and compares the
 * stored data, the undo stack and what the pages show next. A test places a form, reaches the
 * widgets of the form pages through small lookup helpers, acts on them and reads the result from
 * the item's TrelmDataContactForm. Where a test writes to that data directly, it clears the
 * selection and selects the form again, so that the pages load the new state. The last test takes
 * an edited form through saving, reopening, generation, a browser and a PHP server to the mail
 * that arrives.
 */
#include "components/formeditorfixture.h"

#include "components/forms/inspectorform_general.h"
#include "components/forms/inspectorform_text_design.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "components/forms/contactformmailscript.h"
#include "components/forms/trelmdatacontactform.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/projectgeneration.h"
#include "support/generationrun.h"
#include "support/pagescriptprobe.h"
#include "support/phpmailserver.h"
#include "support/reopenedsite.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "ui_inspect_form_general.h"
#include "ui_inspect_form_text_design.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTextEdit>

#include <QCheckBox>
#include <QtTest>

#include <memory>

// The contact form's pages in the page editor's own inspector: which pages
// a selection gets and what the text and design page writes.
class tst_ContactFormInspectorPages : public QObject, private FormEditorFixture
{
    Q_OBJECT

private slots:
    // Qt Test knows these four by name: the first two run once around the whole program, init()
    // and cleanup() around each test below, so a test may leave its form changed.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void formGetsItsPagesUnderItsTitle();
    void textDesignNotOfferedBesideAnotherKind();
    void labelSizeIsShownAndStored();
    void resetButtonLeavesTheHtml();
    void twoFormsTakeOneChangeInOneStep();

    void removingTheFirstFieldShowsTheNextOne();
    void downSwapsTheFieldInEveryLanguage();
    void labelKeepsLineBreaksDefaultLosesThem();
    void editFieldRetypedAsListKeepsItsText();
    void listChoicesSkipEmptyParts();
    void anotherFormStartsAtTheFirstField();
    void semicolonTypesAComma();
    void listButtonsFollowTheCurrentField();
    void addedFieldsGrowTheFormInOneStepEach();
    void mailTitleTypedAndUndoneRenewsTheScript();
    void textAreaWithoutHeightGetsTen();

    void editedFormIsSavedPublishedAndMailed();

private:
    // Hides the fixture's place() to give it a default type. The call has to be qualified, as a
    // plain place(typeName) would call this method again.
    WysiwygComponent *place(const QString &typeName = QStringLiteral("TrelmDataContactForm"))
    {
        return FormEditorFixture::place(typeName);
    }
    // Gives the item's own data, not a copy, so tests can write through it too. Null for a null
    // item or a component of another kind, such as a button.
    static TrelmDataContactForm *stored(WysiwygComponent *item)
    {
        return item ? dynamic_cast<TrelmDataContactForm *>(item->componentData()) : nullptr;
    }
    // Looks the page up on each call instead of keeping a pointer. The result is dereferenced at
    // once, so the inspector must have the page when this is called.
    const Ui_inspect_form_text_designClass &design() const
    {
        return qobject_cast<InspectorForm_text_design *>(
                   inspector()->sheetByClassName(QStringLiteral("InspectorForm_text_design")))
            ->form();
    }
    InspectorForm_general *fieldsPage() const
    {
        return qobject_cast<InspectorForm_general *>(
            inspector()->sheetByClassName(QStringLiteral("InspectorForm_general")));
    }
    const Ui_inspect_form_generalClass &fields() const { return fieldsPage()->form(); }
    // QComboBox emits activated() only for a user's choice, not for setCurrentIndex(), so the
    // signal is sent by hand to make the page switch fields. The index counts from 0.
    void showField(int index)
    {
        QComboBox *chooser = fields().cb_index_current_field;
        chooser->setCurrentIndex(index);
        emit chooser->activated(index);
    }
    // Dereferences stored() directly, so callers first check the item with QVERIFY, which leaves
    // the test when the item is null.
    static TrelmLanguageDataContactForm *texts(WysiwygComponent *item, const char *language)
    {
        return stored(item)->languageData(QLatin1String(language));
    }
    // The folder the program was started in, put back after the last test.
    QString m_workingFolder;
};

void tst_ContactFormInspectorPages::initTestCase()
{
    // Has to be read before the folder changes, or cleanupTestCase() would return to the wrong
    // one.
    m_workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
}

void tst_ContactFormInspectorPages::cleanupTestCase()
{
    QDir::setCurrent(m_workingFolder);
}

void tst_ContactFormInspectorPages::init()
{
    // Two languages, so that a test can see whether a change to the list of fields reaches the
    // texts of both.
    openEditor({QStringLiteral("en"), QStringLiteral("fr")});
}

void tst_ContactFormInspectorPages::cleanup()
{
    // Also runs after the last test, which has by then reset the window and the view itself.
    closeEditor();
}

void tst_ContactFormInspectorPages::formGetsItsPagesUnderItsTitle()
{
    WysiwygComponent *form = place();
    QVERIFY(form);
    // place() leaves the new form selected, so no selectOnly() is needed. The order counts as well
    // as the names: the form's two pages come before the shared ones.
    QCOMPARE(offered(), QStringList({"InspectorForm_general", "InspectorForm_text_design",
                                     "InspectorButton_general", "InspectorBackground",
                                     "InspectorGeometry"}));
    QCOMPARE(inspector()->windowTitle(), QStringLiteral("Contact Form properties"));
}

void tst_ContactFormInspectorPages::textDesignNotOfferedBesideAnotherKind()
{
    WysiwygComponent *form = place();
    WysiwygComponent *button = place(QStringLiteral("TrelmDataButton"));
    QVERIFY(form && button);
    // One button in the selection is enough to take the page away; with the form alone it has to
    // come back.
    selectOnly({form, button});
    QVERIFY(!offered().contains(QStringLiteral("InspectorForm_text_design")));
    selectOnly({form});
    QVERIFY(offered().contains(QStringLiteral("InspectorForm_text_design")));
}

void tst_ContactFormInspectorPages::labelSizeIsShownAndStored()
{
    WysiwygComponent *form = place();
    QVERIFY(form);
    // Written into the data without the page; emptying the selection and selecting the form again
    // makes the page load the 14.
    stored(form)->field_text_style.setFontSize(14);
    selectOnly({});
    selectOnly({form});
    QComboBox *labelSize = design().comboSize_1;
    QCOMPARE(labelSize->currentText(), QStringLiteral("14"));
    // 31 entries have the indexes 0 to 30, so the 96 checked below is the last one.
    QCOMPARE(labelSize->count(), 31);
    QCOMPARE(entries(labelSize), entries(design().comboSize));
    QCOMPARE(labelSize->itemText(30), QStringLiteral("96"));

    // Counted after the page has loaded, so the one step more can only come from the choice of 36.
    const int before = undoStack().count();
    choose(labelSize, 36);
    QCOMPARE(stored(form)->field_text_style.fontSize(), 36.0);
    QCOMPARE(undoStack().count(), before + 1);
}

void tst_ContactFormInspectorPages::resetButtonLeavesTheHtml()
{
    WysiwygComponent *form = place();
    QVERIFY(form);
    HTMLElementTemplateContext context(&site->project);
    context.setProject(&site->project);
    const QString reset = QStringLiteral("zu-form-button-reset");
    // The class name must be there first; otherwise the negative check at the end would also pass
    // if the name were never written at all.
    QVERIFY(stored(form)->generateHtml(&context).contains(reset));
    QCheckBox *box = design().cb_display_reset_button;
    QVERIFY(box->isChecked());
    // click() toggles the box and emits clicked() as a mouse would, which setChecked() does not.
    box->click();
    QVERIFY(!stored(form)->has_reset_field);
    QVERIFY(!stored(form)->generateHtml(&context).contains(reset));
}

void tst_ContactFormInspectorPages::twoFormsTakeOneChangeInOneStep()
{
    WysiwygComponent *first = place();
    WysiwygComponent *second = place();
    QVERIFY(first && second);
    selectOnly({first, second});
    QVERIFY(offered().contains(QStringLiteral("InspectorForm_text_design")));
    const int before = undoStack().count();
    // A single click on the shared page has to write both forms, and the single undo below has to
    // bring both back.
    design().cb_display_reset_button->click();
    QVERIFY(!stored(first)->has_reset_field);
    QVERIFY(!stored(second)->has_reset_field);
    QCOMPARE(undoStack().count(), before + 1);
    undoStack().undo();
    QVERIFY(stored(first)->has_reset_field);
    QVERIFY(stored(second)->has_reset_field);
}

void tst_ContactFormInspectorPages::removingTheFirstFieldShowsTheNextOne()
{
    WysiwygComponent *form = place();
    QVERIFY(form);
    QCOMPARE(fieldsPage()->currentIndex(), 0);
    // Three fields: the sample's first three text fields.
    fields().tbRemove->click();
    fields().tbRemove->click();
    fields().tbRemove->click();
    // Six sample fields less three. The current index stays 0 throughout, because the next field
    // moves up into the freed place.
    QCOMPARE(stored(form)->nb_form_fields, 3);
    QCOMPARE(texts(form, "en")->labels().mid(0, 3),
             QStringList({"Sample field 4", "Sample field 5", "Sample field 6"}));
    // Removes "Sample field 4", a list, so "Sample field 5", a read-only text, moves up to index
    // 0. The index does not change but the kind does, so the stacked widget still has to turn to
    // another page.
    fields().tbRemove->click();
    QCOMPARE(stored(form)->nb_form_fields, 2);
    QCOMPARE(fieldsPage()->currentIndex(), 0);
    QCOMPARE(fields().swPages->currentWidget(), fields().wTextReadOnly);
    QCOMPARE(fields().wTextReadOnly_teContent->toPlainText(), QStringLiteral("Sample field 5"));
    QCOMPARE(fields().cb_index_current_field->count(), 2);
}

void tst_ContactFormInspectorPages::downSwapsTheFieldInEveryLanguage()
{
    WysiwygComponent *form = place();
    QVERIFY(form);
    // Two French labels for six fields: the first swap, of fields 2 and 3, lies beyond the end of
    // this list.
    texts(form, "fr")->setLabels({"Nom", "Prénom"});
    selectOnly({});
    selectOnly({form});
    const int before = undoStack().count();
    showField(2);
    // Swaps text field 2 with list 3. Type, label and list values have to travel together, in one
    // undo step.
    fields().tbDown->click();
    QCOMPARE(undoStack().count(), before + 1);
    QCOMPARE(stored(form)->form_items.at(2).type(), int(TrelmDataContactForm::TypeList));
    QCOMPARE(stored(form)->form_items.at(3).type(), int(TrelmDataContactForm::TypeEditText));
    QCOMPARE(texts(form, "en")->labels().at(3), QStringLiteral("Sample field 3"));
    QCOMPARE(texts(form, "en")->vals().at(2), QStringLiteral("Sample list val 1,Sample list val 2"));
    // The swap touches index 3, so the short French list is filled up to four entries with empty
    // labels, while Nom and Prénom keep their places.
    QCOMPARE(texts(form, "fr")->labels().mid(0, 4), QStringList({"Nom", "Prénom", "", ""}));
    // The page follows the moved field from 2 to 3, so another click on Down would go on moving
    // the same field.
    QCOMPARE(fieldsPage()->currentIndex(), 3);
    QCOMPARE(fields().swPages->currentWidget(), fields().wTextEditable);

    // This swap lies inside the French list, so the two labels do change places. The moved field
    // is then at index 1 and can go up again.
    showField(0);
    fields().tbDown->click();
    QCOMPARE(texts(form, "fr")->labels().mid(0, 2), QStringList({"Prénom", "Nom"}));
    QVERIFY(fields().tbUp->isEnabled());
}

void tst_ContactFormInspectorPages::labelKeepsLineBreaksDefaultLosesThem()
{
    WysiwygComponent *form = place();
    QVERIFY(form);
    showField(4);
    QCOMPARE(fields().swPages->currentWidget(), fields().wTextReadOnly);
    // The label is compared right after the text is set, so the page has to store while the text
    // changes, without waiting for the box to lose focus.
    fields().wTextReadOnly_teContent->setPlainText(QStringLiteral("two\nlines; here"));
    QCOMPARE(texts(form, "en")->labels().at(4), QStringLiteral("two\nlines; here"));

    showField(0);
    // A default value is a single line: the break is dropped and the halves are joined without a
    // space.
    fields().wTextEditable_leDefault->setText(QStringLiteral("a\nb"));
    QCOMPARE(texts(form, "en")->defaultVals().at(0), QStringLiteral("ab"));
    // Stored and read back, the label's ";" stays in its own field.
    TrelmDataContactForm copy;
    QVERIFY(copy.fromXmlString(stored(form)->toXmlString(QStringLiteral("dump"), true),
                               QStringLiteral("dump")));
    QCOMPARE(copy.languageData(QStringLiteral("en"))->labels().at(4),
             QStringLiteral("two\nlines; here"));
    // Guards the neighbour: if the ";" in label 4 were read as a separator, " here" would land at
    // index 5 and push "Sample field 6" on.
    QCOMPARE(copy.languageData(QStringLiteral("en"))->labels().at(5),
             QStringLiteral("Sample field 6"));
}

void tst_ContactFormInspectorPages::editFieldRetypedAsListKeepsItsText()
{
    WysiwygComponent *form = place();
    QVERIFY(form);
    fields().wTextEditable_leDefault->setText(QStringLiteral("Bob"));
    QComboBox *kind = fields().cb_current_field_type;
    // Found by the type it carries, so the order of the kinds in the box does not matter.
    const int list = kind->findData(int(TrelmDataContactForm::TypeList));
    kind->setCurrentIndex(list);
    emit kind->activated(list);
    QCOMPARE(stored(form)->form_items.at(0).type(), int(TrelmDataContactForm::TypeList));
    QCOMPARE(fields().swPages->currentWidget(), fields().wMultipleChoice);
    QCOMPARE(fields().wMultipleChoice_leContent->text(), QStringLiteral("Sample field 1"));
    // "Bob" is not among the choices, so the box selects nothing, yet the stored default has to
    // stay "Bob", as the last check shows.
    QCOMPARE(fields().wMultipleChoice_cbDefault->currentIndex(), -1);
    QCOMPARE(fields().wMultipleChoice_cbDefault->count(), 1);
    QCOMPARE(texts(form, "en")->defaultVals().at(0), QStringLiteral("Bob"));
}

void tst_ContactFormInspectorPages::listChoicesSkipEmptyParts()
{
    WysiwygComponent *form = place();
    QVERIFY(form);
    showField(3);
    // The part between the two commas is empty and gives no choice. The blank entry at the front
    // is the box's own, which puts "b" at index 2. The stored values keep both commas.
    fields().wMultipleChoice_leValues->setText(QStringLiteral("a,,b"));
    QComboBox *choices = fields().wMultipleChoice_cbDefault;
    QCOMPARE(entries(choices), QStringList({"", "a", "b"}));
    choices->setCurrentIndex(2);
    emit choices->activated(2);
    // value() gives an empty string where at() would assert, so a list shorter than four entries
    // fails the comparison instead of stopping the program.
    QCOMPARE(texts(form, "en")->defaultVals().value(3), QStringLiteral("b"));
    QCOMPARE(texts(form, "en")->vals().value(3), QStringLiteral("a,,b"));
}

void tst_ContactFormInspectorPages::anotherFormStartsAtTheFirstField()
{
    WysiwygComponent *first = place();
    WysiwygComponent *second = place();
    QVERIFY(first && second);
    selectOnly({first});
    showField(2);
    QCOMPARE(fieldsPage()->currentIndex(), 2);
    // Selecting the other form and coming back has to reset the page to field 0; the index 2
    // chosen before is not remembered.
    selectOnly({second});
    selectOnly({first});
    QCOMPARE(fieldsPage()->currentIndex(), 0);
    QCOMPARE(fields().cb_index_current_field->currentIndex(), 0);
    QCOMPARE(fields().wTextEditable_leContent->text(), QStringLiteral("Sample field 1"));
}

void tst_ContactFormInspectorPages::semicolonTypesAComma()
{
    WysiwygComponent *form = place();
    QVERIFY(form);
    showField(3);
    QLineEdit *values = fields().wMultipleChoice_leValues;
    values->clear();
    // Key presses go through the line edit's event handling, which setText() bypasses. Typing and
    // setting the text are therefore checked separately, here down to what the box itself shows.
    QTest::keyClicks(values, QStringLiteral("x;y"));
    QCOMPARE(values->text(), QStringLiteral("x,y"));
    QCOMPARE(texts(form, "en")->vals().value(3), QStringLiteral("x,y"));
    // Pasted values are stored with commas.
    values->setText(QStringLiteral("p;q"));
    QCOMPARE(texts(form, "en")->vals().value(3), QStringLiteral("p,q"));
}

void tst_ContactFormInspectorPages::listButtonsFollowTheCurrentField()
{
    WysiwygComponent *form = place();
    QVERIFY(form);
    // A placed form starts at field 0, which has nothing above it, so Up is off. At field 5, the
    // last of six, Down goes off instead.
    QVERIFY(!fields().tbUp->isEnabled());
    QVERIFY(fields().tbDown->isEnabled());
    QVERIFY(fields().tbRemove->isEnabled());
    showField(5);
    QVERIFY(!fields().tbDown->isEnabled());
    // i runs from 6 to 49, which is 44 clicks: 6 + 44 = 50 fields, and at 50 Add is switched off.
    for (int i = 6; i < 50; ++i)
        fields().tbAdd->click();
    QCOMPARE(stored(form)->nb_form_fields, 50);
    QVERIFY(!fields().tbAdd->isEnabled());
    // Added after field 6, the new fields are empty text fields.
    QCOMPARE(stored(form)->form_items.at(6).type(), int(TrelmDataContactForm::TypeEditText));
    QCOMPARE(texts(form, "en")->labels().size(), 50);
    // The chooser counts from one, so index 49 reads 50.
    QCOMPARE(fields().cb_index_current_field->itemText(49), QStringLiteral("Field n° 50"));
}

// The buttons below the fields stay in sight: each field added grows the
// form as far as its fields need, in the step that adds the field.
void tst_ContactFormInspectorPages::addedFieldsGrowTheFormInOneStepEach()
{
    WysiwygComponent *form = place();
    QVERIFY(form);
    const int sampleHeight = stored(form)->geometry.size.height();
    // The sample must fit its height to begin with, so that any growth below comes from the added
    // fields.
    QVERIFY(stored(form)->heightNeeded() <= sampleHeight);
    showField(5);
    const int before = undoStack().count();
    // One height per click: entry 0 belongs to seven fields, entry 3 to ten.
    QList<int> heights;
    for (int i = 0; i < 4; ++i) {
        // Each click is an action of its own once the events of the one
        // before have run, as between a user's clicks.
        QCoreApplication::processEvents();
        QTest::mouseClick(fields().tbAdd, Qt::LeftButton);
        heights << stored(form)->geometry.size.height();
        // The form grows only once its fields need more than it has. With a sample height of 400,
        // a need of 390 would leave 400 and a need of 430 would give 430.
        QCOMPARE(heights.last(), qMax(sampleHeight, stored(form)->heightNeeded()));
        // The item on the page and the stored data each hold a size, and the two must agree after
        // growth as well as after undo.
        QCOMPARE(form->geometry().size, stored(form)->geometry.size);
    }
    QCOMPARE(undoStack().count(), before + 4);
    QVERIFY(heights.last() > sampleHeight);
    // Takes back the tenth field together with its growth. Nine fields were reached with the third
    // click, so the height must be heights.at(2) again.
    undoStack().undo();
    QCOMPARE(stored(form)->nb_form_fields, 9);
    QCOMPARE(stored(form)->geometry.size.height(), heights.at(2));
    QCOMPARE(form->geometry().size, stored(form)->geometry.size);
    // Removing a field leaves the size the owner has.
    QCoreApplication::processEvents();
    // Eight fields are left, but the height stays the one reached with nine: removal does not
    // shrink the form.
    QTest::mouseClick(fields().tbRemove, Qt::LeftButton);
    QCOMPARE(stored(form)->geometry.size.height(), heights.at(2));
}

void tst_ContactFormInspectorPages::mailTitleTypedAndUndoneRenewsTheScript()
{
    WysiwygComponent *form = place();
    QVERIFY(form);
    // Reads the id afresh on each call, as the reference behind it can change with every edit.
    const auto scriptId = [form] {
        return stored(form)->php_file_form_post.reference().modificationId();
    };
    const QString inserted = scriptId();
    const int before = undoStack().count();
    QTest::keyClick(fields().edit_email_title, Qt::Key_X);
    QCOMPARE(stored(form)->form_email_title, QStringLiteral("Sample mail titlex"));
    QCOMPARE(undoStack().count(), before + 1);
    const QString typed = scriptId();
    QVERIFY(typed != inserted);
    undoStack().undo();
    QCOMPARE(stored(form)->form_email_title, QStringLiteral("Sample mail title"));
    // Undo has to give an id other than the typed one, since the script's content changed again.
    // Whether the inserted id returns is left open.
    QVERIFY(scriptId() != typed);

    // A default value is no change of the script. Selected again, the
    // pages show the state the undo put back.
    selectOnly({});
    selectOnly({form});
    QCOMPARE(fields().edit_email_title->text(), QStringLiteral("Sample mail title"));
    const QString undone = scriptId();
    QTest::keyClick(fields().wTextEditable_leDefault, Qt::Key_Y);
    QCOMPARE(texts(form, "en")->defaultVals().value(0), QStringLiteral("y"));
    QCOMPARE(scriptId(), undone);
}

void tst_ContactFormInspectorPages::textAreaWithoutHeightGetsTen()
{
    WysiwygComponent *form = place();
    QVERIFY(form);
    stored(form)->form_items[5].setHeight(-1);
    selectOnly({});
    selectOnly({form});
    // Selecting the form shows field 0, so the missing height is still untouched here. The one
    // step more comes from showing field 5, which stores the 10 without any input.
    const int before = undoStack().count();
    showField(5);
    QCOMPARE(fields().swPages->currentWidget(), fields().wTextEditableWide);
    QCOMPARE(fields().wTextEditableWide_cbHeight->currentText(), QStringLiteral("10px"));
    QCOMPARE(stored(form)->form_items.at(5).height(), 10);
    QCOMPARE(undoStack().count(), before + 1);
}

void tst_ContactFormInspectorPages::editedFormIsSavedPublishedAndMailed()
{
    // Replaces the two-language editor that init() opened.
    openEditor({QStringLiteral("en")});
    WysiwygComponent *item = place();
    QVERIFY(item);
    // Copied now, because the script's file name is built from it after the editor has gone.
    const QString unid = stored(item)->unid;

    // A seventh field, labelled, and the address, all through the pages.
    showField(5);
    fields().tbAdd->click();
    QCOMPARE(fieldsPage()->currentIndex(), 6);
    QTest::keyClicks(fields().wTextEditable_leContent, QStringLiteral("Your city"));
    fields().wTextEditable_cbMandatory->click();
    QTest::keyClicks(fields().edit_email, QStringLiteral("owner@example.org"));
    QCOMPARE(stored(item)->nb_form_fields, 7);
    QCOMPARE(stored(item)->form_email, QStringLiteral("owner@example.org"));
    QVERIFY(stored(item)->form_items.at(6).isMandatory());

    QString current = QStringLiteral("index.wpml");
    QVERIFY(site->project.savePage(current));
    const QString root = site->root;
    // The editor and the current project are let go before the site is opened again, so that the
    // checks below see what was saved, not what is still in memory.
    window.reset();
    view = nullptr;
    WebProject::setCurrent(nullptr);

    ReopenedSite reopenedSite(root);
    QVERIFY(reopenedSite.isOpen());
    WebProject &reopened = reopenedSite.project();
    const QString preview = root + QStringLiteral("$preview/");
    GenerationRun run(&reopened, preview, true);
    QVERIFY(run.generate());
    // The page name enters the script name with its dot turned into an underscore: index.wpml
    // becomes index_wpml.
    const QString script = QStringLiteral("zu_form_post_index_wpml_%1.php").arg(unid);
    QVERIFY2(QFileInfo::exists(preview + script),
             qPrintable(run.generatedFiles().join(QLatin1Char(' '))));
    // lint() returns its messages, so an empty result means PHP accepts the syntax.
    QVERIFY2(PhpMailServer::lint(preview + script).isEmpty(),
             qPrintable(PhpMailServer::lint(preview + script)));

    // The expression gathers the names of the form's inputs; the checks below use the error count
    // and the label of the added field.
    const HeadlessBrowser::Result shown = PageScriptProbe::show(
        preview + "index.html",
        QStringLiteral("'names ' + Array.prototype.map.call("
                       "document.querySelectorAll('form.zu-form [name]'),"
                       "function (f) { return f.name; }).join(',')"));
    // Without the browser the test fails; it is not skipped.
    QVERIFY2(shown.finished, "chromium is needed for this test");
    QVERIFY2(shown.dom.contains(QLatin1String("errors 0 ")), qPrintable(PageScriptProbe::report(shown)));
    QVERIFY(shown.dom.contains(QLatin1String("Your city")));

    WebPageData *page = reopened.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(page);
    TrelmDataContactForm *form = nullptr;
    // Components of other kinds fail the cast and are passed over.
    for (auto &component : page->components()) {
        if (auto *candidate = dynamic_cast<TrelmDataContactForm *>(component.get()))
            form = candidate;
    }
    QVERIFY(form);
    QCOMPARE(form->nb_form_fields, 7);
    PhpMailServer server;
    QVERIFY2(server.start(preview), qPrintable(server.errorString()));
    PhpMailServer::Fields posted;
    // Names come from fieldName() and values count from one, so index 6, the added field, is sent
    // as "value 7".
    for (int i = 0; i < 7; ++i)
        posted << qMakePair(TrelmDataContactForm::fieldName(i, form->elementId()),
                            QStringLiteral("value %1").arg(i + 1));
    // Field 3 is a list and "value 4" is not one of its entries, yet the post has to succeed.
    QCOMPARE(server.post(script, posted), QStringLiteral("{\"success\":true,\"error\":\"\"}"));
    QStringList mails = server.mails();
    QCOMPARE(mails.size(), 1);
    // The mail sets the label on one line and the value on the next, which ties "value 7" to the
    // right field.
    QVERIFY2(PhpMailServer::body(mails.first()).contains(QLatin1String("Your city\nvalue 7")),
             qPrintable(PhpMailServer::body(mails.first())));
    QVERIFY(PhpMailServer::headers(mails.first()).contains(QLatin1String("To: owner@example.org")));

    // A line break in any field adds no header.
    for (int i = 0; i < 7; ++i) {
        server.clearMails();
        // Each from a visitor of its own: one visitor mails a few times a minute.
        server.clearVisitorRecords();
        // A fresh copy each time, so only field i carries the line break.
        PhpMailServer::Fields hostile = posted;
        hostile[i].second = QStringLiteral("x\r\nBcc: eve@example.org");
        server.post(script, hostile);
        mails = server.mails();
        // A field that takes less (a list of shorter entries) refuses the post.
        const int limit = ContactFormMailScript::fieldLimit(form, i);
        // The text sent has 23 characters. A limit of 17 would refuse it and leave no mail; a
        // limit of 23 or more, or a negative one, which stands for no limit, lets one mail
        // through.
        QCOMPARE(mails.size(), limit >= 0 && limit < hostile[i].second.size() ? 0 : 1);
        if (mails.isEmpty())
            continue;
        // Only the headers are searched, as the text itself may well appear in the body.
        QVERIFY2(!PhpMailServer::headers(mails.first()).contains(QLatin1String("eve@")),
                 qPrintable(PhpMailServer::headers(mails.first())));
    }
    // The reopened project ends with this function, so it must not stay the current one.
    WebProject::setCurrent(nullptr);
}

// The class with Q_OBJECT is defined in this .cpp, so its moc file has to be included here, after
// the definition.
QUILLORA_TEST_MAIN(tst_ContactFormInspectorPages)
#include "tst_contactforminspectorpages.moc"
