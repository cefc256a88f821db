/*
 * Checks that a WebPageData can be read from a page file, edited and written back without losing
 * or reordering its content, even when a component's class is unknown. The tests that need a file
 * share the StoredPage text: they write it, or a variant, into the project's pages folder, load a
 * page from it, and then inspect the members or the saved file. CountedComponent plays the known
 * component and records destructions and refreshes. The init and cleanup hooks give a test its own
 * temporary folder and project, and a page depends on that project to work out its path.
 */
#include "model/values/languagedependantdatapage.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/site/trelmdatageneric.h"
#include "model/site/projectcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include "support/inlineregistration.h"
#include "support/testprogram.h"

#include <QtTest>

namespace {

// A component that counts its destructions.
class CountedComponent : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    ~CountedComponent() override { ++destroyed; }
    // One mapping serves both directions: loading fills caption from the element and saving writes
    // it back. In StoredPage the caption stands between lang_datas and unid, which are not mapped
    // here, so renaming or adding elements in this method changes the text that the round-trip
    // tests compare.
    void mapData(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("caption"), &caption);
    }
    void touchGenerationResources() override { ++touched; }

    QString caption;
    int touched = 0;
    // Shared by all instances, because the count has to outlive the objects it counts. init() sets
    // it back to zero, so a test sees destructions from its own run.
    static inline int destroyed = 0;
};
// Makes the type name in an OBJECT element resolve to this class. TrelmDataFromTheFuture in
// StoredPage has no such registration, which is what puts it on the unknown-class path.
QUILLORA_REGISTER_XML_CLASS(CountedComponent);

// A file that cannot be opened gives the same empty result as an empty file, so callers compare
// with expected content that is not empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Creates the parent folders first, since the pages folder need not exist in a new temporary
// directory. A short write counts as failure, and the file is closed on return, so the data can be
// read back at once.
bool writeAll(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A page file in the stored form, with a component of a class nobody
// registered between two known ones.
const QByteArray StoredPage = R"(<?xml version="1.0" encoding="UTF-8" ?>
<web_page>
  <lang_dependant_data>
    <OBJECT type="LanguageDependantDataPage">
      <lang val="en"/>
      <web_title val="Home &amp; &quot;garden&quot;"/>
      <web_description val="Our shop"/>
      <web_keywords val="roses, tulips"/>
      <alternative_language val=""/>
    </OBJECT>
  </lang_dependant_data>
  <synchro_dhtml_page>
    <type val="2"/>
    <sync_mod val="k2x9"/>
    <sync_pub val=""/>
    <ref val="index.wpml"/>
  </synchro_dhtml_page>
  <bk_properties>
    <color>
      <col val="ff0000"/>
    </color>
    <type_bg_img val="3"/>
    <bg_img_static val="true"/>
    <bg_repeat_v val="false"/>
    <bg_repeat_h val="true"/>
    <template_name val="base.wtml"/>
    <workspace>
      <size width="960" height="1500"/>
      <centered val="true"/>
    </workspace>
    <page_footer val="footer.wpml"/>
    <custom_page_name val="welcome"/>
    <head_code val="&lt;meta name=&quot;x&quot;/&gt;"/>
    <template_page_height val="600"/>
  </bk_properties>
  <multilanguage>
    <multilanguage_support val="true"/>
  </multilanguage>
  <protected_page val="true"/>
  <fonts_glyphs>
    <version val="0"/>
    <content_valid val="true"/>
    <items>
    </items>
  </fonts_glyphs>
  <search_index>
    <version val="0"/>
    <content_valid val="true"/>
    <items>
      <OBJECT>
        <words val="garden:15;home:15;our:10;roses:20;shop:10;tulips:20"/>
        <lang val="en"/>
      </OBJECT>
    </items>
    <search_eng val="false"/>
    <word_rule val="2"/>
  </search_index>
  <time_modification val="2024-05-06T07:08:09"/>
  <virtual_name val="Welcome"/>
  <layer_container>
    <layers val="1"/>
  </layer_container>
  <under_construction val="false"/>
  <ignored_by_sitemap val="true"/>
  <version val="4.1"/>
  <components>
    <OBJECT type="CountedComponent">
      <geometry>
        <pos x="10" y="20"/>
        <size width="100" height="50"/>
        <rot val="0"/>
        <z val="2"/>
        <kp_ratio val="false"/>
        <size_kp_ratio width="100" height="100"/>
        <layer val="1"/>
      </geometry>
      <lang_datas>
      </lang_datas>
      <caption val="first"/>
      <unid val="u1"/>
      <hidden_langs val=""/>
      <text_vector val="false"/>
    </OBJECT>
    <OBJECT type="TrelmDataFromTheFuture">
      <geometry x="1" y="2" width="3" height="4"/>
      <spark val="7" colour="blue">inner text</spark>
    </OBJECT>
    <OBJECT type="CountedComponent">
      <geometry>
        <pos x="0" y="0"/>
        <size width="-1" height="-1"/>
        <rot val="0"/>
        <z val="0"/>
        <kp_ratio val="false"/>
        <size_kp_ratio width="100" height="100"/>
        <layer val="-1"/>
      </geometry>
      <lang_datas>
      </lang_datas>
      <caption val="second"/>
      <unid val="u2"/>
      <hidden_langs val=""/>
      <text_vector val="false"/>
    </OBJECT>
  </components>
  <layout_rule_settings>
    <horz>
      <indexes val="10;20"/>
    </horz>
    <vert>
      <indexes val=""/>
    </vert>
  </layout_rule_settings>
</web_page>
)";

} // namespace

