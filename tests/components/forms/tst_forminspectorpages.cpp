/*
 * Drives the mail form's inspector pages in a real page editor and checks what reaches the stored
 * form data, the undo stack and the published site. Each test gets a fresh editor from init() on a
 * site in French and English, with French as the edited language. A test places a form, either the
 * sample one or the three-field one, then works the controls of the pages or writes into the
 * stored data directly. After a direct write the form is selected again, so that the pages show
 * the new values. Results are read from the component's data, not from the controls alone. The
 * last two tests go further, through saving, reloading and publishing, and to the English
 * translation file.
 */
#include "components/formeditorfixture.h"

#include "components/button/inspectorbutton_general.h"
#include "components/forms/inspectorform_generalv3.h"
#include "components/forms/inspectorform_text_designv3.h"
#include "components/forms/trelmdataform.h"
#include "components/forms/trelmlanguagedataform.h"
#include "components/forms/trelmmoduleformv3.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "model/output/projectgeneration.h"
#include "support/generationrun.h"
#include "support/pagescriptprobe.h"
#include "support/phpmailserver.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "ui_inspect_form_generalv3.h"
#include "ui_inspect_form_text_designv3.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTranslator>

namespace {

// Five labels, although a new form counts six fields: the sixth is the text area, which has no
// label of its own in the stored sample.
QStringList sampleLabels()
{
    QStringList labels;
    for (int i = 1; i <= 5; ++i)
        labels << QStringLiteral("Sample field %1").arg(i);
    return labels;
}

} // namespace

// The mail form in the page editor: what a new form holds, its pages in the
// inspector, the field list and the look edited through them with undo,
// and a form edited, saved, reopened and published.
class tst_FormInspectorPages : public QObject, private FormEditorFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void newFormHoldsTheSample();
    void minimumSize_data();
    void minimumSize();
    void formGetsItsPagesUnderItsTitle();
    void storedFormKeepsItsContent();

    void listButtonsFollowTheFieldCount();
    void addInsertsAfterTheCurrentField();
    void downSwapsTheFieldInEveryLanguage();
    void removingTheLastFieldShowsThePreviousOne();
    void labelRetypedAsList();
    void unlistedHeightIsKept();
    void unlistedDefaultIsKept();
    void unknownTypeIsKept();
    void semicolonTypesAComma();
    void textAreaHasNoLabelEditor();
    void mailTitleIsOneStepAndLeavesTheFields();

    void resetBoxOfTwoFormsInOneStep();
    void unlistedTextSizeIsKept();
    void differingSizesOfTwoForms();

    void undoRenewsTheScriptOnlyForMailOrFields_data();
    void undoRenewsTheScriptOnlyForMailOrFields();
    void resizingRenewsNothing();

    void placedEditedSavedAndPublished();
    void englishTexts();

private:
    WysiwygComponent *place() { return FormEditorFixture::place(QStringLiteral("TrelmDataForm")); }
    // Drops the selection and takes it up again, so that the pages bind the item anew. Needed
    // after a test writes into the stored data directly, because the controls would otherwise go
    // on showing the values from before.
    void rebind(WysiwygComponent *item)
    {
        selectOnly({});
        selectOnly({item});
    }
    // A form of three fields (text, list, label) with texts in fr and en.
    WysiwygComponent *placeThreeFields();
    // The form data held by the component itself, null for a null item or for data of another
    // kind. The tests check the item first and then use the result without a further check.
    static TrelmDataForm *stored(WysiwygComponent *item)
    {
        return item ? dynamic_cast<TrelmDataForm *>(item->componentData()) : nullptr;
    }
    static TrelmModuleFormV3 *editor(WysiwygComponent *item)
    {
        return item ? qobject_cast<TrelmModuleFormV3 *>(item->module()) : nullptr;
    }
    // Dereferences stored(item) at once, so the item must be a placed mail form.
    static TrelmLanguageDataForm *texts(WysiwygComponent *item, const char *language)
    {
        return stored(item)->languageData(QLatin1String(language), true);
    }
    // Identifies the present state of the form's post script. Two equal values mean that nothing
    // between the two calls renewed the script.
    static QString scriptId(WysiwygComponent *item)
    {
        return stored(item)->php_file_form_post.reference().modificationId();
    }
    InspectorForm_generalV3 *fieldsPage() const
    {
        return sheet<InspectorForm_generalV3>("InspectorForm_generalV3");
    }
    // A reference into the page that the inspector holds, so the page must exist when this is
    // called.
    const Ui_inspect_form_generalClassV3 &fields() const { return fieldsPage()->form(); }
    const Ui_inspect_form_text_designClassV3 &design() const
    {
        return sheet<InspectorForm_text_designV3>("InspectorForm_text_designV3")->form();
    }
    // Chooses a field as a user does. QComboBox sends activated() only for a choice made by the
    // user, not for setCurrentIndex(), so the signal is emitted by hand after the index is set.
    void showField(int index)
    {
        QComboBox *chooser = fields().cb_index_current_field;
        chooser->setCurrentIndex(index);
        emit chooser->activated(index);
    }
    // The working directory found at the start, kept for cleanupTestCase() to restore.
    QString m_workingFolder;
};

void tst_FormInspectorPages::initTestCase()
{
    // Read before the directory changes, otherwise cleanupTestCase() would put back the test's own
    // directory.
    m_workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
}

