/*
 * Exercises ResourcesReferenceViewerDialog from two sides: findReferences, which searches the
 * pages of a site for uses of a resource, and the dialog, which turns a list of hits into rows.
 * Each test after initTestCase builds its own SearchSite and either searches pages filled by
 * addViewerProbe or by property XML, or passes hits made by hit() straight to the dialog. Rows are
 * read back through rows() and rowTexts(). The expected texts depend on initTestCase, which
 * installs both translators and registers the probe's appearance before the other tests run.
 */
#include "model/values/hyperlink.h"
#include "model/site/trelmdatageneric.h"
#include "editor/resources/resourcesreferenceviewerdialog.h"
#include "model/resources/filereference.h"
#include "model/resources/imageresource.h"
#include "model/resources/pagereference.h"
#include "model/site/componentkinds.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/resources/virtualfolder.h"

#include "model/search/searchsitefixture.h"
#include "testpaths.h"

#include "support/inlineregistration.h"
#include "support/testprogram.h"

#include <QAbstractItemDelegate>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// A component that holds an image and a link.
class TrelmDataViewerProbe : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    void mapData(XmlMappingContext *ctx) override
    {
        mapObject(ctx, QStringLiteral("image"), &image);
        mapObject(ctx, QStringLiteral("link"), &link);
    }
    void applyOperation(ResourceReferenceOperation *operation) override
    {
        // The base class visits its own references first, then the two members are shown to the
        // operation. A search learns of a use through these visits, so a reference member that is
        // not visited here would not be found.
        TrelmDataGeneric::applyOperation(operation);
        operation->visitImage(image, operation->ownerName());
        operation->visitHyperLink(link, operation->ownerName());
    }

    ImageResource image;
    HyperLink link;
};
QUILLORA_REGISTER_XML_CLASS(TrelmDataViewerProbe);

// The display names that the components' own translations give.
class ComponentNames : public QTranslator
{
public:
    // A QTranslator without a loaded file calls itself empty, and Qt sends no language change for
    // an empty one. This translator answers from code, so it has to say that it holds something.
    bool isEmpty() const override { return false; }
    // A null string means "no answer here", and Qt then asks the next installed translator. Texts
    // other than "Component Name" therefore still reach the loaded language file.
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override
    {
        if (qstrcmp(sourceText, "Component Name") != 0)
            return QString();
        if (qstrcmp(context, "TrelmModuleViewerProbe") == 0)
            return QStringLiteral("Probe");
        if (qstrcmp(context, "TrelmModuleText") == 0)
            return QStringLiteral("Text");
        return QString();
    }
};

// Adds a probe to the page, which owns it from then on; the returned pointer is valid while the
// page keeps the component. Without fileLink the link stays as constructed, so the probe refers to
// no file.
TrelmDataViewerProbe *addViewerProbe(WebPageData *page, const QSize &size, const QString &image,
                         const QString &fileLink = QString())
{
    auto probe = std::make_unique<TrelmDataViewerProbe>();
    probe->geometry.size = size;
    probe->image.setImageName(image);
    if (!fileLink.isEmpty()) {
        probe->link.setType(HyperLink::FileLink);
        probe->link.setUrl(fileLink);
    }
    // Taken before the move, after which probe is null.
    TrelmDataViewerProbe *raw = probe.get();
    page->components().append(std::move(probe));
    return raw;
}

// The kind is a plain int, so a test can pass a value that no hit kind has, such as 9. The size of
// -1 x -1 stands for a use that has no size.
ResourceReferenceHit hit(const QString &owner, int kind, const QString &className = QString(),
                         int width = -1, int height = -1)
{
    ResourceReferenceHit result;
    result.ownerName = owner;
    result.kind = kind;
    result.elementClassName = className;
    result.elementWidth = width;
    result.elementHeight = height;
    return result;
}

// Finds the list by its object name, so renaming the widget in the dialog breaks the tests that
// read rows.
QListWidget *rows(QDialog &dialog)
{
    return dialog.findChild<QListWidget *>(QStringLiteral("listWidget"));
}

