/*
 * Checks the version-5 contact form first as a plain record and then as the data of a component on
 * a scene. The record tests write a form to XML, read it back or copy it, and compare child tags,
 * script name and language records. The scene tests go through place(), which hands the form's XML
 * to the scene, and they then look at the data object of the component found there. init() gives
 * each run a new project, scene and view, and cleanup() takes them down in reverse, while the
 * temporary site folder serves the whole class.
 */
#include "testpaths.h"

#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmdatacontactform5.h"
#include "components/forms/trelmlanguagedatacontactform5.h"
#include "components/forms/trelmmoduleform5.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/resources/librariesresource.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include "support/pageviewstandin.h"
#include "support/testprogram.h"

#include <QDomDocument>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Lists the names of the root's direct children in document order, so a comparison checks the
// order of the keys as well as their presence. Text that does not parse gives a single "<not XML>"
// entry, which shows up in the failure message instead of an empty list.
QStringList form5ChildTags(const QString &xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return {QStringLiteral("<not XML>")};
    QStringList tags;
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        tags << child.tagName();
    return tags;
}

// The version-5 contact form kept for older pages: its stored keys, the
// name of its empty script, its copies, its markup and its editor object on
// a real scene.
class tst_TrelmDataContactForm5 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void storedKeys();
    void olderKeysAreDropped();
    void scriptName_data();
    void scriptName();
    void operationRenamesTheScriptOnlyWhenItsNameChanges();
    void copyKeepsTheIdentity();
    void markupIsEmptyAndAddsNoLanguage();

    void insertedFormGetsItsSizeOnly();
    void openedFormKeepsItsSize();
    void editorPagesAndMinimumSize();
    void undoNeverTouchesTheScript();

private:
    WysiwygComponent *place(const TrelmDataContactForm5 &form, bool isNew);

    QTemporaryDir m_site;
    QString m_workingFolder;
    // Members are destroyed in reverse order of declaration, so the view goes before the scene and
    // the scene before the project, the same order as in cleanup().
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<WysiwygScene> m_scene;
    std::unique_ptr<PageViewStandIn> m_view;
};

} // namespace

void tst_TrelmDataContactForm5::initTestCase()
{
    // The working folder belongs to the whole process, so it is remembered here and put back in
    // cleanupTestCase().
    m_workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QString::fromLatin1(TestPaths::BinaryDir)));
    QVERIFY(m_site.isValid());
}

void tst_TrelmDataContactForm5::cleanupTestCase()
{
    QDir::setCurrent(m_workingFolder);
}

void tst_TrelmDataContactForm5::init()
{
    m_project = std::make_unique<WebProject>();
    QVERIFY(m_project->load(m_site.path(), true));
    m_project->staticFiles()->rebuild();
    // setCurrent() is given a plain pointer while m_project keeps ownership, which is why
    // cleanup() sets the current project to null before it deletes this one.
    WebProject::setCurrent(m_project.get());
    m_scene = std::make_unique<WysiwygScene>();
    m_view = std::make_unique<PageViewStandIn>();
    m_view->setLanguage(QStringLiteral("en"));
    m_view->attachScene(m_scene.get());
}

void tst_TrelmDataContactForm5::cleanup()
{
    // The view was attached to the scene by raw pointer, so it is deleted first.
    m_view.reset();
    m_scene.reset();
    WebProject::setCurrent(nullptr);
    m_project.reset();
}

// The form passed in is only a source of XML. Tests must read the result through componentData()
// of the returned item, because later changes to the argument do not reach the scene. isNew
// separates a form just inserted, which gets a starting size, from one opened from a page, which
// keeps its own.
WysiwygComponent *tst_TrelmDataContactForm5::place(const TrelmDataContactForm5 &form, bool isNew)
{
    const QString id = m_scene->createComponent(QStringLiteral("TrelmDataContactForm5"),
                                                form.toXmlString(QStringLiteral("dump"), true),
                                                true, QString(), isNew);
    return m_scene->componentById(id);
}

void tst_TrelmDataContactForm5::storedKeys()
{
    TrelmDataContactForm5 form;
    // Asking for a language creates its record, which puts something in lang_datas to be read back
    // below.
    form.languageData(QStringLiteral("fr"));
    const QString dump = form.toXmlString(QStringLiteral("dump"), true);
    QCOMPARE(form5ChildTags(dump), QStringList({"geometry", "lang_datas", "background", "unid",
                                           "hidden_langs", "text_vector"}));
    TrelmDataContactForm5 read;
    QVERIFY(read.fromXmlString(dump, QStringLiteral("dump")));
    QCOMPARE(read.geometry.size, QSize(390, 300));
    QCOMPARE(read.unid, form.unid);
    QVERIFY(read.existingLanguageData(QStringLiteral("fr")));
    QCOMPARE(form5ChildTags(read.existingLanguageData(QStringLiteral("fr"))
                           ->toXmlString(QStringLiteral("l"), true)),
             QStringList({"lang"}));
    // The dump has no key for the script, as the tag list above shows, so a form that was read
    // carries the default name until an operation is applied.
    QCOMPARE(read.php_file_form_post.definitionFile(), QStringLiteral("trelm_form5_post.php"));
}

