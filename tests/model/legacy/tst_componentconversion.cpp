#include "model/site/componentclipboardlist.h"
#include "model/legacy/webcompdata.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/site/trelmdatageneric.h"
#include "model/site/projectcontext.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include "support/testfiles.h"
#include "support/inlineregistration.h"
#include "support/testprogram.h"

#include <QMimeData>
#include <QtTest>

#include <memory>

namespace {

// Current component data that a converted record becomes.
class ConvertedComponent : public TrelmDataGeneric
{
    // mapData() stores the caption alone; the two fields filled during conversion stay out of the
    // XML.
    QUILLORA_XML_CLASS

public:
    void mapData(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("caption"), &caption);
    }

    QString caption;
    // What the conversion saw; not stored.
    QString convertedOnPage;
    // Version that was handed to migrateComponent().
    double convertedFrom = 0;
};
QUILLORA_REGISTER_XML_CLASS(ConvertedComponent);

// An older record that converts into a ConvertedComponent carrying its
// caption, position and size, unless its caption is "drop".
class LegacyRecord : public WebCompData
{
public:
    ~LegacyRecord() override { ++destroyed; }

    void mapData(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("caption"), &caption);
    }

    // Builds the replacement by class name and copies caption and geometry from this record. The
    // record itself stays untouched; the caller owns the result and has to take the old record off
    // the list.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override
    {
        // The tests with this caption expect the record to vanish without a successor, so the base
        // class has to yield no component here.
        if (caption == QLatin1String("drop"))
            return WebCompData::migrateComponent(version);
        std::unique_ptr<XmlMapping> created =
            XmlMapping::createByClassName(QStringLiteral("ConvertedComponent"));
        // The cast relies on the name being registered for exactly this class, which the
        // registration macro above does.
        auto *converted = static_cast<ConvertedComponent *>(created.get());
        converted->caption = className() + QLatin1Char(':') + caption;
        converted->geometry.pos = rect.topLeft();
        // right() and bottom() are the last covered column and row, so one has to be added. With x
        // 12 and width 40, right() is 51, and 51 - 12 + 1 gives 40 again.
        converted->geometry.size = QSize(rect.right() - rect.left() + 1, rect.bottom() - rect.top() + 1);
        // An empty name in the result means that the record had no page when it was converted.
        converted->convertedOnPage = page() ? page()->fileName() : QString();
        converted->convertedFrom = version;
        pageDuringConversion = page();
        return created;
    }

    QString caption;
    WebPageData *pageDuringConversion = nullptr;
    static inline int destroyed = 0;
};

// Stand-ins under older class names of both generations, among them names
// of the program's own older records. They are registered by this test
// class alone (initTestCase): the other classes of the program keep the real
// records.
class OlderRecordStandIn : public LegacyRecord
{
public:
    explicit OlderRecordStandIn(const QString &name = QString()) : m_name(name) {}
    QString className() const override { return m_name; }

    // The name is a template argument so that each class name gets its own factory without
    // parameters, which is the form the registration takes.
    template<const char *Name>
    static std::unique_ptr<XmlMapping> create()
    {
        return std::make_unique<OlderRecordStandIn>(QLatin1String(Name));
    }

private:
    QString m_name;
};

// These are arrays with static storage because a string literal cannot be a template argument
// itself.
constexpr char BlogName[] = "WebCompBlogData";
constexpr char SlideshowName[] = "WebCompSlideshowData";
// The third form layout, converted like the others.
constexpr char FormV3Name[] = "WebCompFormDataV3";
// An older-style class that is on no list.
constexpr char NewerName[] = "WebCompNewerData";

// Has to run before the first page or clipboard text is read, since objects are created by the
// class registered for the name at that moment.
void registerOlderRecordStandIns()
{
    XmlMapping::replaceClassForTesting(QLatin1String(BlogName), &OlderRecordStandIn::create<BlogName>);
    XmlMapping::replaceClassForTesting(QLatin1String(SlideshowName),
                              &OlderRecordStandIn::create<SlideshowName>);
    XmlMapping::replaceClassForTesting(QLatin1String(FormV3Name), &OlderRecordStandIn::create<FormV3Name>);
    XmlMapping::replaceClassForTesting(QLatin1String(NewerName), &OlderRecordStandIn::create<NewerName>);
}

// Builds an older record with a fixed y of 5 and a size of 40 by 30. The text goes into the XML
// unescaped, so captions must hold no markup characters, and no "%1"-like sequence either, as the
// last arg() call would fill it in.
QString legacyItem(const QString &className, const QString &caption, int x = 0)
{
    return QStringLiteral("    <OBJECT type=\"%1\">\n"
                          "      <rect x=\"%3\" y=\"5\" width=\"40\" height=\"30\"/>\n"
                          "      <caption val=\"%2\"/>\n"
                          "    </OBJECT>\n")
        .arg(className, caption)
        .arg(x);
}

