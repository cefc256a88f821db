/*
 * Drives the site properties dialog through its child widgets and compares the settings it hands
 * back with those it was given. A test fills the fields general and languages, calls open(), works
 * the controls by object name, calls accept() and reads generalSettings() and languageSettings().
 * The dialog is never run with exec(), so visibility is read with isHidden(), which tells whether
 * a widget was hidden on purpose even when its window is not shown. The password, the right-click
 * option, the access file and the screenshot take effect without OK. Modal windows opened on the
 * way are answered by a handler that must be installed before the click.
 */
#include "core/language/languagesupport.h"
#include "app/dialogs/websitepropertiesdlg.h"
#include "app/dialogs/websitepropertiesdlgform.h"
#include "core/values/languagedependantdataproject.h"
#include "editor/panels/texteditor.h"
#include "editor/panels/texteditordialog.h"
#include "generation/serveraccessfile.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "support/englishtexts.h"
#include "support/modaldialogwatcher.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "widgets/editors/pickerboolcheckwidget.h"
#include "widgets/editors/pickerboolgroupwidget.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// The language code sits in the user role of column 0; the visible text is not used, so the result
// does not depend on how languages are named. The codes come in list order, which is what the
// order checks rely on.
QStringList treeCodes(const QTreeWidget *tree)
{
    QStringList codes;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        codes << tree->topLevelItem(i)->data(0, Qt::UserRole).toString();
    return codes;
}

// The code of an entry is in column 1 of the same model row as its text. The default entry of the
// message language box has an empty code, which compares equal to QString().
QString comboCode(const QComboBox *box)
{
    const QAbstractItemModel *model = box->model();
    return model->data(model->index(box->currentIndex(), 1)).toString();
}

QStringList comboCodes(const QComboBox *box)
{
    QStringList codes;
    const QAbstractItemModel *model = box->model();
    for (int row = 0; row < model->rowCount(); ++row)
        codes << model->data(model->index(row, 1)).toString();
    return codes;
}

} // namespace

// The site properties dialog: its form, what it loads and hands back, the
// site's languages and per-language texts, and the site files it edits at
// once.
class tst_WebSitePropertiesDlg : public QObject
{
    Q_OBJECT

private:
    // Destroyed in reverse order of declaration, so the project goes before the folder it works
    // in.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<WebProject> project;
    // Input of the next open(). Both fields live as long as the test object, so init() resets them
    // lest one test's settings reach the next.
    SiteGlobalSettings general;
    SiteLanguageSettings languages;

    // Reads the two fields at the moment of the call: a test has to set them first, and a change
    // made afterwards needs another open(). The language is the one whose texts are shown first.
    std::unique_ptr<WebSitePropertiesDlg> open(const QString &tab = QString(),
                                               const QString &language = QString())
    {
        return std::make_unique<WebSitePropertiesDlg>(nullptr, tab, general, languages, language);
    }

    void setLanguages(bool multilingual, const QStringList &codes)
    {
        // Starts from fresh settings, so nothing of an earlier call stays behind.
        languages = SiteLanguageSettings();
        languages.setMultilanguage(multilingual);
        languages.setLanguages(codes);
    }

    // No slash is added here because init() gives the project a root folder that ends with one.
    QString screenshot() const { return project->projectContext().rootFolder() + "screenshot/ascreen.jpg"; }

    // Types into the name field of Qt's own file dialog and confirms with Return. If that field is
    // not found the dialog is rejected, which ends its modal loop; the calling test then fails on
    // its comparisons instead of hanging.
    static void typeFileName(QFileDialog *chooser, const QString &file)
    {
        auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name) {
            chooser->reject();
            return;
        }
        name->setText(file);
        QTest::keyClick(name, Qt::Key_Return);
    }

    // Picks a file in the (non-native) file dialog the slot opens.
    static void pickFile(ModalDialogWatcher &watcher, const QString &file)
    {
        // The file name is captured by value, since the handler runs after this function has
        // returned. An empty name stands for a user who cancels. Any dialog that is not a file
        // dialog is left alone and reported as not handled.
        watcher.setHandler([file](QWidget *dialog, const QString &) {
            auto *chooser = qobject_cast<QFileDialog *>(dialog);
            if (!chooser)
                return false;
            if (file.isEmpty())
                chooser->reject();
            else
                typeFileName(chooser, file);
            return true;
        });
    }

