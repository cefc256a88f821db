/*
 * Runs the album's editor object and its picture list view against generated pictures on disk, and
 * counts how often picture files are read. Each test gets a new site and scene from init();
 * place() puts an album into the scene, and the helpers reach its module, its data and its loader.
 * Pictures are read asynchronously, so a test attaches signal spies to the loader, waits for
 * loadingFinished, and then compares the number of reads, the previews or the painted pixels.
 * Where nothing should be read, it waits a short while and expects the count to stay at zero.
 */
#include "albumsitefixture.h"

#include "core/foundation/asyncimageloader.h"
#include "components/photoalbum/photoalbumimagesview.h"
#include "components/photoalbum/photoalbumimagesviewitem.h"
#include "components/photoalbum/trelmmodulephotoalbum.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/librariesresource.h"
#include "model/resources/virtualfolder.h"
#include "testpaths.h"

#include "support/testprogram.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A colour per picture, far enough apart to tell them in a painting.
QColor pictureColour(int index)
{
    // The hue moves by 37 degrees per picture and the brightness changes in a cycle of three.
    // Picture 10 has hue 370 - 360 = 10, close to the 0 of picture 0, but its brightness is 180
    // against 120, so near() still tells them apart.
    return QColor::fromHsv((index * 37) % 360, 255, 120 + (index % 3) * 60);
}

QString pictureName(int index)
{
    // Padded to two digits, so 3 gives p03.png.
    return QStringLiteral("p%1.png").arg(index, 2, 10, QLatin1Char('0'));
}

// Allows each colour channel to be off by up to 11, as scaling and painting may shift a colour
// slightly. Alpha is not compared.
bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12
           && std::abs(a.blue() - b.blue()) < 12;
}

} // namespace

// The album's editor object over a site of generated pictures: which
// previews it reads, when it reads them again and what it paints; and the
// list of pictures of its general page.
class tst_TrelmModulePhotoAlbum : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gridReadsAndPaintsOnlyVisibleCells();
    void changedCropReadsThatPictureOnly();
    void undoReadsAgainResizeWaitsForItsEnd();
    void slideShowShowsTheMiddleOfItsFirstPicture();
    void itemKeepsItsMinimumSize();
    void placeholderOnlyForAnEmptyOwnAlbum();
    void headCodeOnlyForAnOutsideAlbum();

    void viewNamesRows_data();
    void viewNamesRows();
    void viewSecondShowingTakesTheCache();
    void viewSameRecordsKeepTheRows();
    void viewThumbnailSize();

private:
    WysiwygComponent *place(const TrelmDataPhotoAlbum &album);
    // Null for a null item as well as for a module of another type, so tests can check the result
    // once.
    static TrelmModulePhotoAlbum *moduleOf(WysiwygComponent *item)
    {
        return item ? qobject_cast<TrelmModulePhotoAlbum *>(item->module()) : nullptr;
    }
    // Gives the data held by the item itself. Changing it directly records nothing for undo, and
    // the tests call refreshPreview() themselves afterwards.
    static TrelmDataPhotoAlbum *dataOf(WysiwygComponent *item)
    {
        return item ? dynamic_cast<TrelmDataPhotoAlbum *>(item->componentData()) : nullptr;
    }
    // Finds the loader through the QObject tree, so it depends on the loader being a child, at any
    // depth, of the module.
    static AsyncImageLoader *loaderOf(QObject *owner)
    {
        return owner ? owner->findChild<AsyncImageLoader *>() : nullptr;
    }
    // A grid album of count pictures, content width x height, thumbnails
    // of size without spacing.
    TrelmDataPhotoAlbum gridAlbum(int count, const QSize &content, int size) const;

    std::unique_ptr<AlbumSite> m_site;
    std::unique_ptr<WysiwygScene> m_scene;
};

