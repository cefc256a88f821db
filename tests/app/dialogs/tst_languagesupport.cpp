/*
 * Tests the language state of the program, the lookup of translated texts and the country tables.
 * LanguageSupport is used through static calls, so its state lasts from one test to the next and
 * the order of the slots matters. The first test needs an untouched state, and the translateIn
 * tests need the translators that loadTranslators() builds and loads. Lookup falls back step by
 * step: the language asked for, the default language, English, then the source text.
 */
#include "app/dialogs/languagesupport.h"
#include "testpaths.h"
#include "support/translationfixture.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Passed with each lookup; it has to equal the context name in the translation fixtures, or the
// source text would come back.
const char Context[] = "WebCommonMessages";

} // namespace

class tst_LanguageSupport : public QObject
{
    Q_OBJECT

private slots:
    // Has to stay the first slot: Qt Test runs them in order of declaration, and the next one sets
    // a language for the rest of the run.
    void emptyBeforeFirstSwitch()
    {
        QCOMPARE(LanguageSupport::currentLanguage(), QString());
    }

    void switchIsSeenEverywhere()
    {
        QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("fr")));
        QCOMPARE(LanguageSupport::currentLanguage(), QStringLiteral("fr"));
        QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("en")));
        QCOMPARE(LanguageSupport::currentLanguage(), QStringLiteral("en"));
    }

    void availableLanguagesStoredUnchanged()
    {
        QVERIFY(LanguageSupport::availableLanguages().isEmpty());
        // Order and duplicates are the caller's business: kept as given.
        const QStringList codes{"fr", "en", "de", "en"};
        LanguageSupport::setAvailableLanguages(codes);
        QCOMPARE(LanguageSupport::availableLanguages(), codes);
        // Independent of the current language.
        QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("de")));
        QCOMPARE(LanguageSupport::availableLanguages(), codes);
        // Also puts back the empty list that this test found at its start.
        LanguageSupport::setAvailableLanguages({});
        QVERIFY(LanguageSupport::availableLanguages().isEmpty());
    }

    // The user's folder comes first: its "app_fr" replaces the installed
    // one. "web_fr" is loaded after "app_fr", so it is asked first.
    void loadTranslators()
    {
        QVERIFY(m_folder.isValid());
        const QString fixtures =
            QLatin1String(TestPaths::SourceDir) + QStringLiteral("/tests/app/data/translations/");
        // Each .ts source is compiled to a .qm file under the same relative name in the temporary
        // folder, so "install/app_fr" and "user/app_fr" stay apart.
        for (const char *file : {"install/app_fr", "install/web_fr", "install/app_en",
                                 "user/app_fr"}) {
            const QString name = QLatin1String(file);
            QVERIFY2(TranslationFixture::build(fixtures + name + QStringLiteral(".ts"),
                                               m_folder.filePath(name + QStringLiteral(".qm"))),
                     file);
        }
        // The order is the priority: for "fr" the user folder supplies "app_fr", while "app_en"
        // and "web_fr" are found only in the install folder.
        const QStringList folders = {m_folder.filePath(QStringLiteral("user/")),
                                     m_folder.filePath(QStringLiteral("install/"))};
        // "de" has no file anywhere: nothing is loaded for it.
        QVERIFY(LanguageSupport::loadTranslators(QStringLiteral("app_"), {"fr", "en", "de"},
                                                 folders));
        QVERIFY(LanguageSupport::loadTranslators(QStringLiteral("web_"), {"fr"}, folders));
    }

    // The rows go down the fallback chain. "Back" has no French text and gives the English "Go
    // back"; "Nowhere" has no text at all and comes back unchanged.
    void translateIn_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");

        QTest::newRow("latest loaded answers first") << "Close" << "fr" << "Fermer la fenêtre";
        QTest::newRow("user folder wins") << "Open" << "fr" << "Ouvrir (copie)";
        QTest::newRow("English translation") << "Back" << "fr" << "Go back";
        QTest::newRow("source text at last") << "Nowhere" << "fr" << "Nowhere";
        QTest::newRow("no translators: default language") << "Close" << "de" << "Close window";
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
        // A named variable, because constData() points into the array and has to stay valid during
        // the call.
        const QByteArray sourceText = source.toUtf8();
        QCOMPARE(LanguageSupport::translateIn(Context, sourceText.constData(), language), expected);
    }

    void translateInDefaultLanguage()
    {
        LanguageSupport::setDefaultLanguage(QStringLiteral("fr"));
        // "de" has no translators, so the default language, now French, answers.
        const QString text = LanguageSupport::translateIn(Context, "Close", QStringLiteral("de"));
        // Nothing in the default language: English, then the source.
        const QString english = LanguageSupport::translateIn(Context, "Back", QStringLiteral("de"));
        const QString source = LanguageSupport::translateIn(Context, "Nowhere", QStringLiteral("de"));
        // Set back before the comparisons: a failed QCOMPARE leaves the function at once, and
        // French would remain the default for the later tests.
        LanguageSupport::setDefaultLanguage(QStringLiteral("en"));
        QCOMPARE(text, QStringLiteral("Fermer la fenêtre"));
        QCOMPARE(english, QStringLiteral("Go back"));
        QCOMPARE(source, QStringLiteral("Nowhere"));
    }

    // Uses the translators loaded on the main thread. The lambda writes into a local variable, so
    // text is read only after wait() has confirmed the end of the thread.
    void translateInFromAnotherThread()
    {
        QString text;
        QThread *thread = QThread::create([&text] {
            text = LanguageSupport::translateIn(Context, "Close", QStringLiteral("fr"));
        });
        thread->start();
        QVERIFY(thread->wait(10000));
        // QThread::create() leaves ownership to the caller.
        delete thread;
        QCOMPARE(text, QStringLiteral("Fermer la fenêtre"));
    }

    // Besides the count, this fixes the position of entries that are easily misplaced: BL between
    // BJ and BM, and the longer FR_corsica directly after FR. Comparing with a sorted copy then
    // covers the whole list.
    void countryCodes()
    {
        const QStringList codes = LanguageSupport::countryCodes();
        QCOMPARE(codes.size(), 237);
        QCOMPARE(codes.mid(0, 3), (QStringList{"AD", "AE", "AF"}));
        QCOMPARE(codes.last(), QStringLiteral("ZW"));
        QCOMPARE(codes.indexOf("BL"), codes.indexOf("BJ") + 1);
        QCOMPARE(codes.indexOf("BM"), codes.indexOf("BL") + 1);
        QCOMPARE(codes.indexOf("FR_corsica"), codes.indexOf("FR") + 1);
        QVERIFY(codes.contains(QStringLiteral("AN")));
        QStringList sorted = codes;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(codes, sorted);
        // The French table holds the same codes.
        QCOMPARE(LanguageSupport::countries(QStringLiteral("fr")).keys(), codes);
    }

    // Two separate fallbacks: a language other than exactly "fr" gives the English name, and an
    // unknown code gives the code itself. The code "fr" in small letters is therefore unknown and
    // returned as it is.
    void countryName_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");

        QTest::newRow("English") << "US" << "en" << "United States";
        QTest::newRow("French") << "US" << "fr" << "Etats-Unis";
        QTest::newRow("French accents") << "RS" << "fr" << "République de Serbie";
        QTest::newRow("English accents") << "BL" << "en" << "Saint-Barthélemy";
        QTest::newRow("no apostrophe") << "IO" << "fr" << "Territoire britannique de l Océan Indien";
        QTest::newRow("Corsica in English") << "FR_corsica" << "en" << "Corse (France)";
        QTest::newRow("Corsica in French") << "FR_corsica" << "fr" << "Corse (France)";
        QTest::newRow("other language: English") << "DE" << "de" << "Germany";
        QTest::newRow("no language: English") << "GB" << "" << "United Kingdom";
        QTest::newRow("unknown code") << "XX" << "fr" << "XX";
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

    void countriesOfOtherLanguagesAreEnglish()
    {
        QCOMPARE(LanguageSupport::countries(QStringLiteral("de")),
                 LanguageSupport::countries(QStringLiteral("en")));
        // Shows that the comparison above means something: the French and English tables do
        // differ.
        QVERIFY(LanguageSupport::countries(QStringLiteral("fr"))
                != LanguageSupport::countries(QStringLiteral("en")));
        // No name could break the quoted lists the site's scripts get.
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("fr")}) {
            for (const QString &name : LanguageSupport::countries(language)) {
                // Both kinds of quotation mark are excluded, since either could end a quoted
                // string early. The message names the offending entry.
                QVERIFY2(!name.isEmpty() && !name.contains(QLatin1Char('\''))
                             && !name.contains(QLatin1Char('"')),
                         qPrintable(name));
            }
        }
    }

    // Checks the size plus one member and one non-member, so a swapped country could pass unless
    // it is one of these two.
    void europeanUnion()
    {
        const QList<QLocale::Country> countries = LanguageSupport::europeanUnionCountries();
        QCOMPARE(countries.size(), 27);
        QVERIFY(countries.contains(QLocale::France));
        QVERIFY(!countries.contains(QLocale::Switzerland));
    }

private:
    // A member, so the compiled files exist until the last test has run; the folder is deleted
    // with the test object.
    QTemporaryDir m_folder;
};

// Runs with a QCoreApplication, as nothing tested here needs a window or a display.
QTEST_GUILESS_MAIN(tst_LanguageSupport)
#include "tst_languagesupport.moc"
