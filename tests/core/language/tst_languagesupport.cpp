/*
 * Exercises the static LanguageSupport functions, whose translators, current language, default
 * language and language list are shared by the whole process. Qt Test runs the slots in the order
 * they are declared, and the tests lean on that: the first check needs untouched state,
 * loadTranslators loads the files built in initTestCase, and the translation tests read them until
 * the reload test drops the "web_" ones. The system locale and the calls made without an
 * application object need a fresh process, so runChild starts this same executable with a mode
 * argument. The entry function answers such a mode on standard output, before Qt Test is involved.
 */
#include "core/language/languagesupport.h"
#include "testpaths.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/translationfixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cstdio>

namespace {

// A translator finds a text by context and source together, so the expected translations turn up
// only if the fixtures hold them under this very context.
const char Context[] = "WebCommonMessages";

// Modes of this executable run as a child process, for what only a fresh
// process shows: the system locale read from the environment, and the
// calls made before any application object exists.
const char SystemLanguageMode[] = "--print-system-language";
const char NoApplicationMode[] = "--without-application";

// Depends on the translators being children of the application and carrying their file path as
// object name. The list is sorted so that comparisons do not hang on the load order, and
// duplicates stay in it, which is how a file loaded twice would show up.
QStringList translatorNames()
{
    QStringList names;
    // The application object is not always a QApplication here.
    const QList<QTranslator *> translators =
        QCoreApplication::instance()->findChildren<QTranslator *>();
    for (const QTranslator *translator : translators)
        names << translator->objectName();
    names.sort();
    return names;
}

} // namespace