class TestWebPageData : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these two by name around every test function, and again for every row of a
    // data-driven one, so rows do not share files or a project.
    void init();
    void cleanup();

    void roundTripKeepsTheFile();
    void readsEveryMember();
    void unknownComponentSurvivesSave();
    void componentXmlMatchesTheRecord();
    void versionBecomesCurrent_data();
    void versionBecomesCurrent();
    void missingModificationTimeBecomesNow();
    void loadFailures_data();
    void loadFailures();
    void loadFromOwnFileWhenPathEmpty();
    void saveFailureIsReported();
    void saveWithoutProjectFails();
    void destructionDeletesComponentsOnce();
    void componentOperations();
    void markModifiedRenewsTime();
    void markModifiedRenewsPublicationMark_data();
    void markModifiedRenewsPublicationMark();
    void saveMarksNothing();
    void operationReachesSettingsAndComponents();

private:
    // The folder is declared before the project, so if cleanup() has not run, the project is still
    // destroyed first, while its root folder exists.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
    // Computed at each call from the current root folder, so it follows a later setRootFolder().
    // The result ends with a slash; callers append a bare file name.
    QString pagesFolder() const { return m_project->projectContext().pagesFolder(); }
};

void TestWebPageData::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_project = std::make_unique<WebProject>();
    // The root folder is passed with its trailing slash, because the pages path is built by
    // appending to it: "<dir>/" becomes "<dir>/web_pages/".
    m_project->projectContext().setRootFolder(m_dir->path() + QLatin1Char('/'));
    CountedComponent::destroyed = 0;
}

void TestWebPageData::cleanup()
{
    // The project goes before the directory that holds its files; resetting m_dir removes the
    // folder from disk.
    m_project.reset();
    m_dir.reset();
}

void TestWebPageData::roundTripKeepsTheFile()
{
    QVERIFY(writeAll(pagesFolder() + QStringLiteral("source.wpml"), StoredPage));
    // The page is named copy.wpml but loads from source.wpml. Since load() leaves the page's own
    // name alone, save() writes a separate file, and the comparison cannot pass merely because the
    // source was left untouched.
    WebPageData page(m_project.get(), QStringLiteral("copy.wpml"));
    QString error;
    QVERIFY2(page.load(pagesFolder() + QStringLiteral("source.wpml"), &error), qPrintable(error));
    QVERIFY2(page.save(&error), qPrintable(error));
    // Compares the whole text, so element order, indentation, escaping, empty elements and the
    // unregistered component must all come back as stored. A member added to the page format needs
    // a matching line in StoredPage.
    QCOMPARE(QString::fromUtf8(readAll(pagesFolder() + QStringLiteral("copy.wpml"))),
             QString::fromUtf8(StoredPage));
}

