/*
 * Checks how PublishedBlogList reads blogs from exported pages, in three steps: the ids found in a
 * page's bytes, the title each id takes from its button's label, and the PHP sources that text()
 * builds from pages in a folder. The table-driven tests pass small HTML fragments to the static
 * functions directly. The others write pages to a temporary folder, call text(), and compare its
 * output or load it with the php command, which must be installed for those tests to pass.
 */
#include "model/output/publishedbloglist.h"

#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

// The blogs a page links to are read from its bytes: the ids its blog
// links name ("blog_id(<id>)" in their class), as the page's text holds
// them, whatever characters they are written in.
class TestPublishedBlogList : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once per
    // row, so the two names must change together.
    void blogsIn_data();
    void blogsIn();
    void blogTitles_data();
    void blogTitles();
    void titlesOfTheFirstLanguage();
    void titlesDoNotDependOnThePagesOrder();
    void blogsReadBackInPhp_data();
    void blogsReadBackInPhp();
};

namespace {

// A blog button as a page writes it: its element, its label, its end.
QByteArray blogButton(const QByteArray &id, const QByteArray &label)
{
    // The id goes in raw, so one holding a double quote ends the attribute early for an HTML
    // parser, yet its mark still runs up to the closing parenthesis. The label is raw HTML too:
    // callers write its character references themselves.
    QByteArray html = "<div onclick=\"\" class=\"zu-button-link zu-blog zu-js-action param[blog_id("
                      + id + ") bord(#000) ]\" style=\"width:160px;\"><div class=\"zuButInner\" "
                      "style=\"left:1px;\" ></div>\n<button type=\"button\">";
    // An empty label leaves out the whole span rather than writing an empty one.
    if (!label.isEmpty())
        html += "<span class=\"zu-but-txt \" style=\"position:relative;\" >" + label + "</span>";
    return html + "</button>\n</div>\n";
}

} // namespace

void TestPublishedBlogList::blogsIn_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QStringList>("blogs");

    // Both strings have 400 characters, but the accented one takes 800 bytes. The rows built on
    // them show that the limit of 400 counts characters, not bytes.
    const QByteArray longest(400, 'a');
    QByteArray accented;
    for (int i = 0; i < 400; ++i)
        accented += "\xc3\xa9";
    QTest::newRow("no blog") << QByteArray("<p>blog_id is a word</p>") << QStringList();
    QTest::newRow("one blog") << QByteArray("<a class=\"zu blog_id(news)\">News</a>")
                              << QStringList{"news"};
    QTest::newRow("two blogs, one twice")
        << QByteArray("<a class=\"blog_id(b)\"></a><a class=\"blog_id(a)\"></a>"
                      "<a class=\"blog_id(b)\"></a>")
        << QStringList{"a", "b"};
    QTest::newRow("accents, a blank, a quote")
        << QByteArray("<a class=\"blog_id(caf\xc3\xa9 d'\xc3\xa9t\xc3\xa9)\"></a>")
        << QStringList{QString::fromUtf8("caf\xc3\xa9 d'\xc3\xa9t\xc3\xa9")};
    // An id needs at least one character, so the empty mark is passed over and the search goes on
    // to the next one.
    QTest::newRow("empty id") << QByteArray("blog_id() blog_id(x)") << QStringList{"x"};
    QTest::newRow("a line break inside")
        << QByteArray("blog_id(a\nb) blog_id(c)") << QStringList{"c"};
    QTest::newRow("unclosed") << QByteArray("blog_id(abc") << QStringList();
    // An opening parenthesis may be part of an id. The match starts at the first mark and ends at
    // the first closing parenthesis, which gives "blog_id(x" and not "x".
    QTest::newRow("a mark inside an id")
        << QByteArray("blog_id(blog_id(x)") << QStringList{"blog_id(x"};
    QTest::newRow("400 characters") << QByteArray("blog_id(" + longest + ")")
                                    << QStringList{QString::fromLatin1(longest)};
    // An id that is too long is dropped whole, not cut to 400 characters, and the blog after it is
    // still found.
    QTest::newRow("401 characters, then a blog")
        << QByteArray("blog_id(" + longest + "a) blog_id(next)") << QStringList{"next"};
    QTest::newRow("400 two-byte characters")
        << QByteArray("blog_id(" + accented + ")") << QStringList{QString::fromUtf8(accented)};
    QTest::newRow("401 two-byte characters")
        << QByteArray("blog_id(" + accented + "\xc3\xa9)") << QStringList();
    // The search goes from one '_' to the next.
    QTest::newRow("underscores before and around a mark")
        << QByteArray("_a__blog__id(x) blog_idx(y) _blog_id(z)_") << QStringList{"z"};
    QTest::newRow("a mark at the start, one at the end")
        << QByteArray("blog_id(a) blog_id(b)") << QStringList{"a", "b"};
    QTest::newRow("a mark cut by the end") << QByteArray("blog_id(a) blog_id") << QStringList{"a"};
    QTest::newRow("only a mark") << QByteArray("blog_id(") << QStringList();
    QTest::newRow("shorter than a mark") << QByteArray("_id(") << QStringList();
    // The literal is split because "\xffb" would be read as one hex escape. The invalid byte is
    // expected to become whatever QString::fromUtf8 puts in its place.
    QTest::newRow("broken UTF-8") << QByteArray("blog_id(a\xff" "b)")
                                  << QStringList{QString::fromUtf8("a\xff" "b")};
}

