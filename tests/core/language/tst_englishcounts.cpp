/*
 * Checks that texts with a count read properly in English, with one form for 1 and another for
 * more. Three tests look from different sides: a table of known texts is translated and filled in,
 * the English .ts files are searched for leftover "(s)", and lupdate collects the counted texts of
 * the sources so that each can be translated for 1 and 2. The tests that translate create an
 * EnglishTexts first and keep it until they are done.
 */
#include "support/englishtexts.h"
#include "support/translationsource.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

// The interface's texts that tell how many things there are, as a user who
// chose English reads them: "1 file", "2 files", never "file(s)".
class tst_EnglishCounts : public QObject
{
    Q_OBJECT

private slots:
    void countReadsInEnglish_data();
    void countReadsInEnglish();
    void noTranslationCountsWithParentheses();
    void everyCountOfTheSourcesReadsInEnglish();
};

void tst_EnglishCounts::countReadsInEnglish_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("count");
    // What the window fills the text's places with, in their order.
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("shown");

    // For each source text, the English expected for a count of 1 and of 2.
    const struct
    {
        const char *context;
        const char *source;
        const char *one;
        const char *two;
    } texts[] = {
        {"VirtualTreeView", "%1 image(s)", "1 image", "2 images"},
        {"VirtualTreeView", "%1 file(s)", "1 file", "2 files"},
        {"VirtualTreeView", "%1 page(s)", "1 page", "2 pages"},
        {"VirtualTreeView", "%1 folder(s)", "1 folder", "2 folders"},
        {"AsyncImageInsertion", "Abort by user, %1 image loaded !",
         "Import stopped: 1 image imported.", "Import stopped: 2 images imported."},
        {"PrestaShopSearchDialog", "%1 product(s) to import.", "1 product to import.",
         "2 products to import."},
        {"AcceptedKeysControl", "%n certificate(s)", "1 certificate", "2 certificates"},
        {"AcceptedKeysControl", "%n SSH host key(s)", "1 SSH host key", "2 SSH host keys"},
    };
    for (const auto &text : texts) {
        // translate() fills "%n" with the count itself but leaves "%1" alone, so texts with "%1"
        // need the number again as a value.
        const bool placed = QByteArray(text.source).contains("%1");
        for (const int count : {1, 2}) {
            // The source text contains percent signs, so it is passed as an argument and not as
            // the format itself.
            QTest::addRow("%s, %d", text.source, count)
                << text.context << text.source << count
                << (placed ? QStringList{QString::number(count)} : QStringList())
                << (count == 1 ? text.one : text.two);
        }
    }
    // Counted on the whole: "4 of 6 combinations".
    QTest::newRow("combinations, 1")
        << "AdvancedMarketStockItemEditor" << "%1/%2 combination(s) with no stock." << 1
        << QStringList{"0", "1"} << "0 of 1 combination has no stock.";
    QTest::newRow("combinations, 6")
        << "AdvancedMarketStockItemEditor" << "%1/%2 combination(s) with no stock." << 6
        << QStringList{"4", "6"} << "4 of 6 combinations have no stock.";
}

// As the window that shows it fills it in: the count chooses the form, and
// the window fills its places.
void tst_EnglishCounts::countReadsInEnglish()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, count);
    QFETCH(QStringList, values);
    QFETCH(QString, shown);
    const EnglishTexts english;
    QVERIFY(english.isLoaded());
    // The null pointer means no disambiguating comment. The count picks the plural form and
    // replaces "%n" if the text has one.
    QString text = QCoreApplication::translate(context.toLatin1().constData(),
                                               source.toUtf8().constData(), nullptr, count);
    // Each arg() call fills the lowest numbered place left, so the order of the values matters:
    // for "4", "6" the first goes to %1 and the second to %2.
    for (const QString &value : qAsConst(values))
        text = text.arg(value);
    QCOMPARE(text, shown);
}

