/*
 * Checks HyperLink in its two written forms: the XML stored with a component, and the one-line
 * text made by toUrlText() and read by fromUrlText(). That text is a head naming the kind of link
 * and its address, a bar, and then pieces such as "win=new&". Repair of web addresses happens when
 * the XML is read, not when the address is set or written. Other tests cover the target language,
 * which depends on the languages of the project, and the quick check that lets readers pass over
 * texts without page or file links.
 */
#include "model/values/hyperlink.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/webproject.h"

#include "model/values/hyperlinkmetatypes.h"
#include "support/testprogram.h"

#include <QtTest>

namespace {

// A record holding one link, as components do.
class LinkOwner : public XmlMapping
{
public:
    // One mapping serves both directions: the tests write one owner and read the result into
    // another.
    void xmlSerialize(XmlMappingContext *ctx) override { mapObject(ctx, QStringLiteral("link"), &link); }

    HyperLink link;
};

// The defaults give a link without frame, anchor, language or script, so a row names only what it
// is about. An opening of -1 is the default, 0 the same window and 1 a new or named one.
HyperLink makeLink(int type, const QString &url, int opening, const QString &frameTarget = QString(),
                   const QString &anchor = QString(), const QString &language = QString(),
                   const QString &script = QString())
{
    HyperLink link;
    // The numbers used in the rows are: 0 no link, 1 page, 2 web address, 3 language, 4 file, 5
    // e-mail, 6 market card, 7 blog and 8 form button.
    link.setTypeValue(type);
    link.setUrl(url);
    link.setOpening(opening);
    link.setFrameTarget(frameTarget);
    link.setAnchor(anchor);
    link.setTargetLanguage(language);
    link.js_onclick = script;
    return link;
}

// Every field, for comparing links in one go.
QString fields(const HyperLink &link)
{
    // One arg() call: a field holding "%1" must not be filled in itself.
    return QStringLiteral("type=%1 url=%2 opening=%3 anchor=%4 lng=%5 win=%6 js=%7")
        .arg(QString::number(link.linkType()), link.trimmedUrl(), QString::number(link.opening()),
             link.anchor(), link.targetLanguage(nullptr), link.frameTarget(), link.js_onclick);
}

} // namespace


class tst_HyperLink : public QObject
{
    Q_OBJECT

private slots:
    void newLink()
    {
        const HyperLink link;
        QCOMPARE(link.linkType(), 0);
        // The default opening of -1 is a third state: the link claims neither the same window nor
        // a new one.
        QCOMPARE(link.opening(), -1);
        QVERIFY(!link.opensInNewWindow());
        QVERIFY(!link.opensInSameWindow());
        QVERIFY(!link.isDefined());
        QCOMPARE(link.toUrlText(nullptr), QStringLiteral("|"));
        QCOMPARE(HyperLink::anchorPrefix(), QStringLiteral("anchor-"));

        LinkOwner owner;
        // Pins the names and the order of the stored elements. Empty fields are written as well,
        // but the choices by copy are absent as long as there are none.
        QCOMPARE(owner.toXmlString(QStringLiteral("dump"), false),
                 QStringLiteral("<dump>\n"
                                "  <link>\n"
                                "    <url val=\"\"/>\n"
                                "    <type val=\"0\"/>\n"
                                "    <opening val=\"-1\"/>\n"
                                "    <anchor val=\"\"/>\n"
                                "    <target_language val=\"\"/>\n"
                                "    <frm_target val=\"\"/>\n"
                                "    <js_onclick val=\"\"/>\n"
                                "  </link>\n"
                                "</dump>\n"));
    }

    // The steps build on each other, each starting from the state the one before has left.
    void setters()
    {
        HyperLink link;
        link.setUrl(QStringLiteral(" card "));
        // setTypeValue() changes the type alone, so the address survives. setType() with the same
        // type, further down, empties it.
        link.setTypeValue(HyperLink::MarketCardLink);
        QCOMPARE(link.trimmedUrl(), QStringLiteral("card"));
        link.setType(HyperLink::PageLink);
        QCOMPARE(link.trimmedUrl(), QStringLiteral("card"));
        link.setType(HyperLink::MarketCardLink);
        QVERIFY(link.isMarketCardLink());
        QCOMPARE(link.trimmedUrl(), QString());

        // Set to 1 first to show that setWebUrl() puts the opening back to 0 along with changing
        // the type.
        link.setOpening(1);
        link.setWebUrl(QStringLiteral("http://host"));
        QVERIFY(link.isWebLink());
        QCOMPARE(link.opening(), 0);

        link.setAnchor(QStringLiteral("top"));
        link.js_onclick = QStringLiteral("f()");
        // clear() resets type and address only. Anchor, opening and script stay, which is why the
        // link still counts as defined afterwards.
        link.clear();
        QCOMPARE(link.linkType(), 0);
        QCOMPARE(link.trimmedUrl(), QString());
        QCOMPARE(link.anchor(), QStringLiteral("top"));
        QCOMPARE(link.opening(), 0);
        QVERIFY(link.isDefined()); // a script-only link

        // A form button is defined by its type alone, with neither an address nor a script.
        link.setTypeValue(HyperLink::FormButtonLink);
        link.js_onclick.clear();
        QVERIFY(link.isDefined());
    }

