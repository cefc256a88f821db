/*
 * Builds images through ProjectGeneration and checks the file written, the names listed, the
 * console message and what the synchronization status keeps. initTestCase() writes the source
 * pictures once, and the tests that build them read them through the shared m_project. task()
 * makes the tasks for the data rows and the test bodies, in the image form or the record form.
 * Each test that writes files does so into a temporary folder of its own, so rows can reuse a name
 * such as p.png. Single tasks go through buildImage(); the tests of the queue call buildImages(),
 * which works through what addImage() queued.
 */
#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "core/foundation/imageprocessingoptions.h"
#include "model/output/imagebuildtask.h"
#include "model/output/projectgeneration.h"
#include "model/site/webproject.h"
#include "model/publication/websitesynchronizationstatus.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

// Lets a QVariant carry a task, which addColumn() and QFETCH need. It has to stand at global
// scope, ahead of the first addColumn<ImageBuildTask>().
Q_DECLARE_METATYPE(ImageBuildTask)

namespace {

// A 40 x 20 GIF in four colours: the left half red, the right half green.
QByteArray gifImage()
{
    // The function gives a palette index for each pixel, not a colour.
    return TestFiles::gifImage(QSize(40, 20), [](int x, int) { return x < 20 ? 1 : 2; });
}

// An 8-bit palette picture whose left half is transparent.
QImage paletteImage()
{
    QImage image(40, 20, QImage::Format_Indexed8);
    // The table comes before the pixels: in an indexed image setPixel() takes an index and refuses
    // one the table does not hold. Index 0 is fully transparent, index 1 opaque blue.
    image.setColorTable({qRgba(0, 0, 0, 0), qRgba(0, 0, 255, 255)});
    // A new QImage holds undefined pixels, so the loops set all 40 x 20 of them.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixel(x, y, x < 20 ? 0 : 1);
    return image;
}

QByteArray formatOf(const QString &path)
{
    // Goes by what the file holds, not by its suffix alone: PNG data in a file named p.gif reads
    // back as "png", which the turned GIF rows rely on.
    return QImageReader::imageFormat(path);
}

} // namespace

class TestImageBuild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writerOptions_data();
    void writerOptions();
    void buildImage_data();
    void buildImage();
    void transparencySurvives();
    void unbuildableImage_data();
    void unbuildableImage();
    void stopEndsTheImagesAndDropsTheirIds();
    void emptyQueue();

private:
    // A task of either form for source, published as name.
    static ImageBuildTask task(bool record, const QString &source, const QString &name,
                               const QSize &size, int rotation, const QRectF &crop = QRectF(),
                               int quality = -1);
    // Ends in a slash, so callers append a file name directly.
    QString imagesFolder() const { return m_site.path() + QStringLiteral("/resources/images/"); }

    // Removed with its files when the test object goes. Declared before m_project, it is destroyed
    // after it.
    QTemporaryDir m_site;
    WebProject m_project;
};

void TestImageBuild::initTestCase()
{
    QVERIFY(QDir().mkpath(imagesFolder()));
    m_project.projectContext().setRootFolder(m_site.path() + QLatin1Char('/'));
    // Stored without compression, so that any re-encoding shows.
    QVERIFY(TestFiles::gradientImage(QSize(40, 20)).save(imagesFolder() + "a.png", "PNG", 100));
    QVERIFY(TestFiles::gradientImage(QSize(40, 20)).save(imagesFolder() + "a.jpg", "JPEG", 90));
    QVERIFY(TestFiles::writeText(imagesFolder() + "a.gif", gifImage()));
    QVERIFY(paletteImage().save(imagesFolder() + "palette.png", "PNG"));
    // This file exists but does not decode; "none.png", used further down, is never written. The
    // two rows thus fail for different reasons.
    QVERIFY(TestFiles::writeText(imagesFolder() + "broken.png", "not a picture"));
    // Makes sure that Qt reads the handmade GIF before the GIF rows depend on it.
    QCOMPARE(QImage(imagesFolder() + "a.gif").size(), QSize(40, 20));
}

