/*
 * Follows the shop components from the editor to a real browser, with a local server answering as
 * the shop. One long test places them, saves the page, reopens the site from its folder, generates
 * it and loads the resulting HTML, and each stage works on what the stage before left behind. The
 * ids noted at placing and the layout name given to the product list are the values looked for at
 * the very end. Setup changes the working folder and starts the server; cleanup undoes both.
 */
#include "support/editorsite.h"

#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "editor/framework/customwebpage.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/components/trelmdataprestashop.h"
#include "shop/components/shopconnection.h"
#include "support/generationrun.h"
#include "support/pageeditorwindow.h"
#include "support/pagescriptprobe.h"
#include "support/reopenedsite.h"
#include "support/shopstubserver.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QTemporaryDir>
#include <QtTest>

#include <map>

// The four shop components placed in the page editor over a stand-in shop,
// saved with their page, read again with the site, published, and shown by
// a real browser.
class tst_ShopComponentsPath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void placedSavedPublishedAndShown();

private:
    ShopStubServer m_shop;
    QString m_workingFolder;
};

void tst_ShopComponentsPath::initTestCase()
{
    // The current folder belongs to the whole process, so it is kept here for cleanupTestCase() to
    // restore.
    m_workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "quillora_core.js"));
    QVERIFY2(m_shop.start(), qPrintable(m_shop.errorString()));
}

void tst_ShopComponentsPath::cleanupTestCase()
{
    m_shop.stop();
    // The test sets this override to true. Resetting it here rather than at the test's end also
    // covers a check that fails midway, because QVERIFY returns from the test function at once.
    CustomWebPage::setNetworkAvailableOverride(QVariant());
    QDir::setCurrent(m_workingFolder);
}

