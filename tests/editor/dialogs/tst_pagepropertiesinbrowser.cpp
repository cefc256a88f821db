/*
 * Edits two pages through simulated clicks and keys in the properties dialog, then follows the
 * values to disk, into a second project object and into generated HTML opened in headless
 * Chromium. dialogFor() builds a dialog from a page, accept() presses OK in it, and apply() copies
 * the results into the page and saves it. The stages of the one test build on each other in order:
 * the reload sees what apply() and the project save wrote, and generation works from the reloaded
 * project. The current project pointer is moved along with the project in use and cleared at the
 * end.
 */
#include "support/editorsite.h"

#include "widgets/editors/comboboxlanguages.h"
#include "editor/dialogs/webpagepropertiesdlg.h"
#include "editor/resources/resourcespagestreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "editor/panels/genericwebpagepickercontrol.h"
#include "model/output/projectgeneration.h"
#include "model/resources/librariesresource.h"
#include "support/generationrun.h"
#include "support/pagescriptprobe.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "widgets/editors/pickercolorwidget.h"

#include "testpaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// The page properties from the dialog to the published site: texts for
// search engines in both languages, a template on one page, a footer and a
// background colour on another; saved, read again, shown again by the
// dialog, generated and loaded by a real browser.
class tst_PagePropertiesInBrowser : public QObject
{
    Q_OBJECT

private:
    // Working directory found at the start; cleanupTestCase() puts it back.
    QString previousFolder;

    // Opens on the English texts with no tab named. The caller owns the dialog; the page is
    // obtained by name from the project and is not deleted here.
    static std::unique_ptr<WebPagePropertiesDlg> dialogFor(WebProject &project, const QString &name)
    {
        WebPageData *page = project.loadPage(name, true);
        // Both switches have to be on: a page marked multilingual in a site with a single language
        // still gets a dialog without languages.
        const bool multilanguage = project.languageSettings().isMultilanguage()
                                   && page->multilanguageSupport().isEnabled();
        return std::make_unique<WebPagePropertiesDlg>(nullptr, QString(), page,
                                                      *page->backgroundProperties(), multilanguage,
                                                      QStringLiteral("en"), page->list());
    }

    // What the page editor does with an accepted dialog.
    static void apply(WebProject &project, const QString &name, WebPagePropertiesDlg &dialog)
    {
        WebPageData *page = project.loadPage(name, true);
        // Copied out, changed and set back, so the other values of the setting survive and just
        // the enabled flag comes from the dialog.
        MultilanguageSupportSetting setting = page->multilanguageSupport();
        setting.setEnabled(dialog.isMultilanguage());
        page->setMultilanguageSupport(setting);
        page->setList(dialog.languageDataList());
        page->setBackgroundProperties(dialog.pageProperties());
        page->setProtectedPage(dialog.isProtectedPage());
        page->markModified();
        // QVERIFY returns from this helper alone. A failed save is recorded as a failure, but the
        // calling test goes on with its next statement.
        QVERIFY(page->save());
    }