void tst_FormInspectorPages::cleanupTestCase()
{
    QDir::setCurrent(m_workingFolder);
}

void tst_FormInspectorPages::init()
{
    // Makes French the edited language: the tests expect edits in the pages to reach the "fr"
    // texts and to leave the "en" ones alone.
    toolBarLanguage = QStringLiteral("fr");
    openEditor({QStringLiteral("fr"), QStringLiteral("en")}, QStringLiteral("index.wpml"));
}

void tst_FormInspectorPages::cleanup()
{
    closeEditor();
}

// Replaces the sample with a small form whose parts can be told apart: index 0 is a mandatory text
// field of height 30, index 1 a list of height 35, index 2 a label of height 40. Since type,
// height and texts all differ, a test can see where a field went after a move, an insertion or a
// removal. Returns null when the form could not be placed.
WysiwygComponent *tst_FormInspectorPages::placeThreeFields()
{
    WysiwygComponent *item = place();
    if (!item)
        return nullptr;
    TrelmDataForm *form = stored(item);
    // The six sample records go first, so that the three appended below get the indexes 0 to 2.
    form->form_items.clear();
    for (const auto &field : {qMakePair(int(FormFieldRecord::TextInput), 30),
                              qMakePair(int(FormFieldRecord::List), 35),
                              qMakePair(int(FormFieldRecord::Label), 40)}) {
        FormFieldRecord record;
        record.type = field.first;
        record.height = field.second;
        form->form_items.append(record);
    }
    // Set on one record only, so that a swap shows whether the flag travels with its field.
    form->form_items[0].is_mandatory = true;
    // The count is stored apart from the list of records, so it has to be brought in line with the
    // three just added.
    form->nb_form_fields = 3;
    // Every language has three parallel lists, and the position in each is the index of the field
    // in form_items. A field without a default or choices still holds an empty string, so that the
    // positions stay aligned. For "fr" the labels become "name fr", "size fr" and "note fr".
    for (const char *code : {"fr", "en"}) {
        const QString language = QLatin1String(code);
        TrelmLanguageDataForm *record = texts(item, code);
        record->setLabels({"name " + language, "size " + language, "note " + language});
        record->setDefaultVals({"anon " + language, "M", ""});
        // The choices of a list field are one string separated by commas; its default "M" is one
        // of them.
        record->setVals({"", "S,M,L", ""});
    }
    // The data was written behind the pages' back, so they are bound again before the form is
    // handed out.
    rebind(item);
    return item;
}

// Checks the sample in three places: the stored record, the field page, and the separate record
// the pages edit.
void tst_FormInspectorPages::newFormHoldsTheSample()
{
    WysiwygComponent *item = place();
    QVERIFY(item);
    TrelmDataForm *form = stored(item);
    QCOMPARE(form->geometry.size, QSize(440, 300));
    // The sample texts belong to the edited language only.
    QCOMPARE(texts(item, "fr")->labels(), sampleLabels());
    // Index 3 is the sample's list field, whose choices share one string.
    QCOMPARE(texts(item, "fr")->vals().value(3), QStringLiteral("Sample list val 1,Sample list val 2"));
    QCOMPARE(form->form_email_title, QStringLiteral("Sample mail title"));
    QCOMPARE(form->nb_form_fields, 6);
    QList<int> types;
    for (const FormFieldRecord &field : form->form_items)
        types << field.type;
    // In order: three fields of the same type, then the list at index 3, another field, and the
    // text area at index 5. The text area is the one with height 100 below.
    QCOMPARE(types, (QList<int>{1, 1, 1, 2, 0, 3}));
    QCOMPARE(form->form_items.at(4).height, 25);
    QCOMPARE(form->form_items.at(5).height, 100);
    QCOMPARE(form->form_items.at(5).max_char, 10000);
    QCOMPARE(form->field_bg_color.color(), QColor(255, 255, 255, 125));
    QCOMPARE(form->field_border_color.color(), QColor(QStringLiteral("#dbdbdb")));
    QCOMPARE(form->field_text_style.fontSize(), 12.0);
    const ButtonGraphicProperties &buttons = form->form_button_props;
    QCOMPARE(buttons.state_normal.bg.color.color(), QColor(QStringLiteral("#c9c9c9")));
    QCOMPARE(buttons.state_normal.font_color.color(), QColor(QStringLiteral("#3d3d3d")));
    QCOMPARE(buttons.state_over.bg.color.color(), QColor(QStringLiteral("#6b6b6b")));
    QCOMPARE(buttons.state_over.font_color.color(), QColor(QStringLiteral("#ffffff")));
    QCOMPARE(form->background.maxCornerSize(), 5);
    QVERIFY(form->background.gradient.has_gradient);
    // The name of the post script is fixed when the form is placed, not first when it is
    // published.
    QCOMPARE(form->php_file_form_post.definitionFile(), form->postScriptName());

    // The field list page shows the new form's fields.
    QCOMPARE(fields().cb_index_current_field->count(), 6);
    QCOMPARE(fields().wTextEditable_leContent->text(), QStringLiteral("Sample field 1"));
    // Bound, the sixth field gets its empty texts in the record the pages
    // edit.
    auto *edited = dynamic_cast<TrelmDataForm *>(editor(item)->referenceData());
    QVERIFY(edited);
    QCOMPARE(edited->languageData(QStringLiteral("fr"), false)->labels().size(), 6);
}

