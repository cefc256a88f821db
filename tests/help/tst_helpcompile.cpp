/*
 * Takes help from its sources to pages read back through a help engine. initTestCase writes one
 * set of sources in English and French: a contents file, heading translations, pages, pictures and
 * a project template. One test compiles them directly into a separate build folder, the other
 * through the help window in the sources folder itself, and both then check the installed copy.
 * The text expected at the end can be traced back to the few lines written at the start.
 */
#include "core/language/languagesupport.h"
#include "help/helpenginereaper.h"
#include "help/helpmanualcompilation.h"
#include "help/helpwindow.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHelpEngine>
#include <QHelpLink>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

// Compiles a small two-language help with the toolkit's real help
// generators, from the help window's Compile command.
class TestHelpCompile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Has to run before the next slot, and Qt Test runs slots in the order of declaration. The
    // next one compiles inside the sources folder and leaves tmp and generated files there, which
    // this one checks to be absent.
    void buildCompilesBesideItsSources();
    void compileInstallsAndReopens();
    void cleanupTestCase();

private:
    QString sources() const { return m_dir.path() + QStringLiteral("/help sources/"); }
    QString installed() const { return m_dir.path() + QStringLiteral("/installed help/"); }
    bool write(const QString &relative, const QByteArray &content) const
    {
        return TestFiles::writeText(sources() + relative, content);
    }
    bool writeLanguage(const QString &code, const QByteArray &hello, const QByteArray &setup);

    QTemporaryDir m_dir;
};

bool TestHelpCompile::writeLanguage(const QString &code, const QByteArray &hello,
                                    const QByteArray &setup)
{
    // The keyword was typed into the editor, so it is stored escaped.
    const QByteArray intro =
        "<html><head><title>x</title></head><body>\n"
        "<p><rubrique alias=\"intro\">" + hello + "</rubrique></p>\n"
        "&lt;keyword name=&quot;R&amp;D;Start&quot;/&gt;<br>\n"
        "<p>" + hello + " <img src=\"shots/main.png\"> <a href=\"setup#proxy\">" + setup + "</a></p>\n"
        "@@to check\n"
        "</body></html>\n";
    const QByteArray setupPage = "<html><body><rubrique alias=\"setup\">" + setup
                                 + "</rubrique><p><a name=\"proxy\">Proxy</a></p></body></html>\n";
    // The setup page and the picture lie in subfolders on purpose: the compiled help is expected
    // to hold both at its top level.
    return write(code + QStringLiteral("/intro.html"), intro)
           && write(code + QStringLiteral("/pages/setup.html"), setupPage)
           && write(code + QStringLiteral("/shots/main.png"), "picture");
}

void TestHelpCompile::initTestCase()
{
    // The name fills $$APP_NAME in the template. It is expected in lower case there, so the
    // filters read "quillora4 en" and "quillora4 fr".
    QCoreApplication::setApplicationName(QStringLiteral("Quillora4"));
    QVERIFY(m_dir.isValid());
    QVERIFY(writeLanguage(QStringLiteral("en"), "Introduction", "Setup"));
    QVERIFY(writeLanguage(QStringLiteral("fr"), "Présentation", "Réglages"));
    // A line starting with a dash is a heading, an indented #name is the page with that alias, and
    // "|en" keeps an entry to the English help.
    QVERIFY(write(QStringLiteral("manual.toc"), "-Guide\n\t#intro\n\t#setup\n-English only |en\n"));
    // Maps the headings of the contents file to their text in this language, and internal_links to
    // the words above a heading's list of pages.
    QVERIFY(write(QStringLiteral("en/manual_keys.toc"),
                  "Guide=User guide\nEnglish only=Only in English\ninternal_links=Pages:\n"));
    // French leaves internal_links out on purpose, so the later check can expect the built-in
    // wording instead.
    QVERIFY(write(QStringLiteral("fr/manual_keys.toc"), "Guide=Guide d'emploi\n"));
    QVERIFY(write(QStringLiteral("header.png"), "h"));
    QVERIFY(write(QStringLiteral("headerright.png"), "r"));
    QVERIFY(write(QStringLiteral("up.png"), "u"));
    QVERIFY(write(QStringLiteral("documentation.css"), "body { margin: 0; }\n"));
    QVERIFY(write(QStringLiteral("manual.qhp"),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<QtHelpProject version=\"1.0\">\n"
                  "<!-- Aide compilée -->\n"
                  "<namespace>org.qt-project.$$APP_NAME.$$LOCALE</namespace>\n"
                  "<virtualFolder>doc</virtualFolder>\n"
                  "<customFilter name=\"$$APP_NAME $$LOCALE\">"
                  "<filterAttribute>$$APP_NAME</filterAttribute>"
                  "<filterAttribute>$$LOCALE</filterAttribute></customFilter>\n"
                  "<filterSection><filterAttribute>$$APP_NAME</filterAttribute>"
                  "<filterAttribute>$$LOCALE</filterAttribute>\n"
                  "<toc>\n$$SECTIONS\n</toc>\n"
                  "<keywords>\n$$KEYWORDS\n</keywords>\n"
                  "<files>\n$$FILES\n</files>\n"
                  "</filterSection>\n"
                  "</QtHelpProject>\n"));
    QVERIFY(QDir().mkpath(sources() + QStringLiteral("generated")));
}