QStringList rowTexts(QDialog &dialog)
{
    QStringList texts;
    QListWidget *list = rows(dialog);
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Page properties that make sea.png the page's background, a use that belongs to the page and to
// no component.
const QString BackgroundImage = QStringLiteral("<bk_properties><img><type val=\"1\"/>"
                                               "<ref val=\"sea.png\"/></img></bk_properties>");

class TestResourcesReferenceViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void imageUses();
    void rowText_data();
    void rowText();
    void pagesThatDoNotLoadGiveNoRow();
    void templateAsFooterAndTemplate();
    void fileFoundThroughLinks();
    void nothingFoundLeavesTheList();
    void rowsAre70PixelsHigh();
    void rowsLookAlikeInEveryState();
    void answers_data();
    void answers();

private:
    // installTranslator keeps only a pointer, so both translators are members and live as long as
    // the test object.
    QTranslator m_translator;
    ComponentNames m_componentNames;
};

} // namespace

void TestResourcesReferenceViewer::initTestCase()
{
    // When this fails, QtTest runs none of the test functions, which would otherwise compare
    // against untranslated texts.
    QVERIFY(m_translator.load(QString::fromUtf8(TestPaths::DatasDir)
                              + QStringLiteral("/languages/app_en.qm")));
    // Qt asks the translator installed last first. ComponentNames therefore gets the first word on
    // component names and passes the rest on to app_en.qm.
    QCoreApplication::installTranslator(&m_translator);
    QCoreApplication::installTranslator(&m_componentNames);
    // The probe shown as a family would declare it.
    QVERIFY(ComponentKinds::registerAppearance(
        TrelmDataViewerProbe::registeredName,
        {"TrelmModuleViewerProbe", "Component Name",
         QStringLiteral(":/icones_components/TrelmDataViewerProbe.png")}));
}

void TestResourcesReferenceViewer::imageUses()
{
    SearchSite site;
    WebPageData *a = site.addPage(QStringLiteral("a.wpml"));
    WebPageData *b = site.addPage(QStringLiteral("b.wpml"), {}, BackgroundImage);
    QVERIFY(a && b && site.addPage(QStringLiteral("c.wpml")));
    addViewerProbe(a, QSize(120, 40), QStringLiteral("sea.png"));
    addViewerProbe(a, QSize(80, 20), QStringLiteral("other.png"));
    addViewerProbe(a, QSize(0, 0), QStringLiteral("sea.png"));
    // Builds the pages tree, from which a row takes the name it shows. It has to exist before
    // b.wpml can be moved in it.
    site.project.buildVirtualFolders(false);
    // b.wpml shows as "Shop/Beach" in the pages tree.
    VirtualFolder *pages = site.project.pagesVirtualFolder();
    // removeChild hands over ownership of the node, which hangs in no tree until it is appended
    // below Shop/. The move changes the shown name and leaves the page's file name, so the hits
    // still say b.wpml.
    std::unique_ptr<VirtualFolder> beach = pages->removeChild(pages->findByPath("b.wpml"));
    QVERIFY(beach);
    beach->setName(QStringLiteral("Beach"));
    pages->ensureFolderPath(QStringLiteral("Shop/"))->appendChild(std::move(beach));

    ImageResource image(QStringLiteral("sea.png"));
    QList<ResourceReferenceHit> hits;
    // The names hold a.wpml once although two of its components match, while the hits hold one
    // entry for each use.
    QCOMPARE(ResourcesReferenceViewerDialog::findReferences(&site.project, &image, &hits),
             (QStringList{"a.wpml", "b.wpml"}));
    // Two probes with sea.png on a.wpml and the background of b.wpml make three; other.png and the
    // plain c.wpml add nothing.
    QCOMPARE(hits.size(), 3);
    // The page's own background is no component, whatever was visited before.
    QCOMPARE(hits.at(2).ownerName, QStringLiteral("b.wpml"));
    QCOMPARE(hits.at(2).kind, int(ResourceReferenceHit::HIT_PAGE_PROPERTIES));
    QVERIFY(hits.at(2).elementClassName.isEmpty());

    ResourcesReferenceViewerDialog dialog(nullptr, &site.project, hits);
    // A component of size 0 x 0 still gets its size line, so zero counts as a known size.
    QCOMPARE(rowTexts(dialog).mid(0, 2),
             (QStringList{"Page : a.wpml\nUsed in : Probe\nSize : 120px x 40px",
                          "Page : a.wpml\nUsed in : Probe\nSize : 0px x 0px"}));
    QCOMPARE(rowTexts(dialog).at(2), QStringLiteral("Page : Shop/Beach\nUsed in : Page properties"));
    QVERIFY(rows(dialog)->item(2)->icon().isNull());
    QCOMPARE(rows(dialog)->iconSize(), QSize(60, 60));
}

