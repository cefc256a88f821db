/*
 * Tests the older text component, which is read from stored pages and turned into current
 * components. Reading upgrades its text to the current markup; toRichTextData and toBlogButton
 * then split it into a rich text component and, when the blog is enabled, a button, and loading a
 * whole page does both. Other tests cover the stored form, copying, identity, image names and the
 * link and search operations on language records. The page test reads files from the source tree
 * into a project set up once in initTestCase.
 */
#include "components/button/trelmdatabutton.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmdatatext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "components/text/trelmlanguagedatatext.h"
#include "model/values/hyperlink.h"
#include "model/search/searchindexer.h"
#include "model/site/projectcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "textfontfixture.h"
#include "testpaths.h"

#include "support/testprogram.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString Current = QStringLiteral("<zu_text_04><a=left f=Arial s=16.00 c=#000000 >Hi");

// A component as an older page stores it, read back.
std::unique_ptr<TrelmDataText> readComponent(const QString &text, const QString &language = QString())
{
    TrelmDataText stored;
    // The component is written with a text that holds only the marker, and the escaped marker in
    // the XML is then replaced by the wanted text. That way the surrounding XML is what the
    // component really writes, and the old text takes the same way in as one from a stored page.
    // It has to be escaped, since it lands inside the XML.
    stored.unid = QStringLiteral("1a2b");
    stored.languageData(language)->text = QStringLiteral("<zu_text_04>");
    QString xml = stored.toXmlString(QStringLiteral("dump"), true);
    xml.replace(QLatin1String("&lt;zu_text_04&gt;"), text.toHtmlEscaped());
    auto read = std::make_unique<TrelmDataText>();
    if (!read->fromXmlString(xml, QStringLiteral("dump")))
        return nullptr;
    return read;
}

QString legacyPage(const QString &name)
{
    // An unreadable file and an empty one both give an empty string; the caller treats either as a
    // failure.
    QFile file(QString::fromUtf8(TestPaths::SourceDir)
               + QStringLiteral("/tests/components/text/legacypages/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestTrelmDataText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaults();
    void storedForm();
    void scaleMarkupSizes_data();
    void scaleMarkupSizes();
    void scaleHtmlFontSizes_data();
    void scaleHtmlFontSizes();
    void upgrade_data();
    void upgrade();
    void upgradeIsStable();
    void textRect_data();
    void textRect();
    void toRichTextData();
    void noBlogButton();
    void blogButton();
    void renewIdentity();
    void copyFrom();
    void recordImageName_data();
    void recordImageName();
    void recordOperations();
    void recordWithoutMarker();
    void legacyPages_data();
    void legacyPages();

private:
    // Members are destroyed in reverse order, so the project goes before the folder it points to
    // is removed.
    QTemporaryDir m_site;
    std::unique_ptr<WebProject> m_project;
};

void TestTrelmDataText::initTestCase()
{
    QVERIFY(!TextFontFixture::loadDejaVuSans().isEmpty());
    QVERIFY(m_site.isValid());
    m_project = std::make_unique<WebProject>();
    // QTemporaryDir::path() has no trailing slash, so one is added to form the root folder.
    m_project->projectContext().setRootFolder(m_site.path() + QLatin1Char('/'));
}

void TestTrelmDataText::defaults()
{
    TrelmDataText data;
    QCOMPARE(data.className(), QStringLiteral("TrelmDataText"));
    QCOMPARE(data.geometry.size, QSize(100, 100));
    QVERIFY(!data.enabled_blog);
    // An unset colour is neither a valid colour nor a theme reference; its theme index is -1.
    QVERIFY(!data.blog_col_but_bg1.isValid());
    QCOMPARE(data.blog_col_but_bg1.themeIndex(), -1);
    QVERIFY(!data.createModule());
    QVERIFY(data.hasBackground());
    QCOMPARE(data.generateHtml(nullptr), QString());
    // Records are stored under their class name, so these lookups must succeed for the text, its
    // language records and those of the button made from it.
    QVERIFY(XmlMapping::createByClassName(QStringLiteral("TrelmDataText")));
    QVERIFY(XmlMapping::createByClassName(QStringLiteral("TrelmLanguageDataText")));
    QVERIFY(XmlMapping::createByClassName(QStringLiteral("TrelmLanguageDataButton")));
}

void TestTrelmDataText::storedForm()
{
    TrelmDataText data;
    data.languageData(QStringLiteral("en"))->text = Current;
    data.blog_id = QStringLiteral("news");
    data.enabled_blog = true;
    data.blog_col_button_gloss = TrelmColor(QColor(Qt::red));
    const QString xml = data.toXmlString(QStringLiteral("dump"), true);
    const QStringList order = {QStringLiteral("<geometry"), QStringLiteral("<lang_datas"),
                               QStringLiteral("<background"), QStringLiteral("<data"),
                               QStringLiteral("<blog_id"), QStringLiteral("<enabled_blog"),
                               QStringLiteral("<blog_col_but_bg1"),
                               QStringLiteral("<blog_col_button_gloss"),
                               QStringLiteral("<blog_col_but_text"),
                               QStringLiteral("<display_text_as_image"), QStringLiteral("<unid"),
                               QStringLiteral("<hidden_langs"), QStringLiteral("<text_vector")};
    // Starting at -1 makes a missing first tag fail too: indexOf gives -1, which is not greater
    // than last. The tags have no closing bracket, so attributes may follow the name.
    int last = -1;
    for (const QString &tag : order) {
        const int at = xml.indexOf(tag);
        QVERIFY2(at > last, qPrintable(tag));
        last = at;
    }
    // The blank after the name keeps lang_datas and text_vector from matching.
    QVERIFY(xml.indexOf(QLatin1String("<lang ")) < xml.indexOf(QLatin1String("<text "))
            && xml.indexOf(QLatin1String("<text ")) < xml.indexOf(QLatin1String("<img_text")));

    TrelmDataText read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("dump")));
    QCOMPARE(read.toXmlString(QStringLiteral("dump"), true), xml);
    QCOMPARE(read.blog_col_button_gloss.color(), QColor(Qt::red));
}

