/*
 * Tests the page properties dialog on a small French and English site written to a temporary
 * folder before every test and data row. A test usually changes a page in memory, builds a dialog
 * from it with dialogFor(), works the controls by object name and confirms with runAccept(). It
 * then compares the dialog's results with the page. The dialog edits copies of the properties and
 * the language texts, which its opener would apply, whereas the sitemap and construction flags
 * reach the page when the dialog is accepted. The project must be current while dialogs exist.
 */
#include "widgets/editors/comboboxlanguages.h"
#include "editor/dialogs/webpagepropertiesdlg.h"
#include "editor/dialogs/webpagepropertiesdlgform.h"
#include "model/values/languagedependantdatapage.h"
#include "model/site/projectcontext.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "support/interfacetexts.h"
#include "support/messageboxanswerer.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "widgets/editors/pickereditstringwidget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// Gives the object names in tool bar order, so a comparison checks the order as well as which
// actions are present.
QStringList actionNames(const QToolBar *toolBar)
{
    QStringList names;
    const QList<QAction *> actions = toolBar->actions();
    for (const QAction *action : actions)
        names << action->objectName();
    return names;
}

// Finds the texts stored under a language code; the empty code stands for the texts of a page
// without languages. The tests write into the result at once, also for languages the page had no
// texts for. An entry of another type would give null.
LanguageDependantDataPage *texts(LanguageDependantDataList &list, const QString &code)
{
    return dynamic_cast<LanguageDependantDataPage *>(
        list.languageData(code, true, "LanguageDependantDataPage"));
}

} // namespace

// The page properties dialog: its form, what it offers for pages and
// templates, the texts it keeps per language, the checks of the published
// page name, and what an accepted run hands back.
class tst_WebPagePropertiesDlg : public QObject
{
    Q_OBJECT

private:
    // Declared before the project, so it is destroyed after it and the folder outlasts the project
    // that uses it.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<WebProject> project;

    // Repeated calls for one name give the same page within a test: changes made through one call
    // are seen by the dialog built from the next.
    WebPageData *page(const QString &name) { return project->loadPage(name, true); }

    // Defaults to the first tab, French and a multilingual page. The flag is passed on as given
    // and not read from the page, so a test can open the same page either way. The caller owns the
    // dialog.
    std::unique_ptr<WebPagePropertiesDlg> dialogFor(const QString &name,
                                                    const QString &tab = QString(),
                                                    const QString &language = QStringLiteral("fr"),
                                                    bool multilanguage = true)
    {
        WebPageData *edited = page(name);
        return std::make_unique<WebPagePropertiesDlg>(nullptr, tab, edited,
                                                      *edited->backgroundProperties(),
                                                      multilanguage, language, edited->list());
    }

    template <class T>
    static T *child(QObject *dialog, const char *name)
    {
        // The missing name is printed before null is returned, so the log names the control even
        // if the caller then dereferences the result.
        T *found = dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no %s", name);
        return found;
    }

    // Runs accept() inside the dialog's own event loop, answering boxes;
    // returns the dialog's result and the boxes shown.
    static int runAccept(WebPagePropertiesDlg *dialog, QStringList *boxes = nullptr)
    {
        // Created before exec(), because the message boxes open inside accept() while that call is
        // still running.
        MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
        QTimer::singleShot(0, dialog, &WebPagePropertiesDlg::accept);
        // A refused accept() leaves the dialog open, and this timer then closes it like a Cancel.
        // Rejected therefore means in these tests that a check stopped the dialog, and exec()
        // returns in either case.
        QTimer::singleShot(400, dialog, &QDialog::reject);
        const int result = dialog->exec();
        if (boxes)
            *boxes = answerer.boxes();
        return result;
    }

