/*
 * Checks a built help collection from several sides, working on a temporary copy of it. The set-up
 * opens one help engine, selects the filter and rebuilds the search index; the tests that read the
 * manual then share that engine. A table of topic keys ties two tests together: one scans the
 * program's sources for keys missing from the table, the other resolves the table's keys and the
 * host codes to pages. The remaining tests query contents, search and keyword index, and follow
 * the references inside the HTML pages.
 */
#include "help/helpsourcecompiler.h"
#include "model/publication/hostconfig.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "testpaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchResult>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString Filter = QStringLiteral("quillora4 en");
// Ends in a slash because page names are appended to it directly. Its host part is the
// documentation namespace, which the link test spells out again when it lists the files, so the
// two must change together.
const QString ManualPageFolder = QStringLiteral("qthelp://com.quillora.quillora4.en/doc/");

// The help topics the program opens by key, with the title of the page each
// must find. The keys of the hosting-provider catalogue are added to these.
const QList<QPair<QString, QString>> &openedTopics()
{
    static const QList<QPair<QString, QString>> topics = {
        // Tools > Preferences..., Help button.
        {QStringLiteral("trelmatic_settings"), QStringLiteral("Preferences")},
        // Shop settings of the Online shop component, Help button.
        {QStringLiteral("ebusiness"), QStringLiteral("Shop settings")},
        // Publication information, Help button of each tab.
        {QStringLiteral("generalauto"), QStringLiteral("General page of a listed host")},
        {QStringLiteral("general_manuelle"), QStringLiteral("General page, manual configuration")},
        {QStringLiteral("database"), QStringLiteral("Database page")},
        {QStringLiteral("general_manuelle_mail"), QStringLiteral("Mail page")},
        // The host code of a web space configured by hand.
        {QStringLiteral("custom"), QStringLiteral("Manual configuration of the host")},
    };
    return topics;
}

// Returns what the first capture group matched, in order of appearance and with duplicates kept.
// The pattern must therefore have its key in group 1.
QStringList literalKeys(const QString &text, const QRegularExpression &pattern)
{
    QStringList keys;
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext())
        keys << matches.next().captured(1);
    return keys;
}

} // namespace

// The manual that the build compiled and installed: every topic the program
// opens has its page, the search and the index find the pages, and the
// pages' own links and pictures lead somewhere.
class TestManual : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this slot before the others and skips them if it fails, which is why they use
    // m_engine without a null check.
    void initTestCase();

    void everyHelpCallOfTheCodeIsListed();
    void openedTopicHasItsPage_data();
    void openedTopicHasItsPage();
    void homePageIsTheWelcomePage();
    void searchFindsThePages_data();
    void searchFindsThePages();
    void indexHoldsTheKeywords_data();
    void indexHoldsTheKeywords();
    void linksAndPicturesOfEveryPageLeadSomewhere();

private:
    // Takes a name relative to the manual's folder. A page the engine cannot find gives an empty
    // string, and callers use that as the sign of a missing page.
    QString pageText(const QString &page) const
    {
        return QString::fromUtf8(m_engine->fileData(QUrl(ManualPageFolder + page)));
    }

    // Declared before the engine so that it is destroyed after it: the engine lets go of its files
    // before the folder is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<QHelpEngine> m_engine;
};

void TestManual::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quillora4"));
    QVERIFY(m_dir.isValid());
    // A copy: the search index is written beside the collection.
    const QString installed = QString::fromUtf8(TestPaths::DatasDir) + QStringLiteral("/doc/");
    for (const QString &name : {QStringLiteral("manual.qhc"), QStringLiteral("en.qch")})
        QVERIFY2(QFile::copy(installed + name, m_dir.filePath(name)), qPrintable(installed + name));
    m_engine = std::make_unique<QHelpEngine>(m_dir.filePath(QStringLiteral("manual.qhc")));
    QVERIFY(m_engine->setupData());
    QVERIFY(m_engine->customFilters().contains(Filter));
    m_engine->setCurrentFilter(Filter);

    QHelpSearchEngine *search = m_engine->searchEngine();
    // The spy has to exist before reindexing starts, or the finishing signal could be missed. The
    // wait matters to searchFindsThePages(), which needs a complete index.
    QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
    search->reindexDocumentation();
    QVERIFY(indexed.wait(60000));

    // The catalogue of hosting providers is read from the installation.
    QVERIFY(QDir::setCurrent(QString::fromUtf8(TestPaths::BinaryDir)));
}

