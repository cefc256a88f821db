/*
 * Generates the site's global style sheet from its colour palette and checks both the text and the
 * decision to write it. StyleSite builds a project in a temporary folder, runs the style resource
 * through a fresh GenerationRun on each call and keeps that run's console lines and failed files
 * for the tests. The palette tests change entries before generating and look for the resulting
 * rules. The publication tests pass a status from one call to the next, since its record decides
 * whether the file is written again.
 */
#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "core/theme/colorpalette.h"
#include "generation/globalstyleresource.h"
#include "model/resources/siteglobalsettingsresource.h"
#include "model/site/webproject.h"
#include "model/publication/websitesynchronizationstatus.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Lets a TrelmColor be stored in a QVariant, which the colour column of the data table needs.
Q_DECLARE_METATYPE(TrelmColor)

namespace {

const QString StyleName = QStringLiteral("zu_global_style.css");

// Nine rules, each ended by a line end, compared as a whole with the generated text. A change of a
// default colour or of a rule's wording has to be made here too.
const QString DefaultStyleSheet = QStringLiteral(
    "#zu-dialog-main{background-color:#ffffff;color:#000000;"
    "-webkit-box-shadow:1px 1px 12px #000000;-moz-box-shadow:1px 1px 12px #000000;"
    "box-shadow:1px 1px 12px #000000;-moz-border-radius:4px;border-radius:4px;"
    "-webkit-border-radius:4px;border:1px solid rgba(0,0,0,0.6);font-family:\"Helvetica\";}\n"
    ".zu-theme-color0{color:#ffffff;}\n"
    ".zu-theme-color1{color:#e8e8e8;}\n"
    ".zu-theme-color2{color:#b1b2b4;}\n"
    ".zu-theme-color3{color:#000000;}\n"
    ".zu-theme-text-color{color:#000000;}\n"
    ".zu-theme-text-color2{color:#db007d;}\n"
    "#zu-dialog-title-inner{font-size:20px;font-weight:bold;}\n"
    "#zu-dialog-bt-close{position:absolute;z-index:100;min-width:40px;height:22px;"
    "padding:0 6px;white-space:nowrap;font-size:12px;font-weight:bold;text-align:center;"
    "-moz-border-radius:0px 0px 0px 3px;border-radius:0px 0px 0px 3px;"
    "-webkit-border-top-left-radius:0px;-webkit-border-top-right-radius:0px;"
    "-webkit-border-bottom-right-radius:0px;-webkit-border-bottom-left-radius:3px;}\n");

// A site in its own folder with its generated resources; the style sheet
// goes to "out/" in the same folder.
struct StyleSite
{
    StyleSite()
    {
        project.projectContext().setRootFolder(dir.path() + QLatin1Char('/'));
        project.createGlobalResources();
        // As opening a site does: every resource gets its id.
        project.refreshGlobalResources();
        // A constructor cannot return a result, so the outcome is kept in ready for the test to
        // check.
        ready = QDir().mkpath(output());
    }

    // The closing slash matters: styleSheet() appends the file name directly to this path.
    QString output() const { return dir.filePath(QStringLiteral("out")) + QLatin1Char('/'); }
    GenerationResource *style() const { return project.globalResource(StyleName); }
    // Returns a reference into the site's own settings, so a colour assigned through it is used by
    // the next generate().
    GlobalUIPalette &palette() const
    {
        return dynamic_cast<SiteGlobalSettingsResource *>(project.globalSettingsContainer())
            ->uiPalette();
    }