    // Picks the language code in the selector the way a user does.
    static void chooseLanguage(ComboBoxLanguages *box, const QString &code)
    {
        // The code must be in the box, since the loop below would not end for an index of -1.
        const int index = box->findData(code);
        QVERIFY(index >= 0);
        while (box->currentIndex() != index)
            QTest::keyClick(box, box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
        // Confirms that the selector reports the language and has not just moved to the right row.
        QCOMPARE(box->currentLanguage(), code);
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        // The closing slash belongs to the root folder, to which web_pages is appended directly.
        // That folder is created before the pages are saved.
        const QString root = dir->path() + QStringLiteral("/site/");
        QVERIFY(QDir().mkpath(root + QStringLiteral("web_pages")));
        project = std::make_unique<WebProject>();
        project->projectContext().setRootFolder(root);
        project->projectFileName() = QStringLiteral("web_project.xml");
        // Makes index.wpml the home page, which has its own rules for the published name.
        project->projectContext().setHomePage(QStringLiteral("index.wpml"));
        SiteLanguageSettings languages;
        languages.setMultilanguage(true);
        // The order counts: French comes first and is the main language, the one a multilingual
        // page opens on.
        languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
        project->setLanguageSettings(languages);
        // The names prepare the cases of pageName(): a.wpml and b.wpml have names of their own,
        // t.wtml holds one as a template, and c.wpml keeps its default name.
        for (const char *name : {"index.wpml", "a.wpml", "b.wpml", "c.wpml", "t.wtml", "foot.wtml"}) {
            WebPageData written(project.get(), QLatin1String(name));
            PageProperties *properties = written.backgroundProperties();
            if (QLatin1String(name) == QLatin1String("a.wpml"))
                properties->custom_page_name = QStringLiteral("apage");
            if (QLatin1String(name) == QLatin1String("b.wpml"))
                properties->custom_page_name = QStringLiteral("taken");
            if (QLatin1String(name) == QLatin1String("t.wtml"))
                properties->custom_page_name = QStringLiteral("fromtemplate");
            QVERIFY(written.save());
        }
        WebProject::setCurrent(project.get());
    }

    void cleanup()
    {
        // The pointer is cleared first, then the project goes, and the folder it was working in
        // last.
        WebProject::setCurrent(nullptr);
        project.reset();
        dir.reset();
    }

    // Uses the form class without the dialog around it, so this checks what setupUi() alone
    // produces, before any text or state is filled in.
    void formBuildsItsTree()
    {
        QDialog named;
        named.setObjectName(QStringLiteral("mine"));
        Ui_WebPagePropertiesDlgClass form;
        form.setupUi(&named);
        // A dialog that has a name keeps it; an unnamed one gets the form's.
        QCOMPARE(named.objectName(), QStringLiteral("mine"));
        QDialog unnamed;
        Ui_WebPagePropertiesDlgClass other;
        other.setupUi(&unnamed);
        QCOMPARE(unnamed.objectName(), QStringLiteral("WebPagePropertiesDlgClass"));

        // Every control sits on its page under its name.
        const QList<QPair<const char *, QStringList>> tree{
            {"wReferencement",
             {"QFrame fLanguage", "QLabel lLanguage", "ComboBoxLanguages combobox_lang",
              "QGroupBox groupBox_page_name", "PickerEditStringWidget edit_page_name_0",
              "QGroupBox gbReferencement", "QLabel label_web_title", "QLineEdit edit_web_title",
              "QLabel label_web_description", "QLineEdit edit_web_description",
              "QLabel label_web_keywords", "QLineEdit edit_web_keywords",
              "QGroupBox gb_robots_exclusion_protocol", "QCheckBox cb_ignore_page_by_sitemap"}},
            {"wBackground", {"QCheckBox checkbox_use_template"}},
            {"wProtection",
             {"QGroupBox gbPassword", "QLabel lPasswordTop", "QCheckBox checkbox_page_is_protected",
              "QLabel lPasswordBottom"}},
            {"wMultilanguage",
             {"QCheckBox checkBox_multilangage", "QWidget widget_force_alternative_language",
              "QGroupBox groupBox_force_alternative_language", "QComboBox cb_alternative_language"}},
            {"wAdvanced",
             {"QGroupBox gbHTMLCode", "QLabel label_head_code", "QTextEdit edit_head_code",
              "QGroupBox gbUnderConstruction", "QLabel label_2", "QCheckBox cbUnderConstruction"}},
        };
        // Each entry is a class and an object name separated by a space. The search goes through
        // all levels below the page, so a control may be nested in a group box but not sit on
        // another page.
        for (const auto &page : tree) {
            auto *holder = named.findChild<QWidget *>(QLatin1String(page.first));
            QVERIFY2(holder, page.first);
            for (const QString &entry : page.second) {
                const QStringList parts = entry.split(QLatin1Char(' '));
                auto *widget = holder->findChild<QWidget *>(parts.at(1));
                QVERIFY2(widget, qPrintable(entry));
                // Comparing the class name catches a plain Qt widget standing where one of the
                // program's own widgets belongs.
                QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), parts.at(0));
            }
        }
        QCOMPARE(form.verticalLayout_2->indexOf(form.toolBar), 0);
        QCOMPARE(form.verticalLayout_2->indexOf(form.stackedWidget), 1);
        QCOMPARE(form.verticalLayout_2->indexOf(form.buttonBox), 2);
        QVERIFY(form.lPasswordTop->text().contains("\"Web site Properties\""));

