/*
 * Checks image loading at three levels: the direct calls that decode one file, the AsyncImage
 * loader that reports to a slot, and AsynchronousImage objects that queue behind one another. Test
 * pictures are written once into a temporary directory, and request helpers turn them into a
 * deliberately slow load or a quick one. The concurrent tests start the slow load first, so that
 * whatever follows has to wait, then replace, clear or destroy waiting work and look at who was
 * told what. Reports are gathered by recorder objects that count calls and note order, thread and
 * image size. Asynchronous reports need a running event loop, so those tests wait with a timeout,
 * and often a little longer to catch a surplus report.
 */
#include "core/foundation/asyncimage.h"
#include "core/foundation/asyncimagefactory.h"
#include "core/foundation/asynchronousimage.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/imageloadrequest.h"

#include <QImageReader>
#include <QtTest>

#include "support/orientedphoto.h"
#include "support/testfiles.h"
#include "support/testprogram.h"



#include <cstdio>

#include <jpeglib.h>

namespace {

// Loads run on worker threads; on a loaded machine they can take a while.
constexpr int LoadWaitMs = 30000;

// Returns false when the picture cannot be saved. The grey version is converted to an 8-bit grey
// format first, so that the file is stored with a single grey component rather than as colour that
// merely looks grey.
bool writeJpeg(const QString &path, const QSize &size, bool greyscale)
{
    QImage image = TestFiles::gradientImage(size, 90);
    if (greyscale)
        image = image.convertToFormat(QImage::Format_Grayscale8);
    return image.save(path, "JPEG", 90);
}

// A four-component (CMYK) JPEG, which the toolkit's writer cannot make.
bool writeCmykJpeg(const QString &path, const QSize &size)
{
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    // The error handler has to be in place before jpeg_create_compress, because libjpeg reports
    // its failures through it, even those met while the object is being set up.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    info.input_components = 4;
    // The input colour space must be set before jpeg_set_defaults, which derives the file's own
    // colour space from it. CMYK input therefore stays CMYK, giving the four-component file the
    // test needs.
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // One row serves for the whole picture: four samples per pixel, so 64 pixels take 256 bytes.
    // The uniform value is enough, since the test looks at sizes and not at colours.
    std::vector<JSAMPLE> row(size_t(size.width()) * 4, JSAMPLE(128));
    // jpeg_write_scanlines advances next_scanline itself, so the loop ends once image_height rows
    // are written. jpeg_finish_compress expects exactly that many.
    while (info.next_scanline < info.image_height) {
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&info, &rowPointer, 1);
    }
    // Finishing writes out what is still buffered, so it must come before the file is closed. The
    // stream was opened here and libjpeg does not close it, hence the separate fclose.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
    return true;
}

// Writes the bytes exactly as given, which lets tests create broken files. A short or failed write
// counts as failure, and the file is closed when the QFile goes out of scope, before the caller
// reads it.
bool writeLoadedFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

} // namespace

// Records every report it receives, with the thread it came in.
class Recorder : public QObject
{
    Q_OBJECT

public:
    int calls = 0;
    QList<int> statuses;
    QList<QThread *> threads;
    // Size of the sender's image at the moment of each status report. Comparing the whole list
    // shows both which result arrived and that no older one came before it.
    QList<QSize> sizes;
    // Shared between recorders to see the order of reports.
    QList<Recorder *> *log = nullptr;

public slots:
    // Receiver for AsyncImage, whose report carries no status; tests look at the loader's pixmap
    // to learn how the load went.
    void onLoaded()
    {
        ++calls;
        if (log)
            log->append(this);
        threads.append(QThread::currentThread());
    }
    // Receiver for AsynchronousImage. The tests expect status 0 for a picture that loaded and 1
    // for a missing file.
    void onStatus(int status)
    {
        ++calls;
        if (log)
            log->append(this);
        statuses.append(status);
        threads.append(QThread::currentThread());
        // sender() is only set while the slot runs because of a signal, so the image has to be
        // read here and not later. For a sender of another type no size is recorded.
        if (auto *image = qobject_cast<AsynchronousImage *>(sender()))
            sizes.append(image->image().size());
    }
};