// The rows fit this sum: the width is 2m + 100, and 110 more with the reset button; the height is
// 2m + 25, and for each counted field its own height + 4. The sample has m = 9, so the width is 18
// + 210 = 228 and the height is 18 + 25 + 5 * 29 + 104 = 292.
void tst_FormInspectorPages::minimumSize_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("fieldCount");
    QTest::addColumn<QSize>("minimum");
    // m = max(corner + border, 5) + 4; heights 25 (five fields) and 100.
    QTest::newRow("sample") << 5 << 0 << true << 6 << QSize(228, 292);
    // The reset button counts in the width only: 228 - 110 = 118, with the height unchanged.
    QTest::newRow("sample without reset") << 5 << 0 << false << 6 << QSize(118, 292);
    // Here m = max(10 + 2, 5) + 4 = 16, which is 7 more on each side than in the sample, so both
    // measures grow by 14.
    QTest::newRow("corners 10, border 2") << 10 << 2 << true << 6 << QSize(242, 306);
    // One field less takes away the text area's 100 and its gap of 4: 306 - 104 = 202.
    QTest::newRow("corners 10, border 2, text area not counted")
        << 10 << 2 << true << 5 << QSize(242, 202);
    // The lower bound of 5 keeps m at 9 without corners, so the width is that of the sample and
    // the height is 18 + 25 = 43.
    QTest::newRow("no corners, no fields") << 0 << 0 << true << 0 << QSize(228, 43);
}

// Asks the module for the size first and then checks that the component has taken it over, so a
// failure tells a wrong sum from a size that was not passed on.
void tst_FormInspectorPages::minimumSize()
{
    QFETCH(int, corner);
    QFETCH(int, border);
    QFETCH(bool, reset);
    QFETCH(int, fieldCount);
    QFETCH(QSize, minimum);
    WysiwygComponent *item = place();
    QVERIFY(item);
    TrelmDataForm *form = stored(item);
    form->background.setCornerSize(corner);
    form->background.border_size = border;
    form->has_reset_field = reset;
    // The records beyond the field count are not shown and not counted.
    form->nb_form_fields = fieldCount;
    QCOMPARE(editor(item)->minimumFormSize(), minimum);
    // The data was changed directly, so the module is told before the component's own minimum is
    // read.
    editor(item)->geometryChanged(QString());
    QCOMPARE(item->minimumSize(), minimum);
}

void tst_FormInspectorPages::formGetsItsPagesUnderItsTitle()
{
    WysiwygComponent *item = place();
    QVERIFY(item);
    // The lists are compared in order, so a page that moves to another position fails here too.
    QCOMPARE(offered(), QStringList({"InspectorForm_generalV3", "InspectorForm_text_designV3",
                                     "InspectorButton_general", "InspectorBackground",
                                     "InspectorGeometry"}));
    QCOMPARE(inspector()->windowTitle(), QStringLiteral("Form properties"));
    // The styled buttons' page edits the look of the form's buttons.
    const int before = undoStack().count();
    // The button page serves other components as well; this shows that, for a form, its colour
    // lands in form_button_props and makes one undo step.
    sheet<InspectorButton_general>("InspectorButton_general")->applyChainColors(0, Qt::red);
    QCOMPARE(stored(item)->form_button_props.state_normal.bg.color.color(), QColor(Qt::red));
    QCOMPARE(undoStack().count(), before + 1);
    WysiwygComponent *second = place();
    selectOnly({item, second});
    // The field list edits one form at a time, the look several.
    QVERIFY(!offered().contains(QStringLiteral("InspectorForm_generalV3")));
    QVERIFY(offered().contains(QStringLiteral("InspectorForm_text_designV3")));
}

// A form that already has data must not be filled with the sample when its module is initialised.
// The whole XML is compared, so a change in whatever is written there shows, not only one in the
// title.
void tst_FormInspectorPages::storedFormKeepsItsContent()
{
    auto *form = new TrelmDataForm;
    form->form_email_title = QStringLiteral("kept");
    const QString before = form->toXmlString(QStringLiteral("dump"), true);
    TrelmModuleFormV3 module;
    module.setData(form);
    module.initComponent(false);
    QCOMPARE(form->toXmlString(QStringLiteral("dump"), true), before);
}

// Walks the two ends of the allowed range: a single field can be neither removed nor moved, 49
// fields still leave room for one more, and at 50 adding stops.
void tst_FormInspectorPages::listButtonsFollowTheFieldCount()
{
    WysiwygComponent *item = place();
    QVERIFY(item);
    TrelmDataForm *form = stored(item);
    // Only the count is lowered; the sample's other records stay in the list.
    form->nb_form_fields = 1;
    rebind(item);
    QVERIFY(fields().tbAdd->isEnabled());
    QVERIFY(!fields().tbRemove->isEnabled());
    QVERIFY(!fields().tbUp->isEnabled());
    QVERIFY(!fields().tbDown->isEnabled());
    // The count now exceeds the six records of the sample, which the binding has to make up for.
    form->nb_form_fields = 49;
    rebind(item);
    QVERIFY(fields().tbAdd->isEnabled());
    // Bound, the form gets a record for every counted field.
    QCOMPARE(dynamic_cast<TrelmDataForm *>(editor(item)->referenceData())->form_items.size(), 49);
    fields().tbAdd->click();
    QCOMPARE(form->nb_form_fields, 50);
    QVERIFY(!fields().tbAdd->isEnabled());
    // Entries are numbered from one, so index 49 reads 50.
    QCOMPARE(fields().cb_index_current_field->itemText(49), QStringLiteral("Field n° 50"));
    QCOMPARE(fields().wTextReadOnly_cbHeight->count(), 49);
    QCOMPARE(fields().wEmail_cbHeight->itemText(48), QStringLiteral("250px"));
    QCOMPARE(fields().wEmail_sbMax->maximum(), 5000);
}

