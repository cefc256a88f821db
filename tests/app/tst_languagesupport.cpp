/*
 * Checks the language state that LanguageSupport keeps behind static calls, so what one slot sets
 * is still there in the next. Qt Test runs the slots in declaration order, and the first one
 * relies on that: it must read the current language before anything has set it.
 */
#include "app/languagesupport.h"

#include <QtTest>

class tst_LanguageSupport : public QObject
{
    Q_OBJECT

private slots:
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
        // Leaves the list empty again, the state this slot itself expects at its start.
        LanguageSupport::setAvailableLanguages({});
        QVERIFY(LanguageSupport::availableLanguages().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_LanguageSupport)
#include "tst_languagesupport.moc"
