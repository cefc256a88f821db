/*
 * Runs the theme editor from a main window with a two-page site open, and checks what an accepted
 * or a cancelled choice leaves in memory, on disk, in the generated output and in a browser.
 * openSite() builds the site and the window that settings(), pageFiles() and the checks then look
 * at. editTheme() returns only once the editor is closed, so a ModalDialogWatcher handler, set
 * before the call, plays the user. Snapshots of page files and modification ids taken before the
 * dialog are compared with the state after it.
 */
#include "app/shell/sitesession.h"
#include "app/themes/themeactions.h"
#include "model/settings/applicationsettings.h"
#include "app/shell/mainwindow.h"
#include "core/theme/colorharmony.h"
#include "core/theme/colorpalette.h"
#include "app/themes/harmonybundle.h"
#include "app/themes/webthemeeditor.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "core/foundation/htmlcsshelpers.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "model/resources/siteglobalsettingsresource.h"
#include "http_server/minihttpserver.h"
#include "model/resources/generationresource.h"
#include "model/site/webproject.h"
#include "support/generationrun.h"
#include "support/headlessbrowser.h"
#include "support/modaldialogwatcher.h"
#include "support/sitefiles.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "widgets/styled/stylizedbutton.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The stored pages, by file name.
QMap<QString, QByteArray> pageFiles(const QString &siteRoot)
{
    // Two snapshots are equal only when the same file names hold the same bytes, so a single
    // comparison shows a page that was rewritten, added or lost.
    QMap<QString, QByteArray> files;
    const QDir folder(siteRoot + QStringLiteral("web_pages/"));
    for (const QString &name : folder.entryList({QStringLiteral("*.wpml")}, QDir::Files))
        files.insert(name, TestFiles::readText(folder.filePath(name)));
    return files;
}