// With index 1 current, the new field must take index 2 and push the label from 2 to 3. The
// records and the texts of both languages have to shift together, otherwise "note fr" would end up
// on the new field.
void tst_FormInspectorPages::addInsertsAfterTheCurrentField()
{
    WysiwygComponent *item = placeThreeFields();
    QVERIFY(item);
    showField(1);
    const int before = undoStack().count();
    fields().tbAdd->click();
    QCOMPARE(undoStack().count(), before + 1);
    TrelmDataForm *form = stored(item);
    QCOMPARE(form->nb_form_fields, 4);
    const FormFieldRecord &added = form->form_items.at(2);
    QCOMPARE(added.type, int(FormFieldRecord::TextInput));
    QCOMPARE(added.height, 25);
    QCOMPARE(added.max_char, 512);
    QVERIFY(!added.is_mandatory);
    QCOMPARE(form->form_items.at(3).type, int(FormFieldRecord::Label));
    for (const char *code : {"fr", "en"}) {
        QCOMPARE(texts(item, code)->labels().at(2), QString());
        QCOMPARE(texts(item, code)->labels().at(3), "note " + QLatin1String(code));
        QCOMPARE(texts(item, code)->vals().at(2), QString());
        QCOMPARE(texts(item, code)->defaultVals().size(), 4);
    }
    // The added field becomes the current one, and its page is already in front.
    QCOMPARE(fieldsPage()->currentIndex(), 2);
    QCOMPARE(fields().swPages->currentWidget(), fields().wTextEditable);
}

// Swaps index 0 and 1 in the records and in the three text lists of both languages, as a single
// undo step. The labels of "fr" go from name, size, note to size, name, note.
void tst_FormInspectorPages::downSwapsTheFieldInEveryLanguage()
{
    WysiwygComponent *item = placeThreeFields();
    QVERIFY(item);
    QCOMPARE(fieldsPage()->currentIndex(), 0);
    const int before = undoStack().count();
    fields().tbDown->click();
    QCOMPARE(undoStack().count(), before + 1);
    TrelmDataForm *form = stored(item);
    QCOMPARE(form->form_items.at(0).type, int(FormFieldRecord::List));
    QCOMPARE(form->form_items.at(0).height, 35);
    QCOMPARE(form->form_items.at(1).type, int(FormFieldRecord::TextInput));
    QVERIFY(form->form_items.at(1).is_mandatory);
    for (const char *code : {"fr", "en"}) {
        const QString language = QLatin1String(code);
        QCOMPARE(texts(item, code)->labels(),
                 QStringList({"size " + language, "name " + language, "note " + language}));
        QCOMPARE(texts(item, code)->defaultVals(), QStringList({"M", "anon " + language, ""}));
        QCOMPARE(texts(item, code)->vals(), QStringList({"S,M,L", "", ""}));
    }
    // The current index follows the moved field rather than the position, so the page still edits
    // "name fr".
    QCOMPARE(fieldsPage()->currentIndex(), 1);
    QCOMPARE(fields().swPages->currentWidget(), fields().wTextEditable);
    QCOMPARE(fields().wTextEditable_leContent->text(), QStringLiteral("name fr"));
    undoStack().undo();
    QCOMPARE(stored(item)->form_items.at(0).type, int(FormFieldRecord::TextInput));
}

// Covers both ends of the list. Removing index 2 of three leaves no field there, so the current
// index has to step back to 1; removing index 0 leaves the index as it was, though another field
// now stands behind it.
void tst_FormInspectorPages::removingTheLastFieldShowsThePreviousOne()
{
    WysiwygComponent *item = placeThreeFields();
    QVERIFY(item);
    showField(2);
    fields().tbRemove->click();
    QCOMPARE(fieldsPage()->currentIndex(), 1);
    QCOMPARE(stored(item)->nb_form_fields, 2);
    // The count, the records and every text list must shrink together, or later indexes would
    // point at different fields.
    QCOMPARE(stored(item)->form_items.size(), 2);
    for (const char *code : {"fr", "en"}) {
        QCOMPARE(texts(item, code)->labels().size(), 2);
        QCOMPARE(texts(item, code)->defaultVals().size(), 2);
        QCOMPARE(texts(item, code)->vals().size(), 2);
    }
    QCOMPARE(fields().swPages->currentWidget(), fields().wMultipleChoice);

    // The first removed: the new first field is shown, not the removed one.
    showField(0);
    fields().tbRemove->click();
    // The index is 0 before and after, so the page must be refilled even though the number did not
    // change.
    QCOMPARE(fieldsPage()->currentIndex(), 0);
    QCOMPARE(fields().wMultipleChoice_leContent->text(), QStringLiteral("size fr"));
    // One field is left, and a form keeps at least one.
    QVERIFY(!fields().tbRemove->isEnabled());
}

