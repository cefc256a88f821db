/*
 * Builds a test site in two stages: the bare project and page texts go to disk first, then the
 * program's own WebProject loads them, so that components are added to a live page and saved by
 * the real writers. One list of class names drives both the filling and the check, so a kind added
 * there is created and then expected on the home page. A class name that yields no component ends
 * the filling before anything is saved. The check starts again from the files on disk with a
 * project of its own.
 */
#include "everycomponentsite.h"

#include "sitefiles.h"
#include "testfiles.h"

#include "components/image/trelmdataimage.h"
#include "core/serialization/wysiwygdatageneric.h"
#include "model/site/projectcontext.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QDir>
#include <QImage>

#include <memory>

namespace EveryComponentSite {

QByteArray projectText()
{
    return SiteFiles::currentProjectText();
}

namespace {

const QString HomePage = QStringLiteral("index.wpml");

QByteArray pageText()
{
    return SiteFiles::pageText(QStringLiteral("index"));
}

// Makes one component per class name through the registry and lays them out in a staircase: offset
// 0 puts the fourth (row 3) at (25, 130). On failure the components appended so far stay on the
// page in memory, so a caller must not save it then.
bool appendComponents(WebPageData &page, int offset)
{
    int row = offset;
    for (const QString &name : componentClasses()) {
        std::unique_ptr<XmlMapping> made = XmlMapping::createByClassName(name);
        auto *component = dynamic_cast<WysiwygDataGeneric *>(made.get());
        if (!component)
            return false;
        // Ownership leaves made here and is taken up again by the append below; without the
        // release both pointers would delete the component.
        made.release();
        component->geometry.pos = QPoint(10 + 5 * row, 10 + 40 * row);
        component->geometry.size = QSize(200, 30);
        page.components().append(std::unique_ptr<XmlMapping>(component));
        ++row;
    }
    return true;
}

} // namespace

QStringList componentClasses()
{
    return {QStringLiteral("TrelmDataRichText"),     QStringLiteral("TrelmDataImage"),
            QStringLiteral("TrelmDataButton"),       QStringLiteral("TrelmDataColorZone"),
            QStringLiteral("TrelmDataAnchor"),       QStringLiteral("TrelmDataFrame"),
            QStringLiteral("TrelmDataTemplateFrame"), QStringLiteral("TrelmDataHtml"),
            QStringLiteral("TrelmDataSearchEngine"), QStringLiteral("TrelmDataGoogleMap"),
            QStringLiteral("TrelmDataForm"),         QStringLiteral("TrelmDataContactForm"),
            QStringLiteral("TrelmDataPhotoAlbum"),   QStringLiteral("TrelmDataDynMenu"),
            QStringLiteral("TrelmDataSound"),        QStringLiteral("TrelmDataVideoV4"),
            QStringLiteral("TrelmDataFlash"),        QStringLiteral("TrelmDataMarketPlace"),
            QStringLiteral("TrelmDataPrestaShop"),   QStringLiteral("TrelmDataPrestaShopAccount"),
            QStringLiteral("TrelmDataPrestaShopCart"),
            QStringLiteral("TrelmDataPrestaShopCurrency")};
}

bool write(const QString &root, int pictures, const QSize &pictureSize)
{
    // Both files must be on disk before the load, which reads them from root.
    if (!TestFiles::writeText(root + QStringLiteral("web_project.xml"), projectText())
        || !TestFiles::writeText(root + QStringLiteral("web_pages/") + HomePage, pageText()))
        return false;
    WebProject project;
    if (!project.load(root, false))
        return false;
    WebPageData *page = project.loadPage(HomePage, true);
    if (!page || !appendComponents(*page, 0))
        return false;
    const QString images = project.projectContext().imagesFolder();
    for (int i = 0; i < pictures; ++i) {
        const QString name = QStringLiteral("picture%1.jpg").arg(i);
        // The gradient's number wraps to stay within 0 to 255: picture 25 gets 250, picture 26
        // gets 4.
        if (!QDir().mkpath(images)
            || !TestFiles::gradientImage(pictureSize, i * 10 % 256).save(images + name, "JPEG", 95))
            return false;
        auto image = std::make_unique<TrelmDataImage>();
        image->geometry.pos = QPoint(300 + 20 * i, 20 + 15 * i);
        image->geometry.size = QSize(160, 120);
        image->roll_over.setImage(name);
        page->components().append(std::move(image));
    }
    QString error;
    // The page is saved first, and a page that fails to save leaves the project unsaved.
    return page->save(&error) && project.save();
}

bool addComponentsTo(WebProject &project, const QString &name, QString *error)
{
    WebPageData *page = project.loadPage(name, true);
    if (!page) {
        *error = QStringLiteral("no page %1").arg(name);
        return false;
    }
    // Starting at the current count continues the staircase: on a page of 22 components the first
    // new one is row 22, at (120, 890).
    if (!appendComponents(*page, page->components().size())) {
        *error = QStringLiteral("a component kind is not registered");
        return false;
    }
    return page->save(error);
}

// Stops at the first problem and names the file it lies in. An empty result means success, so each
// failure puts a file name or a fixed text before the reader's error, which might itself be empty.
QString checkReadsBack(const QString &root)
{
    WebProject project;
    QString error;
    if (!project.loadFromFile(root + QStringLiteral("web_project.xml"), QString(), &error))
        return QStringLiteral("web_project.xml: ") + error;
    const QStringList kinds = componentClasses();
    const QDir pages(root + QStringLiteral("web_pages/"));
    const QStringList names = pages.entryList({QStringLiteral("*.wpml")}, QDir::Files);
    if (!names.contains(HomePage))
        return QStringLiteral("no home page");
    for (const QString &name : names) {
        WebPageData page(&project, name);
        if (!page.load(pages.filePath(name), &error))
            return name + QStringLiteral(": ") + error;
        QStringList found;
        for (int i = 0; i < page.components().size(); ++i)
            found << page.components().at(i)->className();
        // Only the home page must hold every kind; another page just has to load. Duplicates and
        // additional image components do no harm.
        for (const QString &kind : kinds) {
            if (name == HomePage && !found.contains(kind))
                return name + QStringLiteral(": no ") + kind;
        }
    }
    return QString();
}

} // namespace EveryComponentSite