// Every English text of the interface that shows a count has a form for
// one and a form for more.
void tst_EnglishCounts::noTranslationCountsWithParentheses()
{
    const QDir folder(QLatin1String(TestPaths::SourceDir)
                      + QStringLiteral("/resources/translations/app_en"));
    const QStringList names = folder.entryList({QStringLiteral("*.ts")}, QDir::Files);
    // With a wrong folder the loop would check nothing and the test would pass.
    QVERIFY(!names.isEmpty());
    // Matches the places a number can take: %n, %1 and the localized %L1.
    static const QRegularExpression count(QStringLiteral("%(n|L?\\d)"));
    // Matches "(s)" directly after a word character, as in "file(s)".
    static const QRegularExpression suffixed(QStringLiteral("\\w\\(s\\)"));
    // Findings are collected and reported together, so one run names all texts to correct.
    QStringList found;
    for (const QString &name : names) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&file);
        while (!reader.atEnd()) {
            reader.readNext();
            if (!reader.isStartElement()
                || (reader.name() != QLatin1String("translation")
                    && reader.name() != QLatin1String("numerusform")))
                continue;
            // A translation with plural forms holds them as numerusform children. Including child
            // elements joins their texts, as in "%n file%n files", and moves the reader past them;
            // without it, a child element would be an error.
            const QString text =
                reader.readElementText(QXmlStreamReader::IncludeChildElements);
            // Both patterns must match: "%1 file(s)" is reported, while "file(s)" without a number
            // is not a count.
            if (count.match(text).hasMatch() && suffixed.match(text).hasMatch())
                found << name + QStringLiteral(": ") + text;
        }
        // atEnd() is also true after a parse error, so without this check a damaged file would
        // pass as fully read.
        QVERIFY2(!reader.hasError(), qPrintable(name + reader.errorString()));
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// Every text of the program's sources that counts, as Qt's own tools read
// them from the sources: one added with a count and without English forms
// would read "2 page(s)".
void tst_EnglishCounts::everyCountOfTheSourcesReadsInEnglish()
{
    // lupdate writes its result here, so no file in the source tree is touched; the folder goes
    // when the test ends.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString extracted = work.filePath(QStringLiteral("sources.ts"));
    QProcess lupdate;
    // Joins the error output to the normal output, so that readAll() below shows why lupdate
    // failed.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QLatin1String(TestPaths::LupdateProgram),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                   QLatin1String(TestPaths::SourceDir) + QStringLiteral("/src"),
                   QStringLiteral("-ts"), extracted});
    // Also fails when the program could not be started; errorString() tells which it was. The
    // limit is two minutes.
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    QList<TranslationSource::Message> counted = TranslationSource::read(extracted);
    // remove_if moves the counted messages to the front and erase cuts off the rest.
    counted.erase(std::remove_if(counted.begin(), counted.end(),
                                 [](const TranslationSource::Message &text) {
                                     return !text.counted;
                                 }),
                  counted.end());
    // An empty list would let the loop below pass without checking anything.
    QVERIFY(!counted.isEmpty());

    const EnglishTexts english;
    QVERIFY(english.isLoaded());
    static const QRegularExpression suffixed(QStringLiteral("\\w\\(s\\)"));
    QStringList found;
    for (const TranslationSource::Message &text : qAsConst(counted)) {
        const QByteArray context = text.context.toUtf8();
        const QByteArray source = text.source.toUtf8();
        // The counts 1 and 2 are enough, as English has two forms. An untranslated "%n page(s)"
        // would come back as "1 page(s)" and "2 page(s)".
        const QString one = QCoreApplication::translate(context.constData(), source.constData(),
                                                        nullptr, 1);
        const QString two = QCoreApplication::translate(context.constData(), source.constData(),
                                                        nullptr, 2);
        // A count the English translation lacks comes back as its source,
        // "(s)" and all.
        if (suffixed.match(one).hasMatch() || suffixed.match(two).hasMatch())
            found << text.key();
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QUILLORA_TEST_MAIN(tst_EnglishCounts)
#include "tst_englishcounts.moc"