        // The tool bar lists the actions in the order of their pages.
        QCOMPARE(actionNames(form.toolBar),
                 QStringList({"aReferencement", "aBackground", "aProtection", "aMultilanguage",
                              "aAdvanced"}));
        const QList<QAction *> actions = form.toolBar->actions();
        // The form checks none of the actions; which one is marked at the start is left to the
        // dialog and tested in firstPage().
        for (int index = 0; index < actions.size(); ++index) {
            QVERIFY(actions.at(index)->isCheckable());
            QVERIFY(!actions.at(index)->isChecked());
            QVERIFY(!actions.at(index)->icon().isNull());
        }
        const QStringList pages{"wReferencement", "wBackground", "wProtection", "wMultilanguage",
                                "wAdvanced"};
        // The pages stand in the same order as their actions, so index n in the tool bar and in
        // the stack belong together.
        for (int index = 0; index < pages.size(); ++index)
            QCOMPARE(form.stackedWidget->widget(index)->objectName(), pages.at(index));
        // Index 1 is wBackground, the page that firstPage() also expects when the tab name is not
        // known.
        QCOMPARE(form.stackedWidget->currentIndex(), 1);
        // The icon files have exactly this size, as iconsLoadUnderBothSpellings() checks, so they
        // need no scaling.
        QCOMPARE(form.toolBar->iconSize(), QSize(37, 34));
        QVERIFY(!form.toolBar->isMovable());

        // The placeholders stand until the dialog replaces them.
        QCOMPARE(form.aReferencement->text(), QStringLiteral("##SEO settings"));
        QCOMPARE(form.gbReferencement->title(), QStringLiteral("##TITLE and META TAGS"));
        QCOMPARE(form.label_web_description->text(), QStringLiteral("##description"));
        QCOMPARE(form.label_web_keywords->text(), QStringLiteral("##keywords"));
        QCOMPARE(form.gb_robots_exclusion_protocol->title(),
                 QStringLiteral("##Robots Exclusion Protocol"));
        // The %1 is left for the dialog, which puts the name of the language being edited in its
        // place.
        QCOMPARE(form.groupBox_force_alternative_language->title(),
                 QStringLiteral("Force another language in place of %1"));
        QVERIFY(!form.groupBox_force_alternative_language->styleSheet().contains("bold"));
        QVERIFY(form.gbReferencement->styleSheet().contains("bold"));
        QVERIFY(form.groupBox_force_alternative_language->isCheckable());
        QVERIFY(!form.groupBox_force_alternative_language->isChecked());
        QCOMPARE(form.label_web_title->buddy(), form.edit_web_title);
        QCOMPARE(named.findChild<QWidget *>("edit_page_name_0")->metaObject()->className(),
                 "PickerEditStringWidget");
        QCOMPARE(named.findChild<QWidget *>("combobox_lang")->metaObject()->className(),
                 "ComboBoxLanguages");