void TestResourcesReferenceViewer::rowText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("location");

    // The kinds are written as numbers: 0 is a component, 1 the page properties, 2 the template
    // and 3 the footer. Kind 9 is shown as page properties, and its class and size of 5 x 5 are
    // left out.
    QTest::newRow("page properties") << 1 << QString() << -1 << -1 << "Page properties";
    QTest::newRow("unknown kind") << 9 << "TrelmDataViewerProbe" << 5 << 5 << "Page properties";
    QTest::newRow("footer") << 3 << QString() << -1 << -1 << "Page footer";
    QTest::newRow("template") << 2 << QString() << -1 << -1 << "Page template";
    // Without a class name there is nothing to show, not even the size of 10 x 10.
    QTest::newRow("component without class") << 0 << QString() << 10 << 10 << "";
    QTest::newRow("component of unset size") << 0 << "TrelmDataViewerProbe" << -1 << -1 << "Probe";
    QTest::newRow("component of size 0 x 0")
        << 0 << "TrelmDataViewerProbe" << 0 << 0 << "Probe\nSize : 0px x 0px";
    // Both sides must be zero or more for a size line: 30 x -1 gives none, 0 x 0 does.
    QTest::newRow("negative height") << 0 << "TrelmDataViewerProbe" << 30 << -1 << "Probe";
    // The name comes from the context TrelmModuleText, so the shown name need not resemble the
    // data class.
    QTest::newRow("rich text named by the text editor")
        << 0 << "TrelmDataRichText" << 5 << 6 << "Text\nSize : 5px x 6px";
    // A class with no registered appearance is shown by its class name, and its size line stays.
    QTest::newRow("class of no kind") << 0 << "TrelmDataMap" << 7 << 8
                                      << "TrelmDataMap\nSize : 7px x 8px";
}

void TestResourcesReferenceViewer::rowText()
{
    QFETCH(int, kind);
    QFETCH(QString, className);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, location);

    SearchSite site;
    QVERIFY(site.addPage(QStringLiteral("a.wpml")));
    site.project.buildVirtualFolders(false);
    ResourcesReferenceViewerDialog dialog(nullptr, &site.project,
                                          {hit(QStringLiteral("a.wpml"), kind, className, width,
                                               height)});
    QCOMPARE(rowTexts(dialog), QStringList{"Page : a.wpml\nUsed in : " + location});
    // A row has an icon only where a resource is named after the class.
    QCOMPARE(rows(dialog)->item(0)->icon().isNull(),
             className.isEmpty() || !QFile::exists(":/icones_components/" + className + ".png"));
}

void TestResourcesReferenceViewer::pagesThatDoNotLoadGiveNoRow()
{
    SearchSite site;
    QVERIFY(site.addPage(QStringLiteral("a.wpml")));
    // Three hits go in and one row comes out: the empty owner and gone.wpml lead to no page. The
    // name after "Page : " is empty because this test does not build the pages tree.
    ResourcesReferenceViewerDialog dialog(
        nullptr, &site.project,
        {hit(QString(), 1), hit(QStringLiteral("gone.wpml"), 1), hit(QStringLiteral("a.wpml"), 3)});
    QCOMPARE(rowTexts(dialog), QStringList{"Page : \nUsed in : Page footer"});
}