void TestTrelmDataText::scaleMarkupSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("upward");
    QTest::addColumn<QString>("scaled");
    // Scaling up multiplies by 4/3, rounds to a whole number and writes two decimals: 12 gives
    // 16.00, while 7 gives 9.33 and so 9.00.
    QTest::newRow("up") << QStringLiteral("<a s=12 >x<s=7 >y") << true
                        << QStringLiteral("<a s=16.00 >x<s=9.00 >y");
    QTest::newRow("fraction") << QStringLiteral("s=10.5 ") << true << QStringLiteral("s=14.00 ");
    QTest::newRow("down") << QStringLiteral("s=12 ") << false << QStringLiteral("s=9.00 ");
    // A size counts only when a blank ends the number, so text that happens to close with s=12 is
    // left alone.
    QTest::newRow("no blank after it") << QStringLiteral("a s=12") << true << QStringLiteral("a s=12");
    // A number that cannot be parsed becomes 0.00 instead of being left as it was.
    QTest::newRow("unreadable number") << QStringLiteral("s=1..2 ") << true << QStringLiteral("s=0.00 ");
    QTest::newRow("nothing to scale") << QStringLiteral("plain") << true << QStringLiteral("plain");
}

void TestTrelmDataText::scaleMarkupSizes()
{
    QFETCH(QString, text);
    QFETCH(bool, upward);
    QFETCH(QString, scaled);
    QCOMPARE(TrelmDataText::scaleMarkupSizes(text, upward), scaled);
}

void TestTrelmDataText::scaleHtmlFontSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("upward");
    QTest::addColumn<QString>("scaled");
    // 10 * 3/4 = 7.5 is rounded up to 8 and 11 * 3/4 = 8.25 down to 8, so two sizes can fall
    // together and scaling back up cannot tell them apart.
    QTest::newRow("halves") << QStringLiteral("font-size:10pt;a font-size:11pt;") << false
                            << QStringLiteral("font-size:8.00pt;a font-size:8.00pt;");
    QTest::newRow("twelve") << QStringLiteral("font-size:12pt;") << false
                            << QStringLiteral("font-size:9.00pt;");
    QTest::newRow("up") << QStringLiteral("font-size:9pt;") << true << QStringLiteral("font-size:12.00pt;");
    // Only sizes in pt are matched; the same number in px passes through.
    QTest::newRow("pixels untouched") << QStringLiteral("font-size:12px;") << false
                                      << QStringLiteral("font-size:12px;");
}

void TestTrelmDataText::scaleHtmlFontSizes()
{
    QFETCH(QString, text);
    QFETCH(bool, upward);
    QFETCH(QString, scaled);
    QCOMPARE(TrelmDataText::scaleHtmlFontSizes(text, upward), scaled);
}