// Runs before each test function and gives it twenty pictures of 120 x 80, each in a single colour
// of its own.
void tst_TrelmModulePhotoAlbum::init()
{
    m_site = std::make_unique<AlbumSite>(QStringList{QStringLiteral("fr"), QStringLiteral("en")});
    for (int i = 0; i < 20; ++i) {
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(pictureColour(i));
        QVERIFY(picture.save(m_site->imagesFolder() + pictureName(i)));
    }
    // Comes after the pictures are saved, so that the folder entries are built from files that
    // exist.
    m_site->project.buildVirtualFolders(false);
    m_scene = std::make_unique<WysiwygScene>();
    m_scene->setSceneRect(0, 0, 1000, 1000);
    // The pixmap cache belongs to the whole process. Thumbnails left in it by an earlier test
    // could spare reads that a later test counts.
    QPixmapCache::clear();
}

// The scene goes first, so that its albums are gone before the site whose pictures they show.
void tst_TrelmModulePhotoAlbum::cleanup()
{
    m_scene.reset();
    m_site.reset();
}

TrelmDataPhotoAlbum tst_TrelmModulePhotoAlbum::gridAlbum(int count, const QSize &content,
                                                         int size) const
{
    TrelmDataPhotoAlbum album;
    album.setSize(content);
    album.config.thumbn_size = size;
    // Without spacing each cell is exactly as wide as the thumbnail, so the number of columns is
    // simply width / size.
    album.config.selector_images_spacing_percent = 0;
    for (int i = 0; i < count; ++i)
        album.img_collection.addImage(pictureName(i));
    return album;
}

// Goes through the album's XML, so the item in the scene has data of its own. Later changes to the
// album passed in do not reach it; tests use dataOf() for that.
WysiwygComponent *tst_TrelmModulePhotoAlbum::place(const TrelmDataPhotoAlbum &album)
{
    const QString id = m_scene->createComponent(QStringLiteral("TrelmDataPhotoAlbum"),
                                                album.toXmlString(QStringLiteral("dump"), true),
                                                true, QString(), false);
    return m_scene->componentById(id);
}

void tst_TrelmModulePhotoAlbum::gridReadsAndPaintsOnlyVisibleCells()
{
    // 300 x 200 holds 5 columns and 3 rows of 60.
    const TrelmDataPhotoAlbum album = gridAlbum(20, QSize(300, 200), 60);
    QCOMPARE(album.contentRect().size(), QSize(300, 200));
    WysiwygComponent *item = place(album);
    TrelmModulePhotoAlbum *module = moduleOf(item);
    QVERIFY(module);
    // The spies are attached after placing and still see all fifteen reads, because these are
    // reported only once wait() lets the event loop run.
    QSignalSpy reads(loaderOf(module), &AsyncImageLoader::loaded);
    QSignalSpy finished(loaderOf(module), &AsyncImageLoader::loadingFinished);
    QVERIFY(finished.wait(5000));
    QCOMPARE(reads.count(), 15);
    for (int i = 0; i < 15; ++i)
        QCOMPARE(reads.at(i).at(0).toString(), pictureName(i));
    // The sixteenth picture would be the first one below the visible rows, so it has no preview.
    QVERIFY(module->previewImage(pictureName(15)).image.isNull());
    QCOMPARE(module->previewImage(pictureName(3)).width, 60);

    QImage canvas(300, 200, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are looked at.
        QPainter painter(&canvas);
        module->paintComponent(&painter);
    }
    int painted = 0;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 5; ++c) {
            // Takes the middle of each cell, away from its edges. Row 1, column 2 is looked up at
            // (150, 90) and has to show picture 1 * 5 + 2 = 7.
            const QColor shown = canvas.pixelColor(c * 60 + 30, r * 60 + 30);
            QVERIFY2(near(shown, pictureColour(r * 5 + c)), qPrintable(shown.name()));
            ++painted;
        }
    }
    // The three rows end at y = 180, so the point at 190 checked next lies in the 20 pixels left
    // over.
    QCOMPARE(painted, 15);
    // Below the last row nothing of a sixteenth picture.
    QCOMPARE(canvas.pixelColor(30, 190), QColor(Qt::white));
}

