/*
 * Checks how a media record becomes object and embed markup, and how it is stored as XML. The
 * tests set the fields of MediaPlaybackOptions and compare what generateHtml() returns; the last
 * two go through fromXmlString() and toXmlString(). The link's type decides the address: a file
 * link is put under zu_files/, a web link is used as given, and a page link leaves the address
 * empty.
 */
#include "components/media/mediaplaybackoptions.h"

#include "support/testprogram.h"

#include <QDomDocument>
#include <QtTest>

// The media file record of older video records and the object and embed
// markup it writes.
class TestMediaPlaybackOptions : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWriteNothing();
    void fileLinkMarkup();
    void webLinkMarkup();
    void otherLinkKeepsTheMarkup();
    void addressIsEscaped();
    void partialRecord();
    void storedForm();
};

void TestMediaPlaybackOptions::defaultsWriteNothing()
{
    const MediaPlaybackOptions options;
    QVERIFY(!options.auto_repeat && !options.auto_start);
    QVERIFY(options.display_console);
    QVERIFY(!options.link.isDefined());
    // An undefined link gives no markup at all, not tags with an empty address.
    QCOMPARE(options.generateHtml(), QString());
}

void TestMediaPlaybackOptions::fileLinkMarkup()
{
    MediaPlaybackOptions options;
    options.link.setTypeValue(HyperLink::FileLink);
    // The blank in front has to be trimmed before the folder is added, or the address would read
    // "zu_files/ clip.wmv".
    options.link.setUrl(QStringLiteral(" clip.wmv"));
    options.auto_start = true;
    // The whole text is compared, quotes and blanks included. The one field auto_start comes out
    // twice, as autoplay true and as autostart 1, in the params and again in the embed tag.
    QCOMPARE(options.generateHtml(),
             QStringLiteral("<object data='zu_files/clip.wmv' width='100%' height='100%'>"
                            "<param name=filename value=\"zu_files/clip.wmv\">"
                            "<param name=autoplay value=\"true\"><param name=autostart value=\"1\">"
                            "<param name=loop value=\"false\">"
                            "<embed src=\"zu_files/clip.wmv\" width='100%' height='100%' "
                            "loop=false autoplay='true' autostart='1' "
                            "SHOWCONTROLS='true' controller='true' ></embed></object>"));
}

void TestMediaPlaybackOptions::webLinkMarkup()
{
    MediaPlaybackOptions options;
    options.link.setTypeValue(HyperLink::WebLink);
    options.link.setUrl(QStringLiteral(" http://h/v.mp4 "));
    options.auto_repeat = true;
    // With auto_start left off, the three options now have the opposite values to those in
    // fileLinkMarkup(), so each is seen both on and off.
    options.display_console = false;
    const QString html = options.generateHtml();
    QVERIFY2(html.startsWith(QLatin1String("<object data='http://h/v.mp4' ")), qPrintable(html));
    QVERIFY(html.contains(QLatin1String("<param name=filename value=\"http://h/v.mp4\">")));
    QVERIFY(html.contains(QLatin1String("<param name=autoplay value=\"false\">"
                                        "<param name=autostart value=\"0\">"
                                        "<param name=loop value=\"true\">")));
    QVERIFY(html.contains(QLatin1String("<embed src=\"http://h/v.mp4\" width='100%' height='100%' "
                                        "loop=true autoplay='false' autostart='0' "
                                        "SHOWCONTROLS='false' controller='false' >")));
    QVERIFY(!html.contains(QLatin1String("zu_files")));
}

void TestMediaPlaybackOptions::otherLinkKeepsTheMarkup()
{
    MediaPlaybackOptions options;
    options.link.setTypeValue(HyperLink::PageLink);
    // The link is defined, so the markup is written, but the page's name must not turn up as a
    // media address.
    options.link.setUrl(QStringLiteral("contact.wpml"));
    const QString html = options.generateHtml();
    QVERIFY2(html.startsWith(QLatin1String("<object data='' width='100%'")), qPrintable(html));
    QVERIFY(html.contains(QLatin1String("<embed src=\"\" ")));
    QVERIFY(html.endsWith(QLatin1String("></embed></object>")));
}

void TestMediaPlaybackOptions::addressIsEscaped()
{
    MediaPlaybackOptions options;
    options.link.setTypeValue(HyperLink::WebLink);
    // The address holds both kinds of quote because the markup uses both: data stands in single
    // quotes, value and src in double ones. A quote left as it is would end its attribute early.
    options.link.setUrl(QStringLiteral("http://h/a'b\"c.mp4?x=1&y=<2>"));
    const QString html = options.generateHtml();
    const QString escaped = QStringLiteral("http://h/a&#39;b&#34;c.mp4?x=1&#38;y=&#60;2&#62;");
    QVERIFY2(html.contains(QStringLiteral("data='") + escaped + QStringLiteral("'")),
             qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("value=\"") + escaped + QStringLiteral("\"")));
    QVERIFY(html.contains(QStringLiteral("src=\"") + escaped + QStringLiteral("\"")));
    // No tag comes from the address: the object, four params, the embed
    // and the two end tags.
    QCOMPARE(html.count(QLatin1Char('<')), 8);
}

void TestMediaPlaybackOptions::partialRecord()
{
    MediaPlaybackOptions options;
    // Only auto_start is in the XML. The console stays on, so an element that is missing keeps the
    // default and does not mean false.
    QVERIFY(options.fromXmlString(
        QStringLiteral("<html_data><auto_start val=\"1\"/></html_data>"), QStringLiteral("html_data")));
    QVERIFY(options.auto_start);
    QVERIFY(!options.auto_repeat);
    QVERIFY(options.display_console);
    QVERIFY(!options.link.isDefined());
}

void TestMediaPlaybackOptions::storedForm()
{
    MediaPlaybackOptions options;
    options.auto_repeat = true;
    options.link.setTypeValue(HyperLink::FileLink);
    options.link.setUrl(QStringLiteral("clip.wmv"));
    const QString xml = options.toXmlString(QStringLiteral("html_data"), false);
    QDomDocument document;
    QVERIFY(document.setContent(xml));
    QStringList names;
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    // The names are compared in document order, so a field that is renamed, added or moved fails
    // here.
    QCOMPARE(names, (QStringList{"auto_repeat", "auto_start", "display_console", "link"}));
    MediaPlaybackOptions read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("html_data")));
    // The markup depends on the two things set above, the loop and the link, so equal markup shows
    // that both were stored and read.
    QCOMPARE(read.generateHtml(), options.generateHtml());
}

QUILLORA_TEST_MAIN(TestMediaPlaybackOptions)
#include "tst_mediaplaybackoptions.moc"