// The first file of that name under folder.
QString findFile(const QString &folder, const QString &name)
{
    // The iterator promises no order, so the result is dependable where a single file under folder
    // has the name. An empty string means there is none.
    QDirIterator it(folder, {name}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

} // namespace

// The theme editor as the main window runs it on an open site: the rule
// chosen in the editor reaches the theme colours, every page, the site's
// scripts and style sheet, and the published page a browser shows.
class tst_ThemeEditorInSite : public QObject
{
    Q_OBJECT

    QTemporaryDir m_installation;
    // Ends in a slash, as file names are appended to it directly.
    QString m_root;
    // Filled by openSite() and emptied by cleanup(); noSiteNoEditor() leaves it null and uses a
    // window of its own.
    std::unique_ptr<MainWindow> m_window;

    // Asks the current project at every call instead of keeping a pointer, so the answer follows
    // the site opened last. A project has to be open.
    SiteGlobalSettingsResource *settings() const
    {
        return dynamic_cast<SiteGlobalSettingsResource *>(
            WebProject::current()->globalSettingsContainer());
    }

    // Lies inside the temporary installation, because initTestCase() has moved the data folder
    // there; the user's own favourites are not touched.
    QString favoritesFile() const
    {
        return ApplicationSettings::instance().dataFolder() + HarmonyBundle::fileName();
    }

    // A site of two pages; the home page holds a text on theme colour 0,
    // and the site's dialogs take theme colours 0 and 1.
    void openSite()
    {
        // The counter goes up first, so the folders are site1/, site2/ and so on, and no test
        // finds the files of an earlier one.
        m_root = m_installation.filePath(QStringLiteral("site%1/").arg(++m_sites));
        QVERIFY(!SiteFiles::writeCurrentSite(m_root, {QStringLiteral("index.wpml"),
                                                      QStringLiteral("news.wpml")})
                     .isEmpty());

        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QVERIFY(m_window->sites().open(m_root, false, false));
        auto *view = qobject_cast<WysiwygTrelmaticView *>(m_window->view());
        QVERIFY(view);
        // The wait runs the event loop, as the page may be there only some time after open() has
        // returned.
        QTRY_VERIFY(view->page());
        auto *text = dynamic_cast<TrelmDataRichText *>(
            view->insertComponent(QStringLiteral("TrelmDataRichText"), QStringLiteral("add")));
        QVERIFY(text);
        text->geometry.pos = QPoint(20, 30);
        text->geometry.size = QSize(300, 80);
        // The word "Themed" is the mark by which the browser check in triadReachesTheSite() finds
        // this text's box.
        text->languageData(QString(), true)->text =
            QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=20 >Themed");
        // Both ends of the gradient take the same theme colour, so the box has one flat colour
        // that can be compared as a single value.
        text->background.gradient.col1.setThemeColor(0, QPalette::NoRole, 100);
        text->background.gradient.col2.setThemeColor(0, QPalette::NoRole, 100);
        settings()->uiPalette().color_bg.setThemeColor(0, QPalette::NoRole, 100);
        // Nothing else set here uses theme colour 1; triadReachesTheSite() looks for that colour
        // in the generated settings script.
        settings()->uiPalette().color_button_background_1.setThemeColor(1, QPalette::NoRole, 100);
        // Stored now, so that the snapshots the tests take next already hold the text and the
        // theme bindings.
        m_window->sites().save();
        QCOMPARE(ColorPalette::global().colorAt(0), QColor("#71a434"));
    }

    int m_sites = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(m_installation.isValid());
        qputenv("XDG_CONFIG_HOME", m_installation.filePath("config").toLocal8Bit());
        // The installation data of this build: the page libraries.
        QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
        ApplicationSettings::instance().setCustomDataFolder(m_installation.path() + "/data/");
        QCoreApplication::setApplicationName("Maker");
    }

    // An accepted theme replaces the process-wide palette. Without this reset the check for
    // #71a434 in openSite() would depend on the test that ran before.
    void init()
    {
        ColorPalette defaults;
        defaults.resetToDefaults();
        ColorPalette::setGlobal(defaults);
    }

    // Runs after a failed test too, so no window stays alive into the next one.
    void cleanup() { m_window.reset(); }

    // Follows one choice layer by layer: palette, site settings, page files, project file,
    // generated files, browser. A failed check ends the test, so the first failure names the layer
    // that lost the colours.
    void triadReachesTheSite()
    {
        openSite();
        WebProject *project = WebProject::current();
        GenerationResource *script = project->globalResource(SiteGlobalSettingsResource::FileName);
        GenerationResource *style = project->globalResource(QStringLiteral("zu_global_style.css"));
        QVERIFY(script && style);
        const QString scriptId = script->modificationId();
        const QString styleId = style->modificationId();
        const QMap<QString, QByteArray> pagesBefore = pageFiles(m_root);
        // The loop over these keys further down would check nothing if the snapshot were empty.
        QCOMPARE(pagesBefore.size(), 2);

        // The user picks "Triad" in the editor and presses OK.
        ModalDialogWatcher watcher;
        ColorHarmony chosen;
        // chosen is captured by reference and filled before OK is clicked, so it can be read once
        // editTheme() has returned. False tells the watcher that the dialog was not the expected
        // one.
        watcher.setHandler([&](QWidget *dialog, const QString &) {
            auto *editor = qobject_cast<WebThemeEditor *>(dialog);
            if (!editor)
                return false;
            auto *rules = editor->findChild<QComboBox *>(QStringLiteral("cb_rule_harmony"));
            rules->setCurrentIndex(rules->findText(QStringLiteral("Triad")));
            chosen = editor->harmony();
            QTest::mouseClick(editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
            return true;
        });
        QVERIFY(m_window->themes().editTheme());
        QCOMPARE(watcher.seen().size(), 1);
        QCOMPARE(chosen.mRule, 3);

        // The theme colours are the harmony's, in the site and process-wide.
        QCOMPARE(ColorPalette::global().colors(), chosen.mPalette.colors());
        QCOMPARE(settings()->harmony().mRule, 3);
        QCOMPARE(settings()->harmony().mPalette.colors(), chosen.mPalette.colors());
        const QColor colour0 = chosen.mPalette.colorAt(0);
        // Were colour 0 still the default, the checks for it below would also pass with the old
        // theme.
        QVERIFY(colour0.rgb() != QColor("#71a434").rgb());

        // Every page was written again, and the site's script and style
        // sheet are to be built and sent again.
        const QMap<QString, QByteArray> pagesAfter = pageFiles(m_root);
        for (const QString &name : pagesBefore.keys())
            QVERIFY2(pagesAfter.value(name) != pagesBefore.value(name), qPrintable(name));
        QVERIFY(script->modificationId() != scriptId);
        QVERIFY(style->modificationId() != styleId);
        // The stored site holds the harmony.
        const QString projectFile = QString::fromUtf8(TestFiles::readText(m_root + "web_project.xml"));
        QVERIFY(projectFile.contains(QStringLiteral("<rule_harmony val=\"3\"")));
        // name() gives "#rrggbb" and mid(1) drops the "#", so #71a434 would be looked for as
        // "71a434". The opening quote and the comma pin it to the first place in the list.
        QVERIFY(projectFile.contains(QStringLiteral("<colors val=\"%1,")
                                         .arg(colour0.name().mid(1))));

        // Generated, the script and the style sheet carry the new colours.
        const QString output = m_installation.filePath(QStringLiteral("out/"));
        {
            // The braces end the run object before the output files are read.
            GenerationRun run(project, output, true);
            run.generation.generate_1();
            QVERIFY(run.generation.generate_2());
        }
        const QString styleText =
            QString::fromUtf8(TestFiles::readText(findFile(output, "zu_global_style.css")));
        QVERIFY2(styleText.contains(QStringLiteral(".zu-theme-color0"))
                     && styleText.contains(HtmlCssHelpers::rgbaText(colour0)),
                 qPrintable(styleText));
        const QString scriptText =
            QString::fromUtf8(TestFiles::readText(findFile(output, "zu_site_global_settings.js")));
        QVERIFY2(scriptText.contains(HtmlCssHelpers::rgbaText(chosen.mPalette.colorAt(1))),
                 qPrintable(scriptText));

        // A browser shows the text on the new colour 0, with no script
        // error.
        const QString page = findFile(output, "index.html");
        QVERIFY(!page.isEmpty());
        const QString pageFolder = QFileInfo(page).absolutePath() + QLatin1Char('/');
        // The harness lies beside index.html, so the frame loads from the same origin; from
        // another one contentDocument would be null. The outer load event waits for the frame.
        // textContent includes descendants, so the elements around the text report their
        // background as well, and one matching line is enough.
        QVERIFY(TestFiles::writeText(
            pageFolder + "zz_harness.html",
            "<html><body><iframe src=\"index.html\" width=\"800\" height=\"600\"></iframe>\n"
            "<pre id=\"report\"></pre>\n<script>\n"
            "window.addEventListener('load', function () {\n"
            "  var d = document.getElementsByTagName('iframe')[0].contentDocument;\n"
            "  var lines = [];\n"
            "  var all = d.getElementsByTagName('*');\n"
            "  for (var i = 0; i < all.length; ++i) {\n"
            "    if (all[i].textContent.indexOf('Themed') < 0) continue;\n"
            "    lines.push('box ' + d.defaultView.getComputedStyle(all[i]).backgroundColor);\n"
            "  }\n"
            "  document.getElementById('report').textContent = lines.join('\\n');\n"
            "});\n"
            "</script></body></html>\n"));
        MiniHttpServer server;
        QVERIFY(server.serve(pageFolder + "zz_harness.html"));
        // The logging switch sends console messages to stderr, which lets the loop below find
        // script errors in the log. The time budget gives page timers up to 10000 virtual
        // milliseconds before the DOM is dumped.
        const HeadlessBrowser::Result browser = HeadlessBrowser::dumpDom(
            QStringLiteral("http://127.0.0.1:%1/zz_harness.html").arg(server.port()),
            {"--enable-logging=stderr", "--v=0", "--virtual-time-budget=10000"});
        QVERIFY2(browser.finished, "chromium is needed for this test");
        QStringList errors;
        for (const QString &line : browser.log.split(QLatin1Char('\n'))) {
            if (line.contains(QStringLiteral("Uncaught")))
                errors << line;
        }
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        // Browsers write an opaque computed colour with a space after each comma: #71a434 would
        // read "box rgb(113, 164, 52)".
        const QString shown = QStringLiteral("box rgb(%1, %2, %3)")
                                  .arg(colour0.red())
                                  .arg(colour0.green())
                                  .arg(colour0.blue());
        QVERIFY2(browser.dom.contains(shown), qPrintable(shown + "\n" + browser.dom));
    }

    void cancelChangesNothing()
    {
        openSite();
        // A file left by another test would make the later check for its existence meaningless.
        QFile::remove(favoritesFile());
        const QByteArray projectBefore = TestFiles::readText(m_root + "web_project.xml");
        const QMap<QString, QByteArray> pagesBefore = pageFiles(m_root);
        const ColorPalette globalBefore = ColorPalette::global();
        const QString scriptId =
            WebProject::current()->globalResource(SiteGlobalSettingsResource::FileName)->modificationId();

        // The user picks a rule, keeps it as a favourite, and cancels. A
        // colour chooser inside the editor cannot open a second editor.
        ModalDialogWatcher watcher;
        // Starts as true, so the check after the dialog fails if the handler never got as far as
        // the nested call.
        bool nested = true;
        watcher.setHandler([&](QWidget *dialog, const QString &) {
            auto *editor = qobject_cast<WebThemeEditor *>(dialog);
            if (!editor)
                return false;
            // Called while the outer editor is still open. It has to come back with false and
            // without a dialog, which the count of one seen dialog confirms.
            nested = m_window->themes().editTheme();
            auto *rules = editor->findChild<QComboBox *>(QStringLiteral("cb_rule_harmony"));
            rules->setCurrentIndex(rules->findText(QStringLiteral("Compound")));
            // The favourite is written by this click and not by OK, so it outlives the cancel that
            // follows.
            QTest::mouseClick(editor->findChild<StylizedButton *>(QStringLiteral("bt_add_harmony")),
                              Qt::LeftButton);
            QTest::mouseClick(
                editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel),
                Qt::LeftButton);
            return true;
        });
        QVERIFY(!m_window->themes().editTheme());
        QCOMPARE(watcher.seen().size(), 1);
        QVERIFY(!nested);

        QVERIFY(QFileInfo::exists(favoritesFile()));
        QVERIFY(TestFiles::readText(favoritesFile()).contains("<rule_harmony val=\"6\""));
        QCOMPARE(TestFiles::readText(m_root + "web_project.xml"), projectBefore);
        QCOMPARE(pageFiles(m_root), pagesBefore);
        QCOMPARE(ColorPalette::global().colors(), globalBefore.colors());
        QCOMPARE(settings()->harmony().mRule, 0);
        QCOMPARE(WebProject::current()
                     ->globalResource(SiteGlobalSettingsResource::FileName)
                     ->modificationId(),
                 scriptId);
    }

    void noSiteNoEditor()
    {
        MainWindow window;
        ModalDialogWatcher watcher;
        QVERIFY(!window.themes().editTheme());
        // Gives a dialog that opens late the time to appear before the watcher is asked.
        QTest::qWait(50);
        QVERIFY(watcher.seen().isEmpty());
    }
};

QUILLORA_TEST_MAIN(tst_ThemeEditorInSite)
#include "tst_themeeditorinsite.moc"