void TestHelpCompile::buildCompilesBesideItsSources()
{
    // The build compiles the sources of its source tree into a folder of its
    // own: nothing is written beside the sources.
    const QString generator =
        QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/qhelpgenerator");
    const QString build = m_dir.path() + QStringLiteral("/build/");
    const QString installed = m_dir.path() + QStringLiteral("/build install/");
    QVERIFY(QDir().mkpath(build + QStringLiteral("generated")));
    // The same program is passed for both generator arguments, as qhelpgenerator builds help files
    // and collections alike.
    const HelpManualCompilation compilation(sources(), build, generator, generator);
    QVERIFY(compilation.compile({QStringLiteral("en"), QStringLiteral("fr")}));
    QVERIFY(compilation.install(installed));

    for (const QString &name : {QStringLiteral("en.qch"), QStringLiteral("fr.qch"),
                                QStringLiteral("manual.qhc")}) {
        QVERIFY2(QFile::exists(build + QStringLiteral("generated/") + name), qPrintable(name));
        QVERIFY2(QFile::exists(installed + name), qPrintable(name));
    }
    QVERIFY(QFile::exists(build + QStringLiteral("tmp/intro.html")));
    QVERIFY(!QFileInfo::exists(sources() + QStringLiteral("tmp")));
    QVERIFY(QDir(sources() + QStringLiteral("generated")).isEmpty());

    // Opening the installed collection shows more than that the files were copied: the French help
    // must be registered in it, and its pages must be readable from the new place.
    QHelpEngineCore engine(installed + QStringLiteral("manual.qhc"));
    QVERIFY(engine.setupData());
    QVERIFY(engine.customFilters().contains(QStringLiteral("quillora4 fr")));
    QVERIFY(!engine.fileData(QUrl(QStringLiteral("qthelp://org.qt-project.quillora4.fr/doc/intro.html")))
                 .isEmpty());
}