void TestPublishedBlogList::blogsIn()
{
    QFETCH(QByteArray, page);
    QFETCH(QStringList, blogs);
    QStringList found = PublishedBlogList::blogsIn(page);
    // Sorting makes the order of the result irrelevant here, but duplicates stay in: an id
    // returned twice fails the comparison.
    std::sort(found.begin(), found.end());
    QCOMPARE(found, blogs);

    // What a pattern over the page's text finds.
    static const QRegularExpression mark(QStringLiteral("blog_id\\(([^)\\x00-\\x1f]{1,400})\\)"));
    QStringList matched;
    for (auto it = mark.globalMatch(QString::fromUtf8(page)); it.hasNext();)
        matched << it.next().captured(1);
    std::sort(matched.begin(), matched.end());
    // std::unique removes only neighbouring equals, hence the sort before it: b, a, b becomes a,
    // b, b and then a, b.
    matched.erase(std::unique(matched.begin(), matched.end()), matched.end());
    QCOMPARE(found, matched);
}

void TestPublishedBlogList::blogTitles_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QStringList>("titles");

    // Two things happen to the label: the reference &#39; becomes an apostrophe, and the count's
    // placeholder goes together with its brackets and the blank before it.
    QTest::newRow("a label with its count")
        << blogButton("guests", "Livre d&#39;or (%)") << QStringList{"guests=Livre d'or"};
    QTest::newRow("characters as references")
        << blogButton("g", "G&#228;stebuch &amp; Co [%]") << QStringList{"g=Gästebuch & Co"};
    QTest::newRow("the count inside the words")
        << blogButton("g", "% comments on the rooms") << QStringList{"g=comments on the rooms"};
    // A button without a label takes none of the next button's.
    QTest::newRow("a button without a label")
        << blogButton("a", "") + blogButton("b", "News") << QStringList{"a=", "b=News"};
    QTest::newRow("the first label of a blog stands")
        << blogButton("a", "First") + blogButton("a", "Second") << QStringList{"a=First"};
    // A mark counts wherever it stands, so a blog linked without a button is still listed, with an
    // empty title.
    QTest::newRow("a mark outside a button")
        << QByteArray("<p class=\"blog_id(x)\">text</p>") << QStringList{"x="};
}

void TestPublishedBlogList::blogTitles()
{
    QFETCH(QByteArray, page);
    QFETCH(QStringList, titles);
    QStringList found;
    const PublishedBlogList::Blogs blogs = PublishedBlogList::blogTitlesIn(page);
    // The pairs are compared unsorted, so the rows also rely on the container's iteration giving
    // "a" before "b".
    for (auto it = blogs.cbegin(); it != blogs.cend(); ++it)
        found << it.key() + QLatin1Char('=') + it.value();
    QCOMPARE(found, titles);
}

void TestPublishedBlogList::titlesOfTheFirstLanguage()
{
    // The owner's mails name a blog as the pages of the site's first
    // language do; a blog only the other language's pages show is named as
    // they do.
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QVERIFY(TestFiles::writeText(folder + "index_de.html",
                                 blogButton("guests", "G&#228;stebuch (%)") + blogButton("news", "Neues")));
    QVERIFY(TestFiles::writeText(folder + "index.html", blogButton("guests", "Livre d&#39;or (%)")));
    QByteArray titles;
    // The German page comes first in the list, yet "guests" must take its title from index.html.
    // "news" stands only on the German page and so keeps "Neues". The ids are returned, while the
    // titles come back through the last argument.
    const QString text = QString::fromUtf8(PublishedBlogList::text(
        folder, {"index_de.html", "index.html"}, 2, {}, {QStringLiteral("de")}, &titles));
    // The list the blog's access is read from stays the list of ids.
    QVERIFY2(text.contains(
                 QStringLiteral("return array(\n    \"guests\" => true,\n    \"news\" => true,\n);")),
             qPrintable(text));
    QVERIFY2(titles.contains(
                 "return array(\n    \"guests\" => \"Livre d'or\",\n    \"news\" => \"Neues\",\n);"),
             titles.constData());
    // What the blog's script reads of it.
    QVERIFY(TestFiles::writeText(folder + "titles.php", titles));
    // QProcess starts php without a shell, so the dollar sign reaches it untouched. If php cannot
    // be started, waitForFinished() returns false and the test fails there.
    QProcess php;
    php.start(QStringLiteral("php"), {QStringLiteral("-r"),
                                      QStringLiteral("$l = include '%1titles.php'; echo $l[\"guests\"];")
                                          .arg(folder)});
    QVERIFY(php.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(php.readAllStandardOutput()), QStringLiteral("Livre d'or"));
}