ImageBuildTask TestImageBuild::task(bool record, const QString &source, const QString &name,
                                    const QSize &size, int rotation, const QRectF &crop,
                                    int quality)
{
    // One of the two halves is filled, image or publicationRecord, and the other stays as
    // constructed. With the default arguments the crop is a null rectangle and the quality -1,
    // which means no quality of its own.
    ImageBuildTask result;
    if (record) {
        ImageCropSettings settings;
        settings.setSize(size);
        settings.setRotation(rotation);
        settings.setCrop(crop);
        settings.setQuality(quality);
        result.publicationRecord.setReference(source);
        result.publicationRecord.setTransformation(settings);
        result.publicationRecord.setPublishedImage(name);
    } else {
        ImageTransformation transformation;
        transformation.setSize(size);
        transformation.setRotation(rotation);
        transformation.setCrop(crop);
        transformation.setQuality(quality);
        result.image.setImageName(source);
        result.image.setTransformation(transformation);
        result.image.setPublishedId(name);
    }
    return result;
}

void TestImageBuild::writerOptions_data()
{
    QTest::addColumn<ImageBuildTask>("task");
    QTest::addColumn<QString>("outputFormat");
    QTest::addColumn<int>("quality");

    const QSize size(100, 50);
    // The task's own 70 wins over the default of 85 that writerOptions() passes in.
    QTest::newRow("own quality") << task(false, "a.jpg", "p.jpg", size, 0, QRectF(), 70)
                                 << "jpeg" << 70;
    // The suffix is matched whatever its case, and quality -1 falls back to the 85.
    QTest::newRow("default quality") << task(false, "a.jpg", "p.JPG", size, 0) << "jpeg" << 85;
    // A quality of 70 is given on purpose: for PNG it is dropped and 0 comes out.
    QTest::newRow("PNG: no quality") << task(false, "a.png", "p.png", size, 0, QRectF(), 70)
                                     << "png" << 0;
    QTest::newRow("PNG in capitals") << task(false, "a.png", "x.PNG", size, 0) << "png" << 0;
    QTest::newRow("GIF record as it is") << task(true, "a.gif", "p.gif", size, 0) << "gif" << 85;
    // A turned or cropped GIF record is written as PNG although its published name keeps the .gif
    // suffix. The capitals matter, as the strings are compared exactly.
    QTest::newRow("GIF record turned") << task(true, "a.gif", "p.gif", size, 90) << "PNG" << 85;
    QTest::newRow("GIF record cropped")
        << task(true, "a.gif", "p.gif", size, 0, QRectF(10, 10, 50, 50)) << "PNG" << 85;
    // Unlike the record, the image form keeps "gif" as its format when turned.
    QTest::newRow("GIF image turned") << task(false, "a.gif", "p.gif", size, 90) << "gif" << 85;
}

void TestImageBuild::writerOptions()
{
    QFETCH(ImageBuildTask, task);
    QFETCH(QString, outputFormat);
    QFETCH(int, quality);

    // Neither path has a suffix, so the expected format can come only from the task.
    const ImageProcessingOptions options = task.writerOptions("/src/a", "/out/p", 85);
    QCOMPARE(options.sourcePath, QStringLiteral("/src/a"));
    QCOMPARE(options.outputPath, QStringLiteral("/out/p"));
    QCOMPARE(options.outputFormat, outputFormat);
    QCOMPARE(options.quality, quality);
    QCOMPARE(options.targetSize, QSize(100, 50));
    // The image comes turned: the writer turns nothing, and never hands a
    // GIF source over unturned.
    QCOMPARE(options.rotation, 0);
    QCOMPARE(options.copyGifFiles, task.rotation() == 0);
}