// A new type keeps what the field already had, its height of 40 and its label, while the list
// starts without a default or choices.
void tst_FormInspectorPages::labelRetypedAsList()
{
    WysiwygComponent *item = placeThreeFields();
    QVERIFY(item);
    showField(2);
    QCOMPARE(fields().swPages->currentWidget(), fields().wTextReadOnly);
    TrelmDataForm *form = stored(item);
    choose(fields().cb_current_field_type, FormFieldRecord::List);
    QCOMPARE(form->form_items.at(2).type, int(FormFieldRecord::List));
    QCOMPARE(form->form_items.at(2).height, 40);
    QCOMPARE(form->form_items.at(2).max_char, 512);
    QVERIFY(!form->form_items.at(2).is_mandatory);
    QCOMPARE(texts(item, "fr")->labels().at(2), QStringLiteral("note fr"));
    QCOMPARE(texts(item, "fr")->defaultVals().at(2), QString());
    QCOMPARE(texts(item, "fr")->vals().at(2), QString());
    QCOMPARE(fields().swPages->currentWidget(), fields().wMultipleChoice);
    QCOMPARE(fields().wMultipleChoice_leContent->text(), QStringLiteral("note fr"));
    // The other language's texts are not the edited ones.
    QCOMPARE(texts(item, "en")->labels().at(2), QStringLiteral("note en"));
}

// The height box has no entry for 33 and so shows no selection. Other edits on the page must not
// write that missing selection over the stored height.
void tst_FormInspectorPages::unlistedHeightIsKept()
{
    WysiwygComponent *item = placeThreeFields();
    QVERIFY(item);
    stored(item)->form_items[2].height = 33;
    rebind(item);
    showField(2);
    QCOMPARE(fields().wTextReadOnly_cbHeight->currentIndex(), -1);
    // QTextEdit reports text set from code through textChanged() as well, so this counts as an
    // edit of the page.
    fields().wTextReadOnly_teContent->setPlainText(QStringLiteral("new note"));
    QCOMPARE(texts(item, "fr")->labels().at(2), QStringLiteral("new note"));
    QCOMPARE(stored(item)->form_items.at(2).height, 33);
    // A height the user picks is stored.
    choose(fields().wTextReadOnly_cbHeight, 50);
    QCOMPARE(stored(item)->form_items.at(2).height, 50);
    QCOMPARE(texts(item, "en")->labels().at(2), QStringLiteral("note en"));
}

// A default that matches none of the choices leaves the box without a selection and must survive
// edits to other controls. The match is by case: "Green" is stored, "green" is offered.
void tst_FormInspectorPages::unlistedDefaultIsKept()
{
    WysiwygComponent *item = placeThreeFields();
    QVERIFY(item);
    TrelmLanguageDataForm *french = texts(item, "fr");
    french->setVals({"", "red,,green", ""});
    french->setDefaultVals({"", "Green", ""});
    rebind(item);
    showField(1);
    QComboBox *choices = fields().wMultipleChoice_cbDefault;
    // The list begins with an empty entry for no default, and the gap in "red,,green" does not add
    // a second one.
    QCOMPARE(entries(choices), QStringList({"", "red", "green"}));
    QCOMPARE(choices->currentIndex(), -1);
    // The label is the control edited here, while the box for the default still has no selection.
    QTest::keyClicks(fields().wMultipleChoice_leContent, QStringLiteral("!"));
    QCOMPARE(texts(item, "fr")->labels().at(1), QStringLiteral("size fr!"));
    QCOMPARE(texts(item, "fr")->defaultVals().at(1), QStringLiteral("Green"));
    choices->setCurrentIndex(2);
    emit choices->activated(2);
    QCOMPARE(texts(item, "fr")->defaultVals().at(1), QStringLiteral("green"));
}

// A type with no entry in the type box must stay as stored until the user picks another one.
void tst_FormInspectorPages::unknownTypeIsKept()
{
    WysiwygComponent *item = placeThreeFields();
    QVERIFY(item);
    stored(item)->form_items[1].type = 7;
    rebind(item);
    // The first field is shown before the unknown one, so that its text page is the one left
    // standing when no page fits type 7.
    showField(0);
    showField(1);
    QCOMPARE(fields().cb_current_field_type->currentIndex(), -1);
    // The page still shown belongs to the field before: nothing of it is
    // written into a field of another type.
    QTest::keyClicks(fields().wTextEditable_leContent, QStringLiteral("x"));
    QCOMPARE(stored(item)->form_items.at(1).type, 7);
    QCOMPARE(texts(item, "fr")->labels().at(1), QStringLiteral("size fr"));
    QCOMPARE(texts(item, "fr")->vals().at(1), QStringLiteral("S,M,L"));
    // A type the user picks is stored.
    choose(fields().cb_current_field_type, FormFieldRecord::List);
    QCOMPARE(stored(item)->form_items.at(1).type, int(FormFieldRecord::List));
}