        // Formatted text pasted into the head code arrives plain.
        auto *mime = new QMimeData;
        // The clipboard offers both forms, so the editor has a real choice between formatted and
        // plain text.
        mime->setHtml(QStringLiteral("<b>bold</b> <i>code</i>"));
        mime->setText(QStringLiteral("bold code"));
        // The clipboard takes ownership of the data, so it is not deleted here.
        QApplication::clipboard()->setMimeData(mime);
        form.edit_head_code->paste();
        // The plain text read below would be the same even if formatting had been pasted, so the
        // HTML is searched for a bold weight as well.
        QVERIFY(!form.edit_head_code->toHtml().contains("font-weight:600"));
        QCOMPARE(form.edit_head_code->toPlainText(), QStringLiteral("bold code"));
    }

    void iconsLoadUnderBothSpellings_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *name : {"background", "protection", "advanced", "language"}) {
            QTest::newRow(name) << QStringLiteral(":/page/page/%1.png").arg(name);
            // The doubled slash names the same image and must load too.
            QTest::newRow(QByteArray(name) + " double slash")
                << QStringLiteral(":/page//page/%1.png").arg(name);
        }
        QTest::newRow("seo") << QStringLiteral(":/website/website/seo.png");
    }

    void iconsLoadUnderBothSpellings()
    {
        QFETCH(QString, path);
        // A pixmap whose file is not found is null and has size 0 by 0, so this also proves that
        // the path was resolved.
        QCOMPARE(QPixmap(path).size(), QSize(37, 34));
    }

    void dialogReplacesThePlaceholders()
    {
        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(QStringLiteral("a.wpml"));
        // The form marks its placeholders with a leading ##, so such a start would mean that the
        // dialog left the text alone.
        QVERIFY(!child<QAction>(dialog.get(), "aReferencement")->text().startsWith("##"));
        QCOMPARE(child<QGroupBox>(dialog.get(), "gbReferencement")->title(),
                 QStringLiteral("TITLE and META TAGS"));
        QCOMPARE(child<QLabel>(dialog.get(), "label_web_description")->text(),
                 QStringLiteral("description"));
        QCOMPARE(child<QLabel>(dialog.get(), "label_web_keywords")->text(),
                 QStringLiteral("keywords"));
        QCOMPARE(child<QGroupBox>(dialog.get(), "gb_robots_exclusion_protocol")->title(),
                 QStringLiteral("Robots Exclusion Protocol"));
        const QString title =
            child<QGroupBox>(dialog.get(), "groupBox_force_alternative_language")->title();
        // The helper opens the dialog in French, so the name of that language must have taken the
        // place of %1.
        QVERIFY2(!title.contains("%1") && title.contains("French"), qPrintable(title));
        QCOMPARE(dialog->height(), 600);
    }

    void textsAreTranslated()
    {
        QTranslator english;
        QVERIFY(english.load(QString::fromLatin1(TestPaths::DatasDir) + "/languages/app_en.qm"));
        // Installed before the dialog is built, so that the texts set during construction are
        // looked up in it.
        QCoreApplication::installTranslator(&english);
        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(QStringLiteral("a.wpml"));
        // All the texts are collected before the first check, because a failing check leaves the
        // function at once and the translator should be removed by then.
        const QStringList wrong = InterfaceTexts::untranslated(dialog.get());
        const QString seo = child<QAction>(dialog.get(), "aReferencement")->text();
        const QString width = child<QLabel>(dialog.get(), "label_width")->text();
        const QString title = dialog->windowTitle();
        const QString note = child<QLabel>(dialog.get(), "lPasswordBottom")->text();
        QCoreApplication::removeTranslator(&english);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        QCOMPARE(seo, QStringLiteral("Search engines"));
        QCOMPARE(width, QStringLiteral("Width:"));
        QCOMPARE(title, QStringLiteral("Page properties"));
        // The note says what the server's gate does, not that the page is open
        // to whoever reads its source.
        QVERIFY2(note.contains(QLatin1String("checks the password on the server"))
                     && !note.contains(QLatin1String("web development")),
                 qPrintable(note));
    }

    void homePageKeepsItsName()
    {
        WebPageData *home = page(QStringLiteral("index.wpml"));
        // A stored name on the home page has no effect on the field, which shows index and is
        // disabled. Accepting must hand back "stored" unchanged and not overwrite it with what the
        // field displays.
        home->backgroundProperties()->custom_page_name = QStringLiteral("stored");
        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(QStringLiteral("index.wpml"));
        QVERIFY(!child<QGroupBox>(dialog.get(), "groupBox_page_name")->isEnabled());
        QCOMPARE(child<QLineEdit>(dialog.get(), "edit_page_name_0")->text(), QStringLiteral("index"));
        QCOMPARE(runAccept(dialog.get()), int(QDialog::Accepted));
        QCOMPARE(dialog->pageProperties().custom_page_name, QStringLiteral("stored"));
    }

    void templateOffersItsBackgroundOnly()
    {
        // A template does not itself use a template: the name put in here must be gone from the
        // properties of the dialog.
        page(QStringLiteral("t.wtml"))->backgroundProperties()->template_name = QStringLiteral("foot.wtml");
        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(QStringLiteral("t.wtml"));
        QCOMPARE(actionNames(dialog->findChild<QToolBar *>()),
                 QStringList({"aBackground", "aMultilanguage"}));
        // isHidden() is used because the dialog has not been shown: isVisible() would be false for
        // all its children, while isHidden() tells whether this one was hidden on purpose.
        QVERIFY(child<QCheckBox>(dialog.get(), "checkbox_use_template")->isHidden());
        QCOMPARE(dialog->findChild<QStackedWidget *>()->currentWidget()->objectName(),
                 QStringLiteral("wBackground"));
        QVERIFY(child<QAction>(dialog.get(), "aBackground")->isChecked());
        QVERIFY(dialog->pageProperties().template_name.isEmpty());
    }

    // The last column holds for refused names too: it is what the dialog's properties contain
    // afterwards in either case.
    void pageName_data()
    {
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("stored");

        const QString a = QStringLiteral("a.wpml");
        QTest::newRow("one character") << a << "x" << false << "x";
        QTest::newRow("three characters") << a << "abc" << false << "abc";
        // Four characters is the shortest accepted name, three is refused above, and the next row
        // tries the longest, 32.
        QTest::newRow("four characters") << a << "abcd" << true << "abcd";
        QTest::newRow("thirty-two characters") << a << QString(32, 'n') << true << QString(32, 'n');
        // An empty field is exempt from the minimum length; it means that the page goes back to
        // its default name.
        QTest::newRow("empty: default name") << a << "" << true << "";
        QTest::newRow("capitals stored lower-case") << a << "MyPage" << true << "mypage";
        // b.wpml has the name "taken". Names are lower-cased before they are compared, so other
        // capitals do not make a name different.
        QTest::newRow("taken by another page, other case") << a << "TAKEN" << false << "taken";
        // t.wtml holds this name, but names held by templates do not block a page.
        QTest::newRow("a template's name is free") << a << "fromtemplate" << true << "fromtemplate";
        QTest::newRow("the home page's name") << a << "index" << false << "index";
        // The names of the language versions are reserved as well: here the English page of
        // index.wpml.
        QTest::newRow("the home page's second language") << a << "index_en" << false << "index_en";
        QTest::newRow("another page's default name") << a << "@c" << false << "@c";
        QTest::newRow("the page's own default name") << "c.wpml" << "@c" << true << "@c";
        // A page does not collide with itself, so confirming its current or default name is
        // accepted.
        QTest::newRow("the page's own current name") << "b.wpml" << "Taken" << true << "taken";
        QTest::newRow("a name another page has in a language") << a << "@c_en" << false << "@c_en";
    }

    void pageName()
    {
        QFETCH(QString, edited);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, stored);
        // "@c" stands for the default published name of c.wpml.
        const QString defaultName =
            project->pageHtmlFileName(page(QStringLiteral("c.wpml")), QString(), false)
                .chopped(5);
        // The name is filled in here because Qt Test calls the data function before init(), when
        // there is no project to ask. Its last five characters, the length of the .html ending,
        // were cut off, so "@c_en" becomes the default name followed by _en.
        typed.replace(QStringLiteral("@c"), defaultName);
        stored.replace(QStringLiteral("@c"), defaultName);

        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(edited);
        auto *edit = child<QLineEdit>(dialog.get(), "edit_page_name_0");
        QVERIFY(edit->isEnabled());
        edit->setText(typed);
        QStringList boxes;
        QCOMPARE(runAccept(dialog.get(), &boxes) == QDialog::Accepted, accepted);
        // A refused name shows exactly one message, and an accepted one closes the dialog
        // silently.
        QCOMPARE(boxes.size(), accepted ? 0 : 1);
        if (!accepted) {
            // The expected message follows from the length: "x" and "abc" are too short, and the
            // other refused rows are names already in use.
            const QString expected = stored.size() < 4 ? QStringLiteral("Page name has 4-15 characters")
                                                       : QStringLiteral("Page name %1 already exists").arg(stored);
            // A box is recorded as title, text and a further part separated by bars; here just the
            // text is filled.
            QCOMPARE(boxes.first(), QStringLiteral("|%1|").arg(expected));
            QCOMPARE(QApplication::focusWidget() == edit || !dialog->isVisible(), true);
        }
        // The properties follow the field while it is edited, so the lower-cased name is there
        // even after a refusal.
        QCOMPARE(dialog->pageProperties().custom_page_name, stored);
    }

    void typedNameKeepsToItsCharacters()
    {
        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(QStringLiteral("c.wpml"));
        auto *edit = child<QLineEdit>(dialog.get(), "edit_page_name_0");
        // Space, dot, plus and bar are swallowed while letters, digits, underscore and hyphen
        // stay, which leaves the ten characters of "mypage_1-x".
        QTest::keyClicks(edit, QStringLiteral("my page._1-x+|"));
        // An accented letter is sent as a complete key event, since it lies beyond the ASCII
        // range; it has to be refused as well.
        QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
        QApplication::sendEvent(edit, &accented);
        QCOMPARE(edit->text(), QStringLiteral("mypage_1-x"));
        QCOMPARE(dialog->pageProperties().custom_page_name, QStringLiteral("mypage_1-x"));
        // Forty more letters are typed after the ten already there. The field stops at 32, so 22
        // of them get in.
        QTest::keyClicks(edit, QString(40, QLatin1Char('z')));
        QCOMPARE(edit->text().size(), 32);
    }

    void longStoredNameIsKeptUntilEdited()
    {
        // Longer than the field allows. The field shows the first 32 characters, but the
        // properties keep all 40 as long as nobody types.
        const QString stored(40, QLatin1Char('q'));
        page(QStringLiteral("c.wpml"))->backgroundProperties()->custom_page_name = stored;
        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(QStringLiteral("c.wpml"));
        auto *edit = child<QLineEdit>(dialog.get(), "edit_page_name_0");
        QCOMPARE(edit->text(), QString(32, QLatin1Char('q')));
        QCOMPARE(dialog->pageProperties().custom_page_name, stored);
        // The first edit makes the field count: 32 characters less one give 31, and the rest of
        // the long name is gone.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(dialog->pageProperties().custom_page_name, QString(31, QLatin1Char('q')));
    }

    void textsFollowTheLanguage()
    {
        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(QStringLiteral("a.wpml"));
        auto *languages = child<ComboBoxLanguages>(dialog.get(), "combobox_lang");
        auto *title = child<QLineEdit>(dialog.get(), "edit_web_title");
        auto *description = child<QLineEdit>(dialog.get(), "edit_web_description");
        auto *keywords = child<QLineEdit>(dialog.get(), "edit_web_keywords");
        QVERIFY(!child<QFrame>(dialog.get(), "fLanguage")->isHidden());
        QCOMPARE(languages->currentLanguage(), QStringLiteral("fr"));

        // The blanks around the word are dropped when the language is changed, as the return to
        // French below shows.
        title->setText(QStringLiteral("  Accueil  "));
        description->setText(QStringLiteral("Page française"));
        // Both semicolon and comma separate keywords, empty parts disappear, outer blanks go and
        // inner runs shrink to one: the result is "chat, chien, oiseau rare".
        keywords->setText(QStringLiteral(" chat ;chien,,  oiseau   rare ,"));
        // Leaving French keeps its texts and loads those of English. There are none yet, so the
        // title must be empty and not still show the French one.
        chooseLanguage(languages, QStringLiteral("en"));
        QVERIFY(title->text().isEmpty());
        title->setText(QStringLiteral("Home"));
        keywords->setText(QStringLiteral("cat,dog"));
        chooseLanguage(languages, QStringLiteral("fr"));
        QCOMPARE(title->text(), QStringLiteral("Accueil"));
        QCOMPARE(description->text(), QStringLiteral("Page française"));
        QCOMPARE(keywords->text(), QStringLiteral("chat, chien, oiseau rare"));
        chooseLanguage(languages, QStringLiteral("en"));
        QCOMPARE(title->text(), QStringLiteral("Home"));
        QCOMPARE(runAccept(dialog.get()), int(QDialog::Accepted));

        // A reference into the dialog, valid as long as the dialog lives.
        LanguageDependantDataList &list = dialog->languageDataList();
        QCOMPARE(texts(list, "fr")->webTitle(), QStringLiteral("Accueil"));
        QCOMPARE(texts(list, "fr")->webKeywords(), QStringLiteral("chat, chien, oiseau rare"));
        QCOMPARE(texts(list, "en")->webTitle(), QStringLiteral("Home"));
        // The comma typed without a blank is stored with one, so English goes through the same
        // tidying as French.
        QCOMPARE(texts(list, "en")->webKeywords(), QStringLiteral("cat, dog"));
        // The page itself is untouched: the opener applies the list.
        QVERIFY(!page(QStringLiteral("a.wpml"))->list().find(QStringLiteral("en")));
    }

    void multilingualSwitch()
    {
        WebPageData *edited = page(QStringLiteral("a.wpml"));
        // The page gets texts under no language and under French, two sets between which the
        // switch has to change.
        texts(edited->list(), QString())->setWebTitle(QStringLiteral("Plain"));
        texts(edited->list(), QStringLiteral("fr"))->setWebTitle(QStringLiteral("Titre"));
        std::unique_ptr<WebPagePropertiesDlg> dialog =
            dialogFor(QStringLiteral("a.wpml"), QString(), QStringLiteral("en"));
        auto *title = child<QLineEdit>(dialog.get(), "edit_web_title");
        auto *toggle = child<QCheckBox>(dialog.get(), "checkBox_multilangage");
        // A multilingual page opens on the main language's texts.
        QCOMPARE(title->text(), QStringLiteral("Titre"));

        // Turning the switch off swaps the fields to the texts of no language and hides both
        // language controls.
        toggle->setChecked(false);
        QVERIFY(!dialog->isMultilanguage());
        QVERIFY(child<QFrame>(dialog.get(), "fLanguage")->isHidden());
        QVERIFY(child<QWidget>(dialog.get(), "widget_force_alternative_language")->isHidden());
        QCOMPARE(title->text(), QStringLiteral("Plain"));
        // Edited while the switch is off, so it must be kept under the empty code when the switch
        // goes on again. The last check of this part looks for it there.
        title->setText(QStringLiteral("Plain 2"));

        toggle->setChecked(true);
        QVERIFY(dialog->isMultilanguage());
        QCOMPARE(title->text(), QStringLiteral("Titre"));
        QVERIFY(!child<QWidget>(dialog.get(), "widget_force_alternative_language")->isHidden());
        QVERIFY(!child<QFrame>(dialog.get(), "fLanguage")->isHidden());
        QCOMPARE(texts(dialog->languageDataList(), QString())->webTitle(), QStringLiteral("Plain 2"));

        // A page that is not multilingual opens on the texts of no language.
        std::unique_ptr<WebPagePropertiesDlg> plain =
            dialogFor(QStringLiteral("a.wpml"), QString(), QString(), false);
        // Still "Plain" and not "Plain 2": the first dialog changed its own list, and the page it
        // came from kept its texts.
        QCOMPARE(child<QLineEdit>(plain.get(), "edit_web_title")->text(), QStringLiteral("Plain"));
    }

    void languageTheSiteNoLongerHasKeepsTheOthersTexts()
    {
        WebPageData *edited = page(QStringLiteral("a.wpml"));
        texts(edited->list(), QStringLiteral("fr"))->setWebTitle(QStringLiteral("Titre"));
        // Italian is not among the languages of the site, but the page still has texts for it.
        texts(edited->list(), QStringLiteral("it"))->setWebTitle(QStringLiteral("Titolo"));
        std::unique_ptr<WebPagePropertiesDlg> dialog =
            dialogFor(QStringLiteral("a.wpml"), QString(), QStringLiteral("it"));
        // A dialog asked for Italian falls back to French. The fields then hold French texts, and
        // accepting must file them under French without overwriting the Italian title.
        QCOMPARE(child<QLineEdit>(dialog.get(), "edit_web_title")->text(), QStringLiteral("Titre"));
        QCOMPARE(runAccept(dialog.get()), int(QDialog::Accepted));
        QCOMPARE(texts(dialog->languageDataList(), "fr")->webTitle(), QStringLiteral("Titre"));
        QCOMPARE(texts(dialog->languageDataList(), "it")->webTitle(), QStringLiteral("Titolo"));
    }

    void siteWithoutLanguagesHasNoLanguagePage()
    {
        SiteLanguageSettings single;
        // The multilingual switch is not set on this object, so the site counts as having one
        // language and the action for languages is left out of the tool bar.
        single.setLanguages({QStringLiteral("fr")});
        project->setLanguageSettings(single);
        std::unique_ptr<WebPagePropertiesDlg> dialog =
            dialogFor(QStringLiteral("a.wpml"), QString(), QString(), false);
        QCOMPARE(actionNames(dialog->findChild<QToolBar *>()),
                 QStringList({"aReferencement", "aBackground", "aProtection", "aAdvanced"}));
    }

    // The columns are the language stored beforehand, whether the group is ticked when the dialog
    // opens, and what is stored after accepting.
    void alternativeLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("accepted");
        QTest::newRow("a site language") << "en" << true << "en";
        // A language the box does not offer leaves the group unticked, and accepting then clears
        // it.
        QTest::newRow("not in the box") << "it" << false << "";
        QTest::newRow("none") << "" << false << "";
    }

    void alternativeLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(bool, checked);
        QFETCH(QString, accepted);
        // Three languages are needed here, so that two remain to choose from once the dialog's own
        // is taken out.
        SiteLanguageSettings languages;
        languages.setMultilanguage(true);
        languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("de")});
        project->setLanguageSettings(languages);
        project->generalSettings()->setDefaultMessageLanguage(QStringLiteral("de"));
        // Stored with the French texts, because the dialog opens in French and reads the choice
        // belonging to that language.
        texts(page(QStringLiteral("a.wpml"))->list(), QStringLiteral("fr"))->setAlternativeLanguage(stored);

        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(QStringLiteral("a.wpml"));
        auto *box = child<QComboBox>(dialog.get(), "cb_alternative_language");
        // The message language first, never the dialog's own language.
        QStringList codes;
        for (int index = 0; index < box->count(); ++index)
            codes << box->itemData(index).toString();
        // The site lists fr, en and de. French is left out as the language being replaced, and
        // German moves to the front as the message language.
        QCOMPARE(codes, QStringList({"de", "en"}));
        auto *group = child<QGroupBox>(dialog.get(), "groupBox_force_alternative_language");
        QCOMPARE(group->isChecked(), checked);
        QCOMPARE(runAccept(dialog.get()), int(QDialog::Accepted));
        QCOMPARE(texts(dialog->languageDataList(), "fr")->alternativeLanguage(), accepted);
    }

    void firstPage_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("checked");
        QTest::newRow("default") << "" << "wReferencement" << "aReferencement";
        QTest::newRow("languages") << "tab_multilangage" << "wMultilanguage" << "aMultilanguage";
        // An unknown tab name does not fail: the background page is shown and no action is marked.
        QTest::newRow("another name") << "tab_other" << "wBackground" << "";
    }

    void firstPage()
    {
        QFETCH(QString, tab);
        QFETCH(QString, page);
        QFETCH(QString, checked);
        // A tab name, known or not, is reported as a warning. Announcing it keeps it out of the
        // log, and the test fails if it does not appear.
        if (!tab.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("tab: ") + tab));
        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(QStringLiteral("a.wpml"), tab);
        QCOMPARE(dialog->findChild<QStackedWidget *>()->currentWidget()->objectName(), page);
        QStringList checkedActions;
        const QList<QAction *> actions = dialog->findChild<QToolBar *>()->actions();
        for (QAction *action : actions) {
            if (action->isChecked())
                checkedActions << action->objectName();
        }
        // The names are joined without a separator, so a second checked action would make the text
        // differ.
        QCOMPARE(checkedActions.join(QString()), checked);
        QCOMPARE(actionNames(dialog->findChild<QToolBar *>()),
                 QStringList({"aReferencement", "aBackground", "aProtection", "aMultilanguage",
                              "aAdvanced"}));
        // Each action shows its own page.
        child<QAction>(dialog.get(), "aAdvanced")->trigger();
        QCOMPARE(dialog->findChild<QStackedWidget *>()->currentWidget()->objectName(),
                 QStringLiteral("wAdvanced"));
        // The actions exclude each other. In the default row this one was checked at the start, so
        // triggering another has to clear it.
        QVERIFY(!child<QAction>(dialog.get(), "aReferencement")->isChecked());
    }

    void templateCheckBox()
    {
        page(QStringLiteral("a.wpml"))->backgroundProperties()->template_name = QStringLiteral("t.wtml");
        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(QStringLiteral("a.wpml"));
        auto *useTemplate = child<QCheckBox>(dialog.get(), "checkbox_use_template");
        // The two panels are found by the object names from their own forms. One of them is shown
        // at a time, depending on the check box.
        QWidget *standard = dialog->findChild<QWidget *>("WebPageStandardBgPropsWidgetClass");
        QWidget *templates = dialog->findChild<QWidget *>("TemplatePageBgPropertiesWidgetClass");
        QVERIFY(standard && templates);
        QVERIFY(useTemplate->isChecked());
        QVERIFY(!templates->isHidden() && standard->isHidden());
        QCOMPARE(dialog->pageProperties().template_name, QStringLiteral("t.wtml"));

        // Clearing the box forgets the template; checking it again asks for one.
        useTemplate->setChecked(false);
        QVERIFY(templates->isHidden() && !standard->isHidden());
        // The name is dropped at once and not just when the dialog is accepted, so ticking the box
        // again does not bring t.wtml back.
        QVERIFY(dialog->pageProperties().template_name.isEmpty());
        useTemplate->setChecked(true);
        QStringList boxes;
        // A ticked box without a chosen template stops accept(); the dialog stays open until the
        // timer in runAccept() closes it.
        QCOMPARE(runAccept(dialog.get(), &boxes), int(QDialog::Rejected));
        QCOMPARE(boxes, QStringList({dialog->windowTitle() + "|you have to choose a template|"}));
    }

    void acceptedRunHandsBackTheEdits()
    {
        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(QStringLiteral("a.wpml"));
        QVERIFY(dialog->isMultilanguage());
        // The helper opens the page as multilingual, so the result has to differ from what the
        // dialog started with.
        child<QCheckBox>(dialog.get(), "checkBox_multilangage")->setChecked(false);
        child<QCheckBox>(dialog.get(), "checkbox_page_is_protected")->setChecked(true);
        child<QCheckBox>(dialog.get(), "cbUnderConstruction")->setChecked(true);
        child<QCheckBox>(dialog.get(), "cb_ignore_page_by_sitemap")->setChecked(true);
        child<QTextEdit>(dialog.get(), "edit_head_code")->setPlainText("<meta name=\"x\">");
        // Protection is read when the user confirms.
        QVERIFY(!dialog->isProtectedPage());
        // The dialog holds the ticked construction flag back from the page until it is accepted.
        QVERIFY(!page(QStringLiteral("a.wpml"))->isUnderConstruction());
        QCOMPARE(runAccept(dialog.get()), int(QDialog::Accepted));
        QVERIFY(!dialog->isMultilanguage());
        QVERIFY(dialog->isProtectedPage());
        QCOMPARE(dialog->pageProperties().head_code, QStringLiteral("<meta name=\"x\">"));
        // These two flags are written to the page itself by the accepted dialog, unlike protection
        // and head code, which the opener has to fetch from the dialog and apply.
        QVERIFY(page(QStringLiteral("a.wpml"))->isUnderConstruction());
        QVERIFY(page(QStringLiteral("a.wpml"))->isIgnoredBySitemap());
        // The dialog edits copies: the page keeps its own protection.
        QVERIFY(!page(QStringLiteral("a.wpml"))->isProtectedPage());
    }

    void refusedOkThenCancelChangesNothing()
    {
        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(QStringLiteral("a.wpml"));
        // Two characters are fewer than the required four, so OK will be refused.
        child<QLineEdit>(dialog.get(), "edit_page_name_0")->setText("ab");
        child<QCheckBox>(dialog.get(), "cb_ignore_page_by_sitemap")->setChecked(true);
        child<QCheckBox>(dialog.get(), "cbUnderConstruction")->setChecked(true);
        QStringList boxes;
        // The refusal leaves the dialog open, and the timer in runAccept() then plays the part of
        // Cancel.
        QCOMPARE(runAccept(dialog.get(), &boxes), int(QDialog::Rejected));
        QCOMPARE(boxes.size(), 1);
        // Both flags may reach the page only once the name has passed its check. Written earlier,
        // they would stay on the page although the user cancelled.
        QVERIFY(!page(QStringLiteral("a.wpml"))->isIgnoredBySitemap());
        QVERIFY(!page(QStringLiteral("a.wpml"))->isUnderConstruction());
    }
};

QUILLORA_TEST_MAIN(tst_WebPagePropertiesDlg)

#include "tst_webpagepropertiesdlg.moc"