// Qt Test runs initTestCase first, then the other private slots in order of declaration, and calls
// a slot once per row when a function of the same name ending in _data exists. The tests share the
// files in m_dir, so a new test must not overwrite the three standard pictures.
class tst_ImageLoading : public QObject
{
    Q_OBJECT

private:
    // Owns the directory for every file written here; it is removed with its contents when the
    // test object is destroyed.
    QTemporaryDir m_dir;
    QString m_huge;    // 4000 × 3000, slow to decode in full
    QString m_png;     // 300 × 200
    QString m_small;   // 100 × 100 JPEG

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A request that keeps the worker busy for a while: the full decode of the huge JPEG.
    ImageLoadRequest slowRequest() const
    {
        ImageLoadRequest request(m_huge);
        // With the fast path off, the 4000 × 3000 picture is not shrunk by readScaledJpeg while
        // decoding. Tests rely on this taking much longer than a PNG request; if it became quick,
        // requests made after it would no longer have to wait.
        request.setFastJpeg(false);
        request.setTargetSize(QSize(40, 30));
        return request;
    }

    // The aspect ratio is kept, so the 300 × 200 picture comes out two thirds as high as wide: a
    // 30 × 30 target gives 30 × 20, and 20 × 20 gives 20 × 13, from 13.3. Tests use a different
    // target for each request to tell from the size which one was delivered.
    ImageLoadRequest pngRequest(const QSize &target) const
    {
        ImageLoadRequest request(m_png);
        request.setTargetSize(target);
        return request;
    }

private slots:
    void initTestCase()
    {
        // A failed check in initTestCase makes Qt Test skip the remaining tests, so they can take
        // the directory and the three pictures for granted.
        QVERIFY(m_dir.isValid());
        m_huge = path(QStringLiteral("huge.jpg"));
        m_png = path(QStringLiteral("picture.png"));
        m_small = path(QStringLiteral("small.jpg"));
        QVERIFY(writeJpeg(m_huge, QSize(4000, 3000), false));
        QVERIFY(TestFiles::gradientImage(QSize(300, 200), 90).save(m_png, "PNG"));
        QVERIFY(writeJpeg(m_small, QSize(100, 100), false));
    }

    // Rows cover the two steps of the scaled decode: a reduction done by the decoder, then a fit
    // into the target. For 4000 × 3000 an eighth is 500 × 375, which is then fitted to 200 × 150.
    // For 1000 × 800 a quarter would be 250 × 200, smaller than the wanted 300 × 240, so half, 500
    // × 400, is decoded.
    void readScaledJpeg_data()
    {
        QTest::addColumn<QSize>("full");
        QTest::addColumn<bool>("greyscale");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<int>("format");

        // Marks rows where the pixel format is not checked. It is only pinned down where the
        // decoded size already equals the target, as 800 × 600 reduced to an eighth gives 100 × 75
        // and no further scaling can change the format.
        const int anyFormat = -1;
        QTest::newRow("1/8, then fitted")
            << QSize(4000, 3000) << false << QSize(200, 200) << QSize(200, 150) << anyFormat;
        QTest::newRow("1/2, then fitted")
            << QSize(1000, 800) << false << QSize(300, 300) << QSize(300, 240) << anyFormat;
        // The square has to fit into 300 × 100, so the height decides and the result is 100 × 100.
        // An eighth, 125 × 125, is enough for that, although the width of 300 alone would call for
        // a larger decode.
        QTest::newRow("1/8 on one side's need")
            << QSize(1000, 1000) << false << QSize(300, 100) << QSize(100, 100) << anyFormat;
        QTest::newRow("enlarged at most twice")
            << QSize(100, 100) << false << QSize(500, 500) << QSize(200, 200) << anyFormat;
        QTest::newRow("enlarged to the target")
            << QSize(100, 100) << false << QSize(150, 150) << QSize(150, 150) << anyFormat;
        QTest::newRow("decoded size is the target: kept as decoded")
            << QSize(800, 600) << false << QSize(100, 75) << QSize(100, 75)
            << int(QImage::Format_RGB32);
        QTest::newRow("greyscale gives grey indexed pixels")
            << QSize(800, 600) << true << QSize(100, 75) << QSize(100, 75)
            << int(QImage::Format_Indexed8);
        QTest::newRow("greyscale, scaled")
            << QSize(640, 480) << true << QSize(200, 200) << QSize(200, 150) << anyFormat;
    }