// A comma separates the choices of a list, so a semicolon is turned into one. The test takes both
// ways in, typed keys and text set from code, and then the label of a text field, where the same
// replacement holds.
void tst_FormInspectorPages::semicolonTypesAComma()
{
    WysiwygComponent *item = placeThreeFields();
    QVERIFY(item);
    showField(1);
    QLineEdit *values = fields().wMultipleChoice_leValues;
    // Emptied first, or the typed text would follow the "S,M,L" already there.
    values->clear();
    QTest::keyClicks(values, QStringLiteral("x;y"));
    QCOMPARE(values->text(), QStringLiteral("x,y"));
    QCOMPARE(texts(item, "fr")->vals().value(1), QStringLiteral("x,y"));
    // setText() sends no key events, so this would fail if the replacement hung on key presses
    // alone.
    values->setText(QStringLiteral("p;q"));
    QCOMPARE(texts(item, "fr")->vals().value(1), QStringLiteral("p,q"));
    showField(0);
    QTest::keyClicks(fields().wTextEditable_leContent, QStringLiteral(";"));
    QCOMPARE(texts(item, "fr")->labels().value(0), QStringLiteral("name fr,"));
}

void tst_FormInspectorPages::textAreaHasNoLabelEditor()
{
    WysiwygComponent *item = placeThreeFields();
    QVERIFY(item);
    showField(0);
    choose(fields().cb_current_field_type, FormFieldRecord::TextArea);
    QCOMPARE(fields().swPages->currentWidget(), fields().wTextEditableWide);
    // Looked up by object name, because a member that the page does not have could not be named in
    // code.
    QVERIFY(fields().wTextEditableWide->findChildren<QLineEdit *>(
                QStringLiteral("wTextEditableWide_leContent")).isEmpty());
    // Its page has no label: the first edit stores an empty one.
    QTest::keyClicks(fields().wTextEditableWide_leDefault, QStringLiteral("z"));
    // The label was "name fr" before the change of type. The default keeps its text and gains the
    // typed letter, and the height stays at 30.
    QCOMPARE(texts(item, "fr")->labels().at(0), QString());
    QCOMPARE(texts(item, "fr")->defaultVals().at(0), QStringLiteral("anon frz"));
    QCOMPARE(stored(item)->form_items.at(0).height, 30);
}

// The title belongs to the whole form, so editing it must leave the records and the labels as they
// were. A single key is pressed, which has to make exactly one undo step.
void tst_FormInspectorPages::mailTitleIsOneStepAndLeavesTheFields()
{
    WysiwygComponent *item = placeThreeFields();
    QVERIFY(item);
    const QString fieldsBefore = stored(item)->form_items.toXmlString(QStringLiteral("dump"), true);
    const QStringList labelsBefore = texts(item, "fr")->labels();
    const int before = undoStack().count();
    QTest::keyClick(fields().edit_email_title, Qt::Key_X);
    QCOMPARE(stored(item)->form_email_title, QStringLiteral("Sample mail titlex"));
    QCOMPARE(undoStack().count(), before + 1);
    QCOMPARE(stored(item)->form_items.toXmlString(QStringLiteral("dump"), true), fieldsBefore);
    QCOMPARE(texts(item, "fr")->labels(), labelsBefore);
}

// Two forms that disagree show a partly checked box, and one click turns the button on for both.
// The one undo step must then give each form its own earlier value back, not a common one.
void tst_FormInspectorPages::resetBoxOfTwoFormsInOneStep()
{
    WysiwygComponent *first = place();
    WysiwygComponent *second = place();
    QVERIFY(first && second);
    stored(second)->has_reset_field = false;
    selectOnly({first, second});
    QCheckBox *box = design().cb_display_reset_button;
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    const int before = undoStack().count();
    box->click();
    QCOMPARE(box->checkState(), Qt::Checked);
    QVERIFY(stored(first)->has_reset_field);
    QVERIFY(stored(second)->has_reset_field);
    QCOMPARE(undoStack().count(), before + 1);
    undoStack().undo();
    QVERIFY(stored(first)->has_reset_field);
    QVERIFY(!stored(second)->has_reset_field);
}

// The largest size on offer is 28, so 36 cannot be shown and the boxes stand at 8. That 8 must
// never reach the data unless the user picks a size.
void tst_FormInspectorPages::unlistedTextSizeIsKept()
{
    WysiwygComponent *item = place();
    QVERIFY(item);
    stored(item)->field_text_style.setFontSize(36);
    stored(item)->form_button_props.textStyle().setFontSize(36);
    // Bound twice on purpose: the second time must neither lengthen the lists beyond 21 entries
    // nor write the 8 shown back over the stored 36.
    rebind(item);
    rebind(item);
    for (QComboBox *combo : {design().comboSize_1, design().comboSize}) {
        QCOMPARE(combo->count(), 21);
        QCOMPARE(combo->itemText(20), QStringLiteral("28"));
        QCOMPARE(combo->currentText(), QStringLiteral("8"));
    }
    QCOMPARE(stored(item)->field_text_style.fontSize(), 36.0);
    // Another control of the page leaves the size as it is.
    design().cb_display_reset_button->click();
    QCOMPARE(stored(item)->field_text_style.fontSize(), 36.0);
    choose(design().comboSize_1, 16);
    QCOMPARE(stored(item)->field_text_style.fontSize(), 16.0);
    // The two size boxes are independent: the field texts took 16, the buttons keep 36.
    QCOMPARE(stored(item)->form_button_props.textStyle().fontSize(), 36.0);
}