void TestTrelmDataText::upgrade_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::newRow("current") << Current << Current;
    // The first two sizes belong to runs and are scaled; the last s=12 is plain text at the end
    // with no blank after it, and stays.
    QTest::newRow("sizes in points")
        << QStringLiteral("<trelm_text_01><f=Arial s=12 >a<f=Arial s=7 >b s=12")
        << QStringLiteral("<zu_text_04><f=Arial s=16.00 >a<f=Arial s=9.00 >b s=12");
    QTest::newRow("marker only") << QStringLiteral("<trelm_text_02><f=Arial s=12 >a")
                                 << QStringLiteral("<zu_text_04><f=Arial s=12 >a");
    // The marker is looked for at the very start. One leading blank sends the text down the HTML
    // path, which still has to yield current markup.
    QTest::newRow("marker not at the start is html")
        << QStringLiteral(" <trelm_text_02>a") << QString();
    // Unlike sizes under the oldest marker, the figure of an HTML size is kept: 12pt ends as
    // s=12.00.
    QTest::newRow("html") << QStringLiteral(
        "<html><body><p><span style=\"font-family:'DejaVu Sans'; font-size:12pt;\">Hi</span></p>"
        "</body></html>")
                          << QStringLiteral("<zu_text_04><a=left f=DejaVu%20Sans s=12.00 c=#000000 "
                                            "y=0 b=0 i=0 u=0 w=400 tt= >Hi");
    // Even empty stored text must come back with the current marker in front.
    QTest::newRow("empty") << QString() << QString();
}

void TestTrelmDataText::upgrade()
{
    QFETCH(QString, stored);
    QFETCH(QString, read);
    const std::unique_ptr<TrelmDataText> data = readComponent(stored);
    QVERIFY(data);
    const QString text = data->languageData(QString())->text;
    // An empty "read" stands for whatever the HTML reading writes.
    if (read.isEmpty())
        QVERIFY2(text.startsWith(QLatin1String("<zu_text_04>")), qPrintable(text));
    else
        QCOMPARE(text, read);
}

void TestTrelmDataText::upgradeIsStable()
{
    // After the first reading the text carries the current marker, so a second one must not scale
    // again; otherwise 16.00 would go on to 21.
    const std::unique_ptr<TrelmDataText> data =
        readComponent(QStringLiteral("<trelm_text_01><f=Arial s=12 >a"));
    QVERIFY(data);
    const QString once = data->toXmlString(QStringLiteral("dump"), true);
    TrelmDataText again;
    QVERIFY(again.fromXmlString(once, QStringLiteral("dump")));
    QCOMPARE(again.toXmlString(QStringLiteral("dump"), true), once);
}

void TestTrelmDataText::textRect_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("plain") << 0 << 0 << 0 << QRect(0, 0, 300, 200);
    // A quarter of the radius, rounded down, is taken off each side: 3 gives 0, 4 gives 1 and 10
    // gives 2.
    QTest::newRow("radius 3") << 3 << 0 << 0 << QRect(0, 0, 300, 200);
    QTest::newRow("radius 4") << 4 << 0 << 0 << QRect(1, 1, 298, 198);
    QTest::newRow("radius 10") << 10 << 0 << 0 << QRect(2, 2, 296, 196);
    // 20 / 4 + 2 + 3 = 10 on each side, so 300 by 200 becomes 280 by 180.
    QTest::newRow("all") << 20 << 2 << 3 << QRect(10, 10, 280, 180);
}

void TestTrelmDataText::textRect()
{
    QFETCH(int, radius);
    QFETCH(int, border);
    QFETCH(int, margin);
    QFETCH(QRect, rect);
    TrelmDataText data;
    data.geometry.size = QSize(300, 200);
    data.background.setCornerSize(radius);
    data.background.border_size = border;
    data.data.text_margin = margin;
    QCOMPARE(data.textRect(), rect);
}