    void webAddressRepair_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("repaired");

        QTest::newRow("no scheme") << 2 << QStringLiteral("host/page") << QStringLiteral("http://host/page");
        QTest::newRow("page link untouched") << 1 << QStringLiteral("host/page") << QStringLiteral("host/page");
        QTest::newRow("other scheme untouched") << 2 << QStringLiteral("ftp://host") << QStringLiteral("ftp://host");
        QTest::newRow("one slash") << 2 << QStringLiteral("http:/host") << QStringLiteral("http://host");
        QTest::newRow("no slash") << 2 << QStringLiteral("http:host") << QStringLiteral("http://host");
        QTest::newRow("secure, no slash") << 2 << QStringLiteral("https:host") << QStringLiteral("https://host");
        QTest::newRow("secure, one slash") << 2 << QStringLiteral("https:/host") << QStringLiteral("https://host");
        QTest::newRow("short scheme replaced") << 2 << QStringLiteral("www:host") << QStringLiteral("http://host");
        QTest::newRow("colon at 6") << 2 << QStringLiteral("mailto:x") << QStringLiteral("http://mailto:x");
        QTest::newRow("only the start repaired") << 2 << QStringLiteral("host/?go=http:x") << QStringLiteral("http://host/?go=http:x");
        QTest::newRow("scheme later in the address")
            << 2 << QStringLiteral("www.example.com/go?to=https://x.org") << QStringLiteral("http://www.example.com/go?to=https://x.org");
        QTest::newRow("upper-case scheme untouched") << 2 << QStringLiteral("HTTP://HOST/A") << QStringLiteral("HTTP://HOST/A");
        QTest::newRow("any scheme untouched") << 2 << QStringLiteral("Ftp://host/a") << QStringLiteral("Ftp://host/a");
        QTest::newRow("slashes at the end kept") << 2 << QStringLiteral("http://x.org//") << QStringLiteral("http://x.org//");
        // The colon at index 0 follows the same rule as "www:": nothing stands before it, and the
        // colon itself goes.
        QTest::newRow("leading colon") << 2 << QStringLiteral(":x") << QStringLiteral("http://x");
        QTest::newRow("empty stays") << 2 << QString() << QString();
        // Blanks have to go before the scheme is looked for. Otherwise the address would not start
        // with "http" and would get a second scheme.
        QTest::newRow("leading blanks before the scheme") << 2 << QStringLiteral("  http://host/s.mp3") << QStringLiteral("http://host/s.mp3");
        QTest::newRow("blanks around a secure address") << 2 << QStringLiteral("\t https:/host ") << QStringLiteral("https://host");
        QTest::newRow("blanks around, no scheme") << 2 << QStringLiteral(" host/page\n") << QStringLiteral("http://host/page");
        QTest::newRow("blanks only") << 2 << QStringLiteral("   ") << QString();
    }

    void webAddressRepair()
    {
        QFETCH(int, type);
        QFETCH(QString, url);
        QFETCH(QString, repaired);

        LinkOwner owner;
        owner.link.setTypeValue(type);
        owner.link.setUrl(url);
        const QString xml = owner.toXmlString(QStringLiteral("dump"), false);
        // The unrepaired address is expected in the XML, escaped but otherwise unchanged, so the
        // repair seen below can only come from reading.
        QVERIFY(xml.contains(QStringLiteral("<url val=\"%1\"/>").arg(XmlMapping::escapeXml(url)))); // writing never alters it

        LinkOwner read;
        QVERIFY(read.fromXmlString(xml, QStringLiteral("dump")));
        QCOMPARE(read.link.trimmedUrl(), repaired);
    }

    // Quotes, an ampersand and angle brackets are in the values because they have a meaning in XML
    // and must come back as plain characters.
    void storedFormRoundTrip()
    {
        LinkOwner owner;
        owner.link = makeLink(1, QStringLiteral("a \"b\" & c"), 1, QStringLiteral("side"), QStringLiteral("form"),
                              QStringLiteral("en"), QStringLiteral("go('<x>')"));
        LinkOwner read;
        QVERIFY(read.fromXmlString(owner.toXmlString(QStringLiteral("dump"), true), QStringLiteral("dump")));
        QCOMPARE(fields(read.link), fields(owner.link));
        // Compared a second time with the link's own operator, since fields() trims the address
        // and leaves out the choices by copy.
        QVERIFY(read.link == owner.link);

        // Missing children keep what the link had.
        QVERIFY(read.fromXmlString(QStringLiteral("<dump><link><type val=\"5\"/></link></dump>"), QStringLiteral("dump")));
        QCOMPARE(read.link.linkType(), 5);
        QCOMPARE(read.link.anchor(), QStringLiteral("form"));
        QCOMPARE(read.link.js_onclick, QStringLiteral("go('<x>')"));
    }

    // The language chosen for each copy of a page is stored beside the one
    // target language; a link without choices is stored as it always was,
    // and an older one reads as it did.
    void languagesByCopyStoredForm()
    {
        LinkOwner owner;
        owner.link = makeLink(HyperLink::LanguageLink, QString(), 0, QString(), QString(),
                              QStringLiteral("de"));
        // Kept until the end, where the link must give exactly this text again once its choices
        // are gone.
        const QString plain = owner.toXmlString(QStringLiteral("dump"), true);
        QVERIFY(!plain.contains(QLatin1String("by_copy")));

        LinkOwner older;
        QVERIFY(older.fromXmlString(plain, QStringLiteral("dump")));
        QVERIFY(older.link.targetLanguagesByCopy().isEmpty());
        // With no choice for a copy the one stored target applies, even when it is the language of
        // that very copy.
        QCOMPARE(older.link.targetLanguageFrom(nullptr, QStringLiteral("de")), QStringLiteral("de"));

        // The first argument is the language of the copy the visitor is on, the second the one the
        // link leads to. The German copy thus leads to English and the English one to German.
        owner.link.setTargetLanguageFrom(QStringLiteral("de"), QStringLiteral("en"));
        owner.link.setTargetLanguageFrom(QStringLiteral("en"), QStringLiteral("de"));
        LinkOwner read;
        QVERIFY(read.fromXmlString(owner.toXmlString(QStringLiteral("dump"), true),
                                   QStringLiteral("dump")));
        QVERIFY(read.link == owner.link);
        QCOMPARE(read.link.targetLanguageFrom(nullptr, QStringLiteral("de")), QStringLiteral("en"));
        QCOMPARE(read.link.targetLanguage(nullptr), QStringLiteral("de"));

        // A choice taken back: the stored form is the older one again.
        read.link.setTargetLanguageFrom(QStringLiteral("de"), QString());
        // An empty target removes the choice for that copy. When the last one has gone, the
        // by_copy part disappears from the XML too.
        read.link.setTargetLanguageFrom(QStringLiteral("en"), QString());
        QCOMPARE(read.toXmlString(QStringLiteral("dump"), true), plain);
    }

    // The targets are listed in the order of the site's languages: from the French, the English
    // and the German copy.
    void leadAwayFromEveryCopy_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("targets");

        // The site in French, English and German; targets from each copy.
        QTest::newRow("to the second language")
            << "en" << QStringList() << QStringList{"en", "fr", "en"};
        // Without a usable target each copy gets the first language that is not its own: "en" from
        // French, and "fr" from English and German. A target the site does not have is treated
        // alike.
        QTest::newRow("to none") << "" << QStringList() << QStringList{"en", "fr", "fr"};
        QTest::newRow("to one the site lacks") << "it" << QStringList() << QStringList{"en", "fr", "fr"};
        // The choice leads from German to English, which is already away from that copy, so it
        // stays.
        QTest::newRow("chosen for a copy")
            << "en" << QStringList{"de", "en"} << QStringList{"en", "fr", "en"};
        // The choice for English points to English itself and is replaced by "fr". The French copy
        // cannot use the stored "fr" and gets "en", while German keeps it.
        QTest::newRow("chosen back to its own copy")
            << "fr" << QStringList{"en", "en"} << QStringList{"en", "fr", "fr"};
    }

    void leadAwayFromEveryCopy()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, targets);

        WebProject project;
        project.languageSettings().setMultilanguage(true);
        project.languageSettings().setLanguages({"fr", "en", "de"});
        HyperLink link = makeLink(HyperLink::LanguageLink, QString(), 0, QString(), QString(), stored);
        // The pair holds the copy and its target. An empty list means that no choice was made
        // before the call.
        if (!chosen.isEmpty())
            link.setTargetLanguageFrom(chosen.first(), chosen.last());
        link.leadAwayFromEveryCopy(&project);
        const QStringList codes = project.languageSettings().languageCodes();
        QStringList found;
        // Both sides are checked: no copy may lead back to itself, and the language each one leads
        // to must be the expected one.
        for (const QString &code : codes) {
            QVERIFY2(!link.leadsBackFrom(&project, code), qPrintable(code));
            found << link.targetLanguageFrom(&project, code);
        }
        QCOMPARE(found, targets);
        // The stored target stays for every copy that led somewhere else.
        QCOMPARE(link.targetLanguage(nullptr), stored);

        // One language: nowhere else to go, nothing changes.
        project.languageSettings().setLanguages({"fr"});
        HyperLink alone = makeLink(HyperLink::LanguageLink, QString(), 0);
        alone.leadAwayFromEveryCopy(&project);
        QVERIFY(alone.targetLanguagesByCopy().isEmpty());
        QVERIFY(!alone.leadsBackFrom(&project, QStringLiteral("fr")));
    }

    // Without a project the stored language is returned unchecked. With one it counts only if the
    // site is multilingual and lists it; otherwise the result is empty.
    void targetLanguage_data()
    {
        QTest::addColumn<bool>("withProject");
        QTest::addColumn<bool>("multilanguage");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("counted");

        QTest::newRow("no project") << false << false << QStringLiteral("de") << QStringLiteral("de");
        QTest::newRow("site not multilingual") << true << false << QStringLiteral("en") << QString();
        QTest::newRow("listed") << true << true << QStringLiteral("en") << QStringLiteral("en");
        // The comparison ignores case, but the stored spelling is returned as it is, not the one
        // from the project's list.
        QTest::newRow("listed, other case") << true << true << QStringLiteral("EN") << QStringLiteral("EN");
        QTest::newRow("not listed") << true << true << QStringLiteral("de") << QString();
        QTest::newRow("empty") << true << true << QString() << QString();
    }

    void targetLanguage()
    {
        QFETCH(bool, withProject);
        QFETCH(bool, multilanguage);
        QFETCH(QString, stored);
        QFETCH(QString, counted);

        WebProject project;
        project.languageSettings().setMultilanguage(multilanguage);
        project.languageSettings().setLanguages({"fr", "en"});
        HyperLink link = makeLink(HyperLink::LanguageLink, QString(), 0, QString(), QString(), stored);
        QCOMPARE(link.targetLanguage(withProject ? &project : nullptr), counted);

        // The link text counts the language the same way.
        GlobalHTMLGenerationContext run(withProject ? &project : nullptr, nullptr);
        const HTMLGenerationContext page(&run, QStringLiteral("index.wpml"));
        const QString expected = QStringLiteral("chang_lang://|")
                                 + (counted.isEmpty() ? QString() : QStringLiteral("lng=") + counted + QLatin1Char('&'));
        QCOMPARE(link.toUrlText(&page), expected);
    }

    // The pieces after the bar come in the order win, lng, js, each closed by "&", and a piece
    // without a value is left out. The bar itself is there even when nothing stands around it.
    void toUrlText_data()
    {
        QTest::addColumn<HyperLink>("link");
        QTest::addColumn<QString>("text");

        // The head takes the page name, then "#" and the anchor with its prefix. Opening 1 without
        // a frame name becomes "win=new".
        QTest::newRow("page, anchor, new window, language")
            << makeLink(1, QStringLiteral("contact"), 1, QString(), QStringLiteral("form"), QStringLiteral("en"))
            << QStringLiteral("trelm://contact#anchor-form|win=new&lng=en&");
        // A web address is percent-encoded but keeps its "?" and "=", while in the script the
        // brackets and quotes are encoded too.
        QTest::newRow("web address and script")
            << makeLink(2, QStringLiteral("http://shop/new items?x=1"), -1, QString(), QString(), QString(), QStringLiteral("go('a')"))
            << QStringLiteral("http://shop/new%20items?x=1|js=go%28%27a%27%29&");
        QTest::newRow("file in a named window")
            << makeLink(4, QStringLiteral("plan.pdf"), 1, QStringLiteral("side"))
            << QStringLiteral("trelm_file://plan.pdf|win=side&");
        QTest::newRow("market card") << makeLink(6, QString(), 0) << QStringLiteral("market_card|");
        // The address "12" is dropped: a blog link is written as its bare head.
        QTest::newRow("blog keeps no id") << makeLink(7, QStringLiteral("12"), 0) << QStringLiteral("blog|");
        QTest::newRow("nothing") << HyperLink() << QStringLiteral("|");
        // A form button has no head of its own, so its address is lost and only the window piece
        // remains.
        QTest::newRow("form button") << makeLink(8, QStringLiteral("x"), 1) << QStringLiteral("|win=new&");
        QTest::newRow("script only")
            << makeLink(0, QString(), -1, QString(), QString(), QString(), QStringLiteral("alert(1)"))
            << QStringLiteral("|js=alert%281%29&");
        // Frame names "1" and "0" are treated as no name, so both are written like an ordinary new
        // window.
        QTest::newRow("frame target 1 is new") << makeLink(1, QStringLiteral("p"), 1, QStringLiteral("1")) << QStringLiteral("trelm://p|win=new&");
        QTest::newRow("frame target 0 is new") << makeLink(1, QStringLiteral("p"), 1, QStringLiteral("0")) << QStringLiteral("trelm://p|win=new&");
        QTest::newRow("named frame") << makeLink(1, QStringLiteral("p"), 1, QStringLiteral("main")) << QStringLiteral("trelm://p|win=main&");
        // A frame name is written only with opening 1. With the default opening the window piece
        // is missing altogether.
        QTest::newRow("default opening ignores the frame") << makeLink(1, QStringLiteral("p"), -1, QStringLiteral("main")) << QStringLiteral("trelm://p|");
        // Unlike trimmedUrl(), the written text keeps the blanks around the address.
        QTest::newRow("url raw, not trimmed") << makeLink(5, QStringLiteral(" a@b.c "), 0) << QStringLiteral("email:// a@b.c |");
        QTest::newRow("web anchor not written") << makeLink(2, QStringLiteral("http://h/"), 0, QString(), QStringLiteral("x")) << QStringLiteral("http://h/|");
        QTest::newRow("web address, non-ASCII")
            << makeLink(2, QStringLiteral("http://h/\u00e9t\u00e9"), 0) << QStringLiteral("http://h/%C3%A9t%C3%A9|");
        // "&" would end the piece and "=" would split it, so they become %26 and %3D. "%" becomes
        // %25, which turns the "%20" of the script into "%2520" and keeps it from being decoded to
        // a blank.
        QTest::newRow("script keeps its separators apart")
            << makeLink(0, QString(), -1, QString(), QString(), QString(), QStringLiteral("a&b=c%20"))
            << QStringLiteral("|js=a%26b%3Dc%2520&");
        // In a file name just the separators are escaped: "#" becomes %23, but the blanks stay as
        // they are, in contrast to a web address.
        QTest::newRow("separators inside fields escaped")
            << makeLink(4, QStringLiteral("price list #3.pdf"), 1, QStringLiteral("a&b"), QString(), QStringLiteral("x=y"))
            << QStringLiteral("trelm_file://price list %233.pdf|win=a%26b&lng=x%3Dy&");
        // A percent sign is escaped only where it would otherwise be read as one of the escapes.
        // "%23" would come back as "#" and is written "%2523", while "% " and "%41" are left
        // alone.
        QTest::newRow("percent escaped only before an escape")
            << makeLink(1, QStringLiteral("100% %41 %23.wpml"), 0) << QStringLiteral("trelm://100% %41 %2523.wpml|");
        QTest::newRow("web address ending in slashes") << makeLink(2, QStringLiteral("http://x.org//"), 0) << QStringLiteral("http://x.org//|");
    }

    void toUrlText()
    {
        QFETCH(HyperLink, link);
        QFETCH(QString, text);
        QCOMPARE(link.toUrlText(nullptr), text);
    }

    // The expected strings use the layout of fields(). The head decides the type, and the opening
    // becomes 1 only when a window piece with a value is found.
    void fromUrlText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("parsed");

        // "win=new" sets the opening but leaves the frame name empty, and the "anchor-" prefix is
        // taken off.
        QTest::newRow("page link")
            << QStringLiteral("trelm://contact#anchor-form|win=new&lng=en&")
            << QStringLiteral("type=1 url=contact opening=1 anchor=form lng=en win= js=");
        QTest::newRow("language switch")
            << QStringLiteral("chang_lang://|lng=de&") << QStringLiteral("type=3 url= opening=0 anchor= lng=de win= js=");
        // In a web address "#" belongs to the address itself, whereas in a page link it separates
        // the anchor.
        QTest::newRow("web head keeps its hash")
            << QStringLiteral("http://host/a#b|") << QStringLiteral("type=2 url=http://host/a#b opening=0 anchor= lng= win= js=");
        QTest::newRow("secure web head")
            << QStringLiteral("https://host/new%20a|win=top&") << QStringLiteral("type=2 url=https://host/new%20a opening=1 anchor= lng= win=top js=");
        // Text in front of the bar without a known head or a scheme is not taken over as an
        // address.
        QTest::newRow("no head") << QStringLiteral("host/page|") << QStringLiteral("type=0 url= opening=0 anchor= lng= win= js=");
        QTest::newRow("window only") << QStringLiteral("|win=top&") << QStringLiteral("type=0 url= opening=1 anchor= lng= win=top js=");
        // A window piece without "=" has no value, so the link does not open in a new window.
        QTest::newRow("win without value") << QStringLiteral("|win&") << QStringLiteral("type=0 url= opening=0 anchor= lng= win= js=");
        // A second "=" makes three parts, and such a piece is ignored as a whole instead of being
        // read as "a" or "a=b".
        QTest::newRow("three-part piece") << QStringLiteral("|lng=a=b&") << QStringLiteral("type=0 url= opening=0 anchor= lng= win= js=");
        QTest::newRow("script decoded")
            << QStringLiteral("|js=go%28%27a%27%29&") << QStringLiteral("type=0 url= opening=0 anchor= lng= win= js=go('a')");
        // The prefix is optional when reading: an anchor without it is taken as it stands.
        QTest::newRow("anchor without prefix")
            << QStringLiteral("trelm://p#plain") << QStringLiteral("type=1 url=p opening=0 anchor=plain lng= win= js=");
        QTest::newRow("file") << QStringLiteral("trelm_file://plan.pdf|win=side&") << QStringLiteral("type=4 url=plan.pdf opening=1 anchor= lng= win=side js=");
        QTest::newRow("e-mail") << QStringLiteral("email://a@b.c|") << QStringLiteral("type=5 url=a@b.c opening=0 anchor= lng= win= js=");
        // Both heads are read as a market card, but only the older one brings an address with it.
        // Writing gives the short form.
        QTest::newRow("older market card head")
            << QStringLiteral("script_fct://card|") << QStringLiteral("type=6 url=card opening=0 anchor= lng= win= js=");
        QTest::newRow("market card head") << QStringLiteral("market_card|") << QStringLiteral("type=6 url= opening=0 anchor= lng= win= js=");
        QTest::newRow("blog head") << QStringLiteral("blog|") << QStringLiteral("type=7 url= opening=0 anchor= lng= win= js=");
        // The bar may be missing; the whole text is then the head.
        QTest::newRow("no bar") << QStringLiteral("trelm://home") << QStringLiteral("type=1 url=home opening=0 anchor= lng= win= js=");
        QTest::newRow("ftp web head") << QStringLiteral("ftp://files.example.com/a.zip|")
                                       << QStringLiteral("type=2 url=ftp://files.example.com/a.zip opening=0 anchor= lng= win= js=");
        QTest::newRow("upper-case web head") << QStringLiteral("HTTP://EXAMPLE.COM/|")
                                             << QStringLiteral("type=2 url=HTTP://EXAMPLE.COM/ opening=0 anchor= lng= win= js=");
        // Texts written before separators were escaped read as they did.
        QTest::newRow("older text, percent in a file name")
            << QStringLiteral("trelm_file://100%.pdf|") << QStringLiteral("type=4 url=100%.pdf opening=0 anchor= lng= win= js=");
        // "%20" is not among the escapes used in names, so it is not decoded. Decoding it would
        // turn this file name into another one.
        QTest::newRow("older text, encoded-looking name stays")
            << QStringLiteral("trelm_file://a%20b.pdf|") << QStringLiteral("type=4 url=a%20b.pdf opening=0 anchor= lng= win= js=");
        // The unknown "x=1" and the empty piece between the two "&" are skipped without stopping
        // the search, so the language after them is still found.
        QTest::newRow("unknown pieces ignored")
            << QStringLiteral("trelm://p|x=1&&lng=fr&") << QStringLiteral("type=1 url=p opening=0 anchor= lng=fr win= js=");
    }

    void fromUrlText()
    {
        QFETCH(QString, text);
        QFETCH(QString, parsed);
        // A new link starts with opening -1, so the 0 in the expected results is set by the
        // parsing.
        HyperLink link;
        link.fromUrlText(text);
        QCOMPARE(fields(link), parsed);
    }

    // A text is passed over by the readers of page and file links unless
    // it may hold one: the check must take in every text that reads as one.
    void pageOrFileLinkCheck_data()
    {
        // pageOrFile tells whether the text itself reads as such a link, mayHold what the quick
        // check answers. The check may say yes without need, as it does for "colon first", but it
        // may not say no when pageOrFile is true, or a link would be overlooked.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pageOrFile");
        QTest::addColumn<bool>("mayHold");

        QTest::newRow("page head") << QStringLiteral("trelm://contact#anchor-form|win=new&") << true << true;
        QTest::newRow("file head") << QStringLiteral("trelm_file://plan.pdf|") << true << true;
        QTest::newRow("page without bar") << QStringLiteral("trelm://home") << true << true;
        QTest::newRow("page head alone") << QStringLiteral("trelm://|") << true << true;
        QTest::newRow("accented page") << QString::fromUtf8("trelm://caf\xc3\xa9.wpml|") << true << true;
        QTest::newRow("accented file") << QString::fromUtf8("trelm_file://\xc3\xa9t\xc3\xa9_plan.pdf|lng=fr&")
                                       << true << true;
        QTest::newRow("escaped fields") << QStringLiteral("trelm_file://a%7Cb%23c.pdf|win=a%26b&") << true << true;
        // With a single slash the head is incomplete. Parsing and check must agree on that, as
        // they must on the upper-case head below.
        QTest::newRow("cut page head") << QStringLiteral("trelm:/contact|") << false << false;
        QTest::newRow("cut file head") << QStringLiteral("trelm_file:/plan.pdf|") << false << false;
        QTest::newRow("head without scheme") << QStringLiteral("trelm|") << false << false;
        QTest::newRow("upper-case head") << QStringLiteral("TRELM://contact|") << false << false;
        QTest::newRow("colon first") << QStringLiteral(":trelm://contact|") << false << true;
        // The head stands behind the bar, so this is no link. The check looks for the head
        // anywhere in the text and still answers yes.
        QTest::newRow("head after the bar") << QStringLiteral("|trelm_file://plan.pdf") << false << true;
        QTest::newRow("language head") << QStringLiteral("chang_lang://|lng=de&") << false << false;
        QTest::newRow("e-mail head") << QStringLiteral("email://a@b.c|") << false << false;
        QTest::newRow("market card heads") << QStringLiteral("script_fct://card|market_card|") << false << false;
        QTest::newRow("blog head") << QStringLiteral("blog|") << false << false;
        // Parsed on its own this is a web address, but the check sees the page head inside it and
        // answers yes.
        QTest::newRow("web address holding a page head")
            << QStringLiteral("http://example.org/?to=trelm://contact|") << false << true;
        QTest::newRow("web address holding a file head")
            << QStringLiteral("https://example.org/trelm_file://plan.pdf|") << false << true;
        // The bare words "trelm" and "file" are not enough; the check needs the head with its
        // "://".
        QTest::newRow("web address") << QStringLiteral("http://example.org/trelm/file|") << false << false;
        QTest::newRow("empty") << QString() << false << false;
    }

    void pageOrFileLinkCheck()
    {
        QFETCH(QString, text);
        QFETCH(bool, pageOrFile);
        QFETCH(bool, mayHold);
        HyperLink link;
        link.fromUrlText(text);
        QCOMPARE(link.isPageLink() || link.isFileLink(), pageOrFile);
        QCOMPARE(HyperLink::mayHoldPageOrFileLink(text), mayHold);
        // Among the tags of a stored text, and past its first hundreds of
        // characters, the link is found all the same.
        const QString stored = QStringLiteral("<zu_text_04><f=Arial >") + QString(600, QLatin1Char('t'))
            + QStringLiteral("<f=Arial lnk=") + text + QStringLiteral(" >a&#10;<f=Arial >trelm");
        // The surrounding text adds 600 letters and a closing bare "trelm", which is not a head.
        // Rows expected to give false must therefore stay false here as well.
        QCOMPARE(HyperLink::mayHoldPageOrFileLink(stored), mayHold);
    }

    // Whatever a page or file link writes as its text is never passed over,
    // and the text of no other kind of link is taken for one.
    void writtenLinksAndTheCheck_data()
    {
        QTest::addColumn<int>("type");
        // Runs through the type values from the first to the last, so a kind added between them is
        // covered without a new row.
        for (int type = HyperLink::NoLink; type <= HyperLink::FormButtonLink; ++type)
            QTest::newRow(qPrintable(QString::number(type))) << type;
    }

    void writtenLinksAndTheCheck()
    {
        QFETCH(int, type);
        // The fields are full of accents and separators, so the check is also tried on texts in
        // which much had to be escaped. The same address is used for the kinds of link that have
        // no use for it.
        const HyperLink link = makeLink(type, QString::fromUtf8("d\xc3\xa9j\xc3\xa0/a#b|c&d=e.pdf"), 1,
                                        QStringLiteral("side"), QStringLiteral("top"),
                                        QStringLiteral("fr"), QStringLiteral("go('a&b')"));
        const bool pageOrFile = type == HyperLink::PageLink || type == HyperLink::FileLink;
        QCOMPARE(HyperLink::mayHoldPageOrFileLink(link.toUrlText(nullptr)), pageOrFile);
    }

    // Type, opening, language and window are set anew on each parse. Address, anchor and script
    // are replaced only if the text has them, so parsing into a used link can leave a mixture.
    void parsingKeepsWhatTheTextLacks()
    {
        HyperLink link = makeLink(1, QStringLiteral("old"), 1, QStringLiteral("side"), QStringLiteral("a"),
                                  QStringLiteral("fr"), QStringLiteral("f()"));
        link.fromUrlText(QStringLiteral("host|"));
        // "host" has no head, so the type drops to 0 while "old" stays as the address. The side
        // frame and the French language are gone, since the text names neither.
        QCOMPARE(fields(link), QStringLiteral("type=0 url=old opening=0 anchor=a lng= win= js=f()"));

        link.fromUrlText(QString());
        QCOMPARE(link.linkType(), 0);
        QCOMPARE(link.anchor(), QStringLiteral("a"));
    }

    // Lists what is lost or changed on the way through the text as well as what must come back
    // intact.
    void roundTrip_data()
    {
        QTest::addColumn<HyperLink>("link");
        QTest::addColumn<QString>("back");

        // The text has no sign for the default opening: -1 writes no window piece, and a missing
        // piece is read as 0.
        QTest::newRow("default opening comes back as same window")
            << makeLink(1, QStringLiteral("p"), -1) << QStringLiteral("type=1 url=p opening=0 anchor= lng= win= js=");
        QTest::newRow("web anchor not carried")
            << makeLink(2, QStringLiteral("http://h/"), 0, QString(), QStringLiteral("x")) << QStringLiteral("type=2 url=http://h/ opening=0 anchor= lng= win= js=");
        // The address comes back encoded and stays so. Writing it again must leave the "%20"
        // alone, or each pass would add another layer of encoding.
        QTest::newRow("web space encoded")
            << makeLink(2, QStringLiteral("http://h/a b"), 0) << QStringLiteral("type=2 url=http://h/a%20b opening=0 anchor= lng= win= js=");
        // The script contains both separators and something that looks like an escape; "100%41"
        // must not come back as "100A".
        QTest::newRow("script with separators intact")
            << makeLink(0, QString(), 0, QString(), QString(), QString(), QStringLiteral("f('a&b=c', '100%41')"))
            << QStringLiteral("type=0 url= opening=0 anchor= lng= win= js=f('a&b=c', '100%41')");
        QTest::newRow("everything")
            << makeLink(1, QStringLiteral("contact"), 1, QStringLiteral("side"), QStringLiteral("form"), QStringLiteral("en"), QStringLiteral("f(1);"))
            << QStringLiteral("type=1 url=contact opening=1 anchor=form lng=en win=side js=f(1);");
        QTest::newRow("hash in a file name")
            << makeLink(4, QStringLiteral("price list #3.pdf"), 0)
            << QStringLiteral("type=4 url=price list #3.pdf opening=0 anchor= lng= win= js=");
        // Each field holds the characters that divide the text, which would cut it in the wrong
        // places if one of them were written unescaped.
        QTest::newRow("separators in every field")
            << makeLink(1, QStringLiteral("a|b&c=d#e.wpml"), 1, QStringLiteral("f|g&h=i"), QStringLiteral("j|k&l=m#n"),
                        QStringLiteral("o&p=q|r"))
            << QStringLiteral("type=1 url=a|b&c=d#e.wpml opening=1 anchor=j|k&l=m#n lng=o&p=q|r win=f|g&h=i js=");
        // Names that already look escaped must come back letter for letter. "100%23" is written as
        // "100%2523", and a single decoding gives "%23" again, not "#".
        QTest::newRow("escape-like text in names")
            << makeLink(4, QStringLiteral("100%23 %7C %25 %.pdf"), 1, QStringLiteral("%26"), QString(), QStringLiteral("%3D"))
            << QStringLiteral("type=4 url=100%23 %7C %25 %.pdf opening=1 anchor= lng=%3D win=%26 js=");
        QTest::newRow("web address ending in slashes")
            << makeLink(2, QStringLiteral("http://x.org//"), 0) << QStringLiteral("type=2 url=http://x.org// opening=0 anchor= lng= win= js=");
        QTest::newRow("ftp address")
            << makeLink(2, QStringLiteral("ftp://files.example.com/a.zip"), 1)
            << QStringLiteral("type=2 url=ftp://files.example.com/a.zip opening=1 anchor= lng= win= js=");
        // A plus sign is allowed inside a scheme, and the one in the query must not turn into a
        // blank.
        QTest::newRow("scheme with a plus sign")
            << makeLink(2, QStringLiteral("svn+ssh://host/repo?q=a+b"), 0)
            << QStringLiteral("type=2 url=svn+ssh://host/repo?q=a+b opening=0 anchor= lng= win= js=");
        QTest::newRow("upper-case scheme")
            << makeLink(2, QStringLiteral("HTTP://EXAMPLE.COM/"), 0) << QStringLiteral("type=2 url=HTTP://EXAMPLE.COM/ opening=0 anchor= lng= win= js=");
    }

    // Goes from link to text to link and back to text. The two links may differ, as with opening
    // -1, but the second text must equal the first, so saving repeatedly does not alter a link any
    // further.
    void roundTrip()
    {
        QFETCH(HyperLink, link);
        QFETCH(QString, back);
        HyperLink parsed;
        const QString text = link.toUrlText(nullptr);
        parsed.fromUrlText(text);
        QCOMPARE(fields(parsed), back);
        // Writing what was read gives the same text again.
        QCOMPARE(parsed.toUrlText(nullptr), text);
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_HyperLink)
#include "tst_hyperlink.moc"