// Has no rect, unlike legacyItem(), so the geometry of these components is not set by the file.
QString currentItem(const QString &caption)
{
    return QStringLiteral("    <OBJECT type=\"ConvertedComponent\">\n"
                          "      <caption val=\"%1\"/>\n"
                          "    </OBJECT>\n")
        .arg(caption);
}

// The items are joined on with + rather than arg(), so percent signs in them are left alone. An
// empty string gives a page without components.
QByteArray pageFile(const QString &items)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>\n  <components>\n")
            + items + QStringLiteral("  </components>\n</web_page>\n"))
        .toUtf8();
}

// Describes a list in its order: a converted or current component by its bare caption, anything
// else by its class name in angle brackets. "<WebCompNewerData>" thus shows a record that was left
// as it was.
QStringList captions(const XmlMappingList &components)
{
    QStringList result;
    for (const auto &item : components) {
        if (auto *converted = dynamic_cast<ConvertedComponent *>(item.get()))
            result << converted->caption;
        else
            result << QStringLiteral("<%1>").arg(item->className());
    }
    return result;
}

} // namespace

class TestComponentConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerOlderRecordStandIns(); }
    void init();
    void cleanup();

    void pageReadConvertsOlderRecordsInPlace();
    void recordConvertingIntoNothingIsDropped();
    void pageWithoutOlderRecordsUnchanged();
    void convertedPageSavesCurrentData();
    void replaceComponentOnList();
    void replaceComponentNotInList();
    void removeComponentsOfClass();
    void pasteFromAnotherSiteConverts();
    void pasteWithinTheSiteConvertsNothing();

private:
    // The name is appended directly, so the pages folder has to end with a slash.
    QString pagePath(const QString &name) const
    {
        return m_project->projectContext().pagesFolder() + name;
    }
    // Builds a clipboard dump whose context names the source site. Comparing siteKey with the key
    // given to readFromClipboard() is what separates a foreign paste from one within the site.
    // arg() applies to the head alone, not to the items.
    std::unique_ptr<QMimeData> clipboardData(const QString &siteKey, const QString &items) const
    {
        const QString dump = QStringLiteral("<dump>\n  <context>\n    <key val=\"%1\"/>\n"
                                            "    <key_page val=\"source.wpml\"/>\n  </context>\n"
                                            "  <list_components>\n")
                                 .arg(siteKey)
                             + items + QStringLiteral("  </list_components>\n</dump>\n");
        auto data = std::make_unique<QMimeData>();
        data->setData(ComponentClipboardList::mimeType, dump.toUtf8());
        return data;
    }

    // Declared before the project so that the folder outlives it on destruction too; cleanup()
    // keeps the same order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
};

// Gives each test an empty site in a new temporary folder, with the pages folder already created
// so that files can be written there.
void TestComponentConversion::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_project = std::make_unique<WebProject>();
    m_project->projectContext().setRootFolder(m_dir->path() + QLatin1Char('/'));
    QVERIFY(QDir().mkpath(m_project->projectContext().pagesFolder()));
    // Records may still die after the last check of a test, as the local one in
    // replaceComponentNotInList() does, so the count must start over.
    LegacyRecord::destroyed = 0;
}

// Runs after a failed test as well. The current project is unset first, so that it never points to
// a deleted one, and the folder goes last.
void TestComponentConversion::cleanup()
{
    WebProject::setCurrent(nullptr);
    m_project.reset();
    m_dir.reset();
}