void TestImageBuild::buildImage_data()
{
    QTest::addColumn<ImageBuildTask>("task");
    // "source": the source's own bytes; else the format read back.
    QTest::addColumn<QByteArray>("written");
    // The size of the picture read back, which can differ from the size the task asks for.
    QTest::addColumn<QSize>("size");

    QTest::newRow("wider, same format: the source")
        << task(false, "a.png", "p.png", QSize(80, 40), 0) << QByteArray("source") << QSize(40, 20);
    // A height of -1 leaves only the width to compare: 40 is as wide as the source, so its bytes
    // are kept.
    QTest::newRow("as wide, same format: the source")
        << task(false, "a.jpg", "p.jpg", QSize(40, -1), 0) << QByteArray("source") << QSize(40, 20);
    // The crop is in percent: 50 x 50 of a 40 x 20 picture leaves 20 x 10. The requested 80 x 40
    // does not enlarge it.
    QTest::newRow("wider, cropped: cropped")
        << task(false, "a.png", "p.png", QSize(80, 40), 0, QRectF(0, 0, 50, 50))
        << QByteArray("png") << QSize(20, 10);
    QTest::newRow("wider, other format: encoded")
        << task(false, "a.png", "p.jpg", QSize(80, 40), 0) << QByteArray("jpeg") << QSize(40, 20);
    QTest::newRow("default size: encoded")
        << task(false, "a.png", "p.png", QSize(-1, -1), 0) << QByteArray("png") << QSize(40, 20);
    QTest::newRow("narrower: scaled")
        << task(false, "a.png", "p.png", QSize(20, 10), 0) << QByteArray("png") << QSize(20, 10);
    // A quarter turn swaps the sides, 40 x 20 to 20 x 40, and the wider target again enlarges
    // nothing.
    QTest::newRow("wider, turned: turned")
        << task(false, "a.png", "p.png", QSize(80, 40), 90) << QByteArray("png") << QSize(20, 40);
    QTest::newRow("GIF image turned: turned")
        << task(false, "a.gif", "p.gif", QSize(80, 80), 90) << QByteArray("png") << QSize(20, 40);
    QTest::newRow("GIF record turned: PNG")
        << task(true, "a.gif", "p.gif", QSize(-1, -1), 90) << QByteArray("png") << QSize(20, 40);
    // Half the width and the full height of 40 x 20 give 20 x 20.
    QTest::newRow("GIF record cropped: PNG")
        << task(true, "a.gif", "p.gif", QSize(40, 20), 0, QRectF(0, 0, 50, 100))
        << QByteArray("png") << QSize(20, 20);
    QTest::newRow("GIF record as it is: GIF")
        << task(true, "a.gif", "p.gif", QSize(-1, -1), 0) << QByteArray("source") << QSize(40, 20);
    // The output folder starts empty, so the build itself has to make "sub".
    QTest::newRow("record in a folder")
        << task(true, "a.png", "sub/p.png", QSize(20, 10), 0) << QByteArray("png") << QSize(20, 10);
}

void TestImageBuild::buildImage()
{
    QFETCH(ImageBuildTask, task);
    QFETCH(QByteArray, written);
    QFETCH(QSize, size);

    QTemporaryDir output;
    WebSiteSynchronizationStatus status;
    GenerationRun run(&m_project, output.path() + QLatin1Char('/'), false, &status);
    // The spy has to be in place before the build, or it would miss the message.
    QSignalSpy console(&run.generation, &ProjectGeneration::consoleInformations);
    run.generation.buildImage(task);

    const QString name = task.publishedName();
    const QString path = output.path() + QLatin1Char('/') + name;
    QCOMPARE(run.generation.generatedFiles(), QStringList{name});
    QCOMPARE(run.generation.writtenFileCount(), 1);
    QCOMPARE(console.count(), 1);
    QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("generation_resource ") + name);
    if (written == "source")
        QCOMPARE(TestFiles::readText(path), TestFiles::readText(imagesFolder() + task.sourceName()));
    else
        QCOMPARE(formatOf(path), written);
    // Checked for copied files too, which shows that they still decode.
    QCOMPARE(QImage(path).size(), size);
}

void TestImageBuild::transparencySurvives()
{
    QTemporaryDir output;
    GenerationRun run(&m_project, output.path() + QLatin1Char('/'));
    run.generation.buildImage(task(false, "palette.png", "t.png", QSize(-1, -1), 180));
    const QImage written(output.filePath(QStringLiteral("t.png")));
    QCOMPARE(written.size(), QSize(40, 20));
    // Turned half way: the transparent half is now on the right.
    QCOMPARE(qAlpha(written.pixel(35, 10)), 0);
    QCOMPARE(written.pixel(5, 10), qRgba(0, 0, 255, 255));
}

void TestImageBuild::unbuildableImage_data()
{
    QTest::addColumn<ImageBuildTask>("task");

    QTest::newRow("unreadable image") << task(false, "broken.png", "p.png", QSize(80, 40), 0);
    QTest::newRow("unreadable record") << task(true, "broken.png", "p.png", QSize(-1, -1), 0);
    QTest::newRow("missing image") << task(false, "none.png", "p.png", QSize(80, 40), 0);
    // From the output folder "out" this name leads to p.png in its parent, the path the last check
    // of unbuildableImage() looks at.
    QTest::newRow("name leaving the output") << task(false, "a.png", "../p.png", QSize(80, 40), 0);
    // The path leads back to a picture that exists, so the task fails for its name and not for a
    // missing file.
    QTest::newRow("source outside the images")
        << task(true, "../images/a.png", "p.png", QSize(-1, -1), 0);
}