    // Generates the style sheet into folder (the output folder when empty).
    bool generate(WebSiteSynchronizationStatus *status = nullptr, const QString &folder = QString())
    {
        GenerationRun run(&project, folder.isEmpty() ? output() : folder, false, status);
        // The spy has to be connected before generate() runs, since it records only signals sent
        // after that.
        QSignalSpy console(&run.generation, &ProjectGeneration::consoleInformations);
        const bool result = style()->generate(&run.global, &run.generation);
        // Cleared first, so the lines describe the last call only, even when a test generates
        // several times.
        consoleLines.clear();
        // The spy is itself a list; qAsConst keeps the loop from detaching it. The first argument
        // of each signal is the text.
        for (const QList<QVariant> &arguments : qAsConst(console))
            consoleLines << arguments.first().toString();
        // Copied out here because the run and its generation end with this method.
        failedFiles = run.generation.failedFiles();
        return result;
    }

    QString styleSheet() const
    {
        return QString::fromUtf8(TestFiles::readText(output() + StyleName));
    }

    // Declared before project on purpose of order: members are destroyed in reverse, so the folder
    // is still there while the project goes away.
    QTemporaryDir dir;
    WebProject project;
    bool ready = false;
    QStringList consoleLines;
    QStringList failedFiles;
};

} // namespace

class TestGlobalStyleResource : public QObject
{
    Q_OBJECT

private slots:
    void defaultPalette();
    void paletteColours_data();
    void paletteColours();
    void publishedFileRenewsWithItsContent_data();
    void publishedFileRenewsWithItsContent();
    void unwritableOutputFolder();
};

void TestGlobalStyleResource::defaultPalette()
{
    StyleSite site;
    QVERIFY(site.ready);
    QVERIFY(site.generate());
    const QString text = site.styleSheet();
    // Comparing the first line alone reports a difference in the long dialog rule by itself,
    // before the whole text is compared.
    QCOMPARE(text.split(QLatin1Char('\n')).first(), DefaultStyleSheet.section(QLatin1Char('\n'), 0, 0));
    QCOMPARE(text, DefaultStyleSheet);
    QCOMPARE(text.count(QLatin1Char('\n')), 9);
    QVERIFY(site.consoleLines.contains(StyleName + QStringLiteral(" updated !")));
}

void TestGlobalStyleResource::paletteColours_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<TrelmColor>("colour");
    QTest::addColumn<QStringList>("lines");

    // A colour with transparency is written as rgba() with its alpha, here 0.6, while opaque
    // colours such as those of the next rows take the #rrggbb form.
    QTest::newRow("translucent text colour")
        << "color_text2" << TrelmColor(QColor::fromRgbF(0, 0, 0, 0.6))
        << QStringList{".zu-theme-text-color2{color:rgba(0,0,0,0.6);}"};
    // The background is used twice: dialog box and first colour class.
    QTest::newRow("background")
        << "color_bg" << TrelmColor(QColor(0x12, 0xab, 0xef))
        << QStringList{"#zu-dialog-main{background-color:#12abef;color:#000000;",
                       ".zu-theme-color0{color:#12abef;}"};
    // This colour names a place in the theme instead of a value. The test's theme is red, green,
    // counted from 0, so index 1 gives #00ff00.
    QTest::newRow("theme colour")
        << "color_1" << TrelmColor(1, QPalette::NoRole, 100)
        << QStringList{".zu-theme-color1{color:#00ff00;}"};
    // An invalid colour leaves the value empty but keeps the rule, so the sheet still has its nine
    // lines.
    QTest::newRow("invalid colour") << "color_3" << TrelmColor()
                                    << QStringList{".zu-theme-color3{color:;}"};
}