void tst_TrelmModulePhotoAlbum::changedCropReadsThatPictureOnly()
{
    WysiwygComponent *item = place(gridAlbum(6, QSize(300, 200), 60));
    TrelmModulePhotoAlbum *module = moduleOf(item);
    QVERIFY(module);
    QSignalSpy finished(loaderOf(module), &AsyncImageLoader::loadingFinished);
    QVERIFY(finished.wait(5000));
    QSignalSpy reads(loaderOf(module), &AsyncImageLoader::loaded);

    // The crop is in percent of the picture: the middle half of its width and its full height.
    dataOf(item)->img_collection.at(2).setThumbnailCrop(QRectF(25, 0, 50, 100));
    module->refreshPreview(false);
    QVERIFY(finished.wait(5000));
    QCOMPARE(reads.count(), 1);
    QCOMPARE(reads.at(0).at(0).toString(), pictureName(2));
    // Read at twice the side so that the half cut out is the thumbnail's.
    const PhotoAlbumPreviewImage cropped = module->previewImage(pictureName(2));
    QCOMPARE(cropped.crop, QRectF(25, 0, 50, 100));
    // The picture is 120 x 80, so 25 to 75 % of the width leaves 60 pixels and all 80 pixels of
    // the height remain.
    QCOMPARE(cropped.image.size(), QSize(60, 80));

    reads.clear();
    // Called again without any change: the preview already fits the data, so nothing may be read.
    // The wait gives a wrongly started read time to show up.
    module->refreshPreview(false);
    QTest::qWait(50);
    QCOMPARE(reads.count(), 0);

    // A new thumbnail size reads every visible picture.
    dataOf(item)->config.thumbn_size = 100;
    module->refreshPreview(false);
    QVERIFY(finished.wait(5000));
    // Thumbnails of 100 make 300 / 100 = 3 columns and 200 / 100 = 2 rows, which shows all six
    // pictures.
    QCOMPARE(reads.count(), 3 * 2);
}

void tst_TrelmModulePhotoAlbum::undoReadsAgainResizeWaitsForItsEnd()
{
    WysiwygComponent *item = place(gridAlbum(20, QSize(300, 200), 60));
    TrelmModulePhotoAlbum *module = moduleOf(item);
    QVERIFY(module);
    QSignalSpy finished(loaderOf(module), &AsyncImageLoader::loadingFinished);
    QVERIFY(finished.wait(5000));
    QSignalSpy reads(loaderOf(module), &AsyncImageLoader::loaded);

    // An edit of the album recorded, then undone.
    auto *reference = dynamic_cast<TrelmDataPhotoAlbum *>(module->referenceData());
    reference->UI_ThumbnailSize = 40;
    // The changed copy is handed over as XML and applied by an undoable command. The item's own
    // data is not touched before that, so undo has the former state to go back to.
    m_scene->pushPropertyChangeCommand({item}, {reference->toXmlString(QStringLiteral("dump"), true)});
    QVERIFY(finished.wait(5000));
    reads.clear();
    m_scene->undoStack()->undo();
    QCOMPARE(dataOf(item)->UI_ThumbnailSize, 0);
    QVERIFY(finished.wait(5000));
    // All visible pictures are read again, although the value undone has nothing to do with them.
    // Undo does not work out what changed.
    QCOMPARE(reads.count(), 15);

    // A resize drag to 6 columns reads nothing until it ends; then only
    // the three new cells.
    reads.clear();
    // While this is set, size changes must not start reads, or a drag would load pictures at every
    // step.
    item->setResizing(true);
    WysiwygComponentGeometricData geometry = item->geometry();
    geometry.size = QSize(330, 200);
    item->applyGeometry(geometry);
    // At 330 there are still 5 columns; 360 / 60 makes 6.
    geometry.size = QSize(360, 200);
    item->applyGeometry(geometry);
    QTest::qWait(50);
    QCOMPARE(reads.count(), 0);
    item->setResizing(false);
    module->sizeChanged();
    QVERIFY(finished.wait(5000));
    // Six columns in three rows are 18 cells, and 15 of them already had their previews.
    QCOMPARE(reads.count(), 3);
}