// The interface language held for the whole process: which files define
// the languages, which folder wins, which translator answers first, and the
// fallbacks of the texts asked for in a given language.
class tst_LanguageSupport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure in initTestCase keeps Qt Test from running the other slots, so they can count
        // on the folder and the built files.
        QVERIFY(m_folder.isValid());
        const QString fixtures =
            QLatin1String(TestPaths::SourceDir) + QStringLiteral("/tests/app/data/translations/");
        // The set is uneven, and the fallback rows further down need it so: French "app_" exists
        // in both folders, English has no "web_" file, and Italian has no file at all.
        for (const char *file : {"install/app_fr", "install/web_fr", "install/app_en",
                                 "install/app_de", "install/web_de", "user/app_fr"}) {
            const QString name = QLatin1String(file);
            QVERIFY2(TranslationFixture::build(fixtures + name + QStringLiteral(".ts"),
                                               m_folder.filePath(name + QStringLiteral(".qm"))),
                     file);
        }
        // Both paths keep their trailing slash: later tests append bare file names to them and
        // compare the result with the translators' names.
        m_user = m_folder.filePath(QStringLiteral("user/"));
        m_install = m_folder.filePath(QStringLiteral("install/"));
    }

    void emptyBeforeFirstSwitch()
    {
        // Holds only while nothing in this process has switched the language, so this slot has to
        // stay ahead of the ones that do.
        QCOMPARE(LanguageSupport::currentLanguage(), QString());
        QVERIFY(LanguageSupport::availableLanguages().isEmpty());
    }

    void availableLanguagesStoredUnchanged()
    {
        // Order and duplicates are the caller's business: kept as given.
        const QStringList codes{"fr", "en", "de", "en"};
        LanguageSupport::setAvailableLanguages(codes);
        QCOMPARE(LanguageSupport::availableLanguages(), codes);
        // Independent of the current language.
        QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("de")));
        QCOMPARE(LanguageSupport::currentLanguage(), QStringLiteral("de"));
        QCOMPARE(LanguageSupport::availableLanguages(), codes);
        // Only the list is emptied. The current language stays "de", so a test that needs another
        // one has to switch first.
        LanguageSupport::setAvailableLanguages({});
        QVERIFY(LanguageSupport::availableLanguages().isEmpty());
    }

    void findTranslationLanguages_data()
    {
        // Each row lists the files to create, the prefix to search for and the codes expected
        // back, in the order expected.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("codes");

        QTest::newRow("one file per language")
            << QStringList{"app_fr.qm", "app_de.qm", "app_en.qm"} << "app_"
            << QStringList{"de", "en", "fr"};
        // The code is what lies between the prefix and the first dot: "app_pt.BR.qm" loses "app_"
        // and everything from ".BR" on, which leaves "pt".
        QTest::newRow("cut at the first dot") << QStringList{"app_pt.BR.qm"} << "app_"
                                              << QStringList{"pt"};
        // Nothing stands between prefix and dot, yet the file still counts and gives one empty
        // code. A caller that cannot use an empty code has to drop it.
        QTest::newRow("empty code") << QStringList{"app_.qm"} << "app_" << QStringList{""};
        // Two files that reduce to the same code give it twice; the search does not merge them.
        QTest::newRow("duplicates kept") << QStringList{"app_pt.qm", "app_pt.BR.qm"} << "app_"
                                         << QStringList{"pt", "pt"};
        // "app_it.ts" has the prefix but not the ending, the others that are left out have the
        // ending but not the prefix.
        QTest::newRow("other prefixes and sources left out")
            << QStringList{"app_de.qm", "web_fr.qm", "app_it.ts", "qt_de.qm", "qt_help_de.qm"}
            << "app_" << QStringList{"de"};
        // The prefix is matched as a plain beginning of the name. "qt_help_fr.qm" also starts with
        // "qt_", so the rest up to the dot, "help_fr", comes back as if it were a language.
        QTest::newRow("a prefix that starts another one")
            << QStringList{"qt_de.qm", "qt_help_fr.qm"} << "qt_" << QStringList{"de", "help_fr"};
        QTest::newRow("listed by name, ignoring case")
            << QStringList{"app_b.qm", "app_A.qm", "app_c.qm"} << "app_"
            << QStringList{"A", "b", "c"};
        QTest::newRow("empty folder") << QStringList{} << "app_" << QStringList{};
    }

    void findTranslationLanguages()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, prefix);
        QFETCH(QStringList, codes);

        // A new folder for each row, so that files of one row cannot show up in the next.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The files are empty: the codes come from the names alone, and no translation has to be
        // readable for its language to be listed.
        for (const QString &file : qAsConst(files))
            QVERIFY(TestFiles::writeText(folder.filePath(file), QByteArray()));
        QCOMPARE(LanguageSupport::findTranslationLanguages(folder.path() + QLatin1Char('/'), prefix),
                 codes);
    }

    void findTranslationLanguagesInMissingFolder()
    {
        // Nothing creates this folder. Searching it gives an empty list, the same answer as for a
        // folder without matching files.
        QVERIFY(LanguageSupport::findTranslationLanguages(m_folder.filePath("missing/"), "app_")
                    .isEmpty());
    }

    void systemLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");

        QTest::newRow("language and territory") << "de_AT.UTF-8" << "de";
        QTest::newRow("another territory") << "fr_CA" << "fr";
        // The C locale names neither language nor territory, and English is the answer expected
        // for it.
        QTest::newRow("no territory") << "C" << "en";
    }

    // The system locale is read once per process: each row runs in a child.
    void systemLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // keys() returns a list of its own, so removing entries inside the loop does not disturb
        // the iteration. The prefix "LANG" also takes LANGUAGE along, a list of preferred
        // languages that could otherwise bring the tester's own session into the answer.
        for (const QString &name : environment.keys()) {
            if (name.startsWith(QLatin1String("LC_")) || name.startsWith(QLatin1String("LANG")))
                environment.remove(name);
        }
        // LC_ALL overrides the other locale variables, so the row's locale is what the child
        // starts with.
        environment.insert(QStringLiteral("LC_ALL"), locale);
        QCOMPARE(runChild(SystemLanguageMode, environment), language);
    }

    void withoutApplicationNothingIsLoaded()
    {
        // Nothing can own a translator yet; the switch itself still holds.
        QCOMPARE(runChild(NoApplicationMode, QProcessEnvironment::systemEnvironment()),
                 QStringLiteral("load=false switch=true current=fr"));
    }

    // The user's folder comes first: its "app_fr" replaces the installed
    // one. A code with no file anywhere gets no translator.
    void loadTranslators()
    {
        // "it" has no file in either folder and the call still returns true, so true does not mean
        // that every code was found.
        QVERIFY(LanguageSupport::loadTranslators(QStringLiteral("app_"), {"fr", "en", "de", "it"},
                                                 {m_user, m_install}));
        // Loaded after the "app_" files, and that order counts: where both hold a text,
        // translateIn takes it from the later file and the installed translators from the earlier
        // one.
        QVERIFY(LanguageSupport::loadTranslators(QStringLiteral("web_"), {"fr", "de"},
                                                 {m_user, m_install}));
        // Each translator is a child of the application named after its file.
        QCOMPARE(translatorNames(),
                 (QStringList{m_install + "app_de.qm", m_install + "app_en.qm",
                              m_install + "web_de.qm", m_install + "web_fr.qm",
                              m_user + "app_fr.qm"}));
    }

    void translateIn_data()
    {
        // The rows walk down a chain: the language asked for, its latest loaded file first, then
        // the default language for one without translators, then English, then the source text.
        // "Close" in "it" finds no Italian file and gives "Close window", while "Nowhere" passes
        // every step and comes back as itself.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");

        // Both "app_fr" and "web_fr" hold this text. "web_fr" was loaded by the second call, so
        // its "Fermer la fenêtre" wins over "Fermer".
        QTest::newRow("latest loaded answers first") << "Close" << "fr" << "Fermer la fenêtre";
        QTest::newRow("user folder wins") << "Open" << "fr" << "Ouvrir (copie)";
        // French translators exist but have no text for "Back", so the English file answers.
        QTest::newRow("English translation") << "Back" << "fr" << "Go back";
        QTest::newRow("source text at last") << "Nowhere" << "fr" << "Nowhere";
        QTest::newRow("German, interface French") << "Close" << "de" << "Schließen";
        QTest::newRow("German page text, interface French") << "Validate" << "de" << "Bestätigen";
        QTest::newRow("no translators: default language") << "Close" << "it" << "Close window";
        QTest::newRow("no translators, then English") << "Back" << "it" << "Go back";
        QTest::newRow("English itself") << "Close" << "en" << "Close window";
        QTest::newRow("English without translation") << "Nowhere" << "en" << "Nowhere";
        // Language codes are compared exactly.
        QTest::newRow("letter case counts") << "Close" << "FR" << "Close window";
    }

    void translateIn()
    {
        QFETCH(QString, source);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        // Whatever the interface shows, pages get their language.
        QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("fr")));
        // Kept in a variable because translateIn takes a bare pointer: the bytes behind
        // constData() live only as long as this array.
        const QByteArray sourceText = source.toUtf8();
        QCOMPARE(LanguageSupport::translateIn(Context, sourceText.constData(), language), expected);
    }

    void translateInDefaultLanguage()
    {
        // With French as the default, "it" no longer falls back on "Close window" but on the
        // latest loaded French file.
        LanguageSupport::setDefaultLanguage(QStringLiteral("fr"));
        const QString text = LanguageSupport::translateIn(Context, "Close", QStringLiteral("it"));
        // Nothing in the default language: English, then the source.
        const QString english = LanguageSupport::translateIn(Context, "Back", QStringLiteral("it"));
        const QString source = LanguageSupport::translateIn(Context, "Nowhere", QStringLiteral("it"));
        // The default language is shared by the whole process, and a failing QCOMPARE leaves the
        // function at once. Setting "en" back before the first comparison keeps a failure here
        // from spoiling later tests.
        LanguageSupport::setDefaultLanguage(QStringLiteral("en"));
        QCOMPARE(text, QStringLiteral("Fermer la fenêtre"));
        QCOMPARE(english, QStringLiteral("Go back"));
        QCOMPARE(source, QStringLiteral("Nowhere"));
    }

    void translateInFromAnotherThread()
    {
        QString text;
        // The same request as the German row of translateIn, made outside the thread that loaded
        // the translators. The lambda writes to a local variable by reference, so that variable
        // has to outlive the thread.
        QThread *thread = QThread::create([&text] {
            text = LanguageSupport::translateIn(Context, "Close", QStringLiteral("de"));
        });
        thread->start();
        // Once wait() returns true the thread has ended, and its result can be read without a
        // lock.
        QVERIFY(thread->wait(10000));
        delete thread;
        QCOMPARE(text, QStringLiteral("Schließen"));
    }

    void switchInstallsTheLanguagesTranslators()
    {
        QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("fr")));
        // Installed, the earliest loaded file answers first: "app_fr" says
        // "Fermer" where the later "web_fr" says "Fermer la fenêtre".
        QCOMPARE(LanguageSupport::translate(Context, "Close"), QStringLiteral("Fermer"));
        // The installed "app_fr" would give another text; only the copy from the user's folder was
        // loaded.
        QCOMPARE(LanguageSupport::translate(Context, "Open"), QStringLiteral("Ouvrir (copie)"));
        QCOMPARE(LanguageSupport::translate(Context, "Nowhere"), QStringLiteral("Nowhere"));

        // The same language again leaves the same translators installed.
        QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("fr")));
        QCOMPARE(LanguageSupport::translate(Context, "Close"), QStringLiteral("Fermer"));

        // Every file of the new language, none of the old one.
        QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("de")));
        QCOMPARE(LanguageSupport::translate(Context, "Close"), QStringLiteral("Schließen"));
        QCOMPARE(LanguageSupport::translate(Context, "Validate"), QStringLiteral("Bestätigen"));
        // No German file holds "Open", and the French one installed a moment ago must not answer
        // for it.
        QCOMPARE(LanguageSupport::translate(Context, "Open"), QStringLiteral("Open"));

        // A language without translators shows the source texts.
        QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("it")));
        QCOMPARE(LanguageSupport::currentLanguage(), QStringLiteral("it"));
        // Here translate and translateIn part ways: translateIn gives "Close window" for the same
        // text in "it", because it falls back on the default language. The installed translators
        // have no such step.
        QCOMPARE(LanguageSupport::translate(Context, "Close"), QStringLiteral("Close"));
    }

    void twoReloadsKeepOneTranslatorPerFile()
    {
        // reloadTranslators is given prefixes and folders but no codes; they come from this list,
        // so it has to be filled before the reload.
        LanguageSupport::setAvailableLanguages({"fr", "en", "de"});
        QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("fr")));
        // A single pass would not tell a reload that replaces the translators from one that adds
        // to them; after a second pass, leftovers would appear as repeated names below.
        for (int reload = 0; reload < 2; ++reload) {
            // "web_" is not a prefix of the available languages' reload:
            // its French and German files go.
            QVERIFY(LanguageSupport::reloadTranslators({"app_", "qt_"}, {m_user, m_install}));
            // The language is "fr" already, so this asks for no change, yet the French text
            // checked below has to come from the translators the reload made.
            QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("fr")));
        }
        // Five names have become three: the two "web_" files are gone, and "qt_" adds none because
        // neither folder has a file starting with it.
        QCOMPARE(translatorNames(), (QStringList{m_install + "app_de.qm",
                                                 m_install + "app_en.qm", m_user + "app_fr.qm"}));
        QCOMPARE(LanguageSupport::translate(Context, "Close"), QStringLiteral("Fermer"));
        // Before the reload translateIn gave "Fermer la fenêtre" here. With "web_fr" gone,
        // "app_fr" is the one French file left, and both ways of asking agree.
        QCOMPARE(LanguageSupport::translateIn(Context, "Close", QStringLiteral("fr")),
                 QStringLiteral("Fermer"));
        // The German "Bestätigen" came from "web_de", so with that file dropped the source text is
        // all that remains.
        QCOMPARE(LanguageSupport::translateIn(Context, "Validate", QStringLiteral("de")),
                 QStringLiteral("Validate"));
        // Nothing dropped stays installed.
        QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("it")));
        QCOMPARE(LanguageSupport::translate(Context, "Close"), QStringLiteral("Close"));
        QCOMPARE(LanguageSupport::translate(Context, "Open"), QStringLiteral("Open"));
    }

    void countryCodes()
    {
        const QStringList codes = LanguageSupport::countryCodes();
        // Every code of ISO 3166-1, with the withdrawn "AN" and Corsica.
        QCOMPARE(codes.size(), 251);
        QCOMPARE(codes.mid(0, 3), (QStringList{"AD", "AE", "AF"}));
        QCOMPARE(codes.last(), QStringLiteral("ZW"));
        QCOMPARE(codes.indexOf("BL"), codes.indexOf("BJ") + 1);
        QCOMPARE(codes.indexOf("BM"), codes.indexOf("BL") + 1);
        // "FR" is the beginning of "FR_corsica", so the shorter code sorts first and no other code
        // falls between them.
        QCOMPARE(codes.indexOf("FR_corsica"), codes.indexOf("FR") + 1);
        QVERIFY(codes.contains(QStringLiteral("AN")));
        // The list has to be in plain QString order. The comparison with the keys of each
        // language's table relies on this as well, since it compares the order along with the
        // codes.
        QStringList sorted = codes;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(codes, sorted);
        // Every language's table holds the same codes.
        for (const char *language : {"fr", "de", "it", "zh", "ty"})
            QCOMPARE(LanguageSupport::countries(QLatin1String(language)).keys(), codes);
    }

    void countryName_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");

        QTest::newRow("English") << "US" << "en" << "United States";
        QTest::newRow("French") << "US" << "fr" << "États-Unis";
        QTest::newRow("the short name") << "KR" << "en" << "South Korea";
        QTest::newRow("English accents") << "BL" << "en" << "Saint Barthélemy";
        QTest::newRow("apostrophe") << "IO" << "fr" << "Territoire britannique de l'océan Indien";
        // English has the same name as French here, while German has one of its own.
        QTest::newRow("Corsica in English") << "FR_corsica" << "en" << "Corse (France)";
        QTest::newRow("Corsica in French") << "FR_corsica" << "fr" << "Corse (France)";
        QTest::newRow("Corsica in German") << "FR_corsica" << "de" << "Korsika (Frankreich)";
        QTest::newRow("Antilles") << "AN" << "fr" << "Antilles néerlandaises";
        QTest::newRow("German") << "DE" << "de" << "Deutschland";
        QTest::newRow("Italian") << "AT" << "it" << "Austria";
        QTest::newRow("Spanish") << "CH" << "es" << "Suiza";
        QTest::newRow("Dutch") << "BE" << "nl" << "België";
        QTest::newRow("a language with a region") << "DE" << "pt_BR" << "Alemanha";
        // Gives the same name as plain "de": a region without names of its own uses those of its
        // base language.
        QTest::newRow("a region of its base language") << "DE" << "de_AT" << "Deutschland";
        // The other direction: "zh" alone is accepted although the names belong to its regions.
        QTest::newRow("a language of its regions only") << "DE" << "zh" << "德国";
        QTest::newRow("a language without names: English") << "DE" << "ty" << "Germany";
        QTest::newRow("no language: English") << "GB" << "" << "United Kingdom";
        // An unknown code comes back as it was given, not as an empty text.
        QTest::newRow("unknown code") << "XX" << "fr" << "XX";
        // "fr" in lower case is not a country code, so it is returned unchanged like any unknown
        // one.
        QTest::newRow("codes compared exactly") << "fr" << "fr" << "fr";
        QTest::newRow("language compared exactly") << "US" << "FR" << "United States";
    }

    void countryName()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(LanguageSupport::countryName(code, language), expected);
    }

    void everyLanguageNamesEveryCountry()
    {
        // Where a language's catalogue has no name of its own, the English
        // one stands; a language without a catalogue names them in English.
        QCOMPARE(LanguageSupport::countries(QStringLiteral("ty")),
                 LanguageSupport::countries(QStringLiteral("en")));
        for (const char *language : {"en", "fr", "de", "it", "es", "pt", "nl", "zh"}) {
            // simplified() trims both ends and shrinks inner runs of white space to one space, so
            // equality means that a name has no stray blanks or line breaks.
            for (const QString &name : LanguageSupport::countries(QLatin1String(language)))
                QVERIFY2(!name.isEmpty() && name == name.simplified(), qPrintable(name));
        }
    }

    void countryMapsBuiltOnceFromAnyThread()
    {
        // Two threads may be the first to ask; both see the full maps.
        QList<int> sizes;
        QMutex mutex;
        QList<QThread *> threads;
        for (int i = 0; i < 4; ++i) {
            // Only the append is under the lock. With countries() inside it as well, the four
            // calls could never overlap, and overlapping calls are what the test is about.
            threads << QThread::create([&] {
                const int size = LanguageSupport::countries(QStringLiteral("fr")).size();
                QMutexLocker locker(&mutex);
                sizes << size;
            });
        }
        for (QThread *thread : qAsConst(threads))
            thread->start();
        for (QThread *thread : qAsConst(threads)) {
            QVERIFY(thread->wait(10000));
            delete thread;
        }
        // Every thread has been waited for, so the list is read without the mutex. The order in
        // which they finished does not matter, as the four sizes must be equal.
        QCOMPARE(sizes, (QList<int>{251, 251, 251, 251}));
    }

    void europeanUnion()
    {
        const QList<QLocale::Country> countries = LanguageSupport::europeanUnionCountries();
        QCOMPARE(countries.size(), 27);
        // The list is not alphabetical: Germany leads and the Czech Republic ends it.
        QCOMPARE(countries.first(), QLocale::Germany);
        QCOMPARE(countries.last(), QLocale::CzechRepublic);
        QVERIFY(countries.contains(QLocale::France));
        QVERIFY(!countries.contains(QLocale::Switzerland));
    }

