/*
 * Drops files or raw image data onto an image component in a scene, then checks three things: the
 * files in the images folder, the component's data and the undo stack. init builds a new site
 * around old.png for each test, and placedImage puts up the component to drop on. The results are
 * in place when drop returns, except for the displayed picture, which is loaded on the thread
 * pool. A message box would block inside drop, so answerNextBox has to be called before it.
 */
#include "components/image/imagesitefixture.h"

#include "model/settings/applicationsettings.h"
#include "model/settings/imagesettings.h"
#include "model/resources/virtualfolder.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QGraphicsSceneDragDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// Pictures dropped onto an image component already on the page.
class TestImageDrop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void withoutSiteNothingHappens();
    void onePictureReplacesInOneUndoStep();
    void twoPicturesAreOnlyImported();
    void imageDataIsStoredAndShown();
    void refusedReductionImportsNothing();
    void componentRemovedDuringImport();

private:
    QString sourcePicture(const QString &name, const QSize &size, const QColor &colour);
    static void drop(TrelmModuleImage *module, const QMimeData &mime);
    // Answers the next message box with button, after running action.
    static void answerNextBox(QMessageBox::StandardButton button,
                              const std::function<void()> &action = {});
    WysiwygComponent *placedImage();
    QStringList storedPictures() const;

    std::unique_ptr<ImageSite> m_site;
    std::unique_ptr<QTemporaryDir> m_sources;
};

void TestImageDrop::init()
{
    // The ImageSite constructor makes its project the current one, so a new site also makes up for
    // the test that sets the current project to null.
    m_site = std::make_unique<ImageSite>();
    m_sources = std::make_unique<QTemporaryDir>();
    QVERIFY(m_site->addPicture(QStringLiteral("old.png"), QSize(30, 30), Qt::red));
    // This limit belongs to the application's settings and outlives the site; setting it here
    // undoes the 16 that some tests leave behind.
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(1024);
}

void TestImageDrop::cleanup()
{
    // Picture loads may still be running. They are finished and their results delivered while the
    // scene exists, and only then is the site destroyed.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    m_site.reset();
    m_sources.reset();
}

// Writes a picture outside the site, so that finding it in the images folder proves an import.
// Returns an empty string if saving fails.
QString TestImageDrop::sourcePicture(const QString &name, const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = m_sources->filePath(name);
    return image.save(path) ? path : QString();
}

void TestImageDrop::drop(TrelmModuleImage *module, const QMimeData &mime)
{
    // Calls the module's handler directly, with an event that carries nothing but the mime data.
    // The event keeps only a pointer, so mime has to live until the call returns.
    QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
    event.setMimeData(&mime);
    module->dropMimeData(&event);
}

void TestImageDrop::answerNextBox(QMessageBox::StandardButton button,
                                  const std::function<void()> &action)
{
    // The box runs its own event loop inside drop, and this timer fires in that loop, looking
    // every 10 ms until a message box is the active modal widget.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, button, action] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the action runs, since an action that processes events could otherwise
        // let the timer fire again and answer twice.
        timer->stop();
        timer->deleteLater();
        if (action)
            action();
        box->button(button)->click();
    });
    timer->start(10);
}

WysiwygComponent *TestImageDrop::placedImage()
{
    // The ratio reference matches old.png's 30 x 30, while the roll-over picture, the opacity and
    // the border are set so that a test can see whether a drop disturbs them.
    TrelmDataImage data;
    data.geometry.pos = QPoint(40, 50);
    data.geometry.size = QSize(120, 80);
    data.geometry.size_kp_ratio = QSize(30, 30);
    data.roll_over.setImage(QStringLiteral("old.png"));
    data.roll_over.setRolloverImage(QStringLiteral("over.png"));
    data.roll_over.setOpacity(70);
    data.background.border_size = 5;
    WysiwygComponent *item = m_site->addImage(data);
    ImageSite::moduleOf(item)->geometryChanged(QString());
    return item;
}

