/*
 * Checks how LanguageSupport names languages and countries and which flag images it gives for
 * them. Small French and English translation fixtures are built once and loaded with French as the
 * current language, and the name tests depend on that state. Their rows walk down the fallbacks,
 * from the asked language through English to the bare code. The flag tests compare images with
 * each other, with the shipped resources and at a few pixels.
 */
#include "core/language/languagesupport.h"
#include "testpaths.h"
#include "support/testprogram.h"
#include "support/translationfixture.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class tst_LanguageNames : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the other tests and skips them if it fails. The order matters:
    // the .qm files must exist before loadTranslators looks for them.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString fixtures =
            QLatin1String(TestPaths::SourceDir) + QStringLiteral("/tests/app/data/languagenames/");
        for (const QString &name : {QStringLiteral("countries_fr"), QStringLiteral("countries_en")}) {
            // Turns the readable .ts fixture into the .qm file that a translator loads.
            QVERIFY(TranslationFixture::build(fixtures + name + QStringLiteral(".ts"),
                                              m_folder.filePath(name + QStringLiteral(".qm"))));
        }
        QVERIFY(LanguageSupport::loadTranslators(QStringLiteral("countries_"),
                                                 {QStringLiteral("fr"), QStringLiteral("en")},
                                                 {m_folder.path() + QLatin1Char('/')}));
        // An empty language in the tables below means the current one, so those rows expect
        // French.
        QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("fr")));
    }

    void languageName_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("interfaceLanguage");
        QTest::addColumn<QString>("expected");

        QTest::newRow("translated, current language") << "de" << "" << "allemand";
        QTest::newRow("translated, asked language") << "de" << "fr" << "allemand";
        // The fixtures hold no English name for "de", so the name comes from the locale database.
        QTest::newRow("no translation: locale name") << "de" << "en" << "German";
        QTest::newRow("no translation, current language") << "pt" << "" << "Portuguese";
        // A translation that merely repeats its key counts as missing, so the search goes on and
        // ends at the locale name.
        QTest::newRow("translation equal to the key") << "it" << "" << "Italian";
        // The loaded English translation comes before the locale database, which would say
        // "Spanish".
        QTest::newRow("English translation") << "es" << "fr" << "Castilian";
        // No German translators were loaded, and the English ones step in.
        QTest::newRow("no translators: English translation") << "es" << "de" << "Castilian";
        // When nothing knows the code, the code itself is shown in capitals.
        QTest::newRow("unknown code") << "xq" << "" << "XQ";
        QTest::newRow("Tahitian, unknown to the locale database") << "ty" << "" << "TY";
        QTest::newRow("empty code") << "" << "" << "";
    }

    void languageName()
    {
        QFETCH(QString, code);
        QFETCH(QString, interfaceLanguage);
        QFETCH(QString, expected);
        QCOMPARE(LanguageSupport::languageName(code, interfaceLanguage), expected);
    }

    void translatedCountryName_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");

        QTest::newRow("asked language") << "BE" << "fr" << "Belgique";
        QTest::newRow("installed translators") << "BE" << "" << "Belgique";
        QTest::newRow("English when the language has none") << "FR" << "fr" << "French Republic";
        QTest::newRow("English when the installed have none") << "FR" << "" << "French Republic";
        // The French entry only repeats the key, so the English name is used.
        QTest::newRow("translation equal to the key") << "CH" << "fr" << "Swiss Confederation";
        // Unlike language names, country names do not fall back to the locale database: "DE" stays
        // "DE", not "Germany".
        QTest::newRow("no translation anywhere") << "DE" << "fr" << "DE";
        QTest::newRow("language without translators") << "BE" << "de" << "BE";
        // The lower-case code finds no translation and comes back unchanged, not in capitals.
        QTest::newRow("codes compared exactly") << "be" << "fr" << "be";
        QTest::newRow("empty code") << "" << "fr" << "";
    }

    void translatedCountryName()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(LanguageSupport::translatedCountryName(code, language), expected);
    }

    void languageFlagNeverFails_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("sameAsCountry");

        // A language shows its country's flag; a code naming no country gets
        // the drawn flag of no country.
        QTest::newRow("Tahitian") << "ty" << "PF";
        QTest::newRow("Tahitian in capitals") << "TY" << "PF";
        QTest::newRow("French") << "fr" << "FR";
        QTest::newRow("unknown code") << "xq" << "";
    }

    void languageFlagNeverFails()
    {
        QFETCH(QString, code);
        QFETCH(QString, sameAsCountry);

        const QImage flag = LanguageSupport::languageFlag(code);
        // Checked first, because two null images would compare as equal.
        QVERIFY(!flag.isNull());
        QCOMPARE(flag, LanguageSupport::countryFlag(sameAsCountry));
        QCOMPARE(LanguageSupport::countryFlagPath(QStringLiteral("PF")),
                 QStringLiteral(":/country_flags/pf.png"));
    }

    void drawnFlagsDiffer()
    {
        const QImage plain = LanguageSupport::countryFlag(QString());
        QCOMPARE(plain.size(), QSize(32, 32));
        // The corners stay transparent, the disc does not.
        QCOMPARE(plain.pixelColor(0, 0).alpha(), 0);
        // (16, 16) is the middle of the 32 by 32 image, inside the disc.
        QVERIFY(plain.pixelColor(16, 16).alpha() > 0);
        QVERIFY(LanguageSupport::countryFlag(QStringLiteral("PF")) != plain);
        // A country without a resource gets the disc with its code as given.
        const QImage swiss = LanguageSupport::countryFlag(QStringLiteral("ch"));
        QCOMPARE(swiss.size(), QSize(32, 32));
        QCOMPARE(swiss.pixelColor(0, 0).alpha(), 0);
        QVERIFY(swiss != plain);
        // The letters are drawn in the case they were given, so "ch" and "CH" give different
        // images.
        QVERIFY(swiss != LanguageSupport::countryFlag(QStringLiteral("CH")));
    }

    void shippedFlags_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("size");

        // The shipped flags come in two sizes, and each row states the one its image must have.
        for (const char *code : {"CN", "GB", "GR", "IN", "JP", "RU", "SA"})
            QTest::newRow(code) << QString::fromLatin1(code) << 20;
        for (const char *code : {"DE", "ES", "FR", "IT", "PT", "US"})
            QTest::newRow(code) << QString::fromLatin1(code) << 16;
    }

    void shippedFlags()
    {
        QFETCH(QString, country);
        QFETCH(int, size);

        const QImage shipped(LanguageSupport::countryFlagPath(country));
        // A missing resource loads as a null image of size 0 by 0 and fails here, before any
        // comparison.
        QCOMPARE(shipped.size(), QSize(size, size));
        QCOMPARE(LanguageSupport::countryFlag(country), shipped);
        // Case makes no difference when a resource exists, unlike for the drawn discs.
        QCOMPARE(LanguageSupport::countryFlag(country.toLower()), shipped);
    }

private:
    // Holds the built .qm files. As a member it lasts for all tests, and the folder is removed
    // with the test object.
    QTemporaryDir m_folder;
};

QUILLORA_TEST_MAIN(tst_LanguageNames)
#include "tst_languagenames.moc"