void TestHelpCompile::compileInstallsAndReopens()
{
    // German is offered as a language but has no sources here. The command must still compile the
    // other two.
    LanguageSupport::setAvailableLanguages({QStringLiteral("en"), QStringLiteral("fr"),
                                            QStringLiteral("de")});
    HelpWindow window(QString(), nullptr);
    window.setHelpSourcesFolder(sources());
    window.setGeneratedHelpFolder(installed());
    auto *compile = window.findChild<QAction *>(QStringLiteral("aCompile"));
    QVERIFY(compile);
    QVERIFY(compile->isVisible());
    // The files are checked right after this call, so compiling and installing must be finished
    // when trigger returns.
    compile->trigger();

    for (const QString &name : {QStringLiteral("en.qch"), QStringLiteral("fr.qch"),
                                QStringLiteral("manual.qhc")}) {
        QVERIFY2(QFile::exists(sources() + QStringLiteral("generated/") + name), qPrintable(name));
        QVERIFY2(QFile::exists(installed() + name), qPrintable(name));
    }
    // The project template's own text passes through unchanged.
    QVERIFY(QString::fromUtf8(TestFiles::readText(sources() + QStringLiteral("tmp/manual.qhp")))
                .contains(QStringLiteral("<!-- Aide compilée -->")));

    auto *engine = window.findChild<QHelpEngine *>();
    QVERIFY(engine);
    // Polled, because the engine may need the event loop before it lists the new help. Once
    // English is there, French is expected at once.
    QTRY_VERIFY(engine->customFilters().contains(QStringLiteral("quillora4 en")));
    QVERIFY(engine->customFilters().contains(QStringLiteral("quillora4 fr")));

    const QString en = QStringLiteral("qthelp://org.qt-project.quillora4.en/doc/");
    const QString fr = QStringLiteral("qthelp://org.qt-project.quillora4.fr/doc/");
    // A heading's generated page lists the pages under it.
    const QString guide = QString::fromUtf8(engine->fileData(QUrl(en + QStringLiteral("Guide.html"))));
    // The page's file name comes from the heading in the contents file, Guide, while its title
    // comes from the English translation, User guide.
    QVERIFY2(guide.contains(QStringLiteral("<title>User guide</title>")), qPrintable(guide));
    QVERIFY(guide.contains(QStringLiteral("Pages:")));
    // The link text is the page's rubrique, Introduction, and not its HTML title, which is just x.
    QVERIFY(guide.contains(QStringLiteral("<a href=\"intro.html\" class=\"lien\">Introduction</a>")));
    QVERIFY(guide.contains(QStringLiteral("<a href=\"setup.html\" class=\"lien\">Setup</a>")));
    const QString frenchGuide =
        QString::fromUtf8(engine->fileData(QUrl(fr + QStringLiteral("Guide.html"))));
    QVERIFY(frenchGuide.contains(QStringLiteral("class=\"lien\">Présentation</a>")));
    QVERIFY(frenchGuide.contains(QStringLiteral("See this links :")));

    // The topic page: its picture, its link to an anchor, its comment.
    const QString intro = QString::fromUtf8(engine->fileData(QUrl(en + QStringLiteral("intro.html"))));
    QVERIFY2(intro.contains(QStringLiteral("<img src=\"main.png\"/>")), qPrintable(intro));
    QVERIFY(intro.contains(QStringLiteral("<a href=\"setup.html#proxy\">Setup</a>")));
    QVERIFY(intro.contains(QStringLiteral("<!-- to check -->")));
    // The picture's bytes are arbitrary text, as the compiler only carries them along unchanged.
    QCOMPARE(engine->fileData(QUrl(en + QStringLiteral("main.png"))), QByteArray("picture"));
    QVERIFY(!engine->fileData(QUrl(en + QStringLiteral("English only.html"))).isEmpty());
    // The French help, compiled last, leaves out the English-only heading.
    const QString frenchProject =
        QString::fromUtf8(TestFiles::readText(sources() + QStringLiteral("tmp/manual.qhp")));
    QVERIFY(frenchProject.contains(QStringLiteral("Guide d'emploi")));
    QVERIFY(!frenchProject.contains(QStringLiteral("English only")));

    // The escaped keyword made two index entries, "r&d" among them.
    const QList<QHelpLink> documents = engine->documentsForKeyword(QStringLiteral("r&d"),
                                                                   QStringLiteral("quillora4 en"));
    // Both languages carry the same keyword, so the filter name passed above is what narrows the
    // result to the English page.
    QCOMPARE(documents.size(), 1);
    QCOMPARE(documents.first().url.toString(), en + QStringLiteral("intro.html"));
}

// Reapers are looked for among the application object's children. The polling macro runs the event
// loop between checks, which lets them finish and go, and ten seconds replaces its usual five.
void TestHelpCompile::cleanupTestCase()
{
    // The closed help window left its engine to settle; the program must not
    // end while that engine's indexing thread still works.
    QTRY_VERIFY_WITH_TIMEOUT(qApp->findChildren<HelpEngineReaper *>().isEmpty(), 10000);
}

QUILLORA_TEST_MAIN(TestHelpCompile)
#include "tst_helpcompile.moc"
