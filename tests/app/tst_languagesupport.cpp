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
};

QTEST_GUILESS_MAIN(tst_LanguageSupport)
#include "tst_languagesupport.moc"
