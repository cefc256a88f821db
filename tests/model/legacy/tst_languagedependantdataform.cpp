/*
 * Checks a record that keeps one language's field labels as a single text joined by semicolons.
 * Table rows feed the reading test through a small XML text, while the other tests fill a record
 * by hand, then write it and read it back, or copy it. Beyond the labels, they fix how the class
 * answers to a null copy source, to creation by name, and to being compared with itself.
 */
#include "model/legacy/languagedependantdataform.h"

#include "support/testprogram.h"

#include <QtTest>

// The field labels of one language of an older contact form.
class TestLanguageDependantDataForm : public QObject
{
    Q_OBJECT

private slots:
    void readsLabels_data();
    void readsLabels();
    void roundTripKeepsPositions();
    void copyFrom();
    void neverEmptyNorEqual();
};

void TestLanguageDependantDataForm::readsLabels_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("three") << QStringLiteral("Name;E-mail;Message")
                           << QStringList{QStringLiteral("Name"), QStringLiteral("E-mail"),
                                          QStringLiteral("Message")};
    // No stored text means no labels at all. A plain split of an empty text would give one empty
    // label instead.
    QTest::newRow("empty value") << QString() << QStringList();
    // Labels go with the fields by position: an empty one keeps its place.
    QTest::newRow("empty label kept") << QStringLiteral("a;;c")
                                      << QStringList{QStringLiteral("a"), QString(),
                                                     QStringLiteral("c")};
    // One separator makes two labels, so a trailing semicolon stands for an empty second one.
    QTest::newRow("empty last label") << QStringLiteral("a;")
                                      << QStringList{QStringLiteral("a"), QString()};
}

void TestLanguageDependantDataForm::readsLabels()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, labels);
    LanguageDependantDataForm record;
    // The row's text is put into the XML as it is, so a row must not hold a double quote, an
    // ampersand or another character that needs escaping there.
    QVERIFY(record.fromXmlString(QStringLiteral("<dump><lang val=\"fr\"/><labels val=\"%1\"/></dump>")
                                     .arg(stored),
                                 QStringLiteral("dump")));
    QCOMPARE(record.language(), QStringLiteral("fr"));
    QCOMPARE(record.labels(), labels);
}

void TestLanguageDependantDataForm::roundTripKeepsPositions()
{
    LanguageDependantDataForm record;
    record.setLanguage(QStringLiteral("en"));
    // Empty labels at both ends: dropping the first one would move Mail from position 1 to
    // position 0.
    record.setLabels({QString(), QStringLiteral("Mail"), QString()});
    LanguageDependantDataForm read;
    QVERIFY(read.fromXmlString(record.toXmlString(QStringLiteral("dump"), false),
                               QStringLiteral("dump")));
    QCOMPARE(read.labels(), record.labels());
    QCOMPARE(read.language(), QStringLiteral("en"));
}

void TestLanguageDependantDataForm::copyFrom()
{
    LanguageDependantDataForm record;
    record.setLanguage(QStringLiteral("en"));
    record.setLabels({QStringLiteral("Name")});
    record.copyFrom(nullptr);
    QCOMPARE(record.language(), QStringLiteral("en"));
    QCOMPARE(record.labels(), QStringList{QStringLiteral("Name")});

    LanguageDependantDataForm copy;
    copy.copyFrom(&record);
    QCOMPARE(copy.language(), QStringLiteral("en"));
    QCOMPARE(copy.labels(), record.labels());
    QCOMPARE(XmlMapping::createByClassName(QStringLiteral("LanguageDependantDataForm"))->className(),
             QStringLiteral("LanguageDependantDataForm"));
}

void TestLanguageDependantDataForm::neverEmptyNorEqual()
{
    LanguageDependantDataForm record;
    QVERIFY(!record.isEmpty());
    // The result is -1 even for the same object, so compare() cannot be used to find out whether
    // two of these records match.
    QCOMPARE(record.compare(&record), -1);
}

QUILLORA_TEST_GUILESS_MAIN(TestLanguageDependantDataForm)
#include "tst_languagedependantdataform.moc"