// Sizes of 12 and 14 leave the box without a selection, unlike one form with an unlisted size,
// where it shows 8. The size picked goes to both forms as one step.
void tst_FormInspectorPages::differingSizesOfTwoForms()
{
    WysiwygComponent *first = place();
    WysiwygComponent *second = place();
    QVERIFY(first && second);
    stored(first)->field_text_style.setFontSize(12);
    stored(second)->field_text_style.setFontSize(14);
    selectOnly({first, second});
    QCOMPARE(design().comboSize_1->currentIndex(), -1);
    const int before = undoStack().count();
    choose(design().comboSize_1, 16);
    QCOMPARE(stored(first)->field_text_style.fontSize(), 16.0);
    QCOMPARE(stored(second)->field_text_style.fontSize(), 16.0);
    QCOMPARE(undoStack().count(), before + 1);
    // A new form: reset button shown, field texts aligned left.
    selectOnly({first});
    QCOMPARE(design().cb_display_reset_button->checkState(), Qt::Checked);
    // Masked, because an alignment can carry a vertical part as well, which is not the matter
    // here.
    QCOMPARE(stored(first)->field_text_style.alignment() & Qt::AlignHorizontal_Mask,
             Qt::Alignment(Qt::AlignLeft));
}

// The first column selects the branch of the test below. A value without its own branch falls
// through to the background change, so a new row needs a new branch too.
void tst_FormInspectorPages::undoRenewsTheScriptOnlyForMailOrFields_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("renews");
    QTest::newRow("label") << "label" << true;
    QTest::newRow("field height") << "height" << true;
    QTest::newRow("mail subject") << "subject" << true;
    QTest::newRow("field colour") << "colour" << false;
    QTest::newRow("background") << "background" << false;
}

// The edit is made in one of three ways: typed into a page, chosen in a box, or written into the
// data and reported. Then it is undone, and the script's id tells whether the undo renewed the
// script.
void tst_FormInspectorPages::undoRenewsTheScriptOnlyForMailOrFields()
{
    QFETCH(QString, change);
    QFETCH(bool, renews);
    WysiwygComponent *item = placeThreeFields();
    QVERIFY(item);
    TrelmDataForm *form = stored(item);
    const int before = undoStack().count();
    if (change == QLatin1String("label")) {
        QTest::keyClicks(fields().wTextEditable_leContent, QStringLiteral("!"));
    } else if (change == QLatin1String("height")) {
        choose(fields().wTextEditable_cbHeight, 60);
    } else if (change == QLatin1String("subject")) {
        QTest::keyClick(fields().edit_email_title, Qt::Key_X);
    } else {
        // A change of the look, written and reported as the pages do.
        if (change == QLatin1String("colour"))
            form->field_bg_color.setColor(Qt::blue);
        else
            form->background.setCornerSize(12);
        // Writing into the data makes no undo step by itself; this call records it.
        fieldsPage()->propertiesManager()->notifyPropertyChanged();
    }
    QCOMPARE(undoStack().count(), before + 1);
    // Read after the edit, since the edit may already have changed the id and only the effect of
    // the undo is in question.
    const QString edited = scriptId(item);
    undoStack().undo();
    QCOMPARE(scriptId(item) != edited, renews);
}

// Resizing calls the same functions as a change of content does, so they have to tell the two
// apart: the id stays through three calls that bring no other fields, and changes once a differing
// state is handed in.
void tst_FormInspectorPages::resizingRenewsNothing()
{
    WysiwygComponent *item = place();
    QVERIFY(item);
    const QString id = scriptId(item);
    // The sample form differs from a blank one in title and fields.
    editor(item)->geometryChanged(QStringLiteral("resizing"));
    editor(item)->geometryChanged(QString());
    editor(item)->sizeChanged();
    QCOMPARE(scriptId(item), id);
    // A stored state with other fields does.
    TrelmDataForm other;
    // The argument is now the XML of a blank form, whose title and fields differ from the
    // sample's.
    editor(item)->geometryChanged(other.toXmlString(QStringLiteral("dump"), true));
    QVERIFY(scriptId(item) != id);
}

