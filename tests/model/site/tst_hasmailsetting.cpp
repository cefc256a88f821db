#include "model/site/hasmailsetting.h"

#include "support/testprogram.h"

#include <QtTest>

class tst_HasMailSetting : public QObject
{
    Q_OBJECT

private slots:
    void storedForm_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("expected");
        QTest::newRow("off") << "<s><has_mail val=\"false\"/></s>" << false;
        QTest::newRow("on") << "<s><has_mail val=\"true\"/></s>" << true;
        // Settings saved before the flag existed keep the default.
        QTest::newRow("missing") << "<s/>" << true;
    }

    void storedForm()
    {
        QFETCH(QString, xml);
        QFETCH(bool, expected);
        HasMailSetting setting;
        QVERIFY(setting.hasMail);
        QVERIFY(setting.fromXmlString(xml, QStringLiteral("s")));
        QCOMPARE(setting.hasMail, expected);
        QCOMPARE(setting.toXmlString(QStringLiteral("s"), false),
                 QStringLiteral("<s>\n  <has_mail val=\"%1\"/>\n</s>\n")
                     .arg(expected ? QStringLiteral("true") : QStringLiteral("false")));
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_HasMailSetting)
#include "tst_hasmailsetting.moc"