    void readScaledJpeg()
    {
        QFETCH(QSize, full);
        QFETCH(bool, greyscale);
        QFETCH(QSize, target);
        QFETCH(QSize, expected);
        QFETCH(int, format);
        QString file = m_huge;
        // The huge picture already exists and is reused; other sizes are written per row. The
        // greyscale flag is part of the name, so the colour and grey versions of 800 × 600 do not
        // share a file.
        if (full != QSize(4000, 3000)) {
            file = path(QStringLiteral("scaled-%1x%2-%3.jpg")
                            .arg(full.width()).arg(full.height()).arg(greyscale));
            QVERIFY(writeJpeg(file, full, greyscale));
        }

        QImage image;
        QSize original;
        // The leading :: is needed because this test slot has the same name as the function under
        // test and would hide it.
        QVERIFY(::readScaledJpeg(file, &image, target, &original, true));
        QCOMPARE(original, full);
        QCOMPARE(image.size(), expected);
        if (format != -1)
            QCOMPARE(int(image.format()), format);
        if (greyscale) {
            QVERIFY(image.isGrayscale());
            if (image.format() == QImage::Format_Indexed8) {
                // For indexed pixels the colour table has to be the identity, entry i being grey
                // level i. Code that takes the index for the brightness depends on it.
                QCOMPARE(image.colorCount(), 256);
                for (int i = 0; i < 256; ++i)
                    QCOMPARE(image.color(i), qRgb(i, i, i));
            }
        } else {
            // The pixels are in place: red grows to the right, green downwards.
            const QRgb topLeft = image.pixel(1, 1);
            const QRgb bottomRight = image.pixel(image.width() - 2, image.height() - 2);
            // The limits leave room for JPEG loss and for smoothing while scaling, and the samples
            // lie one pixel inside the corners. Swapped red and blue channels would fail here, as
            // blue stays near 90 throughout while red runs from dark to bright.
            QVERIFY(qRed(topLeft) < 30 && qGreen(topLeft) < 30);
            QVERIFY(qRed(bottomRight) > 225 && qGreen(bottomRight) > 225);
            QVERIFY(qAbs(qBlue(topLeft) - 90) < 12);
        }
    }

    void readScaledJpeg_refusals()
    {
        // The image starts as a recognisable 3 × 3 so that the size checks below prove a refused
        // file leaves the caller's image alone.
        QImage image(3, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        QSize original(7, 7);
        QVERIFY(!::readScaledJpeg(path(QStringLiteral("missing.jpg")), &image, QSize(10, 10),
                                  &original, true));
        QCOMPARE(image.size(), QSize(3, 3));

        // A damaged file ends in libjpeg's error exit: no crash, only false.
        const QString damaged = path(QStringLiteral("damaged.jpg"));
        // These two bytes are only the JPEG start marker, so the file opens and looks like a JPEG
        // but has no header to read. The explicit length keeps the array at exactly these bytes.
        QVERIFY(writeLoadedFile(damaged, QByteArray("\xFF\xD8", 2)));
        QVERIFY(!::readScaledJpeg(damaged, &image, QSize(10, 10), &original, true));
        QCOMPARE(image.size(), QSize(3, 3));

        // CMYK is left to the toolkit's reader, which converts it.
        const QString cmyk = path(QStringLiteral("cmyk.jpg"));
        QVERIFY(writeCmykJpeg(cmyk, QSize(64, 32)));
        QVERIFY(!::readScaledJpeg(cmyk, &image, QSize(32, 32), &original, true));
        ImageLoadRequest request(cmyk);
        request.setTargetSize(QSize(32, 32));
        QImage loaded;
        // The file refused just above still loads through a request, which falls back to the other
        // reader. 64 × 32 fitted into 32 × 32 gives 32 × 16. A null pixmap pointer means that only
        // the image is wanted.
        QVERIFY(request.load(&loaded, nullptr));
        QCOMPARE(loaded.size(), QSize(32, 16));
        QCOMPARE(request.originalSize(), QSize(64, 32));
    }

    // A JPEG whose data breaks off, or breaks, inside its scan decodes with
    // grey blocks where the data is missing: the load says so. One that
    // only lacks its end marker, or has a few bytes too many before it, is
    // whole.
    void request_damage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<bool>("damaged");

        const QByteArray whole = OrientedPhoto::jpeg(TestFiles::gradientImage(QSize(256, 192), 90), 6);
        // Offset of the two-byte end marker FF D9, which the check below confirms is really there.
        // FF DA opens the scan, so the middle between the two lies within the compressed pixel
        // data.
        const int end = whole.size() - 2;
        const int scan = whole.indexOf(QByteArray("\xFF\xDA", 2));
        QVERIFY(scan > 0 && whole.endsWith(QByteArray("\xFF\xD9", 2)));
        const int middle = scan + (end - scan) / 2;
        QByteArray marked = whole;
        // Replaces two bytes and keeps the length, so only the early end marker makes the file
        // bad. In scan data a plain FF is followed by a zero byte, so FF D9 here is read as a
        // marker and not as pixels.
        marked.replace(middle, 2, QByteArray("\xFF\xD9", 2));
        const QByteArray padded = whole.left(end) + QByteArray(3, '\x55') + whole.mid(end);
        // Each kind of file is decoded both ways, since damage has to be noticed with and without
        // reduction. 256 × 192 to 32 × 24 is exactly an eighth.
        for (const bool reduced : {true, false}) {
            const char *how = reduced ? "reduced" : "whole";
            QTest::addRow("%s: whole", how) << whole << reduced << false;
            QTest::addRow("%s: no end marker", how) << whole.left(end) << reduced << false;
            QTest::addRow("%s: bytes before the end marker", how) << padded << reduced << false;
            QTest::addRow("%s: cut inside the scan", how) << whole.left(middle) << reduced << true;
            QTest::addRow("%s: a marker inside the scan", how) << marked << reduced << true;
        }
    }