void TestImageBuild::unbuildableImage()
{
    QFETCH(ImageBuildTask, task);

    QTemporaryDir parent;
    // The output is a folder inside the temporary one, so that even a file written one level up
    // would land where the test can see it and where it is removed.
    const QString output = parent.path() + QStringLiteral("/out/");
    const QString name = task.publishedName();
    // An older copy stays out of the site: the name leaves the list.
    QVERIFY(TestFiles::writeText(output + QStringLiteral("p.png"), "older copy"));
    WebSiteSynchronizationStatus status;
    GenerationRun run(&m_project, output, false, &status);
    ImageResource offered = task.image;
    // Only the image form is offered with an id. addImage() puts its name into the status, so its
    // absence after the build shows that the failure took it out. A record's name was never in.
    if (task.usesImage()) {
        offered.setModificationId(QStringLiteral("new-id"));
        QVERIFY(run.generation.addImage(nullptr, &offered));
        QVERIFY(status.contains(name));
    }
    QSignalSpy console(&run.generation, &ProjectGeneration::consoleInformations);
    run.generation.buildImage(task);

    QVERIFY(run.generation.generatedFiles().isEmpty());
    QCOMPARE(run.generation.writtenFileCount(), 0);
    QCOMPARE(console.count(), 1);
    QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("error building ") + name);
    QCOMPARE(run.generation.failedFiles(), QStringList{name});
    // The next run tries again.
    QVERIFY(!status.contains(name));
    QVERIFY(!QFileInfo::exists(parent.path() + QStringLiteral("/p.png")));
}

void TestImageBuild::stopEndsTheImagesAndDropsTheirIds()
{
    QTemporaryDir output;
    WebSiteSynchronizationStatus status;
    GenerationRun run(&m_project, output.path() + QLatin1Char('/'), false, &status);
    QVector<ImageResource> images;
    for (const char *name : {"one.png", "two.png", "three.png"}) {
        ImageBuildTask queued = task(false, "a.png", QLatin1String(name), QSize(10, 5), 0);
        // Set before the image is queued, as addImage() is what enters the name in the status.
        queued.image.setModificationId(QStringLiteral("id"));
        images.append(queued.image);
    }
    for (ImageResource &image : images)
        QVERIFY(run.generation.addImage(nullptr, &image));
    QCOMPARE(run.generation.imageTasks().size(), 3);

    QSignalSpy maximum(&run.generation, &ProjectGeneration::progressBarMaximumChanged);
    // The signal calls the function directly, so stopTask() runs inside buildImages(), after the
    // first image is done and before the second begins.
    connect(&run.generation, &ProjectGeneration::progressBarValueChanged, this,
            [&run](int done) {
                if (done == 1)
                    run.generation.stopTask();
            });
    QCOMPARE(run.generation.buildImages(), 1);
    QCOMPARE(maximum.count(), 1);
    // The maximum counts the whole queue, 3, although only one image gets built.
    QCOMPARE(maximum.at(0).at(0).toInt(), 3);
    QVERIFY(QFileInfo::exists(output.filePath(QStringLiteral("one.png"))));
    QVERIFY(!QFileInfo::exists(output.filePath(QStringLiteral("two.png"))));
    // The built image keeps its entry; the two that were queued but not built lose theirs,
    // although addImage() had entered all three.
    QVERIFY(status.contains(QStringLiteral("one.png")));
    QVERIFY(!status.contains(QStringLiteral("two.png")));
    QVERIFY(!status.contains(QStringLiteral("three.png")));

    // Stopped before the images: none is built, none keeps its id.
    QCOMPARE(run.generation.buildImages(), 0);
    // Still the one signal of the first call: a stopped run returns before it announces a maximum,
    // whereas an empty queue announces 0, as emptyQueue() shows.
    QCOMPARE(maximum.count(), 1);
}

void TestImageBuild::emptyQueue()
{
    GenerationRun run(&m_project, QStringLiteral("/tmp/unused/"));
    QSignalSpy maximum(&run.generation, &ProjectGeneration::progressBarMaximumChanged);
    QCOMPARE(run.generation.buildImages(), 0);
    // The maximum is announced even with nothing to build.
    QCOMPARE(maximum.count(), 1);
    QCOMPARE(maximum.at(0).at(0).toInt(), 0);
}

QUILLORA_TEST_GUILESS_MAIN(TestImageBuild)
#include "tst_imagebuild.moc"