QStringList TestImageDrop::storedPictures() const
{
    // entryList sorts by name, so the tests can compare whole lists. old.png is left out because
    // init put it there.
    QStringList names = QDir(m_site->imagesFolder()).entryList(QDir::Files);
    names.removeAll(QStringLiteral("old.png"));
    return names;
}

void TestImageDrop::withoutSiteNothingHappens()
{
    WysiwygComponent *item = placedImage();
    // Comparing the whole XML text catches a change in any field it holds, not just the picture's
    // name.
    const QString before = ImageSite::dataOf(item)->toXmlString(QStringLiteral("dump"), false);
    WebProject::setCurrent(nullptr);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(sourcePicture("new.png", QSize(64, 48), Qt::blue))});
    drop(ImageSite::moduleOf(item), mime);
    QCOMPARE(ImageSite::dataOf(item)->toXmlString(QStringLiteral("dump"), false), before);
    QVERIFY(storedPictures().isEmpty());
    QCOMPARE(m_site->scene.undoStack()->count(), 0);
}

void TestImageDrop::onePictureReplacesInOneUndoStep()
{
    WysiwygComponent *item = placedImage();
    TrelmModuleImage *module = ImageSite::moduleOf(item);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(sourcePicture("new.png", QSize(64, 48), Qt::blue))});
    drop(module, mime);

    QCOMPARE(storedPictures(), QStringList{QStringLiteral("new.png")});
    QCOMPARE(m_site->scene.undoStack()->count(), 1);
    const TrelmDataImage *data = ImageSite::dataOf(item);
    QCOMPARE(data->roll_over.image().imageName(), QStringLiteral("new.png"));
    // The new picture's own size becomes the ratio reference, while the component's position and
    // size on the page stay as they were.
    QCOMPARE(data->geometry.size_kp_ratio, QSize(64, 48));
    QCOMPARE(data->geometry.pos, QPoint(40, 50));
    QCOMPARE(data->geometry.size, QSize(120, 80));
    QCOMPARE(data->roll_over.image().transformation().crop(), QRectF());
    // The inside of the component: 120 x 80 less a border of 5 on each side gives 110 x 70.
    QCOMPARE(data->roll_over.image().transformation().size(), QSize(110, 70));
    QCOMPARE(data->roll_over.rolloverImage().imageName(), QStringLiteral("over.png"));
    QCOMPARE(data->roll_over.opacity(), 70);
    QThreadPool::globalInstance()->waitForDone();
    // The load has ended, but its result reaches the module through the event loop, which
    // QTRY_COMPARE runs.
    QTRY_COMPARE(module->scaledImage().pixelColor(5, 5), QColor(Qt::blue));

    m_site->scene.undoStack()->undo();
    // Fetched again, so that the checks do not rest on a data pointer taken before the undo.
    data = ImageSite::dataOf(item);
    QCOMPARE(data->roll_over.image().imageName(), QStringLiteral("old.png"));
    QCOMPARE(data->geometry.size_kp_ratio, QSize(30, 30));
    // The imported file stays in the site.
    QCOMPARE(storedPictures(), QStringList{QStringLiteral("new.png")});
}

void TestImageDrop::twoPicturesAreOnlyImported()
{
    WysiwygComponent *item = placedImage();
    const QString before = ImageSite::dataOf(item)->toXmlString(QStringLiteral("dump"), false);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(sourcePicture("one.png", QSize(20, 20), Qt::blue)),
                  QUrl::fromLocalFile(sourcePicture("two.png", QSize(20, 20), Qt::green))});
    drop(ImageSite::moduleOf(item), mime);
    QCOMPARE(ImageSite::dataOf(item)->toXmlString(QStringLiteral("dump"), false), before);
    QCOMPARE(m_site->scene.undoStack()->count(), 0);
    QCOMPARE(storedPictures(), QStringList({QStringLiteral("one.png"), QStringLiteral("two.png")}));

    // Both filed in one import folder named after their source folder.
    const VirtualFolder *root = m_site->project.imagesVirtualFolder();
    // The rest of the name comes from a temporary folder and differs between runs, so only the
    // beginning is matched.
    const VirtualFolder *importFolder = nullptr;
    for (const VirtualFolder *child = root->firstChild(); child; child = child->nextSibling()) {
        if (child->isFolder() && child->name().startsWith(QLatin1String("Image import (")))
            importFolder = child;
    }
    QVERIFY(importFolder);
    QStringList entries;
    for (const VirtualFolder *child = importFolder->firstChild(); child; child = child->nextSibling())
        entries.append(child->name());
    QCOMPARE(entries, QStringList({QStringLiteral("one.png"), QStringLiteral("two.png")}));
}

