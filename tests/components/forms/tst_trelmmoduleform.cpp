#include "testpaths.h"

#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "components/forms/trelmmoduleform.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/librariesresource.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"
#include "core/values/dropshadowvalue.h"

#include "support/pageviewstandin.h"
#include "support/testprogram.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using FormEdit = std::function<void(TrelmDataContactForm *)>;

} // namespace

Q_DECLARE_METATYPE(FormEdit)

namespace {

// The contact form's editor object on a real scene and view: the sample
// content of a new form, what a form read from a page keeps, its minimum
// size, which changes renew its mail script and the head of its rendering.
class tst_TrelmModuleForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void insertedFormHoldsTheSampleInTheEditedLanguageOnly();
    void openedFormKeepsWhatItHolds();
    void resizeKeepsTheMinimumSize();
    void scriptRenewedByMailAndStructureChanges_data();
    void scriptRenewedByMailAndStructureChanges();
    void resizeAndRefreshRenewNothing();
    void headLinksTheSiteStyleSheetOnlyWithASite();

private:
    WysiwygComponent *place(const TrelmDataContactForm &form, bool isNew);
    static TrelmDataContactForm *dataOf(WysiwygComponent *item)
    {
        return item ? dynamic_cast<TrelmDataContactForm *>(item->componentData()) : nullptr;
    }
    static QString scriptId(WysiwygComponent *item)
    {
        return dataOf(item)->php_file_form_post.reference().modificationId();
    }

    QTemporaryDir m_site;
    QString m_workingFolder;
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<WysiwygScene> m_scene;
    std::unique_ptr<PageViewStandIn> m_view;
};

} // namespace

void tst_TrelmModuleForm::initTestCase()
{
    // The installation's library files lie in the build.
    m_workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QString::fromLatin1(TestPaths::BinaryDir)));
    QVERIFY(m_site.isValid());
}

void tst_TrelmModuleForm::cleanupTestCase()
{
    QDir::setCurrent(m_workingFolder);
}

void tst_TrelmModuleForm::init()
{
    m_project = std::make_unique<WebProject>();
    QVERIFY(m_project->load(m_site.path(), true));
    SiteLanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    m_project->setLanguageSettings(languages);
    m_project->staticFiles()->rebuild();
    WebProject::setCurrent(m_project.get());
    m_scene = std::make_unique<WysiwygScene>();
    // The page view edits one language of a two-language site.
    m_view = std::make_unique<PageViewStandIn>();
    m_view->setLanguage(QStringLiteral("en"));
    m_view->attachScene(m_scene.get());
}

void tst_TrelmModuleForm::cleanup()
{
    m_view.reset();
    m_scene.reset();
    WebProject::setCurrent(nullptr);
    m_project.reset();
}

WysiwygComponent *tst_TrelmModuleForm::place(const TrelmDataContactForm &form, bool isNew)
{
    const QString id = m_scene->createComponent(QStringLiteral("TrelmDataContactForm"),
                                                form.toXmlString(QStringLiteral("dump"), true),
                                                true, QString(), isNew);
    return m_scene->componentById(id);
}

void tst_TrelmModuleForm::insertedFormHoldsTheSampleInTheEditedLanguageOnly()
{
    WysiwygComponent *item = place(TrelmDataContactForm(), true);
    TrelmDataContactForm *form = dataOf(item);
    QVERIFY(form);
    QVERIFY(qobject_cast<TrelmModuleForm *>(item->module()));

    QCOMPARE(form->geometry.size, QSize(400, 450));
    QCOMPARE(form->nb_form_fields, 6);
    QCOMPARE(form->form_items.size(), 6);
    QList<int> kinds;
    for (const ContactFormFieldRecord &field : form->form_items)
        kinds << field.type();
    QCOMPARE(kinds, QList<int>({1, 1, 1, 2, 0, 3}));
    QCOMPARE(form->form_items.at(5).maxChar(), 1000);
    QCOMPARE(form->form_items.at(5).height(), 100);
    QCOMPARE(form->form_items.at(0).maxChar(), 512);
    QCOMPARE(form->form_items.at(0).height(), -1);
    QCOMPARE(form->form_email_title, QStringLiteral("Sample mail title"));
    QVERIFY(form->form_email.isEmpty());
    QVERIFY(!form->reply_to_user_email);
    QCOMPARE(form->background.border_size, 0);
    QCOMPARE(form->field_bg_color.color(), QColor(QStringLiteral("#f9f9f9")));
    QCOMPARE(form->form_button_props.state_normal.bg.color.color(), QColor(QStringLiteral("#f9f9f9")));
    QVERIFY(!form->form_button_props.state_normal.chain_colors);
    QVERIFY(!form->form_button_props.shadow().mEnabled);
    QVERIFY(form->php_file_form_post.reference().fileName().startsWith(QStringLiteral("zu_form_post_")));

    const TrelmLanguageDataContactForm *english = form->existingLanguageData(QStringLiteral("en"));
    QVERIFY(english);
    QCOMPARE(english->labels(),
             QStringList({"Sample field 1", "Sample field 2", "Sample field 3", "Sample field 4",
                          "Sample field 5", "Sample field 6"}));
    QCOMPARE(english->vals(),
             QStringList({"", "", "", "Sample list val 1,Sample list val 2", "", ""}));
    QVERIFY(english->defaultVals().isEmpty());
    // The other language gets its record later, and then empty.
    QVERIFY(!form->existingLanguageData(QStringLiteral("fr")));
}