void TestResourcesReferenceViewer::templateAsFooterAndTemplate()
{
    SearchSite site;
    // %1 takes the template and %2 the footer. Both are filled in one call to arg, so a "%2"
    // inside the first value would not be replaced.
    const QString uses = QStringLiteral("<bk_properties><template_name val=\"%1\"/>"
                                        "<page_footer val=\"%2\"/></bk_properties>");
    QVERIFY(site.addPage(QStringLiteral("frame.wtml")));
    QVERIFY(site.addPage(QStringLiteral("p1.wpml"), {}, uses.arg("frame.wtml", "frame.wtml")));
    QVERIFY(site.addPage(QStringLiteral("p2.wpml"), {}, uses.arg(QString(), "frame.wtml")));
    // p3.wpml uses another template and no footer, so the search must pass it over.
    QVERIFY(site.addPage(QStringLiteral("p3.wpml"), {}, uses.arg("other.wtml", QString())));
    // A template built on the searched one is no page: it is not looked at.
    QVERIFY(site.addPage(QStringLiteral("t2.wtml"), {}, uses.arg("frame.wtml", QString())));

    PageReference searched(QStringLiteral("frame.wtml"));
    // The list starts with an entry to show that findReferences appends and keeps what is there:
    // one old hit and three new ones make four.
    QList<ResourceReferenceHit> hits{hit(QStringLiteral("earlier.wpml"), 1)};
    // p1.wpml appears twice, once as footer and once as template, in that order. This differs from
    // component uses, where a page is named once.
    QCOMPARE(ResourcesReferenceViewerDialog::findReferences(&site.project, &searched, &hits),
             (QStringList{"p1.wpml", "p1.wpml", "p2.wpml"}));
    QCOMPARE(hits.size(), 4);
    QCOMPARE(hits.at(0).ownerName, QStringLiteral("earlier.wpml"));
    QCOMPARE(hits.at(1).kind, int(ResourceReferenceHit::HIT_PAGE_FOOTER));
    QCOMPARE(hits.at(2).kind, int(ResourceReferenceHit::HIT_PAGE_TEMPLATE));
    QCOMPARE(hits.at(3).ownerName, QStringLiteral("p2.wpml"));

    site.project.buildVirtualFolders(false);
    // mid(1) drops the entry put in beforehand, leaving the three hits of the search.
    ResourcesReferenceViewerDialog dialog(nullptr, &site.project, hits.mid(1));
    QCOMPARE(rowTexts(dialog), (QStringList{"Page : p1.wpml\nUsed in : Page footer",
                                            "Page : p1.wpml\nUsed in : Page template",
                                            "Page : p2.wpml\nUsed in : Page footer"}));
}

void TestResourcesReferenceViewer::fileFoundThroughLinks()
{
    SearchSite site;
    WebPageData *a = site.addPage(QStringLiteral("a.wpml"));
    WebPageData *b = site.addPage(QStringLiteral("b.wpml"));
    QVERIFY(a && b);
    // The address has blanks around it, yet it must match plan.pdf.
    addViewerProbe(a, QSize(10, 10), QString(), QStringLiteral(" plan.pdf "));
    // The same name as an image, which is no use of the file: a search for a FileReference must
    // not report b.wpml.
    addViewerProbe(b, QSize(10, 10), QStringLiteral("plan.pdf"));

    FileReference file(QStringLiteral("plan.pdf"));
    QList<ResourceReferenceHit> hits;
    QCOMPARE(ResourcesReferenceViewerDialog::findReferences(&site.project, &file, &hits),
             QStringList{"a.wpml"});
    QCOMPARE(hits.size(), 1);
    QCOMPARE(hits.at(0).elementClassName, QStringLiteral("TrelmDataViewerProbe"));
}

void TestResourcesReferenceViewer::nothingFoundLeavesTheList()
{
    SearchSite site;
    WebPageData *a = site.addPage(QStringLiteral("a.wpml"));
    QVERIFY(a);
    addViewerProbe(a, QSize(10, 10), QStringLiteral("sea.png"));

    const QList<ResourceReferenceHit> earlier{hit(QStringLiteral("x.wpml"), 2)};
    QList<ResourceReferenceHit> hits = earlier;
    ImageResource unused(QStringLiteral("unused.png"));
    QVERIFY(ResourcesReferenceViewerDialog::findReferences(&site.project, &unused, &hits).isEmpty());
    QCOMPARE(hits.size(), 1);
    QCOMPARE(hits.at(0).ownerName, QStringLiteral("x.wpml"));

    // Without a list only the names come back.
    ImageResource used(QStringLiteral("sea.png"));
    // The list of hits is optional, and the page names are collected without it too.
    QCOMPARE(ResourcesReferenceViewerDialog::findReferences(&site.project, &used),
             QStringList{"a.wpml"});
}