// Takes one form the whole way: edit, save, load into a second project, generate the site, check
// the PHP script and show the page in a browser. What is compared after loading was copied
// beforehand, so the first editor can be gone by then.
void tst_FormInspectorPages::placedEditedSavedAndPublished()
{
    toolBarLanguage = QStringLiteral("en");
    // Replaces the editor that init() opened with one on a site in English alone, on a page of its
    // own.
    openEditor({QStringLiteral("en")}, QStringLiteral("contact.wpml"));
    WysiwygComponent *item = place();
    QVERIFY(item);
    // Needed below for the name of the generated script, when the component is no longer at hand.
    const QString unid = stored(item)->unid;
    // Index 5 is the last of the six sample fields, so the added one becomes index 6.
    showField(5);
    fields().tbAdd->click();
    QCOMPARE(fieldsPage()->currentIndex(), 6);
    QTest::keyClicks(fields().wTextEditable_leContent, QStringLiteral("Your city"));
    QCOMPARE(stored(item)->nb_form_fields, 7);
    const QString savedFields = stored(item)->form_items.toXmlString(QStringLiteral("dump"), true);
    // The one language of the site is the one edited.
    QCOMPARE(stored(item)->languages().size(), 1);
    const QString language = stored(item)->languages().first();
    const QStringList savedLabels = stored(item)->languageData(language, false)->labels();
    QCOMPARE(savedLabels.value(6), QStringLiteral("Your city"));

    QString current = QStringLiteral("contact.wpml");
    QVERIFY(site->project.savePage(current));
    const QString root = site->root;
    // The editor is taken down before the project is unset. From here on only the saved files link
    // the two halves of the test, and item must not be used again.
    window.reset();
    view = nullptr;
    WebProject::setCurrent(nullptr);

    WebProject reopened;
    QVERIFY(reopened.load(root, false));
    WebProject::setCurrent(&reopened);
    reopened.staticFiles()->rebuild();
    WebPageData *page = reopened.loadPage(QStringLiteral("contact.wpml"));
    QVERIFY(page);
    TrelmDataForm *form = nullptr;
    // The page was saved with one form; the pointer found is borrowed from the component, which
    // keeps owning it.
    for (auto &component : page->components()) {
        if (auto *candidate = dynamic_cast<TrelmDataForm *>(component.get()))
            form = candidate;
    }
    QVERIFY(form);
    QCOMPARE(form->form_items.toXmlString(QStringLiteral("dump"), true), savedFields);
    QVERIFY(form->languageData(language, false));
    QCOMPARE(form->languageData(language, false)->labels(), savedLabels);

    const QString preview = root + QStringLiteral("$preview/");
    PublisherInformations info = GenerationRun::makeInfo(&reopened, preview, true);
    ProjectGeneration run(nullptr, &info, nullptr);
    // The two stages run in this order, and only the second reports success.
    run.generate_1();
    QVERIFY(run.generate_2());
    // The name is made of the page's name, with an underscore for the dot, and the form's unid. It
    // therefore also shows that the unid was the same after saving and loading.
    const QString script = QStringLiteral("zu_form_post_contact_wpml_%1.php").arg(unid);
    QVERIFY2(QFileInfo::exists(preview + script),
             qPrintable(run.generatedFiles().join(QLatin1Char(' '))));
    // An empty result means that PHP accepted the script; otherwise the text is shown as the
    // reason for the failure.
    QVERIFY2(PhpMailServer::lint(preview + script).isEmpty(),
             qPrintable(PhpMailServer::lint(preview + script)));

    QVERIFY2(run.generatedFiles().contains(QStringLiteral("trelm_contact.html")),
             qPrintable(run.generatedFiles().join(QLatin1Char(' '))));
    // The expression runs in the shown page. It counts the blocks in the form's second child,
    // leaving out those with a pointer cursor, and appends the form's whole text, so that one
    // result holds both the number and the labels.
    const HeadlessBrowser::Result shown = PageScriptProbe::show(
        preview + "trelm_contact.html",
        QStringLiteral("'blocks ' + Array.prototype.filter.call("
                       "document.querySelector('form.zu-form').children[1].children,"
                       "function (e) { return e.style.cursor != 'pointer'; }).length"
                       " + ' labels ' + document.querySelector('form.zu-form').textContent"));
    QVERIFY2(shown.finished, "chromium is needed for this test");
    QVERIFY2(shown.dom.contains(QLatin1String("errors 0 ")), qPrintable(PageScriptProbe::report(shown)));
    // Six sample fields and the added one. The space after the number keeps a count such as 70
    // from passing.
    QVERIFY2(shown.dom.contains(QLatin1String("blocks 7 ")), qPrintable(PageScriptProbe::report(shown)));
    QVERIFY2(shown.dom.contains(QLatin1String("Your city")), qPrintable(PageScriptProbe::report(shown)));
    // The project is a local object, so the current one must not point to it after the return.
    WebProject::setCurrent(nullptr);
}

// Reads the English file straight from a translator that is not installed, so the language of the
// running program stays as it is.
void tst_FormInspectorPages::englishTexts()
{
    QTranslator translator;
    QVERIFY(translator.load(QString::fromUtf8(TestPaths::DatasDir)
                            + QStringLiteral("/languages/app_en.qm")));
    // The context is the class a text belongs to. A key without a translation gives an empty
    // string, which is what the loops below look for.
    const auto english = [&](const char *context, const char *key) {
        return translator.translate(context, key);
    };
    QCOMPARE(english("inspect_form_generalClassV3", "inspect_form_generalClass"),
             QStringLiteral("Fields"));
    QCOMPARE(english("inspect_form_text_designClassV3", "inspect_form_text_designClass"),
             QStringLiteral("Text and design"));
    QCOMPARE(english("InspectorForm_generalV3", "Type edit text"), QStringLiteral("Text field"));
    for (const char *key : {"Fields managment", "Element Height", "Default selected item",
                            "Mail title", "Email address"})
        QVERIFY2(!english("inspect_form_generalClassV3", key).isEmpty(), key);
    for (const char *key : {"Form fields", "Button Font / layout", "Display reset button"})
        QVERIFY2(!english("inspect_form_text_designClassV3", key).isEmpty(), key);
    // The key is looked up with its %1 in place, since the number is filled in after translation.
    for (const char *key : {"Form properties", "Sample field %1", "Sample mail title"})
        QVERIFY2(!english("TrelmModuleFormV3", key).isEmpty(), key);
}

// The moc file has to be included after the class, because the Q_OBJECT class is declared in this
// source file and not in a header.
QUILLORA_TEST_MAIN(tst_FormInspectorPages)
#include "tst_forminspectorpages.moc"