void TestTrelmDataText::toRichTextData()
{
    TrelmDataText data;
    data.unid = QStringLiteral("1a2b");
    data.geometry.pos = QPoint(40, 30);
    data.geometry.size = QSize(300, 200);
    data.background.border_size = 2;
    data.data.text_margin = 7;
    data.display_text_as_image = true;
    data.hidden_langs = QStringList{QStringLiteral("de")};
    TrelmLanguageDataText *english = data.languageData(QStringLiteral("en"));
    english->text = Current;
    english->img_text.setImageName(QStringLiteral("zu_1a2b_en_text.png"));
    data.languageData(QStringLiteral("fr"))->text = QStringLiteral("<zu_text_04>Salut");

    const std::unique_ptr<TrelmDataRichText> converted = data.toRichTextData();
    QVERIFY(converted);
    // The unid is carried over, and so is the image name that contains it, so the converted
    // component still refers to the same image.
    QCOMPARE(converted->unid, QStringLiteral("1a2b"));
    QCOMPARE(converted->geometry, data.geometry);
    QCOMPARE(converted->background.border_size, 2);
    QCOMPARE(converted->data.text_margin, 7);
    QVERIFY(converted->display_text_as_image);
    QCOMPARE(converted->hidden_langs, data.hidden_langs);
    QCOMPARE(converted->lang_datas.languageCodes(),
             QStringList({QStringLiteral("en"), QStringLiteral("fr")}));
    // Each language record must change class too; one left in the old class would be stored under
    // the old name again.
    for (int i = 0; i < converted->lang_datas.count(); ++i)
        QCOMPARE(converted->lang_datas.at(i)->className(), QStringLiteral("TrelmLanguageDataRichText"));
    const TrelmLanguageDataRichText *record = converted->languageData(QStringLiteral("en"), false);
    QVERIFY(record);
    QCOMPARE(record->text, Current);
    QCOMPARE(record->img_text.imageName(), QStringLiteral("zu_1a2b_en_text.png"));
    // Blog settings have no place in the rich text component; toBlogButton is what carries them
    // on.
    QVERIFY(!converted->toXmlString(QStringLiteral("dump"), true).contains(QLatin1String("blog")));
}

void TestTrelmDataText::noBlogButton()
{
    TrelmDataText data;
    // A blog id alone is not enough: enabled_blog is still false, so there is no button.
    data.blog_id = QStringLiteral("news");
    QVERIFY(!data.toBlogButton());
}

void TestTrelmDataText::blogButton()
{
    TrelmDataText data;
    data.geometry.pos = QPoint(40, 30);
    data.geometry.size = QSize(300, 200);
    data.geometry.z = 4;
    data.geometry.rot = 30;
    data.enabled_blog = true;
    data.blog_id = QStringLiteral("news");
    data.blog_col_but_bg1 = TrelmColor(QColor(0x33, 0x66, 0x99));
    data.blog_col_but_text = TrelmColor(2, QPalette::Dark, 80);
    // Two records without text, only to see that the button gets one for each language in the same
    // order.
    data.languageData(QStringLiteral("fr"));
    data.languageData(QStringLiteral("en"));

    const std::unique_ptr<TrelmDataButton> button = data.toBlogButton();
    QVERIFY(button);
    // The button hangs below the text's lower right corner: x is 40 + 300 - 100 = 240 and y is 30
    // + 200 = 230. The stacking order is kept, the rotation of 30 is not.
    QCOMPARE(button->geometry.pos, QPoint(240, 230));
    QCOMPARE(button->geometry.size, QSize(100, 25));
    QCOMPARE(button->geometry.z, 4);
    QCOMPARE(button->geometry.rot, 0);
    const ButtonGraphicProperties &look = button->graphic_props;
    QCOMPARE(look.link.linkType(), 7);
    QCOMPARE(look.link.trimmedUrl(), QStringLiteral("news"));
    QCOMPARE(look.button_style, 2);
    QVERIFY(!look.enabled_over);
    QCOMPARE(look.state_normal.bg.color.color(), QColor(0x33, 0x66, 0x99));
    // The theme colour is passed on as a reference of index, role and alpha rather than resolved
    // to RGB.
    QVERIFY(look.state_normal.font_color.isThemeColor());
    QCOMPARE(look.state_normal.font_color.themeIndex(), 2);
    QCOMPARE(look.state_normal.font_color.paletteRole(), int(QPalette::Dark));
    QCOMPARE(look.state_normal.font_color.alphaPercent(), 80);
    // The aqua look: border as the background, white glare, lighter relief.
    QCOMPARE(look.state_normal.border_color.color(), QColor(0x33, 0x66, 0x99));
    // Comparing two QColor objects includes alpha, so the RGB part and the alpha are checked
    // apart: opaque white would not equal this white at alpha 102.
    QCOMPARE(look.state_normal.inner_border_color.color().rgb(), QColor(Qt::white).rgb());
    QCOMPARE(look.state_normal.inner_border_color.color().alpha(), 102);
    QCOMPARE(look.state_normal.bg_3d_color.color(), QColor(0x33, 0x66, 0x99).lighter(150));
    QCOMPARE(button->lang_datas.languageCodes(),
             QStringList({QStringLiteral("fr"), QStringLiteral("en")}));
    for (const QString &language : button->lang_datas.languageCodes())
        QCOMPARE(button->languageData(language, false)->label, QStringLiteral("% comments"));
}