void TestWebPageData::readsEveryMember()
{
    QVERIFY(writeAll(pagesFolder() + QStringLiteral("index.wpml"), StoredPage));
    WebPageData page(m_project.get(), QStringLiteral("index.wpml"));
    QVERIFY(page.load());

    // The second argument decides whether a missing language is created. The lookup for "fr" with
    // false has to come before the one with true, because afterwards the entry could exist.
    auto *english = dynamic_cast<LanguageDependantDataPage *>(page.languageData(QStringLiteral("en"), false));
    QVERIFY(english);
    // The stored value uses &amp; and &quot; entities; the member holds the plain characters, and
    // saving escapes them again.
    QCOMPARE(english->webTitle(), QStringLiteral("Home & \"garden\""));
    QCOMPARE(english->webKeywords(), QStringLiteral("roses, tulips"));
    QVERIFY(!page.languageData(QStringLiteral("fr"), false));
    QVERIFY(page.languageData(QStringLiteral("fr"), true));

    const PageProperties *properties = page.backgroundProperties();
    QCOMPARE(properties->color().color(), QColor(Qt::red));
    QCOMPARE(properties->type_bg_img, 3);
    QVERIFY(properties->bg_img_static);
    QVERIFY(!properties->bg_repeat_v);
    QCOMPARE(properties->templateName(), QStringLiteral("base.wtml"));
    QCOMPARE(properties->pageFooter(), QStringLiteral("footer.wpml"));
    QCOMPARE(page.customPageName(), QStringLiteral("welcome"));
    QCOMPARE(page.headCode(), QStringLiteral("<meta name=\"x\"/>"));
    QVERIFY(page.multilanguageSupport().isEnabled());
    QVERIFY(page.isProtectedPage());
    QVERIFY(page.isIgnoredBySitemap());
    QVERIFY(!page.isUnderConstruction());
    QCOMPARE(page.virtualName(), QStringLiteral("Welcome"));
    QCOMPARE(page.timeModification(), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    // The unregistered component is counted as well and keeps its place at index 1, reporting the
    // type name from the file instead of being dropped.
    QCOMPARE(page.components().size(), 3);
    QCOMPARE(page.components().at(1)->className(), QStringLiteral("TrelmDataFromTheFuture"));

    // Components learn which page holds them.
    auto *first = dynamic_cast<CountedComponent *>(page.components().at(0));
    QVERIFY(first);
    QCOMPARE(first->pageFileName(), QStringLiteral("index.wpml"));
    QCOMPARE(first->caption, QStringLiteral("first"));
}

void TestWebPageData::unknownComponentSurvivesSave()
{
    QVERIFY(writeAll(pagesFolder() + QStringLiteral("index.wpml"), StoredPage));
    WebPageData page(m_project.get(), QStringLiteral("index.wpml"));
    QVERIFY(page.load());
    // Edit the page around the unknown item, then save and read back.
    page.components().removeAt(0);
    // The list holds three items before the edit. Removing index 0 moves the unknown one from 1 to
    // 0, and the new component lands at index 2, behind "second". append() takes ownership, so the
    // local pointer is empty afterwards.
    auto added = std::make_unique<CountedComponent>();
    added->caption = QStringLiteral("added");
    page.components().append(std::move(added));
    QVERIFY(page.save());

    const QString saved = QString::fromUtf8(readAll(page.filePath()));
    // The unknown element must reappear verbatim: attributes in the same order, inner text kept,
    // and the same four-space indentation as in StoredPage. A reader that kept just the type name
    // would fail here.
    QVERIFY(saved.contains(QStringLiteral(
        "    <OBJECT type=\"TrelmDataFromTheFuture\">\n"
        "      <geometry x=\"1\" y=\"2\" width=\"3\" height=\"4\"/>\n"
        "      <spark val=\"7\" colour=\"blue\">inner text</spark>\n"
        "    </OBJECT>\n")));

    WebPageData reread(m_project.get(), QStringLiteral("index.wpml"));
    QVERIFY(reread.load());
    QCOMPARE(reread.components().size(), 3);
    QCOMPARE(reread.components().at(0)->className(), QStringLiteral("TrelmDataFromTheFuture"));
    QCOMPARE(dynamic_cast<CountedComponent *>(reread.components().at(2))->caption,
             QStringLiteral("added"));
}

void TestWebPageData::componentXmlMatchesTheRecord()
{
    // A new page writes its elements in the stored order.
    WebPageData page(m_project.get(), QStringLiteral("new.wpml"));
    // Nothing was loaded, so this shows what a fresh page writes by default, including elements
    // that have no content yet.
    const QString xml = page.toXmlString(QStringLiteral("web_page"), false);
    const QStringList order = {
        QStringLiteral("<lang_dependant_data>"), QStringLiteral("<synchro_dhtml_page>"),
        QStringLiteral("<bk_properties>"), QStringLiteral("<multilanguage>"),
        QStringLiteral("<protected_page "), QStringLiteral("<fonts_glyphs>"),
        QStringLiteral("<search_index>"), QStringLiteral("<time_modification "),
        QStringLiteral("<virtual_name "), QStringLiteral("<layer_container>"),
        QStringLiteral("<under_construction "), QStringLiteral("<ignored_by_sitemap "),
        QStringLiteral("<version val=\"4.1\"/>"), QStringLiteral("<layout_rule_settings>"),
    };
    // The search for a tag starts where the previous one was found, so a tag that exists but comes
    // too early is reported as not found. That turns a series of contains checks into an order
    // check.
    int position = 0;
    for (const QString &tag : order) {
        const int found = xml.indexOf(tag, position);
        QVERIFY2(found >= 0, qPrintable(tag));
        position = found;
    }
    // An empty component list leaves out its element altogether, unlike layout_rule_settings,
    // which is written even for a new page.
    QVERIFY(!xml.contains(QStringLiteral("<components>")));
}

void TestWebPageData::versionBecomesCurrent_data()
{
    QTest::addColumn<QString>("versionLine");
    // The rows carry complete lines with indentation and newline. The null string in the "absent"
    // row therefore removes the line without leaving a blank one behind.
    QTest::newRow("older") << QStringLiteral("  <version val=\"2.0\"/>\n");
    QTest::newRow("current") << QStringLiteral("  <version val=\"4.1\"/>\n");
    QTest::newRow("absent") << QString();
}

void TestWebPageData::versionBecomesCurrent()
{
    QFETCH(QString, versionLine);
    QString text = QString::fromUtf8(StoredPage);
    // The match includes the value 4.1, so the version elements inside fonts_glyphs and
    // search_index, which hold 0, stay as they are.
    text.replace(QStringLiteral("  <version val=\"4.1\"/>\n"), versionLine);
    QVERIFY(writeAll(pagesFolder() + QStringLiteral("old.wpml"), text.toUtf8()));

    WebPageData page(m_project.get(), QStringLiteral("old.wpml"));
    QVERIFY(page.load());
    // The number in the file is not kept: 2.0, 4.1 and no number at all end as 4.1 in memory, and
    // the saved file then equals StoredPage byte for byte.
    QCOMPARE(page.version(), 4.1);
    QVERIFY(page.save());
    QCOMPARE(readAll(page.filePath()), StoredPage);
}

void TestWebPageData::missingModificationTimeBecomesNow()
{
    QString text = QString::fromUtf8(StoredPage);
    text.remove(QStringLiteral("  <time_modification val=\"2024-05-06T07:08:09\"/>\n"));
    QVERIFY(writeAll(pagesFolder() + QStringLiteral("p.wpml"), text.toUtf8()));

    // The second of slack allows for a time kept in whole seconds. If the test starts at
    // 12:00:05.700 and the page records 12:00:05.000, the limit of 12:00:04.700 still accepts it.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    WebPageData page(m_project.get(), QStringLiteral("p.wpml"));
    QVERIFY(page.load());
    QVERIFY(page.timeModification() >= before);
    QVERIFY(page.timeModification() <= QDateTime::currentDateTime());
}

void TestWebPageData::loadFailures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("create");
    QTest::addColumn<QString>("errorStart");

    // This row creates no file, whereas the "empty file" row creates one of zero bytes. The first
    // must fail on existence, the second in the parser.
    QTest::newRow("missing") << QByteArray() << false << QStringLiteral("The file ");
    QTest::newRow("not well-formed") << QByteArray("<web_page><bk_properties></web_page>") << true
                                     << QStringLiteral("error parsing:");
    // Well-formed XML with the wrong root element. It contains a virtual_name, an element pages
    // also have, so the later check for an empty name shows that nothing was picked up from it.
    // The null errorStart matches whatever text comes, leaving the message open.
    QTest::newRow("project file")
        << QByteArray("<?xml version=\"1.0\"?>\n<web_project>\n  <virtual_name val=\"x\"/>\n</web_project>\n")
        << true << QString();
    QTest::newRow("empty file") << QByteArray() << true << QStringLiteral("error parsing:");
}