void tst_TrelmModulePhotoAlbum::slideShowShowsTheMiddleOfItsFirstPicture()
{
    // A 120 x 80 picture made to cover 100 x 100 keeps its middle 100 x 100.
    QImage halves(120, 80, QImage::Format_RGB32);
    halves.fill(Qt::red);
    {
        QPainter painter(&halves);
        // Leaves a red strip of 10 pixels at each side. To cover the square, the picture is
        // enlarged to 150 x 100, and the middle 100 of that are pixels 20 to 100 of the original,
        // which are all blue.
        painter.fillRect(10, 0, 100, 80, Qt::blue);
    }
    QVERIFY(halves.save(m_site->imagesFolder() + QStringLiteral("halves.png")));
    TrelmDataPhotoAlbum album;
    album.setSize(QSize(100, 100));
    album.design.gallery_type = 1;
    album.design.fit_image_to_slideshow = true;
    // Without a margin the picture reaches the edges of the album, where the colour is checked
    // below.
    album.design.inner_slideshow_image_margin = 0;
    album.img_collection.addImage(QStringLiteral("halves.png"));
    WysiwygComponent *item = place(album);
    TrelmModulePhotoAlbum *module = moduleOf(item);
    QSignalSpy finished(loaderOf(module), &AsyncImageLoader::loadingFinished);
    QVERIFY(finished.wait(5000));
    // The slide show's picture is kept under this fixed key and not under its file name.
    const PhotoAlbumPreviewImage first = module->previewImage(QStringLiteral("$first_image"));
    QCOMPARE(first.width, 100);
    // The middle square of the picture, at most the picture's own size.
    QVERIFY2(std::abs(first.image.width() - first.image.height()) <= 1,
             qPrintable(QStringLiteral("%1x%2").arg(first.image.width()).arg(first.image.height())));
    QImage canvas(100, 100, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        module->paintComponent(&painter);
    }
    // Covered whole, the red edges cut away.
    QVERIFY(near(canvas.pixelColor(1, 50), Qt::blue));
    QVERIFY(near(canvas.pixelColor(98, 50), Qt::blue));

    // Nothing changed: not read again; an undo-like forced refresh reads it.
    QSignalSpy reads(loaderOf(module), &AsyncImageLoader::loaded);
    module->refreshPreview(false);
    QTest::qWait(50);
    QCOMPARE(reads.count(), 0);
    module->refreshPreview(true);
    QVERIFY(finished.wait(5000));
    // The album has one picture, but a forced refresh reports two reads.
    QCOMPARE(reads.count(), 2);
}

void tst_TrelmModulePhotoAlbum::itemKeepsItsMinimumSize()
{
    WysiwygComponent *item = place(gridAlbum(0, QSize(300, 200), 60));
    QVERIFY(item);
    QCOMPARE(item->minimumSize(), QSize(100, 100));
    // value(0) gives an empty string for an empty list, so a missing sheet fails the comparison
    // and does not stop the program.
    QCOMPARE(moduleOf(item)->inspectorSheetNames().value(0),
             QStringLiteral("InspectorPhotoAlbum_general"));
}