void TestTrelmDataText::renewIdentity()
{
    TrelmDataText data;
    data.unid = QStringLiteral("old");
    TrelmLanguageDataText *record = data.languageData(QStringLiteral("en"));
    record->img_text.setImageName(QStringLiteral("zu_old_en_text.png"));
    // Committing first settles the image's modification id and clears its modified flag, so both
    // later checks start from a known state.
    record->img_text.commitModification();
    const QString id = record->img_text.modificationId();
    data.renewIdentity();
    QVERIFY(data.unid != QLatin1String("old"));
    // The record pointer is still used after renewIdentity, which changes the records in place.
    // The new id is already committed, so a renewed component does not count as modified.
    QVERIFY(record->img_text.modificationId() != id);
    QVERIFY(!record->img_text.isModified());
}

void TestTrelmDataText::copyFrom()
{
    TrelmDataText source;
    source.unid = QStringLiteral("src");
    source.blog_id = QStringLiteral("b");
    source.enabled_blog = true;
    source.blog_col_but_text = TrelmColor(QColor(Qt::blue));
    source.data.text_margin = 9;
    source.languageData(QStringLiteral("en"))->text = Current;
    TrelmDataText copy;
    copy.copyFrom(&source);
    // copyFrom takes the unid as well, so the copy is the same component as far as stored XML
    // goes; renewIdentity is what tells the two apart.
    QCOMPARE(copy.toXmlString(QStringLiteral("dump"), true),
             source.toXmlString(QStringLiteral("dump"), true));
    // The records are copies, not shared.
    copy.languageData(QStringLiteral("en"))->text = QStringLiteral("<zu_text_04>other");
    QCOMPARE(source.languageData(QStringLiteral("en"))->text, Current);
    // A null source is ignored: the unid from the first copy is still there.
    copy.copyFrom(nullptr);
    QCOMPARE(copy.unid, QStringLiteral("src"));
}

void TestTrelmDataText::recordImageName_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("language") << QStringLiteral("en") << QStringLiteral("zu_1a2b_en_text.png");
    // Without a language its segment is dropped together with the underscore, so no double
    // underscore appears.
    QTest::newRow("no language") << QString() << QStringLiteral("zu_1a2b_text.png");
}

void TestTrelmDataText::recordImageName()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    TrelmDataText data;
    data.unid = QStringLiteral("1a2b");
    TrelmLanguageDataText *record = data.languageData(language);
    QCOMPARE(record->imageFileName(&data), name);
    // Without a component there is no unid to build the name from, so the result is empty.
    QCOMPARE(record->imageFileName(nullptr), QString());

    // An operation names the image after the component ...
    ResourceReferenceOperation pages(ResourceReferenceOperation::RETRIEVE_ALL_INTERNAL_PAGES);
    data.applyOperation(&pages);
    QCOMPARE(record->img_text.imageName(), name);
    // ... and leaves a name that is already right untouched.
    record->img_text.commitModification();
    data.applyOperation(&pages);
    QVERIFY(!record->img_text.isModified());
    // Without a component the record keeps its name.
    ResourceReferenceOperation alone(ResourceReferenceOperation::RETRIEVE_ALL_INTERNAL_PAGES);
    record->applyOperation(&alone);
    QCOMPARE(record->img_text.imageName(), name);
}

void TestTrelmDataText::recordOperations()
{
    TrelmDataText data;
    const QString linked = QStringLiteral("<zu_text_04><f=Arial lnk=trelm://gone.wpml| >alpha<f=Arial "
                                          "lnk=trelm://kept.wpml| >beta");
    TrelmLanguageDataText *record = data.languageData(QStringLiteral("fr"));
    record->text = linked;
    // Each run's text is followed by a blank, the last one too, so words of neighbouring runs do
    // not join.
    QCOMPARE(record->plainText(), QStringLiteral("alpha beta "));

    ResourceReferenceOperation other;
    other.initRemoveLinksToPage(QStringLiteral("elsewhere.wpml"));
    data.applyOperation(&other);
    QCOMPARE(record->text, linked);

    ResourceReferenceOperation removal;
    removal.initRemoveLinksToPage(QStringLiteral("gone.wpml"));
    data.applyOperation(&removal);
    // Only the link to the removed page goes; the other run keeps its own.
    QVERIFY(!record->text.contains(QStringLiteral("gone.wpml")));
    QVERIFY(record->text.contains(QStringLiteral("kept.wpml")));

    ResourceReferenceOperation search;
    search.initSearchIndexing();
    search.language = QStringLiteral("fr");
    data.applyOperation(&search);
    QVERIFY2(search.searchIndex->entries(QStringLiteral("fr")).contains(QStringLiteral("alpha:1")),
             qPrintable(search.searchIndex->entries(QStringLiteral("fr")).join(QLatin1Char(','))));
}

