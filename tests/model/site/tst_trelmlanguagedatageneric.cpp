/*
 * Checks that a record's own language wins over the site's message language, and that without
 * either one the effective language is empty.
 */
#include "model/site/trelmlanguagedatageneric.h"
#include "model/site/webproject.h"

#include "support/testprogram.h"

#include <QtTest>

class tst_TrelmLanguageDataGeneric : public QObject
{
    Q_OBJECT

private slots:
    void effectiveLanguage_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<bool>("withSite");
        QTest::addColumn<QString>("expected");
        QTest::newRow("own language") << "de" << true << "de";
        QTest::newRow("site's message language") << "" << true << "it";
        QTest::newRow("no site") << "" << false << "";
    }

    void effectiveLanguage()
    {
        QFETCH(QString, own);
        QFETCH(bool, withSite);
        QFETCH(QString, expected);

        WebProject project;
        project.generalSettings()->setDefaultMessageLanguage(QStringLiteral("it"));
        // The site is found through a process-wide pointer, not through the record. With "de" set,
        // the site's "it" must not show; with no language and a null current project, there is
        // nothing to fall back to.
        WebProject::setCurrent(withSite ? &project : nullptr);
        TrelmLanguageDataGeneric record;
        record.lang = own;
        QCOMPARE(record.effectiveLanguage(), expected);
        WebProject::setCurrent(nullptr);
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_TrelmLanguageDataGeneric)
#include "tst_trelmlanguagedatageneric.moc"