namespace {

// Each shop component of the page by class name, in its stored form.
std::map<QString, QString> storedShopComponents(WebPageData *page)
{
    // Keying by class name makes two results comparable whatever order the page keeps its
    // components in. A second component of the same class would replace the first.
    std::map<QString, QString> result;
    for (const auto &component : page->components()) {
        const QString name = component->className();
        // The product list's class name is itself the prefix of the other three, so this one check
        // takes in all four.
        if (name.startsWith(QLatin1String("TrelmDataPrestaShop")))
            result[name] = component->toXmlString(QStringLiteral("component"), true);
    }
    return result;
}

// The whole text of the probe's report element, as the page's scripts
// wrote it.
QString reportText(const HeadlessBrowser::Result &browser)
{
    const QString start = QStringLiteral("<pre id=\"report\">");
    const int from = browser.dom.indexOf(start);
    const int to = browser.dom.indexOf(QLatin1String("</pre>"), from);
    // Either tag may be missing, for instance when the browser gave no output; the result is then
    // empty and the caller's checks on the text fail.
    if (from < 0 || to < 0)
        return QString();
    QString text = browser.dom.mid(from + start.size(), to - from - start.size());
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // The ampersand has to come last. The text "&lt;" is stored as "&amp;lt;"; decoding the
    // ampersand first would turn it into "&lt;" and the next step into "<".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

} // namespace

void tst_ShopComponentsPath::placedSavedPublishedAndShown()
{
    CustomWebPage::setNetworkAvailableOverride(true);
    EditorSite site;
    QVERIFY(site.opened);
    site.project.buildVirtualFolders(false);
    site.project.staticFiles()->rebuild();
    ShopConnection::synchronizerOf(&site.project)->setShopUrl(m_shop.shopUrl());
    PageEditorWindow editorWindow(site.project);
    WysiwygTrelmaticView *view = editorWindow.view();
    QVERIFY(editorWindow.show());
    QVERIFY(site.project.openPage(QStringLiteral("index.wpml"), true));

    // Placed as the insertion menu places them.
    const QStringList classes = {"TrelmDataPrestaShop", "TrelmDataPrestaShopAccount",
                                 "TrelmDataPrestaShopCart", "TrelmDataPrestaShopCurrency"};
    std::map<QString, QString> ids;
    TrelmDataPrestaShop *productList = nullptr;
    for (const QString &className : classes) {
        WysiwygDataGeneric *placed = view->insertComponent(className, QString());
        QVERIFY2(placed, qPrintable(className));
        auto *data = dynamic_cast<TrelmDataGeneric *>(placed);
        QVERIFY(data && !data->unid.isEmpty());
        ids[className] = data->unid;
        // The product list is first in classes, so the first pass sets this pointer and the later
        // passes leave it alone.
        if (!productList)
            productList = dynamic_cast<TrelmDataPrestaShop *>(placed);
    }
    QVERIFY(productList);
    // The products page takes the shop's first layout; the shop may name
    // its layouts as it likes, markup included.
    QTRY_VERIFY_WITH_TIMEOUT(!productList->layout_name.isEmpty(), 10000);
    // Written unescaped into an attribute, the quote would end the value and onload would become
    // an attribute of its own. The browser report looks for both traces: an onload attribute on
    // the element and window.injected being set.
    productList->layout_name = QStringLiteral("x\" onload=\"window.injected=1");
    // Deliberately not in ascending order: the address must ask for "2,1", so sorting along the
    // way would show.
    productList->products = QStringList{"2", "1"};

    QString pageName = QStringLiteral("index.wpml");
    QVERIFY(site.project.savePage(pageName));
    const std::map<QString, QString> saved =
        storedShopComponents(site.project.loadPage(QStringLiteral("index.wpml")));
    // QCOMPARE wants the same type on both sides, hence the std::size_t.
    QCOMPARE(saved.size(), std::size_t(4));
    editorWindow.window()->close();

    // No project is current while the second one is opened over the same root folder.
    WebProject::setCurrent(nullptr);
    ReopenedSite reopenedSite(site.root);
    QVERIFY(reopenedSite.isOpen());
    WebProject &reopened = reopenedSite.project();
    ShopConnection::synchronizerOf(&reopened)->setShopUrl(m_shop.shopUrl());
    WebPageData *reread = reopened.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(reread);
    // Map equality compares both the class names and the full XML text, so a property lost or
    // changed in reading shows up here.
    QCOMPARE(storedShopComponents(reread), saved);

    QTemporaryDir output;
    QVERIFY(output.isValid());
    const QString folder = output.path() + QLatin1Char('/');
    GenerationRun run(&reopened, folder, false);
    QVERIFY(run.generate());
    QString pageFile;
    for (const QString &file : run.generatedFiles()) {
        // Takes the first index page, but lets one with "_en" replace it: from "index.html" and
        // then "index_en.html" the second is kept. The address check further down expects English.
        if (file.startsWith(QLatin1String("index")) && file.endsWith(QLatin1String(".html"))
            && (pageFile.isEmpty() || file.contains(QLatin1String("_en"))))
            pageFile = file;
    }
    QVERIFY2(!pageFile.isEmpty(), qPrintable(run.generatedFiles().join(QLatin1Char(' '))));

    // One line per shop element: id, address, display, then the list's link.
    const HeadlessBrowser::Result browser = PageScriptProbe::show(
        folder + pageFile,
        QStringLiteral(
            "Array.prototype.map.call(document.querySelectorAll('[id^=\"zu-presta-\"]'),"
            " function (e) { var a = e.querySelector('a');"
            " return e.id + ' ' + e.getAttribute('data-zuurl') + ' '"
            " + getComputedStyle(e).display + ' ' + (a ? a.getAttribute('href') : '-')"
            " + ' ' + (e.hasAttribute('onload') ? 'onload' : 'clean'); }).join('\\n')"
            " + '\\ninjected ' + (window.injected ? 'yes' : 'no')"),
        {"--virtual-time-budget=5000"});
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString report = reportText(browser);
    QVERIFY2(report.contains(QLatin1String("errors 0 ")), qPrintable(report));
    QVERIFY2(report.contains(QLatin1String("injected no")), qPrintable(report));

    std::map<QString, QString> lines;
    for (const QString &line : report.split(QLatin1Char('\n'))) {
        // Keeps the element lines and drops the rest of the report, such as the "injected" line.
        // The key is the id, the part before the first space.
        if (line.startsWith(QLatin1String("zu-presta-")))
            lines[line.section(QLatin1Char(' '), 0, 0)] = line;
    }
    const QString base = m_shop.shopUrl() + QStringLiteral("/zu/?service=");
    const struct
    {
        const char *className;
        // The product list's prefix has no closing hyphen, unlike the other three, so its unid
        // follows "pr" directly.
        const char *idPrefix;
        const char *service;
    } expected[] = {{"TrelmDataPrestaShop", "zu-presta-pr", "PrRenderer"},
                    {"TrelmDataPrestaShopAccount", "zu-presta-ac-", "AcRenderer"},
                    {"TrelmDataPrestaShopCart", "zu-presta-ca-", "CaRenderer"},
                    {"TrelmDataPrestaShopCurrency", "zu-presta-cu-", "CuRenderer"}};
    QCOMPARE(lines.size(), std::size_t(4));
    for (const auto &element : expected) {
        const QString id = QLatin1String(element.idPrefix) + ids.at(element.className);
        // Checked before the lookup, because at() throws for a missing key and the report would
        // not be printed.
        QVERIFY2(lines.count(id), qPrintable(id + QLatin1Char('\n') + report));
        const QStringList fields = lines.at(id).split(QLatin1Char(' '));
        // A raw space inside the address or the link would give more than five parts, so this also
        // checks that both are encoded.
        QCOMPARE(fields.size(), 5);
        const QUrl address(fields.at(1));
        QVERIFY2(fields.at(1).startsWith(base + QLatin1String(element.service)),
                 qPrintable(fields.at(1)));
        QCOMPARE(QUrlQuery(address).queryItemValue(QStringLiteral("lang")), QStringLiteral("en"));
        QCOMPARE(fields.at(2), QStringLiteral("none"));
        QCOMPARE(fields.at(4), QStringLiteral("clean"));
        if (QLatin1String(element.className) == QLatin1String("TrelmDataPrestaShop")) {
            // The layout name reaches the shop whole, as a value.
            const QUrlQuery query(address);
            // FullyDecoded undoes the percent escapes, so the quotes and the space compare equal
            // to the name as it was set.
            QCOMPARE(query.queryItemValue(QStringLiteral("layout"), QUrl::FullyDecoded),
                     productList->layout_name);
            QCOMPARE(query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
                     QStringLiteral("2,1"));
            QVERIFY2(fields.at(3).contains(QLatin1String("ps=100")), qPrintable(fields.at(3)));
        } else {
            // The script writes "-" when an element holds no link; only the product list has one.
            QCOMPARE(fields.at(3), QStringLiteral("-"));
        }
    }
    // The reopened project is destroyed when the test returns, so it must stop being the current
    // one first.
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(tst_ShopComponentsPath)
#include "tst_shopcomponentspath.moc"
