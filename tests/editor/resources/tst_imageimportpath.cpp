/*
 * Follows one picture through the whole program: a BMP is imported, shown in the image grid,
 * placed on the home page, saved, read back by a second project and published. The stages are
 * linked by storedName, the file name the import chose, which each later stage must still know.
 * initTestCase() sets up a temporary installation as the working directory and the size limit for
 * imports, and both must be in place before the test runs.
 */
#include "model/resources/asyncimageinsertion.h"
#include "widgets/styled/previewimageitem.h"
#include "editor/resources/previewimageswidget.h"
#include "editor/resources/resourcesfilestreeview.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/imagesettings.h"
#include "components/image/trelmdataimage.h"
#include "core/foundation/filesystemutil.h"
#include "editor/resources/resourcetreesite.h"
#include "model/output/imagebuildtask.h"
#include "model/resources/virtualfolder.h"
#include "model/site/pagecache.h"
#include "model/site/webpagedata.h"
#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// An image imported into a site, from the import to the published page.
class tst_ImageImportPath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void importedImageIsShownUsedSavedAndGeneratedOnce();

private:
    QTemporaryDir m_installation;
    QString m_previousFolder;
};

void tst_ImageImportPath::initTestCase()
{
    // The generation copies the script libraries of the installation.
    const QString libraries =
        m_installation.path() + QStringLiteral("/datas/resources_project/file_resources/");
    QVERIFY(TestFiles::writeText(libraries + QStringLiteral("jquery.js"), "var jQuery;"));
    QVERIFY(TestFiles::writeText(libraries + QStringLiteral("quillora_core.js"), "var core;"));
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_installation.path()));
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(1024);
}

void tst_ImageImportPath::cleanupTestCase()
{
    // Leaves the temporary installation before it is deleted with this object; some systems refuse
    // to delete a folder that is still the working directory.
    QDir::setCurrent(m_previousFolder);
}

void tst_ImageImportPath::importedImageIsShownUsedSavedAndGeneratedOnce()
{
    QTemporaryDir sources;
    // Larger than the import limit, with a space in its name and in a format that is converted, so
    // that one file exercises the reduction, the renaming and the conversion.
    QImage picture(1600, 1200, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    const QString source = sources.filePath(QStringLiteral("Summer Sea.bmp"));
    QVERIFY(picture.save(source, "BMP"));

    QString storedName;
    QString root;
    // Kept to the end of the test although its project is done with earlier: its temporary folder
    // holds the files that the second project loads and the output of the generation.
    auto site = std::make_unique<ResourceTreeSite>();
    root = site->root;
    QVERIFY(site->open());
    {
        // The import: a BMP becomes a reduced PNG under a safe name.
        InfoInsertion info;
        info.sourcePath = source;
        info.virtualPath = QStringLiteral("Holidays");
        info.targetFolder = site->project.projectContext().imagesFolder();
        AsyncImageInsertion insertion(nullptr, {info}, site->project.imagesVirtualFolder());
        QVERIFY(insertion.execWithProgress(nullptr));
        QCOMPARE(insertion.insertedFiles().size(), 1);
        storedName = insertion.insertedFiles().first().storedName;
        // The space becomes _20, its hexadecimal character code, and the extension follows the new
        // format.
        QCOMPARE(storedName, QStringLiteral("Summer_20Sea.png"));
        // The limit of 1024 works on the area and not on a side: 1024 x 1024 is 1048576 pixels,
        // while the source has 1920000. Both sides shrink by the square root of the ratio, about
        // 0.739, which gives 1182.4 and 886.8, cut to 1182 x 886.
        QCOMPARE(QImageReader(info.targetFolder + storedName).size(), QSize(1182, 886));
    }

    {
        // The grid beside the images tree shows it.
        ResourcesFilesTreeView tree;
        tree.rebuildTree(site->project.imagesVirtualFolder());
        PreviewImagesWidget grid;
        // Tree and grid are made known to each other before the selection, which is then passed on
        // to the grid by hand.
        grid.setSynchronizedTreeView(&tree);
        tree.setSynchronizedPreviewImages(&grid);
        tree.selectPath(storedName, false);
        grid.onSynchronizedTreeViewSelectionChanged(true);
        QCOMPARE(grid.count(), 1);
        auto *item = static_cast<PreviewImageItem *>(grid.item(0));
        QCOMPARE(item->key(), storedName);
        // The key is the stored file name, while the user still reads the name of the file that
        // was imported.
        QCOMPARE(item->text(), QStringLiteral("Summer Sea.bmp"));
        // The thumbnail is loaded in the background, so the icon may arrive after the item.
        QTRY_VERIFY(!item->icon().isNull());
    }

    {
        // An image component of the home page uses it; the page is saved.
        WebPageData *page = site->project.loadPage(QStringLiteral("index.wpml"));
        QVERIFY(page);
        auto image = std::make_unique<TrelmDataImage>();
        image->geometry.pos = QPoint(10, 10);
        image->geometry.size = QSize(300, 225);
        image->roll_over.setImage(storedName);
        // The page takes ownership; image is null from here on.
        page->components().append(std::move(image));
        QString error;
        QVERIFY2(page->save(&error), qPrintable(error));
        // Saving the page is not enough: the image's entry in the virtual folders belongs to the
        // site, and the reopened project is asked for it below.
        QVERIFY(site->project.save());
    }
    // The first project is no longer current while the second one loads, so what follows has to
    // come from the files.
    WebProject::setCurrent(nullptr);
    const QString projectRoot = root;

    // Reopened from disk, the page still names the image, and one
    // generation publishes it once.
    WebProject reopened;
    QVERIFY(reopened.load(projectRoot, false));
    reopened.buildVirtualFolders(false);
    WebProject::setCurrent(&reopened);
    WebPageData *page = reopened.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(page);
    QCOMPARE(page->components().size(), 1);
    // The component comes back as its base type; the cast also proves that it was read as an image
    // component, being null otherwise.
    auto *image = dynamic_cast<TrelmDataImage *>(page->components().at(0));
    QVERIFY(image);
    // Its entry was saved with the site's virtual folders.
    QVERIFY(reopened.imagesVirtualFolder()->findByPath(storedName));
    QCOMPARE(image->roll_over.image().imageName(), storedName);

    const QString output = projectRoot + QStringLiteral("$preview/");
    GenerationRun run(&reopened, output, true);
    // The two steps run in this order, and the image tasks are read only after the second has
    // succeeded.
    run.generation.generate_1();
    QVERIFY(run.generation.generate_2());
    // Counted by name and not by the length of the list, since the page's background used.png may
    // have tasks of its own.
    int published = 0;
    for (const ImageBuildTask &task : run.generation.imageTasks())
        published += task.image.imageName() == storedName ? 1 : 0;
    QCOMPARE(published, 1);
    const QString html = QString::fromUtf8(TestFiles::readText(output + QStringLiteral("index.html")));
    QVERIFY2(html.contains(QLatin1String("<img")), qPrintable(html));
    // reopened is a local, and the destructor of site withdraws only its own project, so the
    // pointer to the current project has to be cleared here.
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(tst_ImageImportPath)
#include "tst_imageimportpath.moc"
