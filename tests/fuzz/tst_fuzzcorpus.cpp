#include "fuzztargets.h"
#include "testpaths.h"

#include "support/testprogram.h"

#include <QDirIterator>
#include <QtTest>

// The seed corpus of the fuzzers, replayed through the same targets: every
// seed must read without a fault and round-trip.

namespace {

void addCorpusRows(const QString &target)
{
    QTest::addColumn<QByteArray>("input");
    const QDir corpus(QString::fromUtf8(TestPaths::SourceDir) + QStringLiteral("/tests/fuzz/corpus/")
                      + target);
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    QVERIFY2(!names.isEmpty(), qPrintable(corpus.path()));
    for (const QString &name : names) {
        QFile file(corpus.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::newRow(qPrintable(name)) << file.readAll();
    }
}

} // namespace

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
};

QUILLORA_TEST_MAIN(tst_FuzzCorpus)
#include "tst_fuzzcorpus.moc"