void TestManual::everyHelpCallOfTheCodeIsListed()
{
    // Every topic key written in the sources, as a help call or as a help
    // section of the publication information.
    QStringList found;
    QDirIterator sources(QString::fromUtf8(TestPaths::SourceDir) + QStringLiteral("/src"),
                         {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    // Matches only a key written as a literal first argument; the \s* also accepts a line break
    // after the parenthesis. For example, showHelpTopic(QStringLiteral("ebusiness")) yields
    // ebusiness, while a key passed in a variable is not seen.
    const QRegularExpression helpCall(
        QStringLiteral("(?:showHelpTopic|showMinimalTopic)\\(\\s*QStringLiteral\\(\"([^\"]+)\"\\)"));
    while (sources.hasNext()) {
        const QString path = sources.next();
        const QString text = QString::fromUtf8(TestFiles::readText(path));
        found << literalKeys(text, helpCall);
        // In this function every string literal counts as a key, whatever it is used for. The body
        // ends at the first closing brace that stands alone at the start of a line, so indented
        // braces of inner blocks do not cut it short.
        const int sections = text.indexOf(QStringLiteral("void UIWebSiteProperties::showHelp()"));
        if (sections >= 0) {
            const QString body = text.mid(sections, text.indexOf(QStringLiteral("\n}\n"), sections)
                                                        - sections);
            found << literalKeys(body, QRegularExpression(QStringLiteral("QStringLiteral\\(\"([^\"]+)\"\\)")));
        }
    }
    // Guards against a scan that finds nothing, for instance after a renamed function or a moved
    // source folder: the loop below would pass on an empty list.
    QVERIFY(found.contains(QStringLiteral("trelmatic_settings")));
    QVERIFY(found.contains(QStringLiteral("general_manuelle")));

    QStringList listed;
    for (const auto &topic : openedTopics())
        listed << topic.first;
    // The comparison goes one way: a listed key that no source mentions is accepted.
    for (const QString &key : qAsConst(found))
        QVERIFY2(listed.contains(key), qPrintable(key + QStringLiteral(" has no row here")));
}

void TestManual::openedTopicHasItsPage_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    for (const auto &topic : openedTopics())
        QTest::newRow(qPrintable(topic.first)) << topic.first << topic.second;

    // The host name link of the publication information opens the topic of
    // the host's code.
    const auto hosts = HostConfig::instance().hostItems();
    // The empty title limits the check to the page's existence. The prefix keeps these row names
    // apart from the topic rows above.
    for (const HostProviderDefinition &host : hosts)
        QTest::newRow(qPrintable(QStringLiteral("host ") + host.code())) << host.code() << QString();
}

void TestManual::openedTopicHasItsPage()
{
    QFETCH(QString, key);
    QFETCH(QString, title);
    // The alias must resolve to a name relative to the manual's folder, since pageText() puts the
    // folder in front.
    const QString page = pageText(HelpSourceCompiler::aliasToUrl(key));
    QVERIFY2(!page.isEmpty(), qPrintable(key));
    if (!title.isEmpty())
        QVERIFY2(page.contains(QStringLiteral("<title>%1</title>").arg(title)), qPrintable(page.left(800)));
}

void TestManual::homePageIsTheWelcomePage()
{
    // The main window's Help > Documentation opens the first entry of the
    // contents.
    QHelpContentModel *contents = m_engine->contentModel();
    // The contents are built asynchronously, so an empty model may just not be ready. Creating the
    // spy before looking at the row count leaves no gap in which the signal could be lost.
    QSignalSpy created(contents, &QHelpContentModel::contentsCreated);
    if (contents->rowCount() == 0)
        QVERIFY(created.wait(10000));
    const QHelpContentItem *first = contents->contentItemAt(contents->index(0, 0));
    QVERIFY(first);
    QCOMPARE(first->url().toString(), ManualPageFolder + QStringLiteral("welcome.html"));
    QCOMPARE(first->title(), QStringLiteral("Welcome to the Quillora manual"));
    QVERIFY(contents->rowCount() > 5);
}

void TestManual::searchFindsThePages_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("page");
    QTest::newRow("publish") << "publish" << "publishing.html";
    QTest::newRow("password") << "password" << "page_protection.html";
    QTest::newRow("album") << "album" << "component_photoalbum.html";
    QTest::newRow("stock") << "stock" << "shop_stock.html";
    QTest::newRow("sftp") << "sftp" << "general_manuelle.html";
}