void TestWebPageData::loadFailures()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    QFETCH(QString, errorStart);

    const QString path = pagesFolder() + QStringLiteral("bad.wpml");
    if (create)
        QVERIFY(writeAll(path, content));

    WebPageData page(m_project.get(), QStringLiteral("bad.wpml"));
    QString error;
    // An empty path makes the page fall back to its own file, which is the bad.wpml prepared
    // above.
    QVERIFY(!page.load(QString(), &error));
    QVERIFY2(error.startsWith(errorStart), qPrintable(error));
    if (!create)
        QCOMPARE(error, QStringLiteral("The file %1 does not exist.").arg(path));
    // Nothing of a page that failed is taken in.
    QCOMPARE(page.virtualName(), QString());
    // A load that succeeds without a stored time stamps the page with the current one; a load that
    // fails must not, so the time stays invalid.
    QVERIFY(!page.timeModification().isValid());
}

void TestWebPageData::loadFromOwnFileWhenPathEmpty()
{
    QVERIFY(writeAll(pagesFolder() + QStringLiteral("index.wpml"), StoredPage));
    WebPageData page(m_project.get(), QStringLiteral("index.wpml"));
    // Pins the path layout: root folder, then web_pages, then the page's file name, joined by
    // single slashes.
    QCOMPARE(page.filePath(), m_dir->path() + QStringLiteral("/web_pages/index.wpml"));
    QVERIFY(page.load());
    QCOMPARE(page.virtualName(), QStringLiteral("Welcome"));
}