void tst_TrelmDataContactForm5::olderKeysAreDropped()
{
    // A version-4 record read as a version-5 one: its own keys go.
    TrelmDataContactForm older;
    older.form_email = QStringLiteral("me@example.org");
    older.nb_form_fields = 1;
    older.form_items.append(ContactFormFieldRecord());
    const QString dump = older.toXmlString(QStringLiteral("dump"), true);
    // Makes sure the older dump really holds a key that version 5 lacks; otherwise the check on
    // the written tags would prove nothing.
    QVERIFY(form5ChildTags(dump).contains(QStringLiteral("form_items")));

    TrelmDataContactForm5 form;
    QVERIFY(form.fromXmlString(dump, QStringLiteral("dump")));
    QCOMPARE(form.unid, older.unid);
    const QStringList written = form5ChildTags(form.toXmlString(QStringLiteral("dump"), true));
    QCOMPARE(written, QStringList({"geometry", "lang_datas", "background", "unid",
                                   "hidden_langs", "text_vector"}));
}

void tst_TrelmDataContactForm5::scriptName_data()
{
    // The name is built from the page's file name with each dot turned into an underscore,
    // followed by the unid: "a.b.wpml" and "abc" give zu_form_post_a_b_wpml_abc.php. An empty page
    // name leaves two underscores in a row.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::newRow("page") << "contact.wpml" << "zu_form_post_contact_wpml_abc.php";
    QTest::newRow("no page") << "" << "zu_form_post__abc.php";
    QTest::newRow("several dots") << "a.b.wpml" << "zu_form_post_a_b_wpml_abc.php";
}

void tst_TrelmDataContactForm5::scriptName()
{
    QFETCH(QString, page);
    TrelmDataContactForm5 form;
    form.unid = QStringLiteral("abc");
    WebPageData holder(nullptr, page);
    form.setPageFileName(&holder);
    QTEST(form.mailScriptName(), "name");
}

void tst_TrelmDataContactForm5::operationRenamesTheScriptOnlyWhenItsNameChanges()
{
    TrelmDataContactForm5 form;
    form.unid = QStringLiteral("abc");
    // The renaming does not depend on the kind of operation; even an UNDEFINED one brings the
    // script name up to date.
    ResourceReferenceOperation operation(ResourceReferenceOperation::UNDEFINED);
    form.applyOperation(&operation);
    QCOMPARE(form.php_file_form_post.definitionFile(), QStringLiteral("zu_form_post__abc.php"));
    // The folder serves as a marker. It survives the second call because the computed name is
    // unchanged, and is emptied by the third, where the new unid gives another name.
    form.php_file_form_post.setFolder(QStringLiteral("kept/"));
    form.applyOperation(&operation);
    QCOMPARE(form.php_file_form_post.folder(), QStringLiteral("kept/"));
    form.unid = QStringLiteral("new");
    form.applyOperation(&operation);
    QCOMPARE(form.php_file_form_post.definitionFile(), QStringLiteral("zu_form_post__new.php"));
    QVERIFY(form.php_file_form_post.folder().isEmpty());
}

void tst_TrelmDataContactForm5::copyKeepsTheIdentity()
{
    TrelmDataContactForm5 source;
    source.unid = QStringLiteral("abc");
    source.background.border_size = 4;
    source.languageData(QStringLiteral("de"));
    ResourceReferenceOperation operation(ResourceReferenceOperation::UNDEFINED);
    source.applyOperation(&operation);

    TrelmDataContactForm5 copy;
    // copyFrom() returns the object it was called on. The unid is copied too, so both forms
    // compute the same script name.
    QCOMPARE(copy.copyFrom(&source), &copy);
    QCOMPARE(copy.unid, QStringLiteral("abc"));
    QCOMPARE(copy.background.border_size, 4);
    QCOMPARE(copy.mailScriptName(), source.mailScriptName());
    QCOMPARE(copy.php_file_form_post.definitionFile(), source.php_file_form_post.definitionFile());
    QVERIFY(copy.existingLanguageData(QStringLiteral("de")));
    // The language records are duplicated, not shared: each form has its own object for "de".
    QVERIFY(copy.existingLanguageData(QStringLiteral("de"))
            != source.existingLanguageData(QStringLiteral("de")));
    // Copying from null is accepted and leaves the form as it was.
    copy.copyFrom(nullptr);
    QCOMPARE(copy.unid, QStringLiteral("abc"));
}

