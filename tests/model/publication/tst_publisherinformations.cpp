/*
 * Checks the initial state of a PublisherInformations record and the text that its toString()
 * makes of it, one "name:value" line per field and no line break after the last.
 */
#include "model/publication/publisherinformations.h"

#include "support/testprogram.h"

#include <QtTest>

// The class carries Q_OBJECT inside a source file, so the moc include at the end has to stay; it
// supplies the meta-object code through which the slots are found.
class TestPublisherInformations : public QObject
{
    Q_OBJECT

private slots:
    void newRecord();
    void toString();
};

void TestPublisherInformations::newRecord()
{
    const PublisherInformations info;
    QVERIFY(!info.Preview);
    QVERIFY(info.WorkPath.isEmpty());
    QCOMPARE(info.mProject, nullptr);
    QCOMPARE(info.mGenerationContext, nullptr);
    QCOMPARE(info.toString(),
             QStringLiteral("Preview:0\nWebSiteUrl:\nmUrlWebSpaceRoot:\nmCompleteUrlWebSpace:\n"
                            "mDestinationCompletePath:\nWorkPath:\nUser:"));
}

void TestPublisherInformations::toString()
{
    PublisherInformations info;
    info.Preview = true;
    info.WebSiteUrl = QStringLiteral("/s/$preview/index.html");
    info.mUrlWebSpaceRoot = QStringLiteral("http://host/");
    info.mCompleteUrlWebSpace = QStringLiteral("http://host/site/");
    info.mDestinationCompletePath = QStringLiteral("/www/");
    info.WorkPath = QStringLiteral("/s/$preview/");
    // Holds a "%1" on purpose, as the paths hold "$preview": the values must come out as they are
    // and not be taken for placeholders.
    info.User = QStringLiteral("%1 space");
    QCOMPARE(info.toString(),
             QStringLiteral("Preview:1\nWebSiteUrl:/s/$preview/index.html\n"
                            "mUrlWebSpaceRoot:http://host/\nmCompleteUrlWebSpace:http://host/site/\n"
                            "mDestinationCompletePath:/www/\nWorkPath:/s/$preview/\nUser:%1 space"));
}

QUILLORA_TEST_GUILESS_MAIN(TestPublisherInformations)
#include "tst_publisherinformations.moc"