void TestWebPageData::saveFailureIsReported()
{
    // The site's root is a plain file: no pages folder can be made below it.
    const QString blocker = m_dir->path() + QStringLiteral("/blocker");
    QVERIFY(writeAll(blocker, "x"));
    // From here on the pages folder would lie below a regular file, so creating it fails on every
    // platform and regardless of the user's permissions.
    m_project->projectContext().setRootFolder(blocker + QLatin1Char('/'));

    WebPageData page(m_project.get(), QStringLiteral("index.wpml"));
    QString error;
    QVERIFY(!page.save(&error));
    QVERIFY(!error.isEmpty());
    // The failed save must not have replaced or truncated the file that was in the way.
    QCOMPARE(readAll(blocker), QByteArray("x"));
}

void TestWebPageData::saveWithoutProjectFails()
{
    auto project = std::make_unique<WebProject>();
    WebPageData page(project.get(), QStringLiteral("index.wpml"));
    // The project dies before the page. The page has to notice this and return null for the
    // project and its context, rather than keep a dangling pointer, and without a project it has
    // no path to save to.
    project.reset();
    QVERIFY(!page.project());
    QVERIFY(!page.projectContext());
    QVERIFY(page.filePath().isEmpty());
    QString error;
    QVERIFY(!page.save(&error));
    QVERIFY(!error.isEmpty());
}

void TestWebPageData::destructionDeletesComponentsOnce()
{
    QVERIFY(writeAll(pagesFolder() + QStringLiteral("index.wpml"), StoredPage));
    std::unique_ptr<XmlMapping> taken;
    {
        WebPageData page(m_project.get(), QStringLiteral("index.wpml"));
        QVERIFY(page.load());
        // take() hands ownership to the caller, so the page no longer deletes this component.
        taken = page.components().take(0);
    }
    // StoredPage holds two counted components. Leaving the scope destroys "second" with the page,
    // giving 1; resetting the taken "first" gives 2. A higher number would mean a double delete, a
    // lower one a leak.
    QCOMPARE(CountedComponent::destroyed, 1);
    taken.reset();
    QCOMPARE(CountedComponent::destroyed, 2);
}

void TestWebPageData::componentOperations()
{
    QVERIFY(writeAll(pagesFolder() + QStringLiteral("index.wpml"), StoredPage));
    WebPageData page(m_project.get(), QStringLiteral("index.wpml"));
    QVERIFY(page.load());

    auto *first = dynamic_cast<CountedComponent *>(page.componentByUnid(QStringLiteral("u1")));
    auto *second = dynamic_cast<CountedComponent *>(page.componentByUnid(QStringLiteral("u2")));
    QVERIFY(first && second);
    QCOMPARE(first->caption, QStringLiteral("first"));
    // Identities are compared with case, so "U1" does not find "u1". An empty identity must find
    // nothing, even though the unknown component's stored text has no unid element.
    QVERIFY(!page.componentByUnid(QStringLiteral("U1")));
    QVERIFY(!page.componentByUnid(QString()));

    // Reaches each component's touchGenerationResources() once; the unregistered item between the
    // two must not stop the pass.
    page.refreshComponents();
    QCOMPARE(first->touched, 1);
    QCOMPARE(second->touched, 1);

    page.renewComponentIdentities();
    // Renewal changes the components in place, so the pointers obtained earlier remain valid.
    // Lookups must work with the new identity at once, without a reload.
    QVERIFY(first->unid != QStringLiteral("u1"));
    QVERIFY(second->unid != QStringLiteral("u2"));
    QVERIFY(first->unid != second->unid);
    QCOMPARE(page.componentByUnid(second->unid), second);
    QCOMPARE(page.components().size(), 3);
}

