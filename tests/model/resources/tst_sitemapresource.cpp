/*
 * Builds small sites on disk, lets SiteMapResource collect their pages and write them as sitemap
 * XML, and checks the files it leaves behind. The site tests share one path: a SiteFolder is
 * filled with pages and links, collectPages takes the page list from the project, and build or
 * buildForLanguages writes it out. Pages and links must exist before collectPages, because the
 * list is a snapshot that later changes to the site do not refresh. Two helpers read the result
 * back, one by plain text search and one by running xmllint.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "model/resources/sitemapresource.h"
#include "model/site/siteglobalsettings.h"

#include <QProcess>
#include <QtTest>

namespace {

// The loc texts of a written map, in order.
QStringList locs(const QByteArray &map)
{
    // A plain text search, not an XML parser, so entities stay as written: an ampersand in an
    // address comes back as &amp;, and expected values must be given in that escaped form.
    QStringList result;
    const QString text = QString::fromUtf8(map);
    int from = 0;
    while ((from = text.indexOf(QStringLiteral("<loc>"), from)) >= 0) {
        // Steps over the five characters of the opening tag, so that the text starts at from and
        // the next search cannot find the same tag again.
        from += 5;
        result.append(text.mid(from, text.indexOf(QStringLiteral("</loc>"), from) - from));
    }
    return result;
}

bool passesXmllint(const QString &path, QByteArray *errors)
{
    // Needs the xmllint program on the path. With --noout it prints no document, only complaints,
    // and it checks that the XML is well formed, not that it follows the sitemap schema.
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    // Also false when the program cannot be started or runs longer than 30 seconds; errors is then
    // left as the caller passed it, so the failure message is empty.
    if (!lint.waitForFinished(30000))
        return false;
    *errors = lint.readAllStandardError();
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0;
}

} // namespace

class TestSiteMapResource : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for
    // the slot of the same name without that ending.
    void w3cDateTime_data();
    void w3cDateTime();
    void mapOfASite_data();
    void mapOfASite();
    void pagesLeftOut();
    void entryIsTestedAgainWhenWritten();
    void emptyMap();
    void unwritableMap();
    void comparison();
};

void TestSiteMapResource::w3cDateTime_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("written");
    const QDate day(2026, 5, 4);
    // The 450 milliseconds are there to show that fractions of a second are dropped from the
    // written text.
    const QTime clock(10, 20, 30, 450);
    // UTC is expected as a numeric offset, +00:00, and not as the letter Z.
    QTest::newRow("UTC") << QDateTime(day, clock, Qt::UTC) << "2026-05-04T10:20:30+00:00";
    QTest::newRow("east") << QDateTime(day, clock, Qt::OffsetFromUTC, 2 * 3600)
                          << "2026-05-04T10:20:30+02:00";
    // Offsets are in seconds: -(10800 + 1800) is -12600, written as -03:30. The sign has to cover
    // the minutes as well as the hours.
    QTest::newRow("west, half hour") << QDateTime(day, clock, Qt::OffsetFromUTC, -(3 * 3600 + 1800))
                                     << "2026-05-04T10:20:30-03:30";
}

void TestSiteMapResource::w3cDateTime()
{
    QFETCH(QDateTime, time);
    QFETCH(QString, written);
    QCOMPARE(SiteMapResource::w3cDateTime(time), written);
}

void TestSiteMapResource::mapOfASite_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<bool>("multidomain");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QStringList>("expected");

    // The ampersand in the page name b&c is percent-encoded as %26, so it needs no XML escaping.
    // The rows list the pages by name, which puts the home page last.
    QTest::newRow("one language")
        << QStringList{"fr"} << false << "http://example.org/"
        << QStringList{"http://example.org/trelm_a.html", "http://example.org/trelm_b%26c.html",
                       "http://example.org/index.html"};
    // The first language has no suffix and the second adds _en. All pages of one language come
    // before the first page of the next.
    QTest::newRow("two languages, language after language")
        << QStringList{"fr", "en"} << false << "http://example.org/"
        << QStringList{"http://example.org/trelm_a.html", "http://example.org/trelm_b%26c.html",
                       "http://example.org/index.html", "http://example.org/trelm_a_en.html",
                       "http://example.org/trelm_b%26c_en.html",
                       "http://example.org/index_en.html"};
    // The base is passed here too but does not show up in the result: the domain placeholder
    // stands in its place.
    QTest::newRow("multidomain")
        << QStringList{"fr", "en"} << true << "http://example.org/"
        << QStringList{"http://$ZU_MULTILANG_DOMAIN$/trelm_a.html",
                       "http://$ZU_MULTILANG_DOMAIN$/trelm_b%26c.html",
                       "http://$ZU_MULTILANG_DOMAIN$/index.html",
                       "http://$ZU_MULTILANG_DOMAIN$/trelm_a_en.html",
                       "http://$ZU_MULTILANG_DOMAIN$/trelm_b%26c_en.html",
                       // Each language's home page is the index of its domain.
                       "http://$ZU_MULTILANG_DOMAIN$/index.html"};
    // Markup in the base is escaped for XML instead of percent-encoded, so < becomes &lt; and a
    // quote becomes &quot;, while the page name keeps its %26.
    QTest::newRow("address holding markup")
        << QStringList{"fr"} << false << "http://example.org/?s=<x>&t=\"1\"/"
        << QStringList{"http://example.org/?s=&lt;x&gt;&amp;t=&quot;1&quot;/trelm_a.html",
                       "http://example.org/?s=&lt;x&gt;&amp;t=&quot;1&quot;/trelm_b%26c.html",
                       "http://example.org/?s=&lt;x&gt;&amp;t=&quot;1&quot;/index.html"};
}

void TestSiteMapResource::mapOfASite()
{
    QFETCH(QStringList, languages);
    QFETCH(bool, multidomain);
    QFETCH(QString, base);
    QFETCH(QStringList, expected);

    SiteFolder site(languages);
    site.project.generalSettings()->multidomain_features = multidomain;
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    // Linked in reverse order: the map lists the pages, linked or holding
    // links, by name.
    SiteFolder::addComponent<LinkingComponent>(home, QRect(0, 0, 10, 10), QStringLiteral("b&c.wpml"));
    SiteFolder::addComponent<LinkingComponent>(home, QRect(0, 0, 10, 10), QStringLiteral("a.wpml"));
    site.addPage(QStringLiteral("a.wpml"));
    site.addPage(QStringLiteral("b&c.wpml"));

    SiteMapResource map;
    map.setBase(base);
    map.collectPages(&site.project);
    QCOMPARE(map.pages(), (QStringList{"a.wpml", "b&c.wpml", "index.wpml"}));

    GenerationRun run(&site.project, site.preview());
    const QString path = site.dir.filePath(QStringLiteral("sitemap.xml"));
    // The time is passed in so that the comment line of the map can be compared exactly.
    QVERIFY(map.buildForLanguages(languages, &site.project, &run.global, path,
                                  QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30),
                                            Qt::OffsetFromUTC, 2 * 3600)));
    const QByteArray written = TestFiles::readText(path);
    QCOMPARE(locs(written), expected);

    const QList<QByteArray> lines = written.split('\n');
    QCOMPARE(lines.at(0), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // One time, with the one offset it is in.
    QCOMPARE(lines.at(1), QByteArray("<!-- Google Site Map File Generated by Quillora software at "
                                     "2026-05-04T10:20:30+02:00 -->"));
    QVERIFY(lines.at(2).startsWith("<urlset "));
    QCOMPARE(lines.at(3), QByteArray("<url>"));
    // The file ends with a line break, which gives an empty last piece when it is split into
    // lines.
    QVERIFY(written.endsWith("</url>\n</urlset>\n"));
    QByteArray errors;
    QVERIFY2(passesXmllint(path, &errors), errors.constData());

    // The single map of the site lists the site's languages.
    const QString single = site.dir.filePath(QStringLiteral("single.xml"));
    QVERIFY(map.build(&site.project, &run.global, single));
    QCOMPARE(locs(TestFiles::readText(single)), expected);
}

void TestSiteMapResource::pagesLeftOut()
{
    SiteFolder site;
    site.project.generalSettings()->setAccessPassword(QStringLiteral("secret"));
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    // Every target is linked from the home page, so a page missing from the list is left out for
    // its own flag or type, not for want of a link. No page is added for missing.wpml, which tests
    // a dead link.
    const QStringList targets{"listed.wpml", "ignored.wpml", "building.wpml", "protected.wpml",
                              "layout.wtml", "missing.wpml"};
    for (const QString &target : targets)
        SiteFolder::addComponent<LinkingComponent>(home, QRect(0, 0, 10, 10), target);
    site.addPage(QStringLiteral("listed.wpml"));
    site.addPage(QStringLiteral("ignored.wpml"))->setIgnoredBySitemap(true);
    site.addPage(QStringLiteral("building.wpml"))->setUnderConstruction(true);
    site.addPage(QStringLiteral("protected.wpml"))->setProtectedPage(true);
    site.addPage(QStringLiteral("layout.wtml"));

    SiteMapResource map;
    map.collectPages(&site.project);
    // Of the home page and six link targets, only two remain.
    QCOMPARE(map.pages(), (QStringList{"index.wpml", "listed.wpml"}));
}

void TestSiteMapResource::entryIsTestedAgainWhenWritten()
{
    SiteFolder site;
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    SiteFolder::addComponent<LinkingComponent>(home, QRect(0, 0, 10, 10), QStringLiteral("a.wpml"));
    SiteFolder::addComponent<LinkingComponent>(home, QRect(0, 0, 10, 10), QStringLiteral("b.wpml"));
    WebPageData *a = site.addPage(QStringLiteral("a.wpml"));
    WebPageData *b = site.addPage(QStringLiteral("b.wpml"));
    SiteMapResource map;
    map.setBase(QStringLiteral("http://example.org/"));
    map.collectPages(&site.project);
    QCOMPARE(map.pageCount(), 3);

    // Under construction since the list was made: left out. Protected
    // since then: listed until the list is made again.
    a->setUnderConstruction(true);
    site.project.generalSettings()->setAccessPassword(QStringLiteral("secret"));
    b->setProtectedPage(true);
    const QString path = site.dir.filePath(QStringLiteral("sitemap.xml"));
    // No global run data is given here; build has to cope with a null pointer in that place.
    QVERIFY(map.build(&site.project, nullptr, path));
    QCOMPARE(locs(TestFiles::readText(path)),
             (QStringList{"http://example.org/trelm_b.html", "http://example.org/index.html"}));
    // Null pointers give an empty entry, which adds nothing to the map.
    QCOMPARE(SiteMapResource::urlEntry(QStringLiteral("http://x/"), nullptr, QString(),
                                       &site.project, nullptr),
             QString());
}

void TestSiteMapResource::emptyMap()
{
    // A site of nothing but a template.
    SiteFolder site;
    site.addPage(QStringLiteral("layout.wtml"));
    SiteMapResource map;
    map.collectPages(&site.project);
    QCOMPARE(map.pageCount(), 0);
    const QString path = site.dir.filePath(QStringLiteral("sitemap.xml"));
    QVERIFY(map.build(&site.project, nullptr, path));
    const QList<QByteArray> lines = TestFiles::readText(path).split('\n');
    // The five pieces are the XML declaration, the generator comment, the opening urlset, the
    // closing urlset and the empty text after the last line break. An empty map is still written,
    // and build reports success.
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines.at(2).startsWith("<urlset "));
    QCOMPARE(lines.at(3), QByteArray("</urlset>"));
    QByteArray errors;
    QVERIFY2(passesXmllint(path, &errors), errors.constData());
}

void TestSiteMapResource::unwritableMap()
{
    SiteFolder site;
    // A plain file in the place of a folder makes the path impossible to open whatever rights the
    // user running the test has, which a read-only folder would not ensure.
    const QString blocked = site.dir.filePath(QStringLiteral("blocked"));
    QVERIFY(TestFiles::writeText(blocked, "a file, not a folder"));
    const SiteMapResource map;
    QVERIFY(!map.build(&site.project, nullptr, blocked + QStringLiteral("/sitemap.xml")));
    QVERIFY(!map.buildForLanguages({QStringLiteral("fr")}, &site.project, nullptr,
                                   blocked + QStringLiteral("/sitemap_fr.xml")));
}

void TestSiteMapResource::comparison()
{
    SiteMapResource first;
    // The page list is one attribute with semicolons between the names.
    first.fromXmlString(QStringLiteral("<sitemap_index><pages val=\"a.wpml;b.wpml\"/>"
                                       "<base val=\"http://x/\"/></sitemap_index>"),
                        QStringLiteral("sitemap_index"));
    SiteMapResource reordered;
    reordered.fromXmlString(QStringLiteral("<sitemap_index><pages val=\"b.wpml;a.wpml\"/>"
                                           "<base val=\"http://x/\"/></sitemap_index>"),
                            QStringLiteral("sitemap_index"));
    QCOMPARE(first.pages(), (QStringList{"a.wpml", "b.wpml"}));
    // The same pages in another order count as equal, so only a real change of content makes two
    // maps differ.
    QVERIFY(!first.differs(reordered));
    // With the page sets still equal, the new base alone must make the difference.
    reordered.setBase(QStringLiteral("http://y/"));
    QVERIFY(first.differs(reordered));
}

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// declaration, for the Q_OBJECT parts to be defined.
QUILLORA_TEST_GUILESS_MAIN(TestSiteMapResource)
#include "tst_sitemapresource.moc"