void TestImageDrop::imageDataIsStoredAndShown()
{
    WysiwygComponent *item = placedImage();
    QImage pasted(50, 40, QImage::Format_RGB32);
    pasted.fill(Qt::blue);
    QMimeData mime;
    mime.setImageData(pasted);
    drop(ImageSite::moduleOf(item), mime);
    const TrelmDataImage *data = ImageSite::dataOf(item);
    // Raw image data brings no file name, so the import gives one of its own. The component then
    // takes it over in one undo step, as with a single file.
    QCOMPARE(data->roll_over.image().imageName(), QStringLiteral("zu_import.jpg"));
    QCOMPARE(data->geometry.size_kp_ratio, QSize(50, 40));
    QCOMPARE(storedPictures(), QStringList{QStringLiteral("zu_import.jpg")});
    QCOMPARE(m_site->scene.undoStack()->count(), 1);
}

void TestImageDrop::refusedReductionImportsNothing()
{
    // A limit of 16 allows 16 x 16 = 256 pixels, and the 40 x 20 picture has 800, so the import
    // asks first.
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(16);
    WysiwygComponent *item = placedImage();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(sourcePicture("large.png", QSize(40, 20), Qt::blue))});
    answerNextBox(QMessageBox::Cancel);
    drop(ImageSite::moduleOf(item), mime);
    QVERIFY(storedPictures().isEmpty());
    QCOMPARE(m_site->scene.undoStack()->count(), 0);

    // Accepted, the picture is reduced to the limit's pixel count.
    answerNextBox(QMessageBox::Ok);
    drop(ImageSite::moduleOf(item), mime);
    QCOMPARE(m_site->scene.undoStack()->count(), 1);
    const TrelmDataImage *data = ImageSite::dataOf(item);
    // Shrinking by the square root of 256 / 800, about 0.566, gives 22.6 x 11.3, cut down to 22 x
    // 11, which is 242 pixels and keeps the 2:1 shape.
    QCOMPARE(data->geometry.size_kp_ratio, QSize(22, 11));
    // The stored file itself must be reduced, not only the size noted in the data.
    QCOMPARE(QImage(m_site->imagesFolder() + data->roll_over.image().imageName()).size(),
             QSize(22, 11));
}

void TestImageDrop::componentRemovedDuringImport()
{
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(16);
    WysiwygComponent *item = placedImage();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(sourcePicture("large.png", QSize(40, 20), Qt::blue))});
    // The user removes the component while the import asks its question.
    QPointer<TrelmModuleImage> module = ImageSite::moduleOf(item);
    // This runs while drop is still on the stack, waiting for the answer. Processing events lets
    // the removed component's module be deleted before the import goes on.
    answerNextBox(QMessageBox::Ok, [this, item] {
        m_site->scene.removeComponentItem(item);
        QCoreApplication::processEvents();
    });
    drop(module, mime);
    // The guarded pointer shows that the module really went away during the drop; neither item nor
    // module may be used from here on.
    QVERIFY(!module);
    QCOMPARE(m_site->scene.undoStack()->count(), 0);
    // The picture was imported all the same.
    QCOMPARE(storedPictures().size(), 1);
}

QUILLORA_TEST_MAIN(TestImageDrop)
#include "tst_imagedrop.moc"
