/*
 * Replays stored inputs as data-driven Qt tests: every file of a corpus folder becomes one row,
 * whose bytes go to a function of the target headers. Slots come in pairs: the _data slot names
 * the folder and addCorpusRows fills the table, then its partner fetches the row and makes the
 * call. Those functions answer with a QString, empty on success and otherwise the message of the
 * failed row. Sites, peers and temporary folders are made anew for each row, except the
 * ServedSite, which is shared.
 */
#include "backuptarget.h"
#include "colourtarget.h"
#include "fuzztargets.h"
#include "httpheadtarget.h"
#include "imageorientationtarget.h"
#include "jpegdataboundtarget.h"
#include "jpegturntarget.h"
#include "recordtargets.h"
#include "servedpathtarget.h"
#include "shopanswertarget.h"
#include "testpaths.h"
#include "xmltreetarget.h"

#include "support/testprogram.h"

#include <QDirIterator>
#include <QtTest>

// The seed corpus of the fuzzers, replayed through the same targets: every
// seed must read without a fault and round-trip. The seeds hold the inputs
// fuzzing found faults with.

namespace {

// Adds one row per file in the folder target to the table of the running _data slot. A failed
// check returns from this function alone, so it must return void, and a file that cannot be opened
// keeps the later ones out of the table.
void addCorpusRows(const QString &target)
{
    QTest::addColumn<QByteArray>("input");
    const QDir corpus(QString::fromUtf8(TestPaths::SourceDir) + QStringLiteral("/tests/fuzz/corpus/")
                      + target);
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    // A missing folder gives an empty list too, so a misspelt target fails here instead of leaving
    // the test without seeds.
    QVERIFY2(!names.isEmpty(), qPrintable(corpus.path()));
    for (const QString &name : names) {
        QFile file(corpus.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file name tags the row, so a failure names its seed.
        QTest::newRow(qPrintable(name)) << file.readAll();
    }
}

} // namespace

// Qt Test finds the rows of a slot by adding _data to its name, so the two are renamed together. A
// new target needs such a pair and a folder with at least one file.
class tst_FuzzCorpus : public QObject
{
    Q_OBJECT

private slots:
    void pageReader_data() { addCorpusRows(QStringLiteral("pagereader")); }
    void pageReader()
    {
        QFETCH(QByteArray, input);
        FuzzTargets::PageSite site;
        const QString failure = FuzzTargets::readPage(site, input);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void xmlTree_data() { addCorpusRows(QStringLiteral("xmltree")); }
    void xmlTree()
    {
        QFETCH(QByteArray, input);
        // A text the scanner makes no tree of passes as well: scanXmlText then returns before it
        // asks the DOM parser.
        const QString failure = FuzzTargets::scanXmlText(input);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void linkText_data() { addCorpusRows(QStringLiteral("linktext")); }
    void linkText()
    {
        QFETCH(QByteArray, input);
        const QString failure = FuzzTargets::readLinkText(input);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void richTextMarkup_data() { addCorpusRows(QStringLiteral("richtextmarkup")); }
    void richTextMarkup()
    {
        QFETCH(QByteArray, input);
        const QString failure = FuzzTargets::readRichTextMarkup(input);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void listing_data() { addCorpusRows(QStringLiteral("listing")); }
    void listing()
    {
        QFETCH(QByteArray, input);
        const QString failure = FuzzTargets::readListing(input);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void richTextLayout_data() { addCorpusRows(QStringLiteral("richtextlayout")); }
    void richTextLayout()
    {
        QFETCH(QByteArray, input);
        const QString failure = FuzzTargets::layOutRichText(input);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void records_data() { addCorpusRows(QStringLiteral("records")); }
    void records()
    {
        QFETCH(QByteArray, input);
        // Not handed to readRecord, but alive until the slot returns, so it surrounds the call.
        FuzzTargets::RecordSite site;
        const QString failure = FuzzTargets::readRecord(input);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void publicationRecords_data() { addCorpusRows(QStringLiteral("publicationrecords")); }
    void publicationRecords()
    {
        QFETCH(QByteArray, input);
        QTemporaryDir folder;
        const QString failure = FuzzTargets::readPublicationRecord(QDir(folder.path()), input);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void imageOrientation_data() { addCorpusRows(QStringLiteral("imageorientation")); }
    void imageOrientation()
    {
        QFETCH(QByteArray, input);
        const QString failure = FuzzTargets::readImageOrientation(input);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void jpegDataBound_data() { addCorpusRows(QStringLiteral("jpegdatabound")); }
    void jpegDataBound()
    {
        QFETCH(QByteArray, input);
        const QString failure = FuzzTargets::boundJpegData(input);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void jpegTurn_data() { addCorpusRows(QStringLiteral("jpegturn")); }
    void jpegTurn()
    {
        QFETCH(QByteArray, input);
        const QString failure = FuzzTargets::turnJpeg(input);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void colours_data() { addCorpusRows(QStringLiteral("colours")); }
    void colours()
    {
        QFETCH(QByteArray, input);
        const QString failure = FuzzTargets::readColour(input);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void backups_data() { addCorpusRows(QStringLiteral("backups")); }
    void backups()
    {
        QFETCH(QByteArray, input);
        QTemporaryDir folder;
        const QString failure =
            FuzzTargets::restoreBackup(folder.path() + QStringLiteral("/work/"), input);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void shopAnswers_data() { addCorpusRows(QStringLiteral("shopanswers")); }
    void shopAnswers()
    {
        QFETCH(QByteArray, input);
        FuzzTargets::ShopSite site;
        // The first byte of the seed is split by 7, 3 and 2. With 30: 30 % 7 = 2 asks for
        // products, 30 / 7 = 4 and 4 % 3 = 1 takes "fr", 30 / 21 = 1 makes the transfer fail. An
        // empty seed passes at once.
        const QString failure = FuzzTargets::readShopAnswer(site, input);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void servedPaths_data() { addCorpusRows(QStringLiteral("servedpaths")); }
    void servedPaths()
    {
        QFETCH(QByteArray, input);
        // Built when the first row runs and kept for all later ones; const, since a change made by
        // one seed would reach the next.
        static const FuzzTargets::ServedSite site;
        const QString failure = FuzzTargets::resolveServedPath(site, input);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void httpHead_data() { addCorpusRows(QStringLiteral("httphead")); }
    void httpHead()
    {
        QFETCH(QByteArray, input);
        FuzzTargets::HeadPeer peer;
        const QString failure = FuzzTargets::readHttpHead(peer, input);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included here,
// after the class, or the program does not link.
QUILLORA_TEST_MAIN(tst_FuzzCorpus)
#include "tst_fuzzcorpus.moc"