void TestManual::searchFindsThePages()
{
    QFETCH(QString, word);
    QFETCH(QString, page);
    QHelpSearchEngine *search = m_engine->searchEngine();
    QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
    search->search(word);
    QVERIFY(searched.wait(30000));
    // The signal carries the number of hits, used here to fetch them all. The expected page may
    // stand at any rank among them.
    const int hits = searched.first().first().toInt();
    QStringList pages;
    for (const QHelpSearchResult &result : search->searchResults(0, hits))
        pages << result.url().fileName();
    QVERIFY2(pages.contains(page), qPrintable(pages.join(QLatin1Char(' '))));
}

void TestManual::indexHoldsTheKeywords_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("page");
    QTest::newRow("password") << "password" << "page_protection.html";
    QTest::newRow("publish") << "publish" << "publishing.html";
    QTest::newRow("album") << "album" << "component_photoalbum.html";
    QTest::newRow("stock") << "stock" << "shop_stock.html";
    QTest::newRow("ftp") << "ftp" << "general_manuelle.html";
    QTest::newRow("promotional codes") << "promotional codes" << "ebusiness.html";
}

void TestManual::indexHoldsTheKeywords()
{
    QFETCH(QString, keyword);
    QFETCH(QString, page);
    QStringList pages;
    // fileName() drops folder and anchor, so a keyword that points to a section of a page still
    // matches the bare page name.
    for (const QHelpLink &link : m_engine->documentsForKeyword(keyword, Filter))
        pages << link.url.fileName();
    QVERIFY2(pages.contains(page), qPrintable(pages.join(QLatin1Char(' '))));
}

void TestManual::linksAndPicturesOfEveryPageLeadSomewhere()
{
    // The help's filter attributes: the filter engine of the toolkit is off.
    const QList<QUrl> pages = m_engine->files(QStringLiteral("com.quillora.quillora4.en"),
                                              m_engine->filterAttributes(Filter),
                                              QStringLiteral("html"));
    // Without a minimum, an empty file list would leave nothing to check and the test would pass.
    QVERIFY(pages.size() > 30);
    const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    QStringList broken;
    for (const QUrl &pageUrl : pages) {
        const QString text = QString::fromUtf8(m_engine->fileData(pageUrl));
        QRegularExpressionMatchIterator references = reference.globalMatch(text);
        while (references.hasNext()) {
            const QString target = references.next().captured(1);
            // Web and mail addresses lie outside the manual and are not followed; the first prefix
            // covers https as well.
            if (target.startsWith(QLatin1String("http")) || target.startsWith(QLatin1String("mailto:")))
                continue;
            // Relative targets are resolved against the page that holds them. In welcome.html,
            // "#top" becomes the page's own address with the fragment top; the fragment is then
            // removed to fetch the file.
            const QUrl resolved = pageUrl.resolved(QUrl(target));
            QUrl file = resolved;
            file.setFragment(QString());
            // Pictures go through the same conversion; for them only the emptiness of the result
            // matters.
            const QString targetText = QString::fromUtf8(m_engine->fileData(file));
            if (targetText.isEmpty()) {
                broken << pageUrl.fileName() + QStringLiteral(" -> ") + target;
                continue;
            }
            // The anchor must appear as a double-quoted id in the target page: a link to
            // shop_stock.html#prices needs id="prices" there.
            if (resolved.hasFragment()
                && !targetText.contains(QStringLiteral("id=\"%1\"").arg(resolved.fragment())))
                broken << pageUrl.fileName() + QStringLiteral(" -> ") + target + QStringLiteral(" (anchor)");
        }
    }
    // Broken references are collected first, so that one failure names them all, each with the
    // page it is on.
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

QUILLORA_TEST_MAIN(TestManual)
#include "tst_manual.moc"