void tst_TrelmDataContactForm5::markupIsEmptyAndAddsNoLanguage()
{
    TrelmDataContactForm5 form;
    // A null context is allowed and gives the same empty markup as a real one.
    QCOMPARE(form.generateHtml(nullptr), QString());
    HTMLElementTemplateContext context(m_project.get());
    context.setProject(m_project.get());
    QCOMPARE(form.generateHtml(&context), QString());
    // Writing only reads the form, also from the publication's thread.
    QCOMPARE(form.lang_datas.count(), 0);
}

void tst_TrelmDataContactForm5::insertedFormGetsItsSizeOnly()
{
    WysiwygComponent *item = place(TrelmDataContactForm5(), true);
    QVERIFY(item);
    auto *form = dynamic_cast<TrelmDataContactForm5 *>(item->componentData());
    QVERIFY(form);
    // The dump carried the default 390 by 300, so 400 by 420 can only come from the insertion. The
    // comparisons with a fresh form show that the background is left alone.
    QCOMPARE(form->geometry.size, QSize(400, 420));
    const TrelmDataContactForm5 fresh;
    QCOMPARE(form->background.border_size, fresh.background.border_size);
    QCOMPARE(form->background.gradient, fresh.background.gradient);
    QCOMPARE(form->php_file_form_post.definitionFile(), QStringLiteral("trelm_form5_post.php"));
}

void tst_TrelmDataContactForm5::openedFormKeepsItsSize()
{
    TrelmDataContactForm5 stored;
    stored.setSize(QSize(300, 200));
    WysiwygComponent *item = place(stored, false);
    QCOMPARE(item->componentData()->geometry.size, QSize(300, 200));
    // Painting only reads the form.
    QImage canvas(10, 10, QImage::Format_ARGB32);
    {
        // The inner block ends the painter before the canvas goes out of scope. The pixels are not
        // looked at; what counts is that painting adds no language record.
        QPainter painter(&canvas);
        item->module()->paintComponent(&painter);
    }
    QCOMPARE(item->componentData()->lang_datas.count(), 0);
}

void tst_TrelmDataContactForm5::editorPagesAndMinimumSize()
{
    WysiwygComponent *item = place(TrelmDataContactForm5(), true);
    auto *module = qobject_cast<TrelmModuleForm5 *>(item->module());
    QVERIFY(module);
    QCOMPARE(module->inspectorSheetNames(),
             QStringList({"InspectorForm5_general", "InspectorBackground", "InspectorGeometry"}));
    QCOMPARE(module->inspectorTitle(), QStringLiteral("Contact Form5 properties"));
    QCOMPARE(module->rendererHeadCode(), QString());
    // Starts from a minimum far below the limit, so that 250 by 100 must have been set by
    // geometryChanged().
    item->setMinimumSize(QSize(1, 1));
    module->geometryChanged(QStringLiteral("resizing"));
    QCOMPARE(item->minimumSize(), QSize(250, 100));
}

void tst_TrelmDataContactForm5::undoNeverTouchesTheScript()
{
    WysiwygComponent *item = place(TrelmDataContactForm5(), true);
    auto *form = dynamic_cast<TrelmDataContactForm5 *>(item->componentData());
    ResourceReferenceOperation operation(ResourceReferenceOperation::UNDEFINED);
    // Gives the script a name other than the default, so a form rebuilt from XML, which has no
    // script key, would be noticed.
    form->applyOperation(&operation);
    const QString name = form->php_file_form_post.definitionFile();
    const QString id = form->php_file_form_post.reference().modificationId();

    auto *reference = dynamic_cast<TrelmDataContactForm5 *>(item->module()->referenceData());
    // The change is prepared on the module's reference data and pushed as XML. The form itself
    // keeps its border of 0 until the command sets it to 5, and undo brings the 0 back.
    reference->assignData(form);
    reference->background.border_size = 5;
    m_scene->pushPropertyChangeCommand({item}, {reference->toXmlString(QStringLiteral("dump"), true)});
    QCOMPARE(form->background.border_size, 5);
    m_scene->undoStack()->undo();
    QCOMPARE(form->background.border_size, 0);
    m_scene->undoStack()->redo();
    // By now the XML has been applied, undone and applied again; the script's name and
    // modification id must have come through all three.
    QCOMPARE(form->php_file_form_post.definitionFile(), name);
    QCOMPARE(form->php_file_form_post.reference().modificationId(), id);
}

QUILLORA_TEST_MAIN(tst_TrelmDataContactForm5)
#include "tst_trelmdatacontactform5.moc"