// Mixes current components with three records that are converted and one that is not, so that a
// shifted or swapped position would show up in the captions.
void TestComponentConversion::pageReadConvertsOlderRecordsInPlace()
{
    QVERIFY(TestFiles::writeText(
        pagePath(QStringLiteral("a.wpml")),
        pageFile(currentItem(QStringLiteral("first")) + legacyItem(QStringLiteral("WebCompBlogData"), QStringLiteral("blog"), 12)
                 + currentItem(QStringLiteral("middle"))
                 + legacyItem(QStringLiteral("WebCompSlideshowData"), QStringLiteral("slides"))
                 + legacyItem(QStringLiteral("WebCompFormDataV3"), QStringLiteral("form"))
                 + legacyItem(QStringLiteral("WebCompNewerData"), QStringLiteral("newer")))));
    WebPageData *page = m_project->loadPage(QStringLiteral("a.wpml"), true);
    QVERIFY(page);
    QCOMPARE(captions(page->components()),
             (QStringList{QStringLiteral("first"), QStringLiteral("WebCompBlogData:blog"),
                          QStringLiteral("middle"), QStringLiteral("WebCompSlideshowData:slides"),
                          QStringLiteral("WebCompFormDataV3:form"),
                          QStringLiteral("<WebCompNewerData>")}));
    // The converted records are gone; the one on no list stays.
    QCOMPARE(LegacyRecord::destroyed, 3);

    auto *blog = dynamic_cast<ConvertedComponent *>(page->components().at(1));
    // The name was noted inside migrateComponent(), so the record must have been given its page
    // before that call.
    QCOMPARE(blog->convertedOnPage, QStringLiteral("a.wpml"));
    // The page file states no version; 2.5 is what the conversion is handed in that case.
    QCOMPARE(blog->convertedFrom, 2.5);
    QCOMPARE(blog->geometry.pos, QPoint(12, 5));
    QCOMPARE(blog->geometry.size, QSize(40, 30));
    // Converted components learn their page like the others.
    QCOMPARE(blog->pageFileName(), QStringLiteral("a.wpml"));
    auto *stays = dynamic_cast<LegacyRecord *>(page->components().at(5));
    QVERIFY(stays);
    // A record that is not converted has no page after loading.
    QCOMPARE(stays->page(), nullptr);
}

// The two dropped records are neighbours. Once the one at index 1 is gone the other moves to index
// 1, and a loop that stepped on regardless would leave it there.
void TestComponentConversion::recordConvertingIntoNothingIsDropped()
{
    QVERIFY(TestFiles::writeText(
        pagePath(QStringLiteral("a.wpml")),
        pageFile(currentItem(QStringLiteral("first")) + legacyItem(QStringLiteral("WebCompBlogData"), QStringLiteral("drop"))
                 + legacyItem(QStringLiteral("WebCompBlogData"), QStringLiteral("drop"))
                 + currentItem(QStringLiteral("last")))));
    WebPageData *page = m_project->loadPage(QStringLiteral("a.wpml"), true);
    QVERIFY(page);
    QCOMPARE(captions(page->components()), (QStringList{QStringLiteral("first"), QStringLiteral("last")}));
    QCOMPARE(LegacyRecord::destroyed, 2);
}

void TestComponentConversion::pageWithoutOlderRecordsUnchanged()
{
    WebPageData page(m_project.get(), QStringLiteral("a.wpml"));
    auto first = std::make_unique<ConvertedComponent>();
    first->caption = QStringLiteral("one");
    // The address stays valid after the move into the list, because just the ownership passes on.
    XmlMapping *firstPointer = first.get();
    page.components().append(std::move(first));
    page.components().append(std::make_unique<ConvertedComponent>());
    XmlMapping *secondPointer = page.components().at(1);
    WebPageData::convertLegacyComponents(&page, page.components());
    QCOMPARE(page.components().size(), 2);
    // Comparing addresses shows that the components are the same objects in the same places, not
    // equal copies.
    QCOMPARE(page.components().at(0), firstPointer);
    QCOMPARE(page.components().at(1), secondPointer);
}

void TestComponentConversion::convertedPageSavesCurrentData()
{
    QVERIFY(TestFiles::writeText(pagePath(QStringLiteral("a.wpml")),
                                 pageFile(legacyItem(QStringLiteral("WebCompSlideshowData"), QStringLiteral("s")))));
    WebPageData *page = m_project->loadPage(QStringLiteral("a.wpml"), true);
    QVERIFY(page && page->save());
    const QByteArray saved = TestFiles::readText(pagePath(QStringLiteral("a.wpml")));
    // The closing quote matters: the converted caption "WebCompSlideshowData:s" rightly holds the
    // class name, while the quote directly after it would occur in the type attribute of an
    // unconverted record.
    QVERIFY(!saved.contains("WebCompSlideshowData\""));
    QVERIFY(saved.contains("type=\"ConvertedComponent\""));
}

void TestComponentConversion::replaceComponentOnList()
{
    XmlMappingList list;
    list.append(std::make_unique<ConvertedComponent>());
    auto old = std::make_unique<OlderRecordStandIn>(QLatin1String(BlogName));
    XmlMapping *oldPointer = old.get();
    list.append(std::move(old));
    list.append(std::make_unique<ConvertedComponent>());

    auto replacement = std::make_unique<ConvertedComponent>();
    replacement->caption = QStringLiteral("new");
    // The list takes over the replacement and deletes the old record, so oldPointer must not be
    // used from here on.
    WebPageData::replaceComponent(list, oldPointer, std::move(replacement));
    QCOMPARE(list.size(), 3);
    QCOMPARE(static_cast<ConvertedComponent *>(list.at(1))->caption, QStringLiteral("new"));
    QCOMPARE(LegacyRecord::destroyed, 1);

    // Without a new component the old one only leaves the list.
    XmlMapping *last = list.at(2);
    // The list shrinks from three to two, and the component from index 2 is now at index 1.
    WebPageData::replaceComponent(list, list.at(0), nullptr);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(1), last);
}