void TestTrelmDataText::recordWithoutMarker()
{
    TrelmLanguageDataText record;
    record.text = QStringLiteral("<p>plain <a href=\"gone.wpml\">x</a></p>");
    // Text without the marker is not treated as markup: it yields no plain text, and link removal
    // leaves it alone even though it names the page. The upgrade happens when a component is read,
    // and this record was filled directly.
    QCOMPARE(record.plainText(), QString());
    ResourceReferenceOperation removal;
    removal.initRemoveLinksToPage(QStringLiteral("gone.wpml"));
    record.applyOperation(&removal);
    QCOMPARE(record.text, QStringLiteral("<p>plain <a href=\"gone.wpml\">x</a></p>"));
}

void TestTrelmDataText::legacyPages_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("components");
    // The count includes the blog button: 3 stands for the converted text, the component after it
    // and the button, while the rows with 1 get no button.
    QTest::newRow("sizes in points") << QStringLiteral("text01.wpml")
                                     << QStringLiteral("<zu_text_04><a=left f=Arial s=16.00 c=#000000 >Bonjour")
                                     << 3;
    QTest::newRow("marker only") << QStringLiteral("text02.wpml")
                                 << QStringLiteral("<zu_text_04><a=left f=Arial s=16.00 c=#000000 >Salut")
                                 << 1;
    QTest::newRow("html") << QStringLiteral("texthtml.wpml") << QStringLiteral("s=12.00") << 1;
}

void TestTrelmDataText::legacyPages()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(int, components);
    const QString stored = legacyPage(file);
    QVERIFY(!stored.isEmpty());
    WebPageData page(m_project.get(), QStringLiteral("index.wpml"));
    QVERIFY(page.fromXmlString(stored, QStringLiteral("web_page")));
    const XmlMappingList &list = page.components();
    QCOMPARE(list.count(), components);

    // The page was stored with the old component class; after reading, the first entry is already
    // a rich text component, with unid, position and settings taken over.
    auto *converted = dynamic_cast<TrelmDataRichText *>(list.at(0));
    QVERIFY(converted);
    QCOMPARE(converted->unid, QStringLiteral("1a2b"));
    QCOMPARE(converted->geometry.pos, QPoint(40, 30));
    QCOMPARE(converted->data.text_margin, 4);
    const QString first = converted->lang_datas.languageCodes().value(0);
    const QString convertedText = converted->languageData(first, false)->text;
    QVERIFY2(convertedText.startsWith(QLatin1String("<zu_text_04>")), qPrintable(convertedText));
    QVERIFY2(convertedText.contains(text), qPrintable(convertedText));

    const QString saved = page.toXmlString(QStringLiteral("web_page"), true);
    // A page once saved has no remains of the old class or the old markers, so nothing is left to
    // convert at the next reading.
    QVERIFY(!saved.contains(QLatin1String("TrelmDataText")));
    QVERIFY(!saved.contains(QLatin1String("trelm_text_")));
    QVERIFY(saved.contains(QLatin1String("&lt;zu_text_04&gt;")));

    if (components == 3) {
        // The blog button goes after every other component.
        QCOMPARE(static_cast<TrelmDataRichText *>(list.at(1))->unid, QStringLiteral("after"));
        auto *button = dynamic_cast<TrelmDataButton *>(list.at(2));
        QVERIFY(button);
        QCOMPARE(button->geometry.pos, QPoint(240, 230));
        QCOMPARE(button->graphic_props.link.trimmedUrl(), QStringLiteral("news"));
        QCOMPARE(button->graphic_props.state_normal.font_color.toString(), QStringLiteral("@2-3:80"));
        QCOMPARE(button->languageData(QStringLiteral("en"), false)->label, QStringLiteral("% comments"));
        QCOMPARE(button->languageData(QStringLiteral("fr"), false)->label, QStringLiteral("% comments"));
    }
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QUILLORA_TEST_MAIN(TestTrelmDataText)
#include "tst_trelmdatatext.moc"