    void request_damage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reduced);
        QFETCH(bool, damaged);

        const QString file = path(QStringLiteral("%1.jpg").arg(QTest::currentDataTag()));
        QVERIFY(writeLoadedFile(file, bytes));
        ImageLoadRequest request(file);
        if (reduced)
            request.setTargetSize(QSize(32, 24));
        request.setMakePixmap(false);
        QImage image;
        // Damage is not a failure: load returns true and gives an image of the full expected size,
        // and only damaged() tells the difference. Callers that care have to ask for it.
        QVERIFY(request.load(&image, nullptr));
        QCOMPARE(image.size(), reduced ? QSize(32, 24) : QSize(256, 192));
        QCOMPARE(request.damaged(), damaged);
    }

    void request_defaultsAndReset()
    {
        ImageLoadRequest request(m_png);
        QCOMPARE(request.sourcePath(), m_png);
        QCOMPARE(request.options.sourcePath, m_png);
        QCOMPARE(request.originalSize(), QSize(-1, -1));
        QCOMPARE(request.crc(), quint16(0));
        QCOMPARE(request.options.aspectRatioMode, Qt::KeepAspectRatio);

        request.setComputeCrc(true);
        request.setTargetSize(QSize(30, 30));
        QImage image;
        QVERIFY(request.load(&image, nullptr));
        QVERIFY(request.crc() != 0);
        // Reset clears the options and the checksum but keeps what describes the loaded file.
        // Afterwards sourcePath() still gives the path while options.sourcePath is empty, so the
        // two are not interchangeable.
        request.reset();
        QCOMPARE(request.sourcePath(), m_png);
        QCOMPARE(request.originalSize(), QSize(300, 200));
        QCOMPARE(request.crc(), quint16(0));
        QVERIFY(request.options.sourcePath.isEmpty());
        QCOMPARE(request.options.targetSize, QSize(-1, -1));
    }

    void request_load_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<bool>("fastJpeg");
        QTest::addColumn<QSize>("expected");

        QTest::newRow("jpeg, fast path") << "huge" << QSize(200, 200) << true << QSize(200, 150);
        QTest::newRow("jpeg, toolkit reader") << "huge" << QSize(200, 200) << false << QSize(200, 150);
        // Neither an invalid target of -1 × -1 nor an empty one of 0 × 0 asks for scaling; both
        // give the full picture.
        QTest::newRow("jpeg without target: full size") << "small" << QSize(-1, -1) << true << QSize(100, 100);
        QTest::newRow("jpeg, empty target: full size, not null")
            << "small" << QSize(0, 0) << true << QSize(100, 100);
        QTest::newRow("png, fitted") << "png" << QSize(150, 150) << true << QSize(150, 100);
        // Through this path a PNG keeps its 300 × 200 when the target is larger, unlike
        // readScaledJpeg, which enlarges up to twice.
        QTest::newRow("png, not enlarged") << "png" << QSize(600, 600) << true << QSize(300, 200);
    }

    void request_load()
    {
        QFETCH(QString, file);
        QFETCH(QSize, target);
        QFETCH(bool, fastJpeg);
        QFETCH(QSize, expected);
        const QString source = file == QLatin1String("huge") ? m_huge
            : file == QLatin1String("small")                 ? m_small
                                                             : m_png;

        ImageLoadRequest request(source);
        request.setTargetSize(target);
        request.setFastJpeg(fastJpeg);
        request.setComputeCrc(true);
        QImage image;
        QPixmap pixmap;
        QVERIFY(request.load(&image, &pixmap));
        QCOMPARE(image.size(), expected);
        QCOMPARE(pixmap.size(), expected);
        // Size and checksum are compared with values obtained separately from the file, so they
        // must describe the source and not the scaled result.
        QCOMPARE(request.originalSize(), QImageReader(source).size());
        quint16 checksum = 0;
        QVERIFY(FileSystemUtil::fileChecksum(source, checksum));
        QCOMPARE(request.crc(), checksum);
    }

    void request_unicodePathTakesFastPath()
    {
        const QString file = path(QStringLiteral("photo-\u00e9\u6f22.jpg"));
        QVERIFY(QFile::copy(m_huge, file));
        QImage image;
        QSize original;
        // Calls the fast reader directly. Through a request, a path it could not open might go
        // unnoticed because the other reader would step in.
        QVERIFY(::readScaledJpeg(file, &image, QSize(100, 100), &original, true));
        QCOMPARE(original, QSize(4000, 3000));
        QCOMPARE(image.size(), QSize(100, 75));
    }

    void request_missingFile()
    {
        ImageLoadRequest request(path(QStringLiteral("none.png")));
        request.setTargetSize(QSize(10, 10));
        QImage image;
        // Starts as a valid 4 × 4 pixmap, so the null check proves that a failed load clears what
        // the caller passed in.
        QPixmap pixmap(4, 4);
        QVERIFY(!request.load(&image, &pixmap));
        QVERIFY(image.isNull());
        QVERIFY(pixmap.isNull());
        // After a failed load the size is 0 × 0, while a request that was never loaded has -1 ×
        // -1. That tells "tried and not readable" from "not tried yet".
        QCOMPARE(request.originalSize(), QSize(0, 0));

        QSize original(5, 5);
        QVERIFY(loadPixmap(path(QStringLiteral("none.png")), QSize(10, 10), &original).isNull());
        QCOMPARE(original, QSize(0, 0));
        QCOMPARE(imageFileSize(path(QStringLiteral("none.png"))), QSize(0, 0));
    }

    void loadPixmapAndFileSize()
    {
        QSize original;
        const QPixmap pixmap = loadPixmap(m_huge, QSize(400, 400), &original);
        QCOMPARE(pixmap.size(), QSize(400, 300));
        QCOMPARE(original, QSize(4000, 3000));
        QCOMPARE(imageFileSize(m_huge), QSize(4000, 3000));
        QCOMPARE(imageFileSize(m_png), QSize(300, 200));
    }

    // Outside the GUI thread no pixmap is made; the image and sizes still are.
    void request_loadInWorkerThreadMakesNoPixmap()
    {
        QImage image;
        QPixmap pixmap;
        bool ok = false;
        QSize size;
        std::unique_ptr<QThread> thread(QThread::create([&] {
            ok = pngRequest(QSize(30, 30)).load(&image, &pixmap);
            size = imageFileSize(m_small);
        }));
        thread->start();
        // The lambda writes to locals of this function by reference, so they may only be read once
        // the thread has ended.
        QVERIFY(thread->wait(10000));
        QVERIFY(ok);
        QCOMPARE(image.size(), QSize(30, 20));
        QVERIFY(pixmap.isNull());
        QCOMPARE(size, QSize(100, 100));
    }

    void asyncImage_synchronous_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("readable") << true;
        QTest::newRow("missing") << false;
    }

    void asyncImage_synchronous()
    {
        QFETCH(bool, exists);
        AsyncImage loader;
        Recorder recorder;
        ImageLoadRequest request =
            exists ? pngRequest(QSize(60, 60)) : ImageLoadRequest(path(QStringLiteral("x.png")));
        // With false as last argument the slot is called before load returns, so the checks follow
        // without an event loop. A missing file is reported as well, just once, with a null
        // pixmap.
        loader.load(request, &recorder, &Recorder::onLoaded, false);
        QCOMPARE(recorder.calls, 1);
        QCOMPARE(loader.pixmap().isNull(), !exists);
        if (exists) {
            QCOMPARE(loader.pixmap().size(), QSize(60, 40));
            QCOMPARE(loader.request().originalSize(), QSize(300, 200));
        }
    }

    void asyncImage_asynchronousReportsOnceInGuiThread()
    {
        AsyncImage loader;
        Recorder recorder;
        loader.load(pngRequest(QSize(90, 90)), &recorder, &Recorder::onLoaded, true);
        // Nothing may arrive inside load itself: the report is delivered by the event loop, which
        // runs only during the waits below.
        QCOMPARE(recorder.calls, 0);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.calls, 1, LoadWaitMs);
        QCOMPARE(recorder.threads.first(), QThread::currentThread());
        QCOMPARE(loader.pixmap().size(), QSize(90, 60));
        QTest::qWait(150);
        QCOMPARE(recorder.calls, 1);
    }

    // Requests made while the worker runs replace one another: only the
    // newest runs next and only its receiver hears of it.
    void asyncImage_newestPendingRequestWins()
    {
        AsyncImage loader;
        Recorder first, second, third;
        loader.load(slowRequest(), &first, &Recorder::onLoaded, true);
        loader.load(pngRequest(QSize(50, 50)), &second, &Recorder::onLoaded, true);
        loader.load(pngRequest(QSize(30, 30)), &third, &Recorder::onLoaded, true);
        QTRY_COMPARE_WITH_TIMEOUT(third.calls, 1, LoadWaitMs);
        QCOMPARE(loader.pixmap().size(), QSize(30, 20));
        QTest::qWait(250);
        // The first receiver stays silent too: its request had been replaced by the time the slow
        // decode ended. The extra wait gives a late report the chance to show up.
        QCOMPARE(first.calls, 0);
        QCOMPARE(second.calls, 0);
        QCOMPARE(third.calls, 1);
    }

    void asyncImage_waitsForOtherLoader()
    {
        AsyncImage a, b;
        Recorder ra, rb;
        QList<Recorder *> order;
        ra.log = rb.log = &order;
        a.load(slowRequest(), &ra, &Recorder::onLoaded, true);
        b.load(pngRequest(QSize(20, 20)), &rb, &Recorder::onLoaded, true);
        // Separate loaders share one worker slot, so b cannot start while a holds it. Unlike a
        // newer request on the same loader, b's does not replace a's, and both receivers are
        // answered.
        QVERIFY(!b.isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(rb.calls, 1, LoadWaitMs);
        QCOMPARE(ra.calls, 1);
        QCOMPARE(order, (QList<Recorder *>{&ra, &rb}));
        QCOMPARE(b.pixmap().size(), QSize(20, 13));
    }

    // A re-check scheduled for an older request must not bring it back over
    // a newer one that started in the meantime.
    void asyncImage_staleRetryIsDropped()
    {
        // Both requests of b wait behind a's slow decode, so the check
        // scheduled for the older one is still pending when it is replaced.
        AsyncImage a, b;
        Recorder ra, older, newer;
        a.load(slowRequest(), &ra, &Recorder::onLoaded, true);
        b.load(pngRequest(QSize(50, 50)), &older, &Recorder::onLoaded, true);
        b.load(pngRequest(QSize(30, 30)), &newer, &Recorder::onLoaded, true);
        QVERIFY(!b.isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(newer.calls, 1, LoadWaitMs);
        QCOMPARE(ra.calls, 1);
        // Waits beyond the newer report so that a leftover check for the older request would have
        // time to fire and be seen.
        QTest::qWait(400);
        QCOMPARE(older.calls, 0);
        QCOMPARE(newer.calls, 1);
        QCOMPARE(b.pixmap().size(), QSize(30, 20));
    }

    void asyncImage_autoDelete_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("readable") << true;
        QTest::newRow("failed decode") << false;
    }

    void asyncImage_autoDelete()
    {
        QFETCH(bool, exists);
        QPointer<AsyncImage> loader = new AsyncImage;
        Recorder recorder;
        loader->setAutoDelete(true);
        loader->load(exists ? pngRequest(QSize(20, 20))
                            : ImageLoadRequest(path(QStringLiteral("gone.png"))),
                     &recorder, &Recorder::onLoaded, true);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.calls, 1, LoadWaitMs);
        // Deletion is waited for separately because it may follow the report. The QPointer turns
        // null when the loader is gone, which must happen after a failed decode too, or the loader
        // would leak.
        QTRY_VERIFY_WITH_TIMEOUT(loader.isNull(), LoadWaitMs);
    }

    void asyncImage_destroyedDuringDecodeFreesTheWorkerSlot()
    {
        auto *busy = new AsyncImage;
        Recorder ignored;
        busy->load(slowRequest(), &ignored, &Recorder::onLoaded, true);
        // Makes sure the decode holds the slot; otherwise deleting the loader would not exercise
        // the release of a slot in use.
        QVERIFY(busy->isRunning());
        delete busy; // waits for the decode
        QCOMPARE(ignored.calls, 0);

        AsyncImage next;
        Recorder recorder;
        next.load(pngRequest(QSize(20, 20)), &recorder, &Recorder::onLoaded, true);
        // A slot still held by the destroyed loader would keep this one
        // waiting for ever. (It may also have finished already, its report
        // still queued, so its running state proves nothing.)
        QTRY_COMPARE_WITH_TIMEOUT(recorder.calls, 1, LoadWaitMs);
    }

    void asynchronousImage_missingFileReportsAtOnce()
    {
        AsynchronousImage image;
        Recorder recorder;
        int imageSignals = 0;
        connect(&image, QOverload<QImage>::of(&AsynchronousImage::image_loaded), this,
                [&](const QImage &) { ++imageSignals; });
        connect(&image,
                QOverload<const AsynchronousImage *, QImage>::of(&AsynchronousImage::image_loaded),
                this, [&](const AsynchronousImage *source, const QImage &) {
                    QCOMPARE(source, &image);
                    ++imageSignals;
                });
        image.load(ImageLoadRequest(path(QStringLiteral("none.png"))), &recorder,
                   &Recorder::onStatus, true);
        // The event loop has not run since load, so both signals and the status came from within
        // the call, although an asynchronous load was asked for. Callers must be ready for a
        // report before load returns.
        QCOMPARE(imageSignals, 2);
        QCOMPARE(recorder.statuses, QList<int>{1});
        QVERIFY(image.pixmap().isNull());
    }

    void asynchronousImage_queuedInOrderInGuiThread()
    {
        AsynchronousImage first, second, third;
        Recorder r1, r2, r3;
        QList<Recorder *> order;
        r1.log = r2.log = r3.log = &order;
        first.load(pngRequest(QSize(90, 90)), &r1, &Recorder::onStatus, true);
        second.load(pngRequest(QSize(60, 60)), &r2, &Recorder::onStatus, true);
        third.load(pngRequest(QSize(30, 30)), &r3, &Recorder::onStatus, true);
        QVERIFY(order.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 3, LoadWaitMs);
        // Separate images share one queue and are served first come, first served, each answered
        // once with status 0.
        QCOMPARE(order, (QList<Recorder *>{&r1, &r2, &r3}));
        for (Recorder *recorder : order) {
            QCOMPARE(recorder->statuses, QList<int>{0});
            QCOMPARE(recorder->threads, QList<QThread *>{QThread::currentThread()});
        }
        QCOMPARE(first.pixmap().size(), QSize(90, 60));
        QCOMPARE(third.pixmap().size(), QSize(30, 20));
        QCOMPARE(third.request().originalSize(), QSize(300, 200));
    }

    void asynchronousImage_reloadBeforeWorkerTakesItDecodesOnce()
    {
        AsynchronousImage busy, image;
        Recorder ignored, recorder;
        busy.load(slowRequest(), &ignored, &Recorder::onStatus, true);
        image.load(pngRequest(QSize(90, 90)), &recorder, &Recorder::onStatus, true);
        // The second load replaces the entry still waiting behind the slow one. Passing the same
        // receiver twice must not connect it twice, or the single result would be counted as two
        // calls.
        image.load(pngRequest(QSize(30, 30)), &recorder, &Recorder::onStatus, true);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.calls, 1, LoadWaitMs);
        QCOMPARE(recorder.sizes, QList<QSize>{QSize(30, 20)});
        QTest::qWait(200);
        QCOMPARE(recorder.calls, 1);
    }

    // Cleared and queued again while its older request is decoded: the image
    // gets only its newest result, and the image queued behind it is still answered.
    void asynchronousImage_clearAndRequeueDuringDecode()
    {
        AsynchronousImage image, behind;
        Recorder recorder, behindRecorder;
        image.load(slowRequest(), &recorder, &Recorder::onStatus, true);
        behind.load(pngRequest(QSize(60, 60)), &behindRecorder, &Recorder::onStatus, true);
        // Gives the worker time to take the slow request, so that clear meets a decode in progress
        // and not just a waiting entry.
        QTest::qWait(20);
        image.clear();
        image.load(pngRequest(QSize(30, 30)), &recorder, &Recorder::onStatus, true);

        QTRY_COMPARE_WITH_TIMEOUT(recorder.calls, 1, LoadWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(behindRecorder.calls, 1, LoadWaitMs);
        QCOMPARE(recorder.sizes, QList<QSize>{QSize(30, 20)});
        QCOMPARE(image.request().options.targetSize, QSize(30, 30));
        QCOMPARE(behindRecorder.sizes, QList<QSize>{QSize(60, 40)});
        QTest::qWait(200);
        QCOMPARE(recorder.calls, 1);
    }

    void asynchronousImage_clearWhileDecodingSilencesIt()
    {
        AsynchronousImage image, next;
        Recorder recorder, nextRecorder;
        image.load(slowRequest(), &recorder, &Recorder::onStatus, true);
        next.load(pngRequest(QSize(30, 30)), &nextRecorder, &Recorder::onStatus, true);
        image.clear();
        // The report for the image queued behind shows that the worker has got past the cleared
        // request, so silence from the first recorder now means something.
        QTRY_COMPARE_WITH_TIMEOUT(nextRecorder.calls, 1, LoadWaitMs);
        QTest::qWait(200);
        QCOMPARE(recorder.calls, 0);
        QVERIFY(image.pixmap().isNull());
    }

    void asynchronousImage_destroyedWhileQueued()
    {
        AsynchronousImage busy, after;
        Recorder ignored, recorder;
        busy.load(slowRequest(), &ignored, &Recorder::onStatus, true);
        {
            AsynchronousImage doomed;
            doomed.load(pngRequest(QSize(50, 50)), &recorder, &Recorder::onStatus, true);
        }
        // Destroyed as soon as it is delivered: the delivery must not reach it.
        auto *shortLived = new AsynchronousImage;
        shortLived->load(pngRequest(QSize(40, 40)), &recorder, &Recorder::onStatus, true);
        after.load(pngRequest(QSize(20, 20)), &recorder, &Recorder::onStatus, true);
        // Three images report to this recorder and one of them may be deleted before or after its
        // report, so the total is not fixed. The last image's pixmap is the dependable sign that
        // the queue survived both deletions.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.calls >= 1, LoadWaitMs);
        delete shortLived;
        QTRY_VERIFY_WITH_TIMEOUT(after.pixmap().size() == QSize(20, 13), LoadWaitMs);
    }

    void asynchronousImage_releaseMakesANewFactory()
    {
        AsynchronousImage image;
        Recorder recorder;
        image.load(pngRequest(QSize(30, 30)), &recorder, &Recorder::onStatus, true);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.calls, 1, LoadWaitMs);
        QPointer<AsyncImageFactory> old = AsyncImageFactory::instance();
        AsyncImageFactory::release();
        // Runs pending deferred deletions at once, as control does not return to the event loop
        // here. The null pointer then proves that the old factory is really gone before the next
        // load needs a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());

        image.load(pngRequest(QSize(60, 60)), &recorder, &Recorder::onStatus, true);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.calls, 2, LoadWaitMs);
        QCOMPARE(image.pixmap().size(), QSize(60, 40));
        QVERIFY(AsyncImageFactory::instance()->isRunning());
    }

    void asynchronousImage_threadsDisabledLoadsAtOnce()
    {
        AsynchronousImage::setThreadsEnabled(false);
        AsynchronousImage image;
        Recorder recorder;
        image.load(pngRequest(QSize(30, 30)), &recorder, &Recorder::onStatus, true);
        // The switch is static and affects every image, so it is set back before the checks: a
        // failing QCOMPARE leaves the function at once and would otherwise leave threads off for
        // later tests.
        AsynchronousImage::setThreadsEnabled(true);
        QCOMPARE(recorder.statuses, QList<int>{0});
        QCOMPARE(image.pixmap().size(), QSize(30, 20));
    }

    void asynchronousImage_loadNowIsSilent()
    {
        AsynchronousImage image;
        Recorder recorder;
        connect(&image, &AsynchronousImage::loaded, &recorder, &Recorder::onStatus);
        ImageLoadRequest request = pngRequest(QSize(30, 30));
        request.setComputeCrc(true);
        // The picture is handed over only as the return value. The object's own image and pixmap
        // stay null and no signal is sent, but its request keeps the original size and checksum.
        const QImage result = image.loadNow(request);
        QCOMPARE(result.size(), QSize(30, 20));
        QCOMPARE(recorder.calls, 0);
        QVERIFY(image.image().isNull());
        QVERIFY(image.pixmap().isNull());
        QCOMPARE(image.request().originalSize(), QSize(300, 200));
        QVERIFY(image.request().crc() != 0);
    }
};

// Classes with Q_OBJECT are defined in this source file, so the moc output has to be included
// after them; without it their meta-object code would be missing when linking.
QUILLORA_TEST_MAIN(tst_ImageLoading)
#include "tst_imageloading.moc"