// An unknown component changes nothing: the replacement is not added to the list, and the outsider
// is not deleted. It lives on the stack, so the list must never free it.
void TestComponentConversion::replaceComponentNotInList()
{
    XmlMappingList list;
    list.append(std::make_unique<ConvertedComponent>());
    OlderRecordStandIn outsider{QLatin1String(BlogName)};
    WebPageData::replaceComponent(list, &outsider, std::make_unique<ConvertedComponent>());
    QCOMPARE(list.size(), 1);
    QCOMPARE(LegacyRecord::destroyed, 0);
}

void TestComponentConversion::removeComponentsOfClass()
{
    WebPageData page(m_project.get(), QStringLiteral("a.wpml"));
    page.components().append(std::make_unique<OlderRecordStandIn>(QLatin1String(BlogName)));
    page.components().append(std::make_unique<ConvertedComponent>());
    page.components().append(std::make_unique<OlderRecordStandIn>(QLatin1String(BlogName)));
    page.components().append(std::make_unique<OlderRecordStandIn>(QLatin1String(FormV3Name)));
    page.removeComponentsOfClass(QStringLiteral("WebCompBlogData"));
    // The empty string is the caption of the ConvertedComponent, which was never set. Both blog
    // records are gone, though they were not adjacent.
    QCOMPARE(captions(page.components()),
             (QStringList{QString(), QStringLiteral("<WebCompFormDataV3>")}));
    QCOMPARE(LegacyRecord::destroyed, 2);
    // Class names are compared with case, so the lower-case name matches nothing and the form
    // record stays.
    page.removeComponentsOfClass(QStringLiteral("webcompformdatav3"));
    QCOMPARE(page.components().size(), 2);
}

void TestComponentConversion::pasteFromAnotherSiteConverts()
{
    QVERIFY(TestFiles::writeText(pagePath(QStringLiteral("target.wpml")), pageFile(QString())));
    // This is global state, which cleanup() takes back.
    WebProject::setCurrent(m_project.get());
    const auto data = clipboardData(
        QStringLiteral("other-site"),
        currentItem(QStringLiteral("current")) + legacyItem(QStringLiteral("WebCompBlogData"), QStringLiteral("old"))
            + legacyItem(QStringLiteral("WebCompSlideshowData"), QStringLiteral("drop")));
    const auto pasted = ComponentClipboardList::readFromClipboard(
        data.get(), QStringLiteral("this-site"), QString(), QStringLiteral("target.wpml"));
    // Three items were copied, and the one with the caption "drop" converts into nothing.
    QCOMPARE(int(pasted.size()), 2);
    QStringList names;
    for (const auto &component : pasted)
        names << static_cast<ConvertedComponent *>(component.get())->caption;
    // The captions are looked up one by one, so the order of the pasted components is left open.
    QVERIFY(names.contains(QStringLiteral("current")));
    QVERIFY(names.contains(QStringLiteral("WebCompBlogData:old")));
}

void TestComponentConversion::pasteWithinTheSiteConvertsNothing()
{
    // Copies made within the site hold current data only: nothing is loaded
    // or converted, and what is no component data is left out.
    QVERIFY(TestFiles::writeText(pagePath(QStringLiteral("target.wpml")), pageFile(QString())));
    WebProject::setCurrent(m_project.get());
    // The key equals the one passed to readFromClipboard() below, which makes this a copy within
    // the site.
    const auto data = clipboardData(QStringLiteral("this-site"),
                                    currentItem(QStringLiteral("current"))
                                        + legacyItem(QStringLiteral("WebCompBlogData"), QStringLiteral("old")));
    const auto pasted = ComponentClipboardList::readFromClipboard(
        data.get(), QStringLiteral("this-site"), QString(), QStringLiteral("target.wpml"));
    // The older record is left out rather than converted, so one of the two items remains.
    QCOMPARE(int(pasted.size()), 1);
    QCOMPARE(static_cast<ConvertedComponent *>(pasted.front().get())->caption, QStringLiteral("current"));
}

QUILLORA_TEST_GUILESS_MAIN(TestComponentConversion)
#include "tst_componentconversion.moc"