void tst_TrelmModuleForm::openedFormKeepsWhatItHolds()
{
    TrelmDataContactForm stored;
    stored.setSize(QSize(300, 150));
    stored.nb_form_fields = 1;
    stored.form_items.append(ContactFormFieldRecord());
    stored.form_email_title = QStringLiteral("Hello");
    stored.languageData(QStringLiteral("fr"))->setLabels({QStringLiteral("Nom")});
    stored.background.border_size = 3;
    const QString before = stored.toXmlString(QStringLiteral("dump"), true);

    WysiwygComponent *item = place(stored, false);
    TrelmDataContactForm *form = dataOf(item);
    QVERIFY(form);
    QCOMPARE(form->nb_form_fields, 1);
    QCOMPARE(form->form_items.size(), 1);
    QCOMPARE(form->form_email_title, QStringLiteral("Hello"));
    QCOMPARE(form->background.border_size, 3);
    QVERIFY(!form->existingLanguageData(QStringLiteral("en")));
    QCOMPARE(form->existingLanguageData(QStringLiteral("fr"))->labels(), QStringList({"Nom"}));
    // Painting reads the form only.
    QImage canvas(10, 10, QImage::Format_ARGB32);
    {
        QPainter painter(&canvas);
        item->module()->paintComponent(&painter);
    }
    QVERIFY(!form->existingLanguageData(QStringLiteral("en")));
    QCOMPARE(form->toXmlString(QStringLiteral("dump"), true), before);
}

void tst_TrelmModuleForm::resizeKeepsTheMinimumSize()
{
    WysiwygComponent *item = place(TrelmDataContactForm(), true);
    item->setMinimumSize(QSize(1, 1));
    item->module()->geometryChanged(QString());
    QCOMPARE(item->minimumSize(), QSize(250, 100));
}

void tst_TrelmModuleForm::scriptRenewedByMailAndStructureChanges_data()
{
    QTest::addColumn<FormEdit>("edit");
    QTest::addColumn<bool>("renews");

    QTest::newRow("mail title") << FormEdit([](TrelmDataContactForm *form) {
        form->form_email_title = QStringLiteral("Other title");
    }) << true;
    QTest::newRow("address") << FormEdit([](TrelmDataContactForm *form) {
        form->form_email = QStringLiteral("me@example.org");
    }) << true;
    QTest::newRow("reply-to") << FormEdit([](TrelmDataContactForm *form) {
        form->reply_to_user_email = true;
    }) << true;
    QTest::newRow("field kind") << FormEdit([](TrelmDataContactForm *form) {
        form->form_items[0].setType(TrelmDataContactForm::TypeEditEmail);
    }) << true;
    QTest::newRow("field removed") << FormEdit([](TrelmDataContactForm *form) {
        form->form_items.removeLast();
        form->nb_form_fields = 5;
    }) << true;
    QTest::newRow("label") << FormEdit([](TrelmDataContactForm *form) {
        form->languageData(QStringLiteral("en"))->labelList()[1] = QStringLiteral("Name");
    }) << true;
    QTest::newRow("default value") << FormEdit([](TrelmDataContactForm *form) {
        form->languageData(QStringLiteral("en"))->setDefaultVals({QStringLiteral("x")});
    }) << false;
    QTest::newRow("list values") << FormEdit([](TrelmDataContactForm *form) {
        form->languageData(QStringLiteral("en"))->valList()[3] = QStringLiteral("a,b,c");
    }) << false;
    QTest::newRow("input colour") << FormEdit([](TrelmDataContactForm *form) {
        form->field_bg_color.setColor(Qt::red);
    }) << false;
}

void tst_TrelmModuleForm::scriptRenewedByMailAndStructureChanges()
{
    QFETCH(FormEdit, edit);
    QFETCH(bool, renews);

    WysiwygComponent *item = place(TrelmDataContactForm(), true);
    auto *reference = dynamic_cast<TrelmDataContactForm *>(item->module()->referenceData());
    QVERIFY(reference);
    // The inspector takes the form's state into the copy it edits.
    reference->assignData(item->module()->data());
    edit(reference);

    const QString inserted = scriptId(item);
    m_scene->pushPropertyChangeCommand({item}, {reference->toXmlString(QStringLiteral("dump"), true)});
    const QString changed = scriptId(item);
    QCOMPARE(changed != inserted, renews);

    m_scene->undoStack()->undo();
    const QString undone = scriptId(item);
    QCOMPARE(undone != changed, renews);
    QCOMPARE(dataOf(item)->form_email_title, QStringLiteral("Sample mail title"));

    m_scene->undoStack()->redo();
    QCOMPARE(scriptId(item) != undone, renews);
}

void tst_TrelmModuleForm::resizeAndRefreshRenewNothing()
{
    WysiwygComponent *item = place(TrelmDataContactForm(), true);
    const QString inserted = scriptId(item);
    // A form with fields and a mail title differs from a blank form, yet a
    // finished resize is no change of its mail settings.
    item->module()->geometryChanged(QStringLiteral("resizing"));
    item->module()->geometryChanged(QString());
    item->module()->geometryChanged(QStringLiteral("<dump"));
    QCOMPARE(scriptId(item), inserted);
}

void tst_TrelmModuleForm::headLinksTheSiteStyleSheetOnlyWithASite()
{
    WysiwygComponent *item = place(TrelmDataContactForm(), true);
    auto *module = qobject_cast<TrelmModuleForm *>(item->module());
    const QString head = module->rendererHeadCode();
    QVERIFY2(head.contains(QStringLiteral("quillora.css")), qPrintable(head));
    QVERIFY(head.contains(QStringLiteral("<link")));
    WebProject::setCurrent(nullptr);
    QCOMPARE(module->rendererHeadCode(), QString());
}

QUILLORA_TEST_MAIN(tst_TrelmModuleForm)
#include "tst_trelmmoduleform.moc"
