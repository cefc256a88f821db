/*
 * Checks one language's record of a text component: its stored XML, the name, size and pixels of
 * the image its text can be published as, and the words, glyphs and links found in its markup.
 * Most tests build a component in memory, get a record from it with languageData() and either call
 * the record directly or pass a ResourceReferenceOperation over the component with
 * applyOperation(). The two generation tests run a whole site build several times with one
 * synchronization status, because what a later run does depends on what an earlier one recorded.
 * The font loaded by initTestCase() has to be there before any text is drawn.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"
#include "textfontfixture.h"

#include "support/generationrun.h"
#include "support/testprogram.h"

#include "model/fonts/fontglyphentry.h"
#include "model/fonts/fontglyphindex.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "model/search/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/publication/websitesynchronizationstatus.h"

#include <QImage>
#include <QtTest>

namespace {

// One run in the stored form: a format tag, a header of key=value pairs ended by " >", then the
// words. A space inside a value is written as %20, since a plain space separates the pairs.
const QString HelloText = QStringLiteral("<zu_text_04><a=left f=DejaVu%20Sans s=24.00 c=#000000 y=0 "
                                     "b=0 i=0 u=0 w=400 tt= >Hello world");

// The number of pixels that are not fully transparent.
int coveredPixels(const QImage &image)
{
    // Any alpha above 0 counts, so the half transparent edge pixels of smoothed letters are
    // included. A null image has height 0 and gives 0.
    int covered = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                ++covered;
        }
    }
    return covered;
}

} // namespace

// Qt Test runs the private slots in the order declared, initTestCase() first, and takes the rows
// of a test from the slot of the same name with _data added. Renaming one of such a pair means
// renaming the other, or QFETCH finds no data.
class TestTrelmLanguageDataRichText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storedForm();
    void imageFileName_data();
    void imageFileName();
    void operationNamesTheImage();
    void imageListingLeavesTextImageOut();
    void imageOnlyWhenPublishedAsImage();
    void imageSize_data();
    void imageSize();
    void textIsDrawn();
    void unwritableImageIsReported();
    void generationWritesChangedImagesOnly();
    void failedImageIsBuiltAgain();
    void searchWordsOfOneLanguage();
    void rawCharactersReachTheIndex_data();
    void rawCharactersReachTheIndex();
    void fontGlyphs();
    void removedPageLinkLeavesTheText();

private:
    QString m_family;
};

void TestTrelmLanguageDataRichText::initTestCase()
{
    // The texts below name DejaVu Sans in their headers, so the results depend on this font and
    // not on what the machine has installed. A failed check in initTestCase() keeps Qt Test from
    // running the other slots.
    m_family = TextFontFixture::loadDejaVuSans();
    QVERIFY(!m_family.isEmpty());
}

void TestTrelmLanguageDataRichText::storedForm()
{
    TrelmLanguageDataRichText record;
    QCOMPARE(record.img_text.preferredFormat(), QStringLiteral("JPG_PNG"));
    // The preferred format is set on a new record, and that alone must not make its image count as
    // modified.
    QVERIFY(!record.img_text.isModified());
    record.lang = QStringLiteral("fr");
    record.text = HelloText;
    record.img_text_tooltip = QStringLiteral("tip");
    record.img_text.setImageName(QStringLiteral("zu_k_fr_text.png"));
    record.img_text.commitModification();
    const QString xml = record.toXmlString(QStringLiteral("record"), false);
    // The tags must come in the order language, text, image, tooltip. The search for "<img_text>"
    // includes the closing bracket, so that it can't match the start of "<img_text_tooltip".
    QVERIFY(xml.indexOf(QLatin1String("<lang")) < xml.indexOf(QLatin1String("<text")));
    QVERIFY(xml.indexOf(QLatin1String("<text")) < xml.indexOf(QLatin1String("<img_text>")));
    QVERIFY(xml.indexOf(QLatin1String("<img_text>")) < xml.indexOf(QLatin1String("<img_text_tooltip")));

    TrelmLanguageDataRichText read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("record")));
    QVERIFY(read == record);
    QCOMPARE(read.text, HelloText);
    // The id has to survive storing, because generation tells a changed image from an unchanged
    // one by it. A new id on each load would have the image drawn again.
    QCOMPARE(read.img_text.modificationId(), record.img_text.modificationId());
}

void TestTrelmLanguageDataRichText::imageFileName_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    // The name is "zu_", the unid, the language between underscores and "text.png". With unid "k",
    // French gives zu_k_fr_text.png, while an empty language drops its part and one underscore:
    // zu_k_text.png.
    QTest::newRow("one language") << "" << "zu_k_text.png";
    QTest::newRow("French") << "fr" << "zu_k_fr_text.png";
}

void TestTrelmLanguageDataRichText::imageFileName()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    TrelmDataRichText component;
    component.unid = QStringLiteral("k");
    // Passing true has the record made if the component has none in this language, so the pointer
    // can be used at once.
    TrelmLanguageDataRichText *record = component.languageData(language, true);
    QCOMPARE(record->textImageFileName(&component), name);
    // The unid in the name comes from the component, so without one there is no name to give.
    QVERIFY(record->textImageFileName(nullptr).isEmpty());
    QCOMPARE(record->textImagePublishedName(&component), name);
    // A published id takes the place of the derived name. Until one is set, both functions give
    // the same name, as the check before this shows.
    record->img_text.setPublishedId(QStringLiteral("zu_k_text_1.png"));
    QCOMPARE(record->textImagePublishedName(&component), QStringLiteral("zu_k_text_1.png"));
}

void TestTrelmLanguageDataRichText::operationNamesTheImage()
{
    TrelmDataRichText component;
    component.unid = QStringLiteral("k");
    component.display_text_as_image = true;
    TrelmLanguageDataRichText *record = component.languageData(QStringLiteral("en"), true);

    // Naming the image is a side effect of this operation: the test never sets a name itself. It
    // happens only with display_text_as_image on, which is why that is set first.
    ResourceReferenceOperation pages(ResourceReferenceOperation::RETRIEVE_ALL_INTERNAL_PAGES);
    component.applyOperation(&pages);
    QCOMPARE(record->img_text.imageName(), QStringLiteral("zu_k_en_text.png"));
    const QString firstId = record->img_text.modificationId();
    QVERIFY(!firstId.isEmpty());

    // The same name again changes nothing; a new unid names a new image.
    component.applyOperation(&pages);
    QCOMPARE(record->img_text.modificationId(), firstId);
    component.unid = QStringLiteral("j");
    component.applyOperation(&pages);
    QCOMPARE(record->img_text.imageName(), QStringLiteral("zu_j_en_text.png"));
    QVERIFY(record->img_text.modificationId() != firstId);
}

void TestTrelmLanguageDataRichText::imageListingLeavesTextImageOut()
{
    TrelmDataRichText component;
    component.display_text_as_image = true;
    TrelmLanguageDataRichText *record = component.languageData(QString(), true);
    ResourceReferenceOperation listing(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    component.applyOperation(&listing);
    // The empty list below means something only if there is an image to leave out. This check
    // proves that the listing operation did name one.
    QVERIFY(record->img_text.hasImage());
    QVERIFY(listing.extraResults().isEmpty());
}

void TestTrelmLanguageDataRichText::imageOnlyWhenPublishedAsImage()
{
    TrelmDataRichText component;
    // display_text_as_image keeps its default here, so the operation that names the image in the
    // tests above must leave this record without one.
    TrelmLanguageDataRichText *record = component.languageData(QString(), true);
    ResourceReferenceOperation pages(ResourceReferenceOperation::RETRIEVE_ALL_INTERNAL_PAGES);
    component.applyOperation(&pages);
    QVERIFY(!record->img_text.hasImage());
}

void TestTrelmLanguageDataRichText::imageSize_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");

    QTest::newRow("plain box") << 0 << 0 << QString() << QSize(200, 100);
    // Border and margin are taken off on both sides: 200 - 2 * (3 + 5) = 184 wide and 100 - 2 * (3
    // + 5) = 84 high.
    QTest::newRow("border and margin") << 3 << 5 << QString() << QSize(184, 84);
    // Twenty lines of size 40 need far more than 100 pixels of height. The image keeps the size of
    // the box and does not grow with the text.
    QTest::newRow("text taller than the box")
        << 0 << 0 << QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=40 >line&#10;").repeated(20)
        << QSize(200, 100);
}

void TestTrelmLanguageDataRichText::imageSize()
{
    QFETCH(int, border);
    QFETCH(int, margin);
    QFETCH(QString, text);
    QFETCH(QSize, size);

    TrelmDataRichText component;
    component.geometry.size = QSize(200, 100);
    component.background.border_size = border;
    component.data.text_margin = margin;
    TrelmLanguageDataRichText *record = component.languageData(QString(), true);
    record->text = text;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.png"));
    QVERIFY(record->saveTextImage(&component, path));
    // The image is read back from the file, so the check covers what was written and not just what
    // was drawn. The temporary folder goes away with dir, which therefore has to live until here.
    QImage image(path);
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
    // Without text nothing at all is drawn: the image holds only the text, not the background of
    // the box.
    if (text.isEmpty())
        QCOMPARE(coveredPixels(image), 0);
}

void TestTrelmLanguageDataRichText::textIsDrawn()
{
    TrelmDataRichText component;
    component.geometry.size = QSize(200, 60);
    component.languageData(QString(), true)->text = HelloText;
    QImage image;
    // Passing false only looks the record up. It finds the one made two lines above with true.
    QVERIFY(component.languageData(QString(), false)->renderTextImage(&component, &image));
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    // The image has 200 * 60 = 12000 pixels, so the count must lie between 50 and 6000. The wide
    // range leaves room for differences in how fonts are drawn.
    const int covered = coveredPixels(image);
    // Some pixels carry the text; most of the image stays transparent.
    QVERIFY(covered > 50);
    QVERIFY(covered < image.width() * image.height() / 2);
}

void TestTrelmLanguageDataRichText::unwritableImageIsReported()
{
    TrelmDataRichText component;
    TrelmLanguageDataRichText *record = component.languageData(QString(), true);
    QTemporaryDir dir;
    // The message has to be announced before the call that prints it. Qt Test also fails the test
    // if it never comes, so this checks the warning as well as hiding it.
    QTest::ignoreMessage(QtWarningMsg, "error img creation !");
    QVERIFY(!record->saveTextImage(&component, dir.filePath(QStringLiteral("missing/text.png"))));
}

void TestTrelmLanguageDataRichText::generationWritesChangedImagesOnly()
{
    SiteFolder site;
    WebPageData *page = site.addPage(QStringLiteral("index.wpml"));
    auto component = std::make_unique<TrelmDataRichText>();
    component->geometry.size = QSize(200, 100);
    component->display_text_as_image = true;
    component->languageData(QString(), true)->text = HelloText;
    // Taken before the component is moved into the page, which owns it from then on. The pointer
    // stays valid for as long as the page keeps the component.
    TrelmDataRichText *text = component.get();
    page->components().append(std::move(component));
    const QString name = QStringLiteral("zu_") + text->unid + QStringLiteral("_text.png");

    // Shared by the three runs below. It carries what one run wrote over to the next, while each
    // GenerationRun ends with its block.
    WebSiteSynchronizationStatus status;
    {
        GenerationRun run(&site.project, site.preview(), true, &status);
        run.generation.generate_1();
        QVERIFY(run.generation.generate_2());
        QVERIFY(run.generation.generatedFiles().contains(name));
        QVERIFY(!run.generation.failedFiles().contains(name));
    }
    const QString path = site.preview() + name;
    QCOMPARE(QImage(path).size(), QSize(200, 100));
    const QString html =
        QString::fromUtf8(TestFiles::readText(site.preview() + QStringLiteral("index.html")));
    // The modification id follows the name as a query, so a changed image gets a new address and a
    // browser doesn't go on showing the copy it has kept.
    QVERIFY2(html.contains(QStringLiteral("<img src='") + name + QStringLiteral("?v=")
                           + text->languageData(QString(), false)->img_text.modificationId() + "'"),
             qPrintable(html));

    // Unchanged: the file is only listed.
    QVERIFY(QFile::remove(path));
    {
        GenerationRun run(&site.project, site.preview(), true, &status);
        run.generation.generate_1();
        QVERIFY(run.generation.generate_2());
        QVERIFY(run.generation.generatedFiles().contains(name));
    }
    QVERIFY(!QFileInfo::exists(path));

    // A new size gives new ids: drawn again, at the new size.
    text->geometry.size = QSize(120, 50);
    // The size was written straight into the field, so the ids have to be renewed by hand. The
    // file is still missing at this point, but the second run showed that this alone doesn't get
    // it drawn: the new id does.
    text->renewTextImageIds();
    {
        GenerationRun run(&site.project, site.preview(), true, &status);
        run.generation.generate_1();
        QVERIFY(run.generation.generate_2());
    }
    QCOMPARE(QImage(path).size(), QSize(120, 50));
}

void TestTrelmLanguageDataRichText::failedImageIsBuiltAgain()
{
    SiteFolder site;
    WebPageData *page = site.addPage(QStringLiteral("index.wpml"));
    auto component = std::make_unique<TrelmDataRichText>();
    component->display_text_as_image = true;
    component->languageData(QString(), true)->text = HelloText;
    TrelmDataRichText *text = component.get();
    page->components().append(std::move(component));
    const QString name = QStringLiteral("zu_") + text->unid + QStringLiteral("_text.png");

    // A folder in the way of the image file.
    QVERIFY(QDir().mkpath(site.preview() + name));
    WebSiteSynchronizationStatus status;
    {
        GenerationRun run(&site.project, site.preview(), true, &status);
        run.generation.generate_1();
        QTest::ignoreMessage(QtWarningMsg, "error img creation !");
        run.generation.generate_2();
        QVERIFY(run.generation.failedFiles().contains(name));
    }
    // Only the obstacle is removed; the text and its id stay as they were. The next run can build
    // the image only if the failed one was not recorded as written.
    QVERIFY(QDir(site.preview() + name).removeRecursively());
    {
        GenerationRun run(&site.project, site.preview(), true, &status);
        run.generation.generate_1();
        QVERIFY(run.generation.generate_2());
        QVERIFY(!run.generation.failedFiles().contains(name));
    }
    QVERIFY(!QImage(site.preview() + name).isNull());
}

void TestTrelmLanguageDataRichText::searchWordsOfOneLanguage()
{
    TrelmDataRichText component;
    // The line break between the two runs separates the words, and the index holds them in lower
    // case: "Bonjour" is found as "bonjour".
    component.languageData(QStringLiteral("fr"), true)->text =
        QStringLiteral("<zu_text_04><f=Arial >Bonjour&#10;<f=Arial >monde");
    component.languageData(QStringLiteral("en"), true)->text =
        QStringLiteral("<zu_text_04><f=Arial >Hello");
    ResourceReferenceOperation operation;
    // The index is made here, so this must come before the operation is applied. The language then
    // selects the one record whose words are read.
    operation.initSearchIndexing();
    operation.language = QStringLiteral("fr");
    component.applyOperation(&operation);
    const QStringList words = operation.searchIndex->entries(QStringLiteral("fr"));
    QVERIFY2(words.contains(QStringLiteral("bonjour:1")) && words.contains(QStringLiteral("monde:1")),
             qPrintable(words.join(',')));
    QVERIFY(operation.searchIndex->entries(QStringLiteral("en")).isEmpty());
}

void TestTrelmLanguageDataRichText::rawCharactersReachTheIndex_data()
{
    QTest::addColumn<QString>("run");
    QTest::addColumn<QStringList>("words");
    // As a reference, or raw as a text may store them: alike.
    QTest::newRow("Greek, raw") << QStringLiteral("\u039F\u0394\u039F\u03A3 \u0395\u03A1\u039C\u039F\u03A5")
                                << QStringList{QStringLiteral("\u03B5\u03C1\u03BC\u03BF\u03C5:1"),
                                               QStringLiteral("\u03BF\u03B4\u03BF\u03C3:1")};
    QTest::newRow("Greek, referenced") << QStringLiteral("&#927;&#916;&#927;&#931;")
                                       << QStringList{QStringLiteral("\u03BF\u03B4\u03BF\u03C3:1")};
    // The two Chinese characters give two entries, the pair and its second character alone. The
    // emoji is a word of its own and comes last, as its first UTF-16 unit (D83C) is above 6771.
    QTest::newRow("emoji and Chinese, raw")
        << QStringLiteral("Vinho \U0001F377 \u6771\u4EAC")
        << QStringList{QStringLiteral("vinho:1"), QStringLiteral("\u4EAC:1"),
                       QStringLiteral("\u6771\u4EAC:1"), QStringLiteral("\U0001F377:1")};
    // The accent is dropped, so "café" is indexed as "cafe". The two-letter words, one of them
    // starting with a reference, give no entries.
    QTest::newRow("Latin-1 raw, beside a reference") << QStringLiteral("caf\u00e9 &#231;a va")
                                                     << QStringList{QStringLiteral("cafe:1")};
}

void TestTrelmLanguageDataRichText::rawCharactersReachTheIndex()
{
    QFETCH(QString, run);
    QFETCH(QStringList, words);
    TrelmDataRichText component;
    component.languageData(QStringLiteral("fr"), true)->text =
        QStringLiteral("<zu_text_04><f=Arial >") + run;
    ResourceReferenceOperation operation;
    operation.initSearchIndexing();
    operation.language = QStringLiteral("fr");
    component.applyOperation(&operation);
    // The whole list is compared, so an extra word or another order fails too.
    QCOMPARE(operation.searchIndex->entries(QStringLiteral("fr")), words);
}

void TestTrelmLanguageDataRichText::fontGlyphs()
{
    TrelmDataRichText component;
    component.languageData(QString(), true)->text =
        QStringLiteral("<zu_text_04><f=DejaVu%20Sans b=1 >&#233;t&#233;");
    ResourceReferenceOperation operation;
    operation.initFontGlyphIndexing();
    component.applyOperation(&operation);
    const QList<FontGlyphEntry> entries = operation.fontGlyphIndex->entries();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().family(), QStringLiteral("dejavu sans"));
    QVERIFY(entries.first().isBold());
    // Each character is kept once and in the order of its code: "été" gives t (0074), then é
    // (00E9). The family is stored in lower case, and b=1 makes the entry a bold one.
    QCOMPARE(entries.first().glyphs(), QString::fromUtf8("té"));
}

void TestTrelmLanguageDataRichText::removedPageLinkLeavesTheText()
{
    TrelmDataRichText component;
    const QString linked = QStringLiteral("<zu_text_04><f=Arial lnk=trelm://gone.wpml| >a<f=Arial "
                                          "lnk=trelm://kept.wpml| >b");
    TrelmLanguageDataRichText *record = component.languageData(QString(), true);
    record->text = linked;
    ResourceReferenceOperation other;
    other.initRemoveLinksToPage(QStringLiteral("elsewhere.wpml"));
    // Removing links to a page that the text doesn't link to must leave the markup exactly as it
    // was.
    component.applyOperation(&other);
    QCOMPARE(record->text, linked);

    ResourceReferenceOperation removal;
    removal.initRemoveLinksToPage(QStringLiteral("gone.wpml"));
    component.applyOperation(&removal);
    QVERIFY(!record->text.contains(QStringLiteral("gone.wpml")));
    QVERIFY(record->text.contains(QStringLiteral("lnk=trelm://kept.wpml| >b")));
    // Only the link goes; both words stay. plainText() puts a space after each run, so the runs
    // "a" and "b" give "a b " with a space at the end.
    QCOMPARE(record->plainText(), QStringLiteral("a b "));
}

QUILLORA_TEST_MAIN(TestTrelmLanguageDataRichText)
#include "tst_trelmlanguagedatarichtext.moc"