void tst_TrelmModulePhotoAlbum::placeholderOnlyForAnEmptyOwnAlbum()
{
    // Places the album in the scene and paints its module alone on a white canvas, so that only
    // the module's own drawing is compared.
    const auto painting = [this](const TrelmDataPhotoAlbum &album) {
        QImage canvas(300, 200, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        moduleOf(place(album))->paintComponent(&painter);
        return canvas;
    };
    QImage blank(300, 200, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    TrelmDataPhotoAlbum empty = gridAlbum(0, QSize(300, 200), 60);
    QVERIFY(painting(empty) != blank);
    // Run away from the installation data: no service logo to draw either.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_site->dir.path()));
    empty.gallery_source_key = QStringLiteral("flickr");
    const QImage outside = painting(empty);
    // Put back before the comparison, because a failing QCOMPARE leaves the function at once and
    // the later tests would run in the wrong folder.
    QDir::setCurrent(previous);
    QCOMPARE(outside, blank);
}

void tst_TrelmModulePhotoAlbum::headCodeOnlyForAnOutsideAlbum()
{
    // The library files of this build's installation data.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    m_site->project.createGlobalResources();
    QVERIFY(m_site->project.staticFiles());
    // The head code names library files through the static files, so these have to be set up
    // before it is asked for.
    m_site->project.staticFiles()->rebuild();
    TrelmDataPhotoAlbum outside;
    outside.gallery_source_key = QStringLiteral("flickr");
    const QString own = moduleOf(place(TrelmDataPhotoAlbum()))->rendererHeadCode();
    const QString code = moduleOf(place(outside))->rendererHeadCode();
    // Empty when the installation data has no such file. The last check uses this, so the test
    // holds with and without it.
    const QString gallery = m_site->project.staticFiles()->includeTag(
        QStringLiteral("zu_gallery/quillora_gallery.js"), true);
    QDir::setCurrent(previous);
    QCOMPARE(own, QString());
    QVERIFY2(code.contains(QLatin1String("quillora_core.js")), qPrintable(code));
    // The two belong together: the noConflict call needs jQuery, so either both appear or neither.
    QVERIFY2(code.contains(QLatin1String("jquery.js")) == code.contains(QLatin1String("noConflict")),
             qPrintable(code));
    // Only what the installation holds is named.
    QCOMPARE(code.contains(QLatin1String("quillora_gallery.js")), !gallery.isEmpty());
}

// Only a "trelm_" prefix in exactly this letter case is dropped. A picture without an entry in the
// folder is shown under its file name.
void tst_TrelmModulePhotoAlbum::viewNamesRows_data()
{
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<QString>("shown");
    QTest::newRow("prefix dropped") << "trelm_harbour" << "harbour";
    QTest::newRow("other case kept") << "TRELM_x" << "TRELM_x";
    QTest::newRow("no entry") << QString() << pictureName(4);
}

void tst_TrelmModulePhotoAlbum::viewNamesRows()
{
    QFETCH(QString, entryName);
    QFETCH(QString, shown);
    VirtualFolder *root = m_site->project.imagesVirtualFolder();
    QVERIFY(root);
    // Removes the entry that init() had built for this file, so that the name given by the row is
    // the only one, or there is none at all.
    root->removeByPath(pictureName(4));
    if (!entryName.isEmpty())
        QVERIFY(root->addFiles(entryName, pictureName(4), false, 0));
    PhotoAlbumImageList images;
    images.addImage(pictureName(4));
    PhotoAlbumImagesView view;
    view.setImages(images);
    QCOMPARE(view.count(), 1);
    QCOMPARE(view.item(0)->text(), shown);
    QCOMPARE(view.item(0)->toolTip(), shown);
    // The file name stays available under UserRole whatever the row shows, so code that needs the
    // picture must not use the text.
    QCOMPARE(view.item(0)->data(Qt::UserRole).toString(), pictureName(4));
}

void tst_TrelmModulePhotoAlbum::viewSecondShowingTakesTheCache()
{
    PhotoAlbumImageList images;
    for (int i = 0; i < 5; ++i)
        images.addImage(pictureName(i));
    // A picture that cannot be read still gets a row but is not reported as loaded, so five reads
    // are expected for six pictures.
    images.addImage(QStringLiteral("missing.png"));
    {
        PhotoAlbumImagesView view;
        QSignalSpy reads(view.loader(), &AsyncImageLoader::loaded);
        QSignalSpy finished(view.loader(), &AsyncImageLoader::loadingFinished);
        view.setThumbnailSize(40);
        view.setImages(images);
        QTRY_COMPARE_WITH_TIMEOUT(reads.count(), 5, 5000);
        // The signal may have arrived while the line above was waiting, and wait() only notices a
        // new one, so the count is looked at first.
        QVERIFY(finished.count() > 0 || finished.wait(5000));
        QVERIFY(!view.item(0)->icon().isNull());
        // Missing file: no thumbnail.
        QVERIFY(view.item(5)->icon().isNull());
    }
    PhotoAlbumImagesView again;
    QSignalSpy reads(again.loader(), &AsyncImageLoader::loaded);
    again.setThumbnailSize(40);
    again.setImages(images);
    // The icons are there before the event loop runs again, so they can only come from the cache.
    // The first view and its loader are already gone.
    for (int i = 0; i < 5; ++i)
        QVERIFY(!again.item(i)->icon().isNull());
    QTest::qWait(100);
    QCOMPARE(reads.count(), 0);
}

void tst_TrelmModulePhotoAlbum::viewSameRecordsKeepTheRows()
{
    PhotoAlbumImageList images;
    for (int i = 0; i < 3; ++i)
        images.addImage(pictureName(i));
    PhotoAlbumImagesView view;
    view.setImages(images);
    // Kept only to compare the address: the same pointer afterwards means that the row was not
    // made anew, which is also why the selection survives.
    QListWidgetItem *first = view.item(0);
    view.item(1)->setSelected(true);
    view.setImages(images);
    QCOMPARE(view.item(0), first);
    QVERIFY(view.item(1)->isSelected());

    // Another order rebuilds the rows.
    PhotoAlbumImageList reordered;
    // The same records in a different order do not count as the same list. The old rows are
    // deleted, so the pointer taken above must not be used any more.
    reordered.append(images.at(2));
    reordered.append(images.at(0));
    reordered.append(images.at(1));
    view.setImages(reordered);
    QCOMPARE(view.imageItem(0)->imageName(), pictureName(2));
    QVERIFY(view.selectedItems().isEmpty());

    view.setImages(PhotoAlbumImageList());
    QCOMPARE(view.count(), 0);
}

void tst_TrelmModulePhotoAlbum::viewThumbnailSize()
{
    PhotoAlbumImageList images;
    images.addImage(pictureName(0));
    PhotoAlbumImagesView view;
    view.setImages(images);
    // The icon is two pixels lower than it is wide: 30 x 28 at first, and 56 x 54 for size 56,
    // while the row itself is 56 x 56.
    QCOMPARE(view.iconSize(), QSize(30, 28));
    QSignalSpy reads(view.loader(), &AsyncImageLoader::loaded);
    // Waits for the first read, so that the second one can only come from the change of size.
    QTRY_COMPARE_WITH_TIMEOUT(reads.count(), 1, 5000);
    view.setThumbnailSize(56);
    QCOMPARE(view.iconSize(), QSize(56, 54));
    QCOMPARE(view.item(0)->data(Qt::SizeHintRole).toSize(), QSize(56, 56));
    QTRY_COMPARE_WITH_TIMEOUT(reads.count(), 2, 5000);
    QCOMPARE(view.item(0)->icon().availableSizes().value(0), QSize(56, 54));
    // Setting the size it already has must not read anything.
    view.setThumbnailSize(56);
    QTest::qWait(50);
    QCOMPARE(reads.count(), 2);
}

QUILLORA_TEST_MAIN(tst_TrelmModulePhotoAlbum)
#include "tst_trelmmodulephotoalbum.moc"