void TestWebPageData::markModifiedRenewsTime()
{
    QVERIFY(writeAll(pagesFolder() + QStringLiteral("index.wpml"), StoredPage));
    WebPageData page(m_project.get(), QStringLiteral("index.wpml"));
    QVERIFY(page.load());
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    page.markModified();
    // The loaded time is from 2024, so this holds only if markModified() replaced it.
    QVERIFY(page.timeModification() >= before);
}

void TestWebPageData::markModifiedRenewsPublicationMark_data()
{
    QTest::addColumn<QString>("homePage");
    QTest::addColumn<bool>("homeRenewed");
    // The page under test is index.wpml in both rows. When the project's home page has the same
    // name, its separate publication reference must be renewed too; with start.wpml it must stay
    // as it was.
    QTest::newRow("home page") << QStringLiteral("index.wpml") << true;
    QTest::newRow("other page") << QStringLiteral("start.wpml") << false;
}

void TestWebPageData::markModifiedRenewsPublicationMark()
{
    QFETCH(QString, homePage);
    QFETCH(bool, homeRenewed);
    ProjectContext &context = m_project->projectContext();
    context.setHomePage(homePage);
    // A published id is set on the home page so that clearing it can be seen, and the modification
    // id is read before the change for comparison.
    context.homePage().setPublishedId(QStringLiteral("home-pub"));
    const QString homeId = context.homePage().modificationId();

    QVERIFY(writeAll(pagesFolder() + QStringLiteral("index.wpml"), StoredPage));
    WebPageData page(m_project.get(), QStringLiteral("index.wpml"));
    QVERIFY(page.load());
    page.publicationReference().setPublishedId(QStringLiteral("pub"));
    // This is the sync_mod value from StoredPage. Loading keeps it, which makes the change after
    // markModified() visible.
    QCOMPARE(page.modificationId(), QStringLiteral("k2x9"));

    page.markModified();
    QVERIFY(!page.modificationId().isEmpty());
    QVERIFY(page.modificationId() != QStringLiteral("k2x9"));
    // A new modification id comes with an empty published id, so the edited page no longer counts
    // as the published one.
    QCOMPARE(page.publicationReference().publishedId(), QString());
    QCOMPARE(context.homePage().modificationId() != homeId, homeRenewed);
    QCOMPARE(context.homePage().publishedId().isEmpty(), homeRenewed);
}

void TestWebPageData::saveMarksNothing()
{
    QVERIFY(writeAll(pagesFolder() + QStringLiteral("index.wpml"), StoredPage));
    WebPageData page(m_project.get(), QStringLiteral("index.wpml"));
    QVERIFY(page.load());
    const QDateTime time = page.timeModification();
    QVERIFY(page.save());
    // Saving is not an edit: the modification id and time survive it, and a caller that changed
    // the page has to call markModified() itself.
    QCOMPARE(page.modificationId(), QStringLiteral("k2x9"));
    QCOMPARE(page.timeModification(), time);
}

void TestWebPageData::operationReachesSettingsAndComponents()
{
    QVERIFY(writeAll(pagesFolder() + QStringLiteral("index.wpml"), StoredPage));
    WebPageData page(m_project.get(), QStringLiteral("index.wpml"));
    QVERIFY(page.load());

    ResourceReferenceOperation removal;
    removal.initRemoveLinksToPage(QStringLiteral("base.wtml"));
    // The same entry point serves changes and queries; the operation object decides which. Here it
    // empties the template name that pointed to base.wtml and remembers that it matched.
    page.applyOperation(&removal);
    QCOMPARE(page.backgroundProperties()->templateName(), QString());
    QVERIFY(removal.hasMatched());
    // The page's own footer is reached once the template is gone.
    ResourceReferenceOperation pages;
    pages.initRetrieveAllInternalPages();
    page.applyOperation(&pages);
    QCOMPARE(pages.results(), (QStringList{QStringLiteral("footer.wpml"), QStringLiteral("index.wpml")}));
    QVERIFY(pages.currentElement);
    // The operation walks the components in list order and is left pointing at the last one. The
    // page still owns that component, so the pointer is good only while the page lives.
    QCOMPARE(pages.currentElement, page.components().at(2));
}

// The test class is declared in a source file, so its moc output has to be included after it;
// otherwise the members declared by Q_OBJECT have no definition.
QUILLORA_TEST_GUILESS_MAIN(TestWebPageData)
#include "tst_webpagedata.moc"
