#include "core/foundation/applicationlinks.h"
#include "core/foundation/productsite.h"

#include "support/testprogram.h"

#include <QtTest>

class tst_ApplicationLinks : public QObject
{
    Q_OBJECT

private slots:
    void linksOfALanguage_data();
    void linksOfALanguage();
    void unknownKeyAddsNothing();
};

void tst_ApplicationLinks::linksOfALanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QString fr = QLatin1String(ProductSite::FrenchRoot);
    const QString intl = QLatin1String(ProductSite::InternationalRoot);
    const QString resources = intl + QStringLiteral("resources/");
    struct Row { const char *key; QString french; QString other; };
    const Row rows[] = {
        {"corporate_site", fr, intl},
        {"faq", fr + "help_fr.html", intl + "help.html"},
        {"startup_guide", fr + "getting_started_fr.html", intl + "getting_started.html"},
        {"download_page", fr, intl},
        {"resources", resources, resources},
        {"changelog", resources + "trelmatic4-changes.html", resources + "trelmatic4-changes_en.html"},
        {"version", resources + "trelmatic4-version.xml", resources + "trelmatic4-version.xml"},
        {"download_url", fr, intl},
    };
    for (const Row &row : rows) {
        QTest::addRow("fr %s", row.key) << "fr" << row.key << row.french;
        QTest::addRow("en %s", row.key) << "en" << row.key << row.other;
        // Only exactly "fr" is French.
        QTest::addRow("FR %s", row.key) << "FR" << row.key << row.other;
        QTest::addRow("de %s", row.key) << "de" << row.key << row.other;
    }
}

void tst_ApplicationLinks::linksOfALanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    // A second filling replaces the first language's rows.
    fillApplicationLinks(language == QLatin1String("fr") ? QStringLiteral("en") : QStringLiteral("fr"));
    fillApplicationLinks(language);
    QCOMPARE(applicationLink(key), expected);
}

void tst_ApplicationLinks::unknownKeyAddsNothing()
{
    fillApplicationLinks(QStringLiteral("en"));
    QCOMPARE(applicationLink(QStringLiteral("nope")), QString());
    // Keys are exact: no case folding, no trimming.
    QCOMPARE(applicationLink(QStringLiteral("FAQ")), QString());
    QCOMPARE(applicationLink(QStringLiteral(" faq")), QString());

    setApplicationLink(QStringLiteral("nope"), QStringLiteral("https://example.org/"));
    QCOMPARE(applicationLink(QStringLiteral("nope")), QStringLiteral("https://example.org/"));
    setApplicationLink(QStringLiteral("nope"), QStringLiteral("https://example.org/2"));
    QCOMPARE(applicationLink(QStringLiteral("nope")), QStringLiteral("https://example.org/2"));
}

QUILLORA_TEST_GUILESS_MAIN(tst_ApplicationLinks)
#include "tst_applicationlinks.moc"