    // Runs the dialog modally and confirms it through its own OK button, so the handling behind
    // the button is tested too. The return value is that of exec().
    static int accept(WebPagePropertiesDlg &dialog)
    {
        // exec() blocks until the dialog closes, so the click is queued first and fires once the
        // dialog's event loop runs.
        QTimer::singleShot(0, &dialog, [&dialog] {
            QTest::mouseClick(dialog.findChild<QDialogButtonBox *>("buttonBox")
                                  ->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        // If OK is refused, this ends exec() after two seconds with Rejected, and the caller's
        // comparison fails instead of the test hanging. With the dialog as context, the timer does
        // nothing once the dialog is destroyed.
        QTimer::singleShot(2000, &dialog, &QDialog::reject);
        return dialog.exec();
    }

    // Moves through the list with the arrow keys, as a user would, instead of setting the index.
    static void chooseLanguage(ComboBoxLanguages *box, const QString &code)
    {
        const int index = box->findData(code);
        // findData() gives -1 for a language the box does not hold; leaving here keeps the loop
        // below from pressing keys towards an entry that does not exist.
        QVERIFY(index >= 0);
        while (box->currentIndex() != index)
            QTest::keyClick(box, box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }

    // Replaces the three search engine texts of the language the dialog is showing. The fields are
    // found by object name, so these names have to match the form.
    static void typeTexts(WebPagePropertiesDlg &dialog, const QString &title,
                          const QString &description, const QString &keywords)
    {
        for (const auto &field : {std::make_pair("edit_web_title", title),
                                  std::make_pair("edit_web_description", description),
                                  std::make_pair("edit_web_keywords", keywords)}) {
            auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(field.first));
            edit->clear();
            // Typed key by key; letters beyond ASCII arrive as text.
            for (const QChar letter : field.second) {
                // keyClick() takes a plain char here, which suits codes below 128. A letter such
                // as ê, code 234, takes the other branch.
                if (letter.unicode() < 128) {
                    QTest::keyClick(edit, letter.toLatin1());
                } else {
                    // The key code can stay 0 because a line edit inserts the text carried by the
                    // event. sendEvent() delivers before it returns, so the event may live on the
                    // stack.
                    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
                    QApplication::sendEvent(edit, &press);
                }
            }
        }
    }

    // How the page head writes a text: HTML escapes, letters beyond ASCII
    // as numeric references.
    static QString headForm(const QString &text)
    {
        QString written;
        // Escaping comes first. The other way round, the ampersand that starts a numeric reference
        // would itself be escaped. For "Bêches" the result is B, the reference for 234, then ches.
        for (const QChar letter : text.toHtmlEscaped()) {
            if (letter.unicode() < 128)
                written += letter;
            else
                written += QStringLiteral("&#%1;").arg(letter.unicode());
        }
        return written;
    }

    // The result of the search is used without a check, so the name has to be that of a line edit
    // in the dialog.
    static QString text(WebPagePropertiesDlg &dialog, const char *name)
    {
        return dialog.findChild<QLineEdit *>(QLatin1String(name))->text();
    }

private slots:
    void initTestCase()
    {
        previousFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(TestPaths::BinaryDir));
    }

    void cleanupTestCase() { QDir::setCurrent(previousFolder); }

    void fromTheDialogToTheBrowser()
    {
        // Lives to the end of the test, because the second project is loaded from its folder and
        // the output is generated below it.
        EditorSite site;
        QVERIFY(site.opened);
        {
            // These page objects exist just to write the files. The inner scope ends them before
            // the dialogs fetch pages by name from the project.
            WebPageData footer(&site.project, QStringLiteral("foot.wtml"));
            footer.markModified();
            QVERIFY(footer.save());
            WebPageData second(&site.project, QStringLiteral("second.wpml"));
            // This page is multilingual from the start, while plain.wpml gets the switch through
            // the dialog.
            EditorSite::setMultilingual(second, true);
            second.markModified();
            QVERIFY(second.save());
        }
        // Runs after the new files are saved and before the dialogs open, whose page trees have to
        // find foot.wtml.
        site.project.buildVirtualFolders(false);

        // Texts in both languages and a template on one page.
        {
            std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(site.project, "plain.wpml");
            // Set before typing, since the switch changes which texts the fields show and edit.
            dialog->findChild<QCheckBox *>("checkBox_multilangage")->setChecked(true);
            auto *languages = dialog->findChild<ComboBoxLanguages *>("combobox_lang");
            // The keywords mix semicolon, comma and uneven spacing on purpose; they are expected
            // back as "spade, rake, hoe".
            typeTexts(*dialog, "Garden tools", "Spades and rakes", "spade; rake,hoe");
            chooseLanguage(languages, "fr");
            typeTexts(*dialog, QStringLiteral("Outils de jardin"), QStringLiteral("Bêches et râteaux"),
                      QStringLiteral("bêche, râteau"));
            dialog->findChild<QCheckBox *>("checkbox_use_template")->setChecked(true);
            auto *templates = dialog->findChild<ResourcesPagesTreeView *>("page_view");
            // A ticked template box needs a template chosen in the tree before OK, otherwise the
            // dialog refuses to close.
            templates->setCurrentItem(templates->findFileItem("t.wtml"));
            QCOMPARE(accept(*dialog), int(QDialog::Accepted));
            apply(site.project, "plain.wpml", *dialog);
        }
        // A footer and a background colour on another.
        {
            std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(site.project, "second.wpml");
            // The click on the footer button returns when the picker it opens is closed, so the
            // steps inside the picker are queued beforehand and run in its event loop.
            QTimer::singleShot(0, [] {
                auto *picker =
                    qobject_cast<GenericWebPagePickerControl *>(QApplication::activeModalWidget());
                QVERIFY(picker);
                picker->findChild<ResourcesPagesTreeView *>()->selectPath("foot.wtml", true);
                picker->accept();
            });
            QTest::mouseClick(dialog->findChild<QPushButton *>("but_ChooseFooterPage"),
                              Qt::LeftButton);
            // The same components are searched for in the generated files as the hex text 338822.
            dialog->findChild<PickerColorWidget *>("but_color_bg")->setColor(QColor(0x33, 0x88, 0x22));
            QCOMPARE(accept(*dialog), int(QDialog::Accepted));
            apply(site.project, "second.wpml", *dialog);
        }
        QVERIFY(site.project.save());
        WebProject::setCurrent(nullptr);

        // The site read again: the dialog shows the same again.
        WebProject reopened;
        // Loading from the folder into a fresh project shows that the values come from the saved
        // files and not from objects still in memory.
        QVERIFY(reopened.load(site.root, false));
        WebProject::setCurrent(&reopened);
        reopened.buildVirtualFolders(false);
        {
            std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(reopened, "plain.wpml");
            QVERIFY(dialog->isMultilanguage());
            QCOMPARE(text(*dialog, "edit_web_title"), QStringLiteral("Garden tools"));
            QCOMPARE(text(*dialog, "edit_web_keywords"), QStringLiteral("spade, rake, hoe"));
            chooseLanguage(dialog->findChild<ComboBoxLanguages *>("combobox_lang"), "fr");
            QCOMPARE(text(*dialog, "edit_web_title"), QStringLiteral("Outils de jardin"));
            QCOMPARE(text(*dialog, "edit_web_description"), QStringLiteral("Bêches et râteaux"));
            QVERIFY(dialog->findChild<QCheckBox *>("checkbox_use_template")->isChecked());
            auto *templates = dialog->findChild<ResourcesPagesTreeView *>("page_view");
            // Checked before the item is dereferenced: a template that was not found would leave
            // the tree without a current item.
            QVERIFY(templates->currentItem());
            QCOMPARE(templates->currentItem()->virtualPath(), QStringLiteral("t.wtml"));
        }
        {
            std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(reopened, "second.wpml");
            QVERIFY(!dialog->findChild<QCheckBox *>("checkbox_use_template")->isChecked());
            QCOMPARE(dialog->pageProperties().pageFooter(), QStringLiteral("foot.wtml"));
            QVERIFY(dialog->findChild<QPushButton *>("but_RemoveFooterPage")->isEnabled());
            QCOMPARE(dialog->findChild<PickerColorWidget *>("but_color_bg")->value().color(),
                     QColor(0x33, 0x88, 0x22));
        }

        // Published: each language's page carries its own texts, and the
        // browser shows both without a script error.
        reopened.staticFiles()->rebuild();
        // The name is appended directly to the root, and its closing slash lets file names be
        // appended in the same way.
        const QString output = site.root + QStringLiteral("$preview/");
        GenerationRun run(&reopened, output, true);
        QVERIFY(run.generate());
        WebPageData *plain = reopened.loadPage("plain.wpml");
        // Keywords stand here in the tidied form, not as they were typed.
        const struct {
            const char *code;
            QString title;
            QString description;
            QString keywords;
        } expected[] = {
            {"en", "Garden tools", "Spades and rakes", "spade, rake, hoe"},
            {"fr", QStringLiteral("Outils de jardin"), QStringLiteral("Bêches et râteaux"),
             QStringLiteral("bêche, râteau")},
        };
        for (const auto &language : expected) {
            // The project is asked for the published name, so the test does not depend on how
            // names are formed.
            const QString file = reopened.pageHtmlFileName(plain, language.code, true);
            QVERIFY2(run.generatedFiles().contains(file), qPrintable(file));
            const QString html = QString::fromUtf8(TestFiles::readText(output + file));
            // Cutting at the end of the head keeps a match in the body from passing for a head
            // entry. Were the closing tag absent, left(-1) would return the whole page.
            const QString head = html.left(html.indexOf(QLatin1String("</head>")));
            QVERIFY2(head.contains("<title>" + headForm(language.title) + "</title>"),
                     qPrintable(head));
            QVERIFY2(head.contains("name=\"description\" content=\"" + headForm(language.description)
                                   + "\""),
                     qPrintable(head));
            QVERIFY2(head.contains("name=\"keywords\" content=\"" + headForm(language.keywords) + "\""),
                     qPrintable(head));

            // The script expression puts the title the browser has decoded into the probe's
            // output, where it is looked up below.
            const HeadlessBrowser::Result browser = PageScriptProbe::show(
                output + file, QStringLiteral("'title ' + document.title"));
            QVERIFY2(browser.finished, "chromium is needed for this test");
            const QString report = PageScriptProbe::report(browser);
            QVERIFY2(browser.dom.contains(QLatin1String("errors 0 ")), qPrintable(report));
            // Here the title has been through the browser, so letters beyond ASCII are real
            // letters again and just the HTML escapes remain. headForm() would not match such a
            // title.
            QVERIFY2(browser.dom.contains("title " + language.title.toHtmlEscaped()), qPrintable(report));
        }
        // The other page is drawn on its own background colour.
        const QString second = reopened.pageHtmlFileName(reopened.loadPage("second.wpml"), "en", true);
        bool coloured = false;
        const QStringList generated = run.generatedFiles();
        for (const QString &file : generated) {
            // The colour may be written into the page or into a stylesheet, so a hit in either
            // counts. HTML of other pages is left out, and lower-casing makes the spelling of hex
            // digits irrelevant.
            if (file == second || file.endsWith(QLatin1String(".css")))
                coloured |= TestFiles::readText(output + file).toLower().contains("338822");
        }
        QVERIFY(coloured);
        // Cleared while the local project still exists, so that the current pointer does not
        // outlive it.
        WebProject::setCurrent(nullptr);
    }
};

// The test class with its Q_OBJECT macro is declared in this source file, which is why the moc
// output has to be included after it.
QUILLORA_TEST_MAIN(tst_PagePropertiesInBrowser)
#include "tst_pagepropertiesinbrowser.moc"