void TestGlobalStyleResource::paletteColours()
{
    QFETCH(QString, entry);
    QFETCH(TrelmColor, colour);
    QFETCH(QStringList, lines);

    // The theme palette is global to the process, so it is saved here and put back after
    // generating.
    const ColorPalette savedTheme = ColorPalette::global();
    ColorPalette theme;
    theme.setColors({Qt::red, Qt::green});
    ColorPalette::setGlobal(theme);

    StyleSite site;
    GlobalUIPalette &palette = site.palette();
    // Maps the names in the data table to the palette's entries. A row with a new name needs a
    // line here, because value() gives a null pointer for an unknown key and the result is written
    // through.
    const QHash<QString, TrelmColor *> entries = {{"color_bg", &palette.color_bg},
                                                  {"color_1", &palette.color_1},
                                                  {"color_3", &palette.color_3},
                                                  {"color_text2", &palette.color_text2}};
    *entries.value(entry) = colour;
    const bool generated = site.generate();
    // Restored before the first check that follows, since a failing QVERIFY leaves the function at
    // once and later tests would then run with the red and green theme.
    ColorPalette::setGlobal(savedTheme);

    QVERIFY(generated);
    const QString text = site.styleSheet();
    QCOMPARE(text.count(QLatin1Char('\n')), 9);
    for (const QString &line : lines)
        QVERIFY2(text.contains(line), qPrintable(text));
}

void TestGlobalStyleResource::publishedFileRenewsWithItsContent_data()
{
    QTest::addColumn<bool>("recordedByThisProgram");
    QTest::addColumn<bool>("written");

    // An earlier program's record names the site's id of the file alone:
    // what this program writes into it is sent once.
    QTest::newRow("recorded by an earlier program") << false << true;
    QTest::newRow("recorded by this program") << true << false;
}

void TestGlobalStyleResource::publishedFileRenewsWithItsContent()
{
    QFETCH(bool, recordedByThisProgram);
    QFETCH(bool, written);

    StyleSite site;
    // Loads a site whose style sheet already has a stored modification id, so that the record made
    // below can name the same id.
    QVERIFY(site.project.fromXmlString(
        QStringLiteral("<web_project><zu_global_style.css><version val=\"2\"/>"
                       "<synchro><synchro_modification val=\"style-id\"/></synchro>"
                       "</zu_global_style.css></web_project>"),
        QStringLiteral("web_project")));
    // What opening the site does once the file is read.
    site.project.refreshGlobalResources();
    QCOMPARE(site.style()->modificationId(), QStringLiteral("style-id"));

    // The last publication holds the file with the stored id.
    WebSiteSynchronizationStatus status;
    status.checkElement(StyleName, QStringLiteral("style-id"), true);
    // This first run writes the file and renews the record. The file is then removed, so its
    // presence after the second run tells whether that run wrote it.
    if (recordedByThisProgram) {
        QVERIFY(site.generate(&status));
        // That the removal succeeds also shows that the first run did write the file, in spite of
        // the matching stored id.
        QVERIFY(QFile::remove(site.output() + StyleName));
    }
    QVERIFY(site.generate(&status));
    QCOMPARE(QFile::exists(site.output() + StyleName), written);
}

void TestGlobalStyleResource::unwritableOutputFolder()
{
    StyleSite site;
    WebSiteSynchronizationStatus status;
    status.checkElement(StyleName, QStringLiteral("published-id"), true);
    // A file stands where the output folder should be.
    const QString blocked = site.dir.filePath(QStringLiteral("blocked"));
    QVERIFY(TestFiles::writeText(blocked, "x"));

    // The path blocked/ cannot be used as a folder because blocked is a plain file, so opening the
    // style sheet in it fails.
    QVERIFY(!site.generate(&status, blocked + QLatin1Char('/')));
    QCOMPARE(site.failedFiles, QStringList{StyleName});
    QVERIFY(!site.consoleLines.contains(StyleName + QStringLiteral(" updated !")));
    // The published copy stays the one on record: the next run writes it.
    SynchroElement element;
    QVERIFY(status.lookupElement(StyleName, element));
    QCOMPARE(element.id(), QStringLiteral("published-id"));
    // The same status is used with the usual folder. Had the failed run recorded a new id, this
    // run would find the file up to date and write nothing.
    QVERIFY(site.generate(&status));
    QCOMPARE(site.styleSheet(), DefaultStyleSheet);
}

QUILLORA_TEST_GUILESS_MAIN(TestGlobalStyleResource)
#include "tst_globalstyleresource.moc"