private:
    // Runs this executable in mode and gives back what it printed.
    QString runChild(const char *mode, const QProcessEnvironment &environment)
    {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    TestProgram::childArguments({QLatin1String(mode)}));
        // A child that takes longer than 30 seconds or ends with an error code yields a marker
        // text with its error output. No expected value looks like that, so the caller's
        // comparison fails and shows the reason.
        if (!child.waitForFinished(30000) || child.exitCode() != 0)
            return QStringLiteral("<failed: %1>").arg(QString::fromLocal8Bit(child.readAllStandardError()));
        // The output is returned untrimmed, which is why the modes print no line break at the end.
        return QString::fromUtf8(child.readAllStandardOutput());
    }

    // Holds the built translation files for the whole run and removes them when the test object is
    // destroyed.
    QTemporaryDir m_folder;
    // Both folders are set once in initTestCase. This one is passed ahead of m_install, and that
    // order decides which "app_fr" is loaded.
    QString m_user;
    QString m_install;
};

static int run_tst_languagesupport(int argc, char *argv[])
{
    // The modes are handled before any application object is created. Moving the QCoreApplication
    // above them would defeat the second mode, which is about running without one.
    if (argc == 2 && qstrcmp(argv[1], SystemLanguageMode) == 0) {
        std::fputs(LanguageSupport::systemLanguage().toUtf8().constData(), stdout);
        return 0;
    }
    if (argc == 2 && qstrcmp(argv[1], NoApplicationMode) == 0) {
        // The root folder does exist, so the path itself is not what makes this call return false.
        const bool loaded = LanguageSupport::loadTranslators(
            QStringLiteral("app_"), {QStringLiteral("fr")}, {QStringLiteral("/")});
        const bool switched = LanguageSupport::setCurrentLanguage(QStringLiteral("fr"));
        std::printf("load=%s switch=%s current=%s", loaded ? "true" : "false",
                    switched ? "true" : "false",
                    LanguageSupport::currentLanguage().toUtf8().constData());
        return 0;
    }
    // Created before the test object and therefore destroyed after it, so the application is there
    // for as long as the tests are.
    QCoreApplication application(argc, argv);
    tst_LanguageSupport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_languagesupport)

#include "tst_languagesupport.moc"