private slots:
    void initTestCase()
    {
        // Native file dialogs are not made of Qt widgets, so findChild() and simulated keys would
        // not reach them. Set once, before any test opens one.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        // The site texts this build translates into Spanish.
        QVERIFY(LanguageSupport::loadTranslators(
            QStringLiteral("web_"), {QStringLiteral("es")},
            {QLatin1String(TestPaths::DatasDir) + QStringLiteral("/languages/")}));
    }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        const QString root = dir->path() + QStringLiteral("/site/");
        QVERIFY(QDir().mkpath(root));
        project = std::make_unique<WebProject>();
        // The root folder is set before the resources are created and before the project becomes
        // the current one, so both steps find a project that knows its place on disk.
        project->projectContext().setRootFolder(root);
        project->createGlobalResources();
        WebProject::setCurrent(project.get());
        general = SiteGlobalSettings();
        // The usual starting point: fr at row 0 and de at row 1. Tests that use fixed row numbers
        // without calling setLanguages() depend on this order.
        setLanguages(true, {QStringLiteral("fr"), QStringLiteral("de")});
        // This list belongs to the program and not to the dialog, so a test that changes it would
        // affect the following ones if it were not set again here.
        LanguageSupport::setAvailableLanguages({QStringLiteral("en"), QStringLiteral("fr")});
    }

    void cleanup()
    {
        // The project must stop being the current one before it is deleted, and it is deleted
        // before its folder is removed.
        WebProject::setCurrent(nullptr);
        project.reset();
        dir.reset();
    }

    // Works on the generated form alone, on two plain dialogs, to see what it sets before any code
    // of the site dialog has run. The first dialog shows that an object name already given is
    // kept, the second that a missing one is filled in.
    void formBuildsItsControls()
    {
        QDialog named;
        named.setObjectName(QStringLiteral("mine"));
        Ui_WebSitePropertiesDlgClass form;
        form.setupUi(&named);
        QCOMPARE(named.objectName(), QStringLiteral("mine"));
        QDialog unnamed;
        Ui_WebSitePropertiesDlgClass other;
        other.setupUi(&unnamed);
        QCOMPARE(unnamed.objectName(), QStringLiteral("WebSitePropertiesDlgClass"));
        QCOMPARE(unnamed.size(), QSize(594, 737));

        // Untranslated: the source texts as they stand; fixed texts too.
        QCOMPARE(unnamed.windowTitle(), QStringLiteral("WebSitePropertiesDlg"));
        QCOMPARE(other.cb_default_language_label->text(), QStringLiteral("default lang description"));
        QCOMPARE(other.label_password->text(), QStringLiteral("Page protection description"));
        QCOMPARE(other.cb_block_right_clic->text(), QStringLiteral("block_right_clic"));
        QCOMPARE(other.label_3->text(), QStringLiteral("(UA-xxxxxx-x)"));
        QCOMPARE(other.label_warning_forcing_ie7_rendering->text(), QStringLiteral("Warning label"));
        QVERIFY(other.label_preview_screenshot->text().isEmpty());

        QStringList actions;
        for (QAction *action : other.toolBar->actions()) {
            actions << action->objectName();
            QVERIFY(action->isCheckable());
            QVERIFY(!action->isChecked());
        }
        QCOMPARE(actions, (QStringList{"aGeneral", "aLanguage", "aProtection", "aAdvanced",
                                       "aApache", "aDebug"}));
        QCOMPARE(other.toolBar->iconSize(), QSize(37, 34));
        QCOMPARE(other.stackedWidget->count(), 6);
        // The bare form stands on page 1. Opened from the menu, the real dialog stands on page 0,
        // as openingPage() checks, so that move is made by the dialog and not by the form.
        QCOMPARE(other.stackedWidget->currentIndex(), 1);
        QVERIFY(other.groubox_multilanguage_definition->isChecked());
        QVERIFY(other.gb_enable_screenshot->isChecked());
        QCOMPARE(other.edit_protection_password->echoMode(), QLineEdit::Password);
        QCOMPARE(other.label_password->buddy(), other.edit_protection_password);
        QCOMPARE(other.list_languages->editTriggers(), QAbstractItemView::NoEditTriggers);
        for (QPushButton *button : {other.bt_edit_robots_txt, other.bt_edit_htaccess,
                                    other.bt_edit_htpassword})
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);

        // The tab chain from the title to the button box.
        const QList<QWidget *> chain{other.edit_default_page_title,
                                     other.edit_default_page_description,
                                     other.edit_protection_password, other.gb_enable_screenshot,
                                     other.cb_manage_screenshot_auto, other.bt_choose_screenshot,
                                     other.buttonBox};
        QList<QWidget *> order;
        QWidget *widget = chain.first();
        // The focus chain is a ring through all widgets of the window, including many that are not
        // listed above. The loop walks it from the title field, notes the listed ones in the order
        // it meets them, and stops when all seven are found or the ring is closed. The body has to
        // run once before the test, because the walk starts on the widget that also ends it.
        do {
            if (chain.contains(widget) && !order.contains(widget))
                order << widget;
            widget = widget->nextInFocusChain();
        } while (widget != chain.first() && order.size() < chain.size());
        QCOMPARE(order, chain);
    }

    void openingPage_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("generalChecked");
        QTest::newRow("from the menu") << QString() << 0 << true;
        QTest::newRow("named tab") << QStringLiteral("languages") << 1 << false;
    }

    void openingPage()
    {
        QFETCH(QString, tab);
        QFETCH(int, page);
        QFETCH(bool, generalChecked);
        if (!tab.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, "tab: languages");
        auto dialog = open(tab);
        auto *stack = dialog->findChild<QStackedWidget *>("stackedWidget");
        QCOMPARE(stack->currentIndex(), page);
        // Hides the field of the same name for the rest of this function; here it is the tool bar
        // action.
        auto *general = dialog->findChild<QAction *>("aGeneral");
        QCOMPARE(general->isChecked(), generalChecked);

        // Clicking the checked action keeps it checked; another one moves.
        auto *debug = dialog->findChild<QAction *>("aDebug");
        debug->trigger();
        debug->trigger();
        QVERIFY(debug->isChecked());
        QVERIFY(!general->isChecked());
        // The debug action is the sixth in the tool bar and its page has index 5: actions and
        // pages run in the same order.
        QCOMPARE(stack->currentIndex(), 5);
    }

    // A list shorter than two is filled up from the interface languages, en before the others.
    // With no site language and fr, en, de available, en is taken first, then fr, and de is left
    // out because two are reached. A list of two or more stays as it is, even with languages the
    // interface lacks.
    void languageListIsCompleted_data()
    {
        QTest::addColumn<QStringList>("site");
        QTest::addColumn<QStringList>("interfaceLanguages");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("one language takes en") << QStringList{"fr"} << QStringList{"fr", "en"}
                                               << QStringList{"fr", "en"};
        QTest::newRow("none: en first") << QStringList{} << QStringList{"fr", "en", "de"}
                                        << QStringList{"en", "fr"};
        QTest::newRow("two kept as stored") << QStringList{"de", "it", "fr"}
                                            << QStringList{"en"} << QStringList{"de", "it", "fr"};
        QTest::newRow("nothing to add") << QStringList{"fr"} << QStringList{"fr"}
                                        << QStringList{"fr"};
    }

    void languageListIsCompleted()
    {
        QFETCH(QStringList, site);
        QFETCH(QStringList, interfaceLanguages);
        QFETCH(QStringList, listed);
        LanguageSupport::setAvailableLanguages(interfaceLanguages);
        setLanguages(false, site);
        auto dialog = open();
        QCOMPARE(treeCodes(dialog->findChild<QTreeWidget *>("list_languages")), listed);
        dialog->accept();
        QCOMPARE(dialog->languageSettings().languageCodes(), listed);
        // Filling up the list does not make the site multilingual: the flag stays as it was given.
        QVERIFY(!dialog->languageSettings().isMultilanguage());
    }

    // A stored prefix is matched exactly against those the box knows. "zu_" finds its entry, while
    // "ZU_" and "abc_" find none: the box then shows nothing, and OK hands back an empty prefix in
    // place of the stored one.
    void pagePrefix_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("kept");
        QTest::newRow("zu_") << "zu_" << "ZU prefix (zu_)" << "zu_";
        QTest::newRow("default") << "trelm_" << "ZU3 prefix" << "trelm_";
        QTest::newRow("empty") << "" << "No page prefix" << "";
        QTest::newRow("unknown") << "abc_" << "" << "";
        QTest::newRow("case counts") << "ZU_" << "" << "";
    }

    void pagePrefix()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, kept);
        general.prefixe_page_filename = stored;
        auto dialog = open();
        QCOMPARE(dialog->findChild<QComboBox *>("cb_page_name_prefixe")->currentText(), shown);
        dialog->accept();
        QCOMPARE(dialog->generalSettings().prefixe_page_filename, kept);
    }

    void okWritesTheControls()
    {
        // Outer blanks go and inner runs shrink to one space, so this comes back as "UA-12 3-4".
        general.google_analytics_code = QStringLiteral("  UA-12   3-4 ");
        // Head code stored as a rich text document comes back as its plain text: the markup around
        // it is gone and the escaped signs are real ones again, giving "<script>x()</script>".
        general.setGlobalHeadCode(QStringLiteral(
            "<!DOCTYPE HTML><html><head><meta name=\"qrichtext\" content=\"1\" /></head>"
            "<body><p>&lt;script&gt;x()&lt;/script&gt;</p></body></html>"));
        general.force_ie7_rendering = true;
        auto dialog = open();
        auto *warning = dialog->findChild<QLabel *>("label_warning_forcing_ie7_rendering");
        QVERIFY(!warning->isHidden());
        QCOMPARE(warning->text(),
                 QStringLiteral("Warning, this option can degrade IE8 rendering use it only if need"));
        // The warning follows the check box while the dialog is open, without waiting for OK.
        dialog->findChild<QCheckBox *>("cb_force_ie7_rendering")->setChecked(false);
        QVERIFY(warning->isHidden());
        dialog->findChild<QCheckBox *>("cbDebugDisableHTML")->setChecked(true);
        dialog->findChild<QCheckBox *>("cbAutomaticSiteMap")->setChecked(false);
        dialog->accept();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const SiteGlobalSettings after = dialog->generalSettings();
        QCOMPARE(after.google_analytics_code, QStringLiteral("UA-12 3-4"));
        QCOMPARE(after.globalHeadCode(), QStringLiteral("<script>x()</script>"));
        QVERIFY(!after.force_ie7_rendering);
        QVERIFY(after.debug_disable_html);
        QVERIFY(!after.sitemapEnabled());
    }

    // accept() is not called here: the getters must already give the new values while the dialog
    // is open.
    void passwordAndRightClickAtOnce()
    {
        general.setAccessPassword(QStringLiteral("old"));
        auto dialog = open();
        auto *edit = dialog->findChild<QLineEdit *>("edit_protection_password");
        QCOMPARE(edit->text(), QStringLiteral("old"));
        edit->clear();
        QTest::keyClicks(edit, "n3w_");
        QCOMPARE(dialog->generalSettings().accessPassword(), QStringLiteral("n3w_"));
        // Every character typed goes in: spaces and signs too.
        QTest::keyClicks(edit, "x y'");
        QCOMPARE(dialog->generalSettings().accessPassword(), QStringLiteral("n3w_x y'"));
        dialog->findChild<QCheckBox *>("cb_block_right_clic")->setChecked(true);
        QVERIFY(dialog->generalSettings().blockMouseRightClick());
    }

    void languageButtons()
    {
        setLanguages(true, {QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("it")});
        auto dialog = open();
        auto *tree = dialog->findChild<QTreeWidget *>("list_languages");
        auto *chooser = dialog->findChild<QComboBox *>("cb_lang_chooser");
        auto *up = dialog->findChild<QAbstractButton *>("bt_lang_up");
        auto *down = dialog->findChild<QAbstractButton *>("bt_lang_down");
        auto *remove = dialog->findChild<QAbstractButton *>("bt_lang_remove");

        // Moving the first entry up or the last one down leaves the list as it is. Moving row 1 up
        // turns fr, de, it into de, fr, it, and the language chooser has to take over the same
        // order.
        tree->setCurrentItem(tree->topLevelItem(0));
        up->click();
        QCOMPARE(treeCodes(tree), (QStringList{"fr", "de", "it"}));
        tree->setCurrentItem(tree->topLevelItem(2));
        down->click();
        QCOMPARE(treeCodes(tree), (QStringList{"fr", "de", "it"}));
        tree->setCurrentItem(tree->topLevelItem(1));
        up->click();
        QCOMPARE(treeCodes(tree), (QStringList{"de", "fr", "it"}));
        QCOMPARE(comboCodes(chooser), (QStringList{"de", "fr", "it"}));

        // The moved entry is still the current one, so this removes de from row 0.
        remove->click();
        QCOMPARE(treeCodes(tree), (QStringList{"fr", "it"}));
        // Two entries are left and three more clicks follow. Row 0 is selected in between so that
        // the second one surely has an entry to work on; whatever the first one took, one language
        // must remain, and the last click must not remove it.
        remove->click();
        tree->setCurrentItem(tree->topLevelItem(0));
        remove->click();
        QCOMPARE(tree->topLevelItemCount(), 1);
        remove->click();
        QCOMPARE(tree->topLevelItemCount(), 1);
        dialog->accept();
        QCOMPARE(dialog->languageSettings().languageCodes().size(), 1);
    }

    // Where the languages are chosen, the owner reads which of them the
    // site's own texts have no translation into, as the list changes.
    void untranslatedLanguagesAreTold_data()
    {
        QTest::addColumn<bool>("multilingual");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("told");

        QTest::newRow("translated first language") << true << QStringList{"es", "en"} << QStringList();
        QTest::newRow("untranslated first language")
            << true << QStringList{"sv", "en"} << QStringList{"Swedish"};
        QTest::newRow("two untranslated beside a translated one")
            << true << QStringList{"es", "sv", "fi"} << QStringList{"Swedish", "Finnish"};
        // A single-language site whose messages are set to English says nothing, though Swedish
        // has no translation either.
        QTest::newRow("one language, English messages") << false << QStringList{"sv"} << QStringList();
    }

    void untranslatedLanguagesAreTold()
    {
        QFETCH(bool, multilingual);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, told);
        // Loaded before the dialog is opened, because the lines compared below are matched in
        // English, language names included.
        const EnglishTexts english;
        QVERIFY(english.isLoaded());
        setLanguages(multilingual, codes);
        general.setDefaultMessageLanguage(QStringLiteral("en"));
        auto dialog = open();
        auto *notice = dialog->findChild<QLabel *>("label_untranslated_site_texts");
        QVERIFY(notice);
        QCOMPARE(!notice->isHidden(), !told.isEmpty());
        // One line stands for one untranslated language, in list order. Empty parts are skipped so
        // that an empty notice counts as no line at all.
        const QStringList lines = notice->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), told.size());
        for (int i = 0; i < told.size(); ++i) {
            QVERIFY2(lines.at(i).contains("no " + told.at(i) + " translation")
                         && lines.at(i).contains("show them in English")
                         && lines.at(i).contains("\"Site message translations...\""),
                     qPrintable(lines.at(i)));
        }
        if (!multilingual)
            return;
        // The last untranslated language taken off the list takes the notice.
        auto *tree = dialog->findChild<QTreeWidget *>("list_languages");
        auto *remove = dialog->findChild<QAbstractButton *>("bt_lang_remove");
        // Goes from the last row to the first, since removing a row shifts those below it. For es,
        // sv, fi it removes row 2, then row 1, and leaves es. A translated language remains in
        // each multilingual row, so the rule that keeps the last entry does not get in the way.
        for (int row = tree->topLevelItemCount() - 1; row >= 0; --row) {
            const QString code = tree->topLevelItem(row)->data(0, Qt::UserRole).toString();
            if (code == QLatin1String("es") || code == QLatin1String("en"))
                continue;
            tree->setCurrentItem(tree->topLevelItem(row));
            remove->click();
        }
        QCOMPARE(treeCodes(tree).size(), codes.size() - told.size());
        QVERIFY(notice->isHidden());
    }

    // Follows one set of text fields that is shared by all languages. Switching the chooser must
    // put away what was typed for the language being left before the texts of the new one are
    // shown; here index 0 is fr and index 1 is de.
    void textsPerLanguage()
    {
        auto dialog = open(QString(), QStringLiteral("fr"));
        auto *chooser = dialog->findChild<QComboBox *>("cb_lang_chooser");
        auto *title = dialog->findChild<QLineEdit *>("edit_default_page_title");
        auto *keywords = dialog->findChild<QLineEdit *>("edit_default_page_keywords");
        QCOMPARE(comboCode(chooser), QStringLiteral("fr"));
        title->setText(QStringLiteral("Titre"));
        // Semicolons and commas both separate keywords, and the empty part between the two commas
        // is dropped. The cleaned list shows once the chooser has gone to de and back.
        keywords->setText(QStringLiteral("pain; gateau,,tarte"));
        chooser->setCurrentIndex(1);
        QVERIFY(title->text().isEmpty());
        title->setText(QStringLiteral("Titel"));
        chooser->setCurrentIndex(0);
        QCOMPARE(title->text(), QStringLiteral("Titre"));
        QCOMPARE(keywords->text(), QStringLiteral("pain, gateau, tarte"));

        // Unchecked: the texts of no language; checked again: the first.
        auto *multilingual = dialog->findChild<QGroupBox *>("groubox_multilanguage_definition");
        // The site texts without a language are a set of their own: unchecking shows that set,
        // still empty, and must not carry "Titre" into it. The texts of fr and de are kept
        // meanwhile, as the later checks show.
        multilingual->setChecked(false);
        QVERIFY(chooser->isHidden());
        QVERIFY(title->text().isEmpty());
        multilingual->setChecked(true);
        QCOMPARE(title->text(), QStringLiteral("Titre"));
        dialog->accept();
        const SiteGlobalSettings after = dialog->generalSettings();
        QCOMPARE(after.title(QStringLiteral("fr")), QStringLiteral("Titre"));
        QCOMPARE(after.title(QStringLiteral("de")), QStringLiteral("Titel"));
    }

    void okWithoutChangeKeepsTheSettings_data()
    {
        QTest::addColumn<bool>("multilingual");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("withTexts");
        QTest::newRow("one language, no texts") << false << QString() << false;
        QTest::newRow("two languages, no texts") << true << QStringLiteral("fr") << false;
        // Texts exist for fr while the dialog opens on de, so OK passes through a language that
        // has none, and this must not count as a change.
        QTest::newRow("two languages, texts of one") << true << QStringLiteral("de") << true;
    }

    // An OK that changes nothing hands back the settings as they came: the
    // site then has no reason to write its pages again, nor to send them.
    void okWithoutChangeKeepsTheSettings()
    {
        QFETCH(bool, multilingual);
        QFETCH(QString, language);
        QFETCH(bool, withTexts);
        // Two languages although the site uses one: a single entry would be completed to two on
        // opening, and the settings would then differ without any edit.
        if (!multilingual)
            setLanguages(false, {QStringLiteral("en"), QStringLiteral("fr")});
        if (withTexts) {
            auto *texts = dynamic_cast<LanguageDependantDataProject *>(
                general.languageData(QStringLiteral("fr"), true));
            QVERIFY(texts);
            texts->setTitle(QStringLiteral("Titre"));
        }
        // A copy taken after the texts were added and before the dialog opens, so the comparison
        // covers exactly what the dialog did.
        const SiteGlobalSettings before = general;
        auto dialog = open(QString(), language);
        dialog->accept();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(dialog->generalSettings().isEqual(before));
        QVERIFY(dialog->languageSettings().isEqual(languages));
    }

    // Taking a language off the list is not the same as deleting its texts. The title typed for de
    // must be stored when its row goes and the chooser falls back to fr, so that it is still there
    // after OK.
    void removingTheEditLanguageKeepsItsTexts()
    {
        auto dialog = open(QString(), QStringLiteral("de"));
        auto *tree = dialog->findChild<QTreeWidget *>("list_languages");
        auto *title = dialog->findChild<QLineEdit *>("edit_default_page_title");
        title->setText(QStringLiteral("Deutsch"));
        tree->setCurrentItem(tree->topLevelItem(1));
        dialog->findChild<QAbstractButton *>("bt_lang_remove")->click();
        QCOMPARE(comboCode(dialog->findChild<QComboBox *>("cb_lang_chooser")),
                 QStringLiteral("fr"));
        dialog->accept();
        QCOMPARE(dialog->generalSettings().title(QStringLiteral("de")), QStringLiteral("Deutsch"));
    }

    void defaultMessageLanguage()
    {
        general.setDefaultMessageLanguage(QStringLiteral("de"));
        auto dialog = open();
        auto *box = dialog->findChild<QComboBox *>("cb_default_language");
        // The entry with the empty code comes first and stands for the default; the site's
        // languages follow in their own order.
        QCOMPARE(comboCodes(box), (QStringList{"", "fr", "de"}));
        QCOMPARE(comboCode(box), QStringLiteral("de"));
        box->setCurrentIndex(0);
        QVERIFY2(box->currentText().startsWith(QLatin1String("default")), qPrintable(box->currentText()));
        dialog->accept();
        // Picking the default entry must drop the stored de. What the default amounts to is left
        // open here; messageLanguageFollowsTheFirstLanguage() looks into that.
        QVERIFY(dialog->generalSettings().defaultMessageLanguage() != QStringLiteral("de"));
    }

    void messageLanguageFollowsTheFirstLanguage()
    {
        // A site of one language whose messages are left to their default,
        // in a program whose interface is in English.
        setLanguages(false, {QStringLiteral("en"), QStringLiteral("fr")});
        auto dialog = open();
        auto *box = dialog->findChild<QComboBox *>("cb_default_language");
        auto *multilingual = dialog->findChild<QGroupBox *>("groubox_multilanguage_definition");
        auto *tree = dialog->findChild<QTreeWidget *>("list_languages");
        auto *up = dialog->findChild<QAbstractButton *>("bt_lang_up");
        QCOMPARE(comboCode(box), QString());

        // Made multilingual, the messages stay with the default, which is
        // the first language.
        multilingual->setChecked(true);
        QCOMPARE(comboCode(box), QString());
        // The text of the default entry names the language it currently leads to. It has to be
        // rewritten when the first language changes, although the selected code stays empty.
        QCOMPARE(box->currentText(), QStringLiteral("default (first language: English)"));
        tree->setCurrentItem(tree->topLevelItem(1));
        up->click();
        QCOMPARE(treeCodes(tree), (QStringList{"fr", "en"}));
        QCOMPARE(comboCode(box), QString());
        QCOMPARE(box->currentText(), QStringLiteral("default (first language: French)"));
        dialog->accept();
        // An empty choice is stored, not "fr": the site keeps following its first language if the
        // order changes again later.
        QCOMPARE(dialog->generalSettings().chosenMessageLanguage(), QString());

        // The site's messages are then French, the first language's.
        project->setGeneralSettings(dialog->generalSettings());
        project->setLanguageSettings(dialog->languageSettings());
        QCOMPARE(project->messageLanguage(), QStringLiteral("fr"));

        // A language chosen in the box stays chosen, wherever it stands.
        general = dialog->generalSettings();
        languages = dialog->languageSettings();
        auto again = open();
        auto *chosen = again->findChild<QComboBox *>("cb_default_language");
        // The position is looked up by code, since the entries follow the order of the languages.
        chosen->setCurrentIndex(comboCodes(chosen).indexOf(QStringLiteral("en")));
        auto *list = again->findChild<QTreeWidget *>("list_languages");
        // Moves en to the top and then fr back above it. The selected entry must stay en through
        // both changes of order; keeping just its row number would end on another language.
        list->setCurrentItem(list->topLevelItem(1));
        again->findChild<QAbstractButton *>("bt_lang_up")->click();
        QCOMPARE(treeCodes(list), (QStringList{"en", "fr"}));
        list->setCurrentItem(list->topLevelItem(1));
        again->findChild<QAbstractButton *>("bt_lang_up")->click();
        QCOMPARE(comboCode(chosen), QStringLiteral("en"));
        again->accept();
        QCOMPARE(again->generalSettings().chosenMessageLanguage(), QStringLiteral("en"));
    }

    // An empty typed text means that the editor is left untouched, not that it is cleared. The row
    // "unchanged" shows that confirming renews the stamp even when the text is the same, and that
    // the text a new site starts with does not count as valid content; neither does a text of
    // blanks.
    void accessFileEditor_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("stampRenewed");
        QTest::newRow("blanks only") << true << " \n\t\n " << false << true;
        QTest::newRow("a rule") << true << "Options -Indexes\n" << true << true;
        QTest::newRow("unchanged") << true << QString() << false << true;
        QTest::newRow("cancelled") << false << "Deny from all" << false << false;
    }

    void accessFileEditor()
    {
        QFETCH(bool, accepted);
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        QFETCH(bool, stampRenewed);
        // This is the record held by the project, so what the editor dialog changes can be read
        // from it directly.
        auto *record = dynamic_cast<ServerAccessFile *>(
            project->globalResource(QStringLiteral("_.htaccess")));
        QVERIFY(record);
        // Gives the record a stamp to compare with before the dialog gets a chance to renew it.
        record->touch();
        const QString idBefore = record->modificationId();
        const QString textBefore = record->content();

        auto dialog = open();
        ModalDialogWatcher watcher;
        // The click below does not return until the text editor is closed, so the answer is
        // prepared here. The locals are captured by reference, which holds because they outlive
        // the click.
        watcher.setHandler([&](QWidget *shown, const QString &) {
            auto *editor = qobject_cast<TextEditorDialog *>(shown);
            if (!editor)
                return false;
            if (!typed.isEmpty())
                editor->editor()->setPlainText(typed);
            if (accepted)
                editor->accept();
            else
                editor->reject();
            return true;
        });
        dialog->findChild<QPushButton *>("bt_edit_htaccess")->click();
        QCOMPARE(record->content(), accepted && !typed.isEmpty() ? typed : textBefore);
        QCOMPARE(record->isContentValid(), valid);
        QCOMPARE(record->modificationId() != idBefore, stampRenewed);
        // Tells the caller that a site file was changed, which it has to know even when the site
        // dialog itself is cancelled afterwards.
        QCOMPARE(dialog->siteFilesEdited(), accepted);
        // Cancelling the site dialog keeps the edit.
        dialog->reject();
        QCOMPARE(record->content(), accepted && !typed.isEmpty() ? typed : textBefore);
    }

    // Choosing a file and seeing the preview both need the screenshot to be on and not automatic.
    void screenshotState_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("choosable");
        QTest::addColumn<bool>("previewShown");
        QTest::newRow("off") << false << false << false << false;
        QTest::newRow("automatic") << true << true << false << false;
        QTest::newRow("chosen by hand") << true << false << true << true;
    }

    void screenshotState()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, automatic);
        QFETCH(bool, choosable);
        QFETCH(bool, previewShown);
        QImage image(120, 60, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The folder has to be made first, as saving an image does not create one.
        QVERIFY(QDir().mkpath(QFileInfo(screenshot()).path()));
        QVERIFY(image.save(screenshot(), "JPEG"));
        general.screenshot_enabled = enabled;
        general.screenshot_auto = automatic;
        auto dialog = open();
        QCOMPARE(dialog->findChild<QPushButton *>("bt_choose_screenshot")->isEnabled(), choosable);
        auto *preview = dialog->findChild<QLabel *>("label_preview_screenshot");
        QCOMPARE(!preview->isHidden(), previewShown);
        // The image is loaded whenever the screenshot is on, so in the automatic row the label has
        // a picture but stays hidden. When it is off there is no picture, although the file is on
        // disk.
        QCOMPARE(!preview->pixmap(Qt::ReturnByValue).isNull(), enabled);
    }

    // The image is scaled to fit 120 by 90 with its proportions kept. For 1200 by 600 the width
    // decides, with a factor of 0.1, giving 120 by 60; for 300 by 900 the height does, giving 30
    // by 90; 60 by 45 is doubled to 120 by 90.
    void chooseScreenshot_data()
    {
        QTest::addColumn<QSize>("chosen");
        QTest::addColumn<QSize>("saved");
        QTest::newRow("wide") << QSize(1200, 600) << QSize(120, 60);
        QTest::newRow("tall") << QSize(300, 900) << QSize(30, 90);
        QTest::newRow("small is enlarged") << QSize(60, 45) << QSize(120, 90);
        QTest::newRow("cancelled") << QSize() << QSize();
    }

    void chooseScreenshot()
    {
        QFETCH(QSize, chosen);
        QFETCH(QSize, saved);
        QString file;
        // An invalid size is the cancelled row: no image is written, and the empty file name makes
        // pickFile() reject the dialog.
        if (chosen.isValid()) {
            QImage image(chosen, QImage::Format_RGB32);
            image.fill(Qt::blue);
            file = dir->filePath(QStringLiteral("chosen.png"));
            QVERIFY(image.save(file));
        }
        general.screenshot_enabled = true;
        general.screenshot_auto = false;
        // The stamp is renewed before its value is noted, so a later difference can come from the
        // dialog alone.
        project->screenshotStamp().touch();
        const QString idBefore = project->screenshotStamp().modificationId();
        auto dialog = open();
        ModalDialogWatcher watcher;
        pickFile(watcher, file);
        dialog->chooseScreenshot();
        // If nothing was saved the reader finds no file and gives an invalid size, which equals
        // the QSize() expected for the cancelled row.
        QCOMPARE(QImageReader(screenshot()).size(), saved);
        QCOMPARE(project->screenshotStamp().modificationId() != idBefore, saved.isValid());
    }

    void failedScreenshotWarns()
    {
        // "screenshot" is a file here: no folder can be made for the image.
        QVERIFY(TestFiles::writeText(project->projectContext().rootFolder() + "screenshot", "x"));
        QImage image(50, 50, QImage::Format_RGB32);
        image.fill(Qt::green);
        const QString file = dir->filePath(QStringLiteral("chosen.png"));
        QVERIFY(image.save(file));
        general.screenshot_enabled = true;
        general.screenshot_auto = false;
        project->screenshotStamp().touch();
        const QString idBefore = project->screenshotStamp().modificationId();
        auto dialog = open();
        ModalDialogWatcher watcher;
        QStringList warnings;
        // Two windows come in turn, the file dialog and then the warning, and this one handler
        // answers both. A box left unanswered would block chooseScreenshot(). Keeping the texts
        // lets the test check that the failure is told once.
        watcher.setHandler([&](QWidget *shown, const QString &) {
            if (auto *chooser = qobject_cast<QFileDialog *>(shown)) {
                typeFileName(chooser, file);
                return true;
            }
            if (auto *box = qobject_cast<QMessageBox *>(shown)) {
                warnings << box->text();
                box->accept();
                return true;
            }
            return false;
        });
        dialog->chooseScreenshot();
        QCOMPARE(warnings.size(), 1);
        // The stamp stays as it was, because no new image took the place of the old one.
        QCOMPARE(project->screenshotStamp().modificationId(), idBefore);
    }
};

QUILLORA_TEST_MAIN(tst_WebSitePropertiesDlg)
#include "tst_websitepropertiesdlg.moc"