void TestResourcesReferenceViewer::rowsAre70PixelsHigh()
{
    SearchSite site;
    QVERIFY(site.addPage(QStringLiteral("a.wpml")));
    ResourcesReferenceViewerDialog dialog(nullptr, &site.project,
                                          {hit(QStringLiteral("a.wpml"), 1),
                                           hit(QStringLiteral("a.wpml"), 0, "TrelmDataViewerProbe", 4, 4)});
    QListWidget *list = rows(dialog);
    QStyleOptionViewItem option;
    // The delegate is asked directly, with an empty style option. The width of -1 leaves the width
    // open, while the height is fixed at 70.
    QCOMPARE(list->itemDelegate()->sizeHint(option, list->model()->index(0, 0)), QSize(-1, 70));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(list->visualItemRect(list->item(1)).height(), 70);
    // QRect::bottom() is the last pixel row inside the rectangle. A first row with top 0 and
    // height 70 has bottom 69, so the second must start at 70, with no gap.
    QCOMPARE(list->visualItemRect(list->item(1)).top(), list->visualItemRect(list->item(0)).bottom() + 1);
}

void TestResourcesReferenceViewer::rowsLookAlikeInEveryState()
{
    SearchSite site;
    QVERIFY(site.addPage(QStringLiteral("a.wpml")));
    ResourcesReferenceViewerDialog dialog(nullptr, &site.project, {hit(QStringLiteral("a.wpml"), 1)});
    QListWidget *list = rows(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The picture taken as the norm needs a row that is neither selected nor current, hence both
    // resets before the grab.
    list->clearSelection();
    list->setCurrentRow(-1);
    const QRect row = list->visualItemRect(list->item(0));
    const QImage plain = list->viewport()->grab(row).toImage();

    list->setCurrentRow(0);
    list->item(0)->setSelected(true);
    list->setFocus();
    // Selected, current and with focus, the row must match the plain picture pixel for pixel, so
    // any highlight or focus frame fails here.
    QCOMPARE(list->viewport()->grab(row).toImage(), plain);

    // A band from white at the top to light grey at the bottom.
    const QColor top = plain.pixelColor(row.width() / 2, 6);
    const QColor bottom = plain.pixelColor(row.width() / 2, row.height() - 7);
    QVERIFY2(top.lightness() > bottom.lightness(), qPrintable(top.name() + bottom.name()));
    QVERIFY(top.lightness() > 245);
}

void TestResourcesReferenceViewer::answers_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("result");

    // The first number selects the branch in answers(); the second is the result the dialog must
    // report.
    QTest::newRow("Yes") << 0 << int(QDialog::Accepted);
    QTest::newRow("Cancel") << 1 << int(QDialog::Rejected);
    QTest::newRow("Escape") << 2 << int(QDialog::Rejected);
    QTest::newRow("window closed") << 3 << int(QDialog::Rejected);
}

void TestResourcesReferenceViewer::answers()
{
    QFETCH(int, how);
    QFETCH(int, result);

    SearchSite site;
    ResourcesReferenceViewerDialog dialog(nullptr, &site.project, {});
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QVERIFY(buttons->button(QDialogButtonBox::Yes));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A new dialog already reports Rejected, so the result is set to a value that neither outcome
    // uses. The three rejecting cases then pass only if the dialog really sets its result.
    dialog.setResult(-1);
    switch (how) {
    case 0:
        buttons->button(QDialogButtonBox::Yes)->click();
        break;
    case 1:
        buttons->button(QDialogButtonBox::Cancel)->click();
        break;
    case 2:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    default:
        // QDialog turns the closing of a visible window into a reject, so this must end like
        // Cancel.
        dialog.close();
        break;
    }
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
}

QUILLORA_TEST_MAIN(TestResourcesReferenceViewer)
#include "tst_resourcesreferenceviewer.moc"