void TestPublishedBlogList::titlesDoNotDependOnThePagesOrder()
{
    // One blog, two labels on two pages of the first language: the same
    // title whatever order the pages are read in, so that an unchanged
    // site sends its titles once.
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QVERIFY(TestFiles::writeText(folder + "index.html", blogButton("news", "Read our blog")));
    QVERIFY(TestFiles::writeText(folder + "trelm_about.html", blogButton("news", "Blog")));
    QByteArray forward;
    QByteArray backward;
    PublishedBlogList::text(folder, {"index.html", "trelm_about.html"}, 1, {}, {}, &forward);
    PublishedBlogList::text(folder, {"trelm_about.html", "index.html"}, 1, {}, {}, &backward);
    // Checking one order against a fixed title keeps two equally empty results from passing as
    // equal.
    QVERIFY2(forward.contains("\"news\" => \"Blog\""), forward.constData());
    QCOMPARE(backward, forward);
}

void TestPublishedBlogList::blogsReadBackInPhp_data()
{
    // What a page may name a blog and label its button with, as PHP
    // reads it within a string: quotes, variables, escapes.
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QString>("title");
    QTest::newRow("quotes") << QByteArray("d'or \"x\"") << QByteArray("Livre d&#39;or &quot;x&quot;")
                            << QStringLiteral("Livre d'or \"x\"");
    // Inside a double-quoted PHP string these would be replaced by the values of variables unless
    // the dollar signs are escaped.
    QTest::newRow("variables") << QByteArray("$id{$x}") << QByteArray("$title {$x} ${y}")
                               << QStringLiteral("$title {$x} ${y}");
    // The id ends in a backslash, which, left unescaped, would swallow the closing quote of the
    // PHP string. Likewise \x41 in the label would turn into "A".
    QTest::newRow("escapes") << QByteArray("a\\n\\") << QByteArray("\\x41 \\u{1F377} \\n \\")
                             << QStringLiteral("\\x41 \\u{1F377} \\n \\");
    // The label holds a four-byte character, which QString stores as two code units, so it would
    // show any loss in converting between the two forms.
    QTest::newRow("characters beyond ASCII")
        << QByteArray("caf\xc3\xa9") << QByteArray("Vinho \xf0\x9f\x8d\xb7 \xe2\x80\x8d")
        << QString::fromUtf8("Vinho \xf0\x9f\x8d\xb7 \xe2\x80\x8d");
}

void TestPublishedBlogList::blogsReadBackInPhp()
{
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, label);
    QFETCH(QString, title);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QVERIFY(TestFiles::writeText(folder + "index.html", blogButton(id, label)));
    QByteArray titles;
    // This call returns the list and fills titles as well, so titles.php can only be written after
    // it.
    QVERIFY(TestFiles::writeText(
        folder + "list.php", PublishedBlogList::text(folder, {"index.html"}, 1, {}, {}, &titles)));
    QVERIFY(TestFiles::writeText(folder + "titles.php", titles));
    QProcess php;
    php.start(QStringLiteral("php"),
              {QStringLiteral("-r"),
               QStringLiteral("echo json_encode([array_keys(include '%1list.php'), "
                              "include '%1titles.php']);")
                   .arg(folder)});
    QVERIFY(php.waitForFinished(30000));
    QCOMPARE(php.readAllStandardError(), QByteArray());
    // PHP prints a pair: the array of ids, then an object from id to title. Output that is not
    // valid JSON parses to an empty array, and the comparisons below then fail.
    const QJsonArray read = QJsonDocument::fromJson(php.readAllStandardOutput()).array();
    const QString blog = QString::fromUtf8(id);
    QCOMPARE(read.at(0).toArray(), QJsonArray{blog});
    QCOMPARE(read.at(1).toObject().value(blog).toString(), title);
}

QUILLORA_TEST_GUILESS_MAIN(TestPublishedBlogList)
#include "tst_publishedbloglist.moc"
