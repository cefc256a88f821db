/*
 * Checks how AsyncImageInsertion takes pictures from mime data or a prepared list, stores them in
 * a folder and enters them in a VirtualFolder tree. The tests go in by three ways: the static
 * helpers, importImage() called directly, or a constructor followed by execWithProgress(). Results
 * are read back from the item fields, the files on disk and the tree, so a stored name has to
 * agree in all three. Questions and reports appear as modal boxes, so an answer must be armed with
 * answerNextBox() before the call that opens one. The import limits live in the shared application
 * settings, which init() puts back before each run.
 */
#include "model/resources/asyncimageinsertion.h"
#include "core/foundation/filesystemutil.h"
#include "model/resources/virtualfolder.h"

#include "support/localhttpserver.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "model/settings/applicationsettings.h"
#include "model/settings/imagesettings.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <QElapsedTimer>
#include <QSignalSpy>

#include <functional>

// QtTest calls the private slots by name: a slot ending in _data fills the table for the slot
// without that ending, which then runs once per row. Renaming one of such a pair without the other
// leaves the test without its rows.
class tst_AsyncImageInsertion : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void addToFolderWithCrc_data();
    void addToFolderWithCrc();
    void canInsert_data();
    void canInsert();
    void largePictureIsReducedToThePixelLimit();
    void pastedImagesGetFreeNames();
    void pastedImageFormatIsAsked_data();
    void pastedImageFormatIsAsked();
    void largeGifIsCopiedByteForByte();
    void nothingToDo();
    void webAddressesAreDownloaded();
    void stopKeepsWhatWasImported();
    void ownerToldOfWhatWentWrong();
    void sanitizeFileName_data();
    void sanitizeFileName();
    void importImage_data();
    void importImage();
    void identicalImageIsStoredOnce();
    void sameNameDifferentImages();
    void pastedLargeImageIsReduced();
    void stopAfterTwoOfFive();
    void downloads_data();
    void downloads();
    void downloadThatNeverAnswersEnds();
    void guiThreadEditsFolderDuringImport();

private:
    // Answers the next modal message box with button.
    static void answerNextBox(QMessageBox::StandardButton button);
    // Hands the next modal message box to answer, which must close it.
    static void answerNextBox(const std::function<void(QMessageBox *)> &answer);
};

namespace {

// For an item that could not be read this is QSize(-1, -1), as the last row of importImage_data()
// expects.
QSize sizeOf(const InfoInsertion &info)
{
    return QSize(info.width, info.height);
}

// Returns the path so that calls can be nested in QUrl::fromLocalFile(), and an empty string when
// saving fails. With no format the suffix of the path decides the encoding. The colour is fixed,
// so two pictures of one size and format are identical; tests that need distinct images vary the
// size or fill their own.
QString savePicture(const QString &path, const QSize &size, const char *format = nullptr)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, format) ? path : QString();
}

// A GIF of frames, each size.width() x size.height() in one colour of a
// four-colour palette; written without compression so that no encoder is
// needed.
QByteArray makeGif(const QSize &size, const QVector<int> &frameColours)
{
    QByteArray gif("GIF89a");
    // GIF stores 16-bit numbers low byte first: 300 is written as 0x2c, 0x01.
    auto word = [&gif](int value) {
        gif.append(char(value & 0xff));
        gif.append(char((value >> 8) & 0xff));
    };
    word(size.width());
    word(size.height());
    gif.append(char(0xf1)); // global table of 4 colours
    gif.append(char(0));
    gif.append(char(0));
    gif.append(QByteArray::fromHex("ff0000" "00ff00" "0000ff" "ffffff"));
    gif.append(QByteArray::fromHex("21ff0b") + "NETSCAPE2.0" + QByteArray::fromHex("030100000" "0"));
    for (int colour : frameColours) {
        gif.append(QByteArray::fromHex("21f904000a000000")); // 0.1 s per frame
        gif.append(char(0x2c));
        word(0);
        word(0);
        word(size.width());
        word(size.height());
        gif.append(char(0));
        // With a minimum code size of 2, codes 0 to 3 are the palette entries, 4 is the clear code
        // and 5 ends the data. Codes start one bit wider than the minimum, hence 3 bits.
        gif.append(char(2)); // minimum code size: codes of 3 bits
        // A clear code before every second pixel keeps the codes at 3 bits.
        QVector<int> codes;
        const int pixels = size.width() * size.height();
        for (int i = 0; i < pixels; ++i) {
            // A decoder adds a table entry for each code after the first one following a clear,
            // and widens its codes once the table outgrows 3 bits. Clearing before pixels 0, 2, 4
            // and so on stops the table at one added entry, so the fixed width used below stays
            // right.
            if (i % 2 == 0)
                codes.append(4);
            codes.append(colour);
        }
        codes.append(5);
        QByteArray data;
        quint32 buffer = 0;
        int bits = 0;
        // Packs the codes starting at the lowest bit and moves out full bytes as they form. Codes
        // 4, 2, 2 give 4 + (2 << 3) + (2 << 6) = 148, so the byte 0x94 goes out after the third
        // code and one bit waits in buffer.
        for (int code : qAsConst(codes)) {
            buffer |= quint32(code) << bits;
            bits += 3;
            while (bits >= 8) {
                data.append(char(buffer & 0xff));
                buffer >>= 8;
                bits -= 8;
            }
        }
        // The last code rarely ends on a byte border; the bits left over go out in a final byte
        // padded with zeros. Without it the end code could be lost.
        if (bits > 0)
            data.append(char(buffer & 0xff));
        // Image data travels in blocks led by a length byte, so no block may exceed 255 bytes. A
        // 24 x 24 frame has 576 pixels, 288 clear codes and one end code: 865 codes, 2595 bits,
        // 325 bytes, cut into blocks of 255 and 70.
        for (int at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            gif.append(char(block.size()));
            gif.append(block);
        }
        // A block of length zero closes the frame's data; the next frame or the trailer follows
        // directly.
        gif.append(char(0));
    }
    gif.append(char(0x3b));
    return gif;
}

// The in-memory counterpart of savePicture(), for data rows and server replies. The colour can be
// chosen so that images of equal size still differ in content.
QByteArray encoded(const QSize &size, const char *format, const QColor &colour = Qt::darkCyan)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Flattens the tree depth first into lines of the form "virtual path=stored path", in sibling
// order, for example "Imports/scan.bmp=scan.png". Folders show up only as prefixes, so an empty
// folder leaves no line.
QStringList fileEntries(const VirtualFolder *node, const QString &prefix = QString())
{
    QStringList lines;
    for (const VirtualFolder *child = node->firstChild(); child; child = child->nextSibling()) {
        if (child->isFolder())
            lines << fileEntries(child, prefix + child->name() + QLatin1Char('/'));
        else
            lines << prefix + child->name() + QLatin1Char('=') + child->path();
    }
    return lines;
}

} // namespace

void tst_AsyncImageInsertion::answerNextBox(QMessageBox::StandardButton button)
{
    // The button has to exist on the box: button() returns null for a standard button that was not
    // added.
    answerNextBox([button](QMessageBox *box) { box->button(button)->click(); });
}

// Must be called before the code that opens the box, because a modal box blocks its caller in an
// event loop of its own. The timer fires inside that loop, finds the box and closes it from there.
// One call answers one box.
void tst_AsyncImageInsertion::answerNextBox(const std::function<void(QMessageBox *)> &answer)
{
    // Has no parent and outlives this function. It goes on polling until a message box turns up,
    // so an answer armed for a box that does not open stays waiting for a later one.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        // The cast gives null both when nothing modal is open and when the modal widget is of
        // another kind, such as a progress dialog; in either case the next tick tries again.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before answering, so that an event loop run by the answer cannot fire the timer
        // a second time. Deletion is deferred because this lambda and its captured answer belong
        // to the timer's connection and are still in use.
        timer->stop();
        timer->deleteLater();
        answer(box);
    });
    timer->start(10);
}

// QtTest runs this before each test function and each data row. The settings object is shared by
// the whole process, so a limit of 12 or -1 set by one test would otherwise carry over to the
// next.
void tst_AsyncImageInsertion::init()
{
    ImageSettings *settings = ApplicationSettings::instance().imageSettings();
    settings->setMaxImagesSizeImportation(1024);
    // With false no format is asked for and pasted images are stored as JPEG, which is why the
    // paste tests expect zu_import.jpg.
    settings->setImageDragging(false, QStringLiteral("JPEG"));
}

void tst_AsyncImageInsertion::canInsert_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("nothing") << "none" << false;
    QTest::newRow("local picture") << "picture" << true;
    QTest::newRow("local file, not a picture") << "text" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("local file that is gone") << "gone" << false;
    QTest::newRow("web address") << "web" << true;
    QTest::newRow("image data") << "data" << true;
}

void tst_AsyncImageInsertion::canInsert()
{
    QFETCH(QString, kind);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    QMimeData mime;
    if (kind == QLatin1String("picture"))
        mime.setUrls({QUrl::fromLocalFile(savePicture(dir.filePath("a.jpg"), QSize(4, 4)))});
    else if (kind == QLatin1String("text")) {
        // Text under a picture's suffix: the expected refusal shows that the content of a local
        // file counts, not its name.
        QVERIFY(TestFiles::writeText(dir.filePath("a.png"), "text"));
        mime.setUrls({QUrl::fromLocalFile(dir.filePath("a.png"))});
    } else if (kind == QLatin1String("folder"))
        mime.setUrls({QUrl::fromLocalFile(dir.path())});
    else if (kind == QLatin1String("web"))
        mime.setUrls({QUrl(QStringLiteral("https://example.org/a.png?x=1"))});
    else if (kind == QLatin1String("data"))
        mime.setImageData(QImage(3, 3, QImage::Format_RGB32));
    // The "none" row passes a null pointer instead of empty mime data, so canInsert() has to
    // accept null.
    QCOMPARE(AsyncImageInsertion::canInsert(kind == QLatin1String("none") ? nullptr : &mime),
             accepted);
    // The query is cut from a web address, so "a.png?x=1" is listed as "a.png". A stored name can
    // then be taken from the last segment of the path.
    if (kind == QLatin1String("web"))
        QCOMPARE(AsyncImageInsertion::imagePathsFromMime(&mime),
                 QStringList{QStringLiteral("https://example.org/a.png")});
}

void tst_AsyncImageInsertion::largePictureIsReducedToThePixelLimit()
{
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(1024);
    QTemporaryDir sources;
    QTemporaryDir site;
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(savePicture(sources.filePath("photo.png"), QSize(4000, 3000))),
                  QUrl::fromLocalFile(savePicture(sources.filePath("banner.png"), QSize(2000, 400)))});
    VirtualFolder root;
    // Armed ahead of the constructor, so the box is answered whether it opens there or in
    // execWithProgress().
    answerNextBox(QMessageBox::Ok);
    AsyncImageInsertion insertion(nullptr, &mime, site.path() + QLatin1Char('/'),
                                  QStringLiteral("Import (%1)/"), &root, nullptr);
    QCOMPARE(insertion.items().size(), 2);
    QVERIFY(insertion.execWithProgress(nullptr));
    const QVector<InfoInsertion> files = insertion.insertedFiles();
    QCOMPARE(files.size(), 2);
    // The limit stands for a square of pixels: 1024 x 1024 = 1048576. The photo has 12000000, so
    // both sides shrink by sqrt(1048576 / 12000000), about 0.2956: 4000 becomes 1182.4 and 3000
    // becomes 886.8, both cut to whole numbers. The banner has only 800000 pixels and passes,
    // although its width is above 1024.
    QCOMPARE(sizeOf(files.at(0)), QSize(1182, 886));
    QCOMPARE(QImage(site.filePath(files.at(0).storedName)).size(), QSize(1182, 886));
    // Fewer pixels than the limit's square: kept as it is.
    QCOMPARE(sizeOf(files.at(1)), QSize(2000, 400));
    // Filed under the pattern, filled with the source folder's checksum.
    const QByteArray folder = QFileInfo(sources.filePath("photo.png")).absolutePath().toLocal8Bit();
    // The pattern's %1 is the 16-bit checksum of the source folder's path in hexadecimal without
    // leading zeros. The path goes through QFileInfo and the local 8-bit encoding, and any other
    // spelling of the same folder would give another number.
    const QString expected = QStringLiteral("Import (%1)/")
                                 .arg(qChecksum(folder.constData(), uint(folder.size())), 0, 16);
    QCOMPARE(files.at(0).virtualPath, expected);
}

void tst_AsyncImageInsertion::pastedImagesGetFreeNames()
{
    QTemporaryDir site;
    VirtualFolder root;
    QImage image(30, 20, QImage::Format_RGB32);
    QStringList names;
    // The two pastes must differ in content: an identical second image would be recognised as a
    // duplicate and get no name of its own.
    for (const QColor &colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        image.fill(colour);
        QMimeData mime;
        mime.setImageData(image);
        AsyncImageInsertion insertion(nullptr, &mime, site.path() + QLatin1Char('/'),
                                      QStringLiteral("%1/"), &root, nullptr);
        // Stored at once: nothing left to run.
        QVERIFY(insertion.execWithProgress(nullptr));
        QCOMPARE(insertion.insertedFiles().size(), 1);
        QCOMPARE(sizeOf(insertion.insertedFiles().first()), QSize(30, 20));
        names.append(insertion.insertedFiles().first().storedName);
    }
    // The first name is taken when the second image arrives, so a counter starting at 0 is put
    // before the suffix: zu_import.jpg, then zu_import0.jpg.
    QCOMPARE(names, QStringList({QStringLiteral("zu_import.jpg"), QStringLiteral("zu_import0.jpg")}));
    // The entry is a direct child of the root: a pasted image has no source folder, and no folder
    // is made from the pattern.
    QCOMPARE(root.firstChild()->name(), QStringLiteral("zu_import.jpg"));
}

// The expected file name and the format found in the file are separate columns, so a suffix that
// does not match the encoding is noticed.
void tst_AsyncImageInsertion::pastedImageFormatIsAsked_data()
{
    QTest::addColumn<QString>("choice"); // object name of the button, empty for Cancel
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QByteArray>("storedFormat");
    QTest::newRow("PNG") << "PNG" << "zu_import.png" << QByteArray("png");
    QTest::newRow("JPEG") << "JPEG" << "zu_import.jpg" << QByteArray("jpeg");
    QTest::newRow("cancelled") << QString() << QString() << QByteArray();
}

void tst_AsyncImageInsertion::pastedImageFormatIsAsked()
{
    QFETCH(QString, choice);
    QFETCH(QString, storedName);
    QFETCH(QByteArray, storedFormat);

    // The stored default is not used while the user is asked.
    ApplicationSettings::instance().imageSettings()->setImageDragging(true, QStringLiteral("PNG"));
    QTemporaryDir site;
    VirtualFolder root;
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    QMimeData mime;
    mime.setImageData(image);

    QString text;
    QStringList offered;
    // Runs while the constructor below is still working, since the box opens there. The locals
    // captured by reference are declared before the insertion and are still alive at that point.
    answerNextBox([&](QMessageBox *box) {
        text = box->text();
        for (QAbstractButton *button : box->buttons()) {
            // The format buttons carry the accept role. Filtering by it leaves Cancel out of the
            // list, whose order is compared below.
            if (box->buttonRole(button) == QMessageBox::AcceptRole)
                offered << button->objectName() + QLatin1Char('=') + button->text();
        }
        QAbstractButton *answer = box->findChild<QPushButton *>(choice);
        // A missing choice cancels, which the comparisons below report.
        (choice.isEmpty() || !answer ? box->button(QMessageBox::Cancel) : answer)->click();
    });
    AsyncImageInsertion insertion(nullptr, &mime, site.path() + QLatin1Char('/'),
                                  QStringLiteral("%1/"), &root, nullptr);

    // These checks come before execWithProgress(), which pins down that the question is asked
    // during construction.
    QCOMPARE(offered, QStringList({QStringLiteral("JPEG=Format JPEG"),
                                   QStringLiteral("PNG=Format PNG")}));
    // Both encodings are offered with their sizes, in one run of text.
    QVERIFY2(text.startsWith(QLatin1String("choose format of imageformat=JPEG size=")),
             qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("format=PNG size=")), qPrintable(text));

    // Cancelling must leave nothing behind: no item to run, no file in the site folder and no
    // entry in the tree. execWithProgress() then returns false, as it does for an empty list.
    if (choice.isEmpty()) {
        QVERIFY(!insertion.execWithProgress(nullptr));
        QVERIFY(insertion.insertedFiles().isEmpty());
        QVERIFY(QDir(site.path()).isEmpty());
        QVERIFY(!root.firstChild());
        return;
    }
    QVERIFY(insertion.execWithProgress(nullptr));
    const QVector<InfoInsertion> files = insertion.insertedFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first().storedName, storedName);
    QCOMPARE(sizeOf(files.first()), QSize(30, 20));
    QCOMPARE(QImageReader(site.filePath(storedName)).format(), storedFormat);
    QCOMPARE(root.firstChild()->name(), storedName);
}

void tst_AsyncImageInsertion::largeGifIsCopiedByteForByte()
{
    // An animation of 24 x 24 pixels over a limit of 12 x 12.
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(12);
    QTemporaryDir sources;
    QTemporaryDir site;
    const QString source = sources.filePath(QStringLiteral("spinner.gif"));
    QVERIFY(QFile::copy(QStringLiteral(":/images/loading.gif"), source));
    // Guards the fixture: with a single frame the test could not tell whether the animation
    // survived.
    QVERIFY(QImageReader(source).imageCount() > 1);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(source)});
    VirtualFolder root;
    answerNextBox(QMessageBox::Ok);
    AsyncImageInsertion insertion(nullptr, &mime, site.path() + QLatin1Char('/'),
                                  QStringLiteral("%1/"), &root, nullptr);
    QVERIFY(insertion.execWithProgress(nullptr));
    const QVector<InfoInsertion> files = insertion.insertedFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first().storedName, QStringLiteral("spinner.gif"));
    // Kept as it came, animation included; the size is the one the limit gives.
    QCOMPARE(TestFiles::readText(site.filePath(QStringLiteral("spinner.gif"))),
             TestFiles::readText(source));
    // Width and height of the item differ from those of the file here: the file still holds 24 x
    // 24 pixels, while the item tells the size it should be shown at.
    QCOMPARE(sizeOf(files.first()), QSize(12, 12));
}

void tst_AsyncImageInsertion::nothingToDo()
{
    QTemporaryDir dir;
    QVERIFY(TestFiles::writeText(dir.filePath("notes.txt"), "text"));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(dir.filePath("notes.txt"))});
    // No folder tree is passed, which works here because the text file is dropped while the items
    // are gathered and nothing is left to enter.
    AsyncImageInsertion insertion(nullptr, &mime, dir.path() + QLatin1Char('/'), QStringLiteral("%1/"),
                                  nullptr, nullptr);
    // An empty list is reported as false and no worker is left running. A run whose items all fail
    // returns true instead, as in downloads().
    QVERIFY(!insertion.execWithProgress(nullptr));
    QVERIFY(!insertion.isRunning());
    QVERIFY(insertion.insertedFiles().isEmpty());
}

void tst_AsyncImageInsertion::webAddressesAreDownloaded()
{
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage image(12, 9, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QVERIFY(image.save(&buffer, "PNG"));
    }
    LocalHttpServer server;
    // Three outcomes in one run: a real picture, an address with no route, and a successful reply
    // that holds no picture. All three count as items at first, since a web address is accepted
    // before anything is fetched.
    server.route("/pics/sky.png", LocalHttpServer::text(200, "OK", png));
    server.route("/pics/words.png", LocalHttpServer::text(200, "OK", "not a picture"));
    QMimeData mime;
    QUrl sky = server.url("/pics/sky.png");
    sky.setQuery(QStringLiteral("size=large"));
    mime.setUrls({sky, server.url("/pics/missing.png"), server.url("/pics/words.png")});

    QTemporaryDir site;
    VirtualFolder root;
    AsyncImageInsertion insertion(nullptr, &mime, site.path() + QLatin1Char('/'),
                                  QStringLiteral("Web (%1)/"), &root, nullptr);
    QCOMPARE(insertion.items().size(), 3);
    QVERIFY(insertion.execWithProgress(nullptr));
    // Only the picture came in, under the address's last segment; the
    // address is fetched without its query.
    const QVector<InfoInsertion> files = insertion.insertedFiles();
    // Addresses that brought no picture are left out of insertedFiles(). A local file that cannot
    // be read stays in the list with loadFailed set, as ownerToldOfWhatWentWrong() shows.
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first().storedName, QStringLiteral("sky.png"));
    QCOMPARE(sizeOf(files.first()), QSize(12, 9));
    QCOMPARE(QImage(site.filePath(QStringLiteral("sky.png"))).size(), QSize(12, 9));
    QCOMPARE(server.requestCount("/pics/sky.png"), 1);
    QCOMPARE(server.requests().first().path, QByteArray("/pics/sky.png"));
    // The downloaded copy does not stay behind.
    QVERIFY(!QFileInfo::exists(files.first().sourcePath));
    QCOMPARE(QDir(site.path()).entryList(QDir::Files), QStringList{QStringLiteral("sky.png")});
}

void tst_AsyncImageInsertion::stopKeepsWhatWasImported()
{
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(1024);
    QTemporaryDir sources;
    QTemporaryDir site;
    QList<QUrl> urls;
    for (const char *name : {"a.png", "b.png", "c.png"})
        urls.append(QUrl::fromLocalFile(savePicture(sources.filePath(QLatin1String(name)), QSize(8, 8))));
    QMimeData mime;
    mime.setUrls(urls);
    VirtualFolder root;
    AsyncImageInsertion insertion(nullptr, &mime, site.path() + QLatin1Char('/'), QStringLiteral("%1/"),
                                  &root, nullptr);
    // Asked before it starts: the worker stops after its first image.
    insertion.stopTask();
    answerNextBox(QMessageBox::Close);
    QVERIFY(!insertion.execWithProgress(nullptr));
    QCOMPARE(insertion.insertedFiles().size(), 1);
    QVERIFY(QFileInfo::exists(site.filePath(QStringLiteral("a.png"))));
}

// A picture that cannot be read is refused, one whose data breaks off is
// stored with grey where it is missing: the owner is told of both once the
// images are in, by name, and of nothing else.
void tst_AsyncImageInsertion::ownerToldOfWhatWentWrong()
{
    QTemporaryDir sources;
    QTemporaryDir site;
    QByteArray photo;
    QBuffer buffer(&photo);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(TestFiles::gradientImage(QSize(64, 48)).save(&buffer, "JPEG", 90));
    // FF DA is the JPEG marker that starts the scan, the compressed picture data. All that comes
    // before it is headers, needed to recognise the picture and its size.
    const int scan = photo.indexOf(QByteArray("\xFF\xDA", 2));
    QVERIFY(scan > 0);
    // The cut file keeps its headers and half of what follows the marker: with the marker at 600
    // in a file of 1000 bytes, 600 + 400 / 2 = 800 bytes remain. The fake starts like a JPEG and
    // goes on with filler, so it is accepted as an item and fails only when it is decoded.
    const QList<QPair<QString, QByteArray>> files{
        {QStringLiteral("good.jpg"), photo},
        {QStringLiteral("cut.jpg"), photo.left(scan + (photo.size() - scan) / 2)},
        {QStringLiteral("fake.jpg"), photo.left(20) + QByteArray(200, 'x')},
    };
    QList<QUrl> urls;
    for (const auto &file : files) {
        // The file object lives for one round of the loop, and its destructor flushes and closes
        // the file. All three are complete on disk before the insertion looks at them.
        QFile written(sources.filePath(file.first));
        QVERIFY(written.open(QIODevice::WriteOnly));
        QCOMPARE(written.write(file.second), qint64(file.second.size()));
        urls.append(QUrl::fromLocalFile(written.fileName()));
    }
    QMimeData mime;
    mime.setUrls(urls);
    VirtualFolder root;
    AsyncImageInsertion insertion(nullptr, &mime, site.path() + QLatin1Char('/'),
                                  QStringLiteral("%1/"), &root, nullptr);
    QCOMPARE(insertion.items().size(), 3);
    QString told;
    answerNextBox([&told](QMessageBox *box) {
        told = box->text();
        box->button(QMessageBox::Close)->click();
    });
    QVERIFY(insertion.execWithProgress(nullptr));

    const QVector<InfoInsertion> results = insertion.insertedFiles();
    QCOMPARE(results.size(), 3);
    QVERIFY(!results.at(0).loadFailed && results.at(0).note.isEmpty());
    QVERIFY(!results.at(1).loadFailed);
    QVERIFY(results.at(2).loadFailed);
    // The box holds the notes of the affected items in item order, one per line. The good
    // picture's note is empty and must not add a blank line.
    QCOMPARE(told, results.at(1).note + QLatin1Char('\n') + results.at(2).note);
    QVERIFY2(told.contains(QStringLiteral("“cut.jpg” is imported, but its data breaks off")),
             qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("“fake.jpg” is not imported")), qPrintable(told));
    QVERIFY(!told.contains(QLatin1String("good.jpg")));
}

// Each row describes the file about to be registered, beside a logo.png that is already in the
// folder and in the tree. "tree" is the whole tree afterwards in the form "virtual path=stored
// path", so an entry too many shows as well as one missing.
void tst_AsyncImageInsertion::addToFolderWithCrc_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("throughChecksumPath");
    QTest::addColumn<bool>("removeDuplicate");
    QTest::addColumn<bool>("added");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<bool>("destinationKept");
    QTest::addColumn<QStringList>("tree");

    const QStringList registeredOnly{"logo.png=logo.png"};
    QTest::newRow("new image")
        << QByteArray("new bytes") << false << true << true << "new.png" << true
        << QStringList({"logo.png=logo.png", "Shop/Items/new.png=new.png"});
    // Only the stored copy is compared: while it is not the image yet, the
    // checksum file alone does not make it a duplicate.
    QTest::newRow("checksum file, copy not yet written")
        << QByteArray("logo bytes") << true << true << true << "new.png" << true
        << QStringList({"logo.png=logo.png", "Shop/Items/new.png=new.png"});
    // The duplicate takes over the name of the file already registered, so storedName is logo.png
    // and no second entry appears.
    QTest::newRow("identical, copy removed")
        << QByteArray("logo bytes") << false << true << false << "logo.png" << false
        << registeredOnly;
    // Same outcome for the tree, but the caller keeps the copy: removeDuplicate decides only about
    // the file on disk.
    QTest::newRow("identical, copy kept")
        << QByteArray("logo bytes") << false << false << false << "logo.png" << true
        << registeredOnly;
    QTest::newRow("identified through the checksum file")
        << QByteArray("logo bytes") << true << true << false << "logo.png" << false
        << registeredOnly;
    // A null byte array means that no file is written at all. The item is then neither added nor
    // marked as a duplicate, and its stored name stays empty.
    QTest::newRow("unreadable") << QByteArray() << false << true << false << "" << false
                                << registeredOnly;
}

void tst_AsyncImageInsertion::addToFolderWithCrc()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, throughChecksumPath);
    QFETCH(bool, removeDuplicate);
    QFETCH(bool, added);
    QFETCH(QString, storedName);
    QFETCH(bool, destinationKept);
    QFETCH(QStringList, tree);

    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QVERIFY(TestFiles::writeText(folder + "logo.png", "logo bytes"));
    quint16 crc = 0;
    // The tree entry must carry the true checksum of logo.png, because that is how an identical
    // image is found again.
    QVERIFY(FileSystemUtil::fileChecksum(folder + "logo.png", crc));
    VirtualFolder root;
    QVERIFY(root.addFiles(QStringLiteral("logo.png"), QStringLiteral("logo.png"), false, crc));

    InfoInsertion item;
    item.targetFolder = folder;
    item.destinationPath = folder + "new.png";
    if (throughChecksumPath) {
        item.checksumPath = dir.path() + QStringLiteral("/elsewhere.png");
        QVERIFY(TestFiles::writeText(item.checksumPath, content));
        // The row's name steers the setup: only a row starting with "identified" gets the image
        // itself at the destination, others get different bytes there. Renaming that row changes
        // what is tested.
        const bool copied = QByteArray(QTest::currentDataTag()).startsWith("identified");
        QVERIFY(TestFiles::writeText(item.destinationPath,
                                     copied ? content : QByteArray("not yet the image")));
    } else if (!content.isNull()) {
        QVERIFY(TestFiles::writeText(item.destinationPath, content));
    }

    QCOMPARE(AsyncImageInsertion::addToFolderWithCrc(&root, item,
                                                     QStringLiteral("Shop/Items/new.png"),
                                                     removeDuplicate),
             added);
    // A false return has two meanings, and alreadyPresent tells them apart: set for a duplicate,
    // clear when the file could not be read.
    QCOMPARE(item.alreadyPresent, !added && !content.isNull());

    QCOMPARE(item.storedName, storedName);
    QCOMPARE(QFileInfo::exists(item.destinationPath), destinationKept);
    // Removing the duplicate must hit the new copy, not the registered file it equals.
    QCOMPARE(TestFiles::readText(folder + "logo.png"), QByteArray("logo bytes"));
    QStringList lines;
    // Held in a std::function because a lambda cannot call itself by name otherwise; the capture
    // by reference lets it reach both itself and lines.
    std::function<void(const VirtualFolder *, const QString &)> describe =
        [&](const VirtualFolder *node, const QString &prefix) {
            for (const VirtualFolder *child = node->firstChild(); child;
                 child = child->nextSibling()) {
                if (child->isFolder())
                    describe(child, prefix + child->name() + QLatin1Char('/'));
                else
                    lines << prefix + child->name() + QLatin1Char('=') + child->path();
            }
        };
    describe(&root, QString());
    QCOMPARE(lines, tree);
}

// Names are percent-encoded with "_" in place of "%": a space becomes _20, "(" becomes _28 and ")"
// becomes _29. Dots in the base turn into "_" unless the extension is php, a leading "-" or "."
// gets "_" in front, and the base is cut to 100 characters. The suffix keeps its case here;
// importImage() is what turns .JPG into .jpg.
void tst_AsyncImageInsertion::sanitizeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sanitized");
    QTest::newRow("spaces and brackets") << "My Photo (1).JPG" << "My_20Photo_20_281_29.JPG";
    QTest::newRow("dots of the base") << "photo.final.jpeg" << "photo_final.jpeg";
    QTest::newRow("script before the extension") << "shell.php.jpg" << "shell_php.jpg";
    QTest::newRow("php extension keeps its dots") << "index.old.php" << "index.old.php";
    QTest::newRow("PHP extension in capitals") << "page.v2.PHP" << "page.v2.PHP";
    QTest::newRow("leading minus") << "-map.gif" << "_-map.gif";
    QTest::newRow("leading dot") << ".htaccess" << "_.htaccess";
    // Encoding works on UTF-8 bytes, so one accented letter takes two escapes: é is C3 A9 and
    // grows to six characters.
    QTest::newRow("accents") << QString::fromUtf8("été.png") << "_C3_A9t_C3_A9.png";
    QTest::newRow("slash") << "a/b.png" << "a_2Fb.png";
    // The suffix is not counted: 100 letters and ".png" make a name of 104 characters.
    QTest::newRow("long base") << QString(120, QLatin1Char('a')) + ".png"
                               << QString(100, QLatin1Char('a')) + ".png";
    // The cut comes after encoding: 40 letters grow to 240 characters, of which 100 stay. That is
    // 16 whole letters (96 characters) and "_C3_", so an escape may be split.
    QTest::newRow("long after encoding")
        << QString(40, QChar(0xe9)) + ".jpg"
        << QString(QStringLiteral("_C3_A9")).repeated(17).left(100) + ".jpg";
    QTest::newRow("long without extension") << QString(150, QLatin1Char('b'))
                                            << QString(100, QLatin1Char('b'));
}

void tst_AsyncImageInsertion::sanitizeFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, sanitized);
    QCOMPARE(AsyncImageInsertion::sanitizeFileName(name), sanitized);
}

// "limit" has three ranges: above zero it bounds the pixel count, 0 converts without reducing, and
// below zero the bytes are copied unchanged. "storedSize" is the size noted in the item, which for
// the GIF is not that of the file. An empty "storedFormat" marks a source that cannot be read.
void tst_AsyncImageInsertion::importImage_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QByteArray>("storedFormat");
    QTest::addColumn<QSize>("storedSize");
    QTest::addColumn<bool>("byteCopy");

    const QByteArray bmp = encoded(QSize(40, 30), "BMP");
    QTest::newRow("photo reduced by pixel count")
        << "My Photo (1).JPG" << encoded(QSize(4000, 3000), "JPEG") << 1024
        << "My_20Photo_20_281_29.jpg" << QByteArray("jpeg") << QSize(1182, 886) << false;
    QTest::newRow("banner within the pixel count")
        << "banner.png" << encoded(QSize(2000, 400), "PNG") << 1024 << "banner.png"
        << QByteArray("png") << QSize(2000, 400) << false;
    // The suffix is normalised together with the name: .jpeg is stored as .jpg, and the inner dot
    // becomes "_".
    QTest::newRow("dotted jpeg name") << "photo.final.jpeg" << encoded(QSize(20, 10), "JPEG")
                                      << 1024 << "photo_final.jpg" << QByteArray("jpeg")
                                      << QSize(20, 10) << false;
    QTest::newRow("BMP becomes PNG") << "scan.bmp" << bmp << 1024 << "scan.png"
                                     << QByteArray("png") << QSize(40, 30) << false;
    // The name is still turned into .png although the bytes stay BMP. Reading such a file back
    // therefore depends on its content, not on its suffix.
    QTest::newRow("negative limit keeps the bytes") << "scan.bmp" << bmp << -1 << "scan.png"
                                                    << QByteArray("bmp") << QSize(40, 30) << true;
    QTest::newRow("negative limit, large picture")
        << "big.png" << encoded(QSize(3000, 2000), "PNG") << -1 << "big.png" << QByteArray("png")
        << QSize(3000, 2000) << true;
    // Five million pixels would be far over a limit of 1024, yet 0 leaves the size alone and only
    // changes the format.
    QTest::newRow("limit 0: no reduction, web format")
        << "wide.bmp" << encoded(QSize(2500, 2000), "BMP") << 0 << "wide.png"
        << QByteArray("png") << QSize(2500, 2000) << false;
    // Two frames, of palette entries 0 and 2, make it an animation; re-encoding would flatten it.
    // The size noted is 24 x 24 halved, since the limit of 12 allows 144 of its 576 pixels.
    QTest::newRow("animated GIF kept byte for byte")
        << "-map.gif" << makeGif(QSize(24, 24), {0, 2}) << 12 << "_-map.gif" << QByteArray("gif")
        << QSize(12, 12) << true;
    // Pasted images get names starting with "zu_". A source file that already starts that way, in
    // any case, gets "_" in front and so stays apart from them.
    QTest::newRow("generated prefix") << "zu_logo.png" << encoded(QSize(5, 5), "PNG") << 1024
                                      << "_zu_logo.png" << QByteArray("png") << QSize(5, 5)
                                      << false;
    QTest::newRow("generated prefix in capitals")
        << "ZU_Logo.png" << encoded(QSize(5, 5), "PNG") << 1024 << "_ZU_Logo.png"
        << QByteArray("png") << QSize(5, 5) << false;
    QTest::newRow("not an image") << "notes.png" << QByteArray("just words") << 1024
                                  << "notes.png" << QByteArray() << QSize(-1, -1) << false;
}

void tst_AsyncImageInsertion::importImage()
{
    QFETCH(QString, sourceName);
    QFETCH(QByteArray, content);
    QFETCH(int, limit);
    QFETCH(QString, storedName);
    QFETCH(QByteArray, storedFormat);
    QFETCH(QSize, storedSize);
    QFETCH(bool, byteCopy);

    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(limit);
    QTemporaryDir sources;
    QTemporaryDir site;
    const QString source = sources.filePath(sourceName);
    QVERIFY(TestFiles::writeText(source, content));
    VirtualFolder root;
    // Built without items because importImage() is called directly below, on the test's own thread
    // and without the worker or its progress dialog.
    AsyncImageInsertion insertion(nullptr, {}, &root);

    InfoInsertion info;
    info.sourcePath = source;
    info.virtualPath = QStringLiteral("Imports");
    // This folder does not exist yet, so the import has to create it.
    info.targetFolder = site.path() + QStringLiteral("/images/");
    // The item is passed in and filled by the call: names, paths, size and flags are read from the
    // same object afterwards.
    QCOMPARE(insertion.importImage(info), storedName);

    QCOMPARE(info.storedName, storedName);
    QCOMPARE(info.sourceName, sourceName);
    // A missing slash at the end of the virtual path is added. Without it the folder and file
    // names would run together.
    QCOMPARE(info.virtualPath, QStringLiteral("Imports/"));
    QCOMPARE(info.destinationPath, info.targetFolder + storedName);
    QCOMPARE(sizeOf(info), storedSize);
    QVERIFY(!info.alreadyPresent);
    const QString stored = info.destinationPath;
    // A failed import still works out its names and paths, but leaves no file and no tree entry,
    // and sets loadFailed.
    if (storedFormat.isEmpty()) {
        QVERIFY(info.loadFailed);
        QVERIFY(!QFileInfo::exists(stored));
        QVERIFY(fileEntries(&root).isEmpty());
        return;
    }
    QVERIFY(!info.loadFailed);
    QCOMPARE(QImageReader(stored).format(), storedFormat);
    if (byteCopy)
        QCOMPARE(TestFiles::readText(stored), content);
    else
        QCOMPARE(QImageReader(stored).size(), storedSize);
    // Two frames in, two frames out.
    if (storedFormat == "gif")
        QCOMPARE(QImageReader(stored).imageCount(), 2);
    // The tree shows the file under its original name and points to the sanitized one, for example
    // "Imports/My Photo (1).JPG=My_20Photo_20_281_29.jpg".
    QCOMPARE(fileEntries(&root),
             QStringList{QStringLiteral("Imports/%1=%2").arg(sourceName, storedName)});
}

void tst_AsyncImageInsertion::identicalImageIsStoredOnce()
{
    QTemporaryDir sources;
    QTemporaryDir site;
    const QString source =
        savePicture(sources.filePath(QStringLiteral("My Photo (1).JPG")), QSize(30, 20), "JPEG");
    QVERIFY(!source.isEmpty());
    VirtualFolder root;
    AsyncImageInsertion insertion(nullptr, {}, &root);
    const QString target = site.path() + QLatin1Char('/');

    InfoInsertion first;
    first.sourcePath = source;
    first.targetFolder = target;
    QCOMPARE(insertion.importImage(first), QStringLiteral("My_20Photo_20_281_29.jpg"));

    // A fresh item with the same source, so the match has to come from the tree and the stored
    // file, not from fields left by the first import.
    InfoInsertion second;
    second.sourcePath = source;
    second.targetFolder = target;
    // The return value and storedName give the file that is really there, while destinationPath
    // goes on naming the removed copy. Code that needs the file must use storedName.
    QCOMPARE(insertion.importImage(second), QStringLiteral("My_20Photo_20_281_29.jpg"));
    QVERIFY(second.alreadyPresent);
    QCOMPARE(second.storedName, QStringLiteral("My_20Photo_20_281_29.jpg"));
    // The second copy was written under a free name, found identical and removed.
    QCOMPARE(QFileInfo(second.destinationPath).fileName(),
             QStringLiteral("My_20Photo_20_281_290.jpg"));
    QVERIFY(!QFileInfo::exists(second.destinationPath));
    QCOMPARE(QDir(site.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("My_20Photo_20_281_29.jpg")});
    QCOMPARE(fileEntries(&root),
             QStringList{QStringLiteral("My Photo (1).JPG=My_20Photo_20_281_29.jpg")});
}

void tst_AsyncImageInsertion::sameNameDifferentImages()
{
    QTemporaryDir one;
    QTemporaryDir two;
    QTemporaryDir site;
    VirtualFolder root;
    AsyncImageInsertion insertion(nullptr, {}, &root);
    QStringList names;
    int index = 0;
    for (QTemporaryDir *dir : {&one, &two}) {
        QImage image(10, 10, QImage::Format_RGB32);
        // The first round sees index 0 and fills with blue, the second with red: same name and
        // size, different content.
        image.fill(index++ ? Qt::red : Qt::blue);
        QVERIFY(image.save(dir->filePath(QStringLiteral("photo.jpg")), "JPEG"));
        InfoInsertion info;
        info.sourcePath = dir->filePath(QStringLiteral("photo.jpg"));
        info.targetFolder = site.path() + QLatin1Char('/');
        names << insertion.importImage(info);
        QVERIFY(!info.alreadyPresent);
    }
    // Files and entries are numbered in different ways: a second file gets a counter from 0 before
    // its suffix, photo0.jpg, while its entry gets " (2)", photo (2).jpg.
    QCOMPARE(names, QStringList({QStringLiteral("photo.jpg"), QStringLiteral("photo0.jpg")}));
    // Each listed under a name of its own.
    QCOMPARE(fileEntries(&root), QStringList({QStringLiteral("photo.jpg=photo.jpg"),
                                              QStringLiteral("photo (2).jpg=photo0.jpg")}));
}

void tst_AsyncImageInsertion::pastedLargeImageIsReduced()
{
    QTemporaryDir site;
    VirtualFolder root;
    QImage image(3000, 2000, QImage::Format_RGB32);
    image.fill(Qt::green);
    QMimeData mime;
    mime.setImageData(image);
    answerNextBox(QMessageBox::Ok);
    AsyncImageInsertion insertion(nullptr, &mime, site.path() + QLatin1Char('/'),
                                  QStringLiteral("%1/"), &root, nullptr);
    QVERIFY(insertion.execWithProgress(nullptr));
    QCOMPARE(insertion.insertedFiles().size(), 1);
    // 6000000 pixels against 1048576 give a factor of about 0.418: 3000 becomes 1254.1 and 2000
    // becomes 836.1, cut to 1254 x 836.
    QCOMPARE(sizeOf(insertion.insertedFiles().first()), QSize(1254, 836));
    QCOMPARE(QImage(site.filePath(QStringLiteral("zu_import.jpg"))).size(), QSize(1254, 836));
}

void tst_AsyncImageInsertion::stopAfterTwoOfFive()
{
    QTemporaryDir sources;
    QTemporaryDir site;
    VirtualFolder root;
    // The route below is set up before the insertion exists, so its handler captures this pointer
    // by reference. It must be set before execWithProgress(), which is when the first request can
    // arrive.
    AsyncImageInsertion *running = nullptr;
    LocalHttpServer server;
    // The second image is fetched from the server, which asks for the stop
    // while the worker waits for it: the worker ends after that image.
    server.route("/two.png", [&running](const LocalHttpServer::Request &) {
        running->stopTask();
        return LocalHttpServer::text(200, "OK", encoded(QSize(6, 6), "PNG", Qt::red));
    });
    QVector<InfoInsertion> items;
    // Widths from 6 to 10 keep the local pictures distinct, and the downloaded one is red, so none
    // of them can be dropped as a duplicate and spoil the count.
    for (int i = 0; i < 5; ++i) {
        InfoInsertion info;
        info.sourcePath = i == 1 ? server.url("/two.png").toString()
                                 : savePicture(sources.filePath(QStringLiteral("%1.png").arg(i)),
                                               QSize(6 + i, 6));
        info.targetFolder = site.path() + QLatin1Char('/');
        info.virtualPath = QStringLiteral("Batch/");
        items << info;
    }
    AsyncImageInsertion insertion(nullptr, items, &root);
    running = &insertion;
    QString text;
    answerNextBox([&text](QMessageBox *box) {
        text = box->text();
        box->button(QMessageBox::Close)->click();
    });
    // False because the run was cut short, although two images came in; the box gives that number
    // to the user.
    QVERIFY(!insertion.execWithProgress(nullptr));
    QCOMPARE(text, QStringLiteral("Abort by user, 2 image loaded !"));
    QCOMPARE(insertion.insertedFiles().size(), 2);
    // What was done before the stop stays: files and entries.
    QCOMPARE(fileEntries(&root), QStringList({QStringLiteral("Batch/0.png=0.png"),
                                              QStringLiteral("Batch/two.png=two.png")}));
    QCOMPARE(QDir(site.path()).entryList(QDir::Files).size(), 2);
    QCOMPARE(insertion.itemAt(1).storedName, QStringLiteral("two.png"));
    // Items the worker did not reach stay in the list as they were given, without a stored name.
    QVERIFY(insertion.itemAt(2).storedName.isEmpty());
    // An index past the end gives an empty item instead of failing; the list has only five.
    QCOMPARE(insertion.itemAt(7).sourcePath, QString());
}

void tst_AsyncImageInsertion::downloads_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("endless"); // sent after the body without end
    QTest::addColumn<qint64>("announced");   // the length the head gives; 0: the body's
    QTest::addColumn<QString>("storedName");

    const QByteArray png = encoded(QSize(12, 9), "PNG", Qt::magenta);
    const QByteArray path("/pics/sky.png");
    // The zeros are written as qint64 because QtTest checks each value against the exact type of
    // its column; a plain 0 is an int and would be rejected.
    QTest::newRow("image") << path << 200 << png << QByteArray() << qint64(0) << "sky.png";
    // The body is a good picture, so only the status can be the reason for refusing it.
    QTest::newRow("not found") << path << 404 << png << QByteArray() << qint64(0) << "";
    QTest::newRow("HTML body") << path << 200 << QByteArray("<html><body>Not here</body></html>")
                               << QByteArray() << qint64(0) << "";
    // Zeros fill the body up to one byte over MaxDownloadSize. The next row stops exactly at the
    // limit and is accepted, so together they fix the limit as inclusive. Bytes after the end of
    // the PNG data do not hinder decoding.
    QTest::newRow("over-size body")
        << path << 200
        << png + QByteArray(int(AsyncImageInsertion::MaxDownloadSize) - png.size() + 1, '\0')
        << QByteArray() << qint64(0) << "";
    QTest::newRow("image at the size limit")
        << path << 200
        << png + QByteArray(int(AsyncImageInsertion::MaxDownloadSize) - png.size(), '\0')
        << QByteArray() << qint64(0) << "sky.png";
    // No length tells the client that this body is too long, so the limit must be applied while
    // data arrives. Waiting for the end would not finish.
    QTest::newRow("body without end")
        << path << 200 << png << QByteArray(64 * 1024, '\0') << qint64(0) << "";
    // The body itself is small; the length in the head alone has to be enough for a refusal.
    QTest::newRow("over-size announced")
        << path << 200 << png << QByteArray() << AsyncImageInsertion::MaxDownloadSize + 1 << "";
}

void tst_AsyncImageInsertion::downloads()
{
    QFETCH(QByteArray, path);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, endless);
    QFETCH(qint64, announced);
    QFETCH(QString, storedName);

    // The system temporary folder is one of the test's own, so that what
    // stays behind can be seen; a file placed there under the image's name
    // must survive.
    QTemporaryDir site;
    QTemporaryDir systemTemp;
    const QByteArray savedTemp = qgetenv("TMPDIR");
    // On Unix, Qt takes its temporary folder from TMPDIR. Both folders above were created before
    // this line, so they lie in the usual place and do not show up in the listing at the end.
    qputenv("TMPDIR", QFile::encodeName(systemTemp.path()));
    const QString bystander = systemTemp.filePath(QStringLiteral("sky.png"));
    QVERIFY(TestFiles::writeText(bystander, "someone else's file"));

    LocalHttpServer server;
    LocalHttpServer::Response response =
        LocalHttpServer::text(status, status == 200 ? "OK" : "Not Found", body);
    response.endless = endless;
    if (announced > 0)
        response.headers.append({"Content-Length", QByteArray::number(announced)});
    server.route(path, response);
    QMimeData mime;
    mime.setUrls({server.url(path)});
    VirtualFolder root;
    {
        // Lives in a block of its own, so that it is destroyed before the folders are examined and
        // whatever it tidies up on the way out is already gone.
        AsyncImageInsertion insertion(nullptr, &mime, site.path() + QLatin1Char('/'),
                                      QStringLiteral("Web (%1)/"), &root, nullptr);
        QCOMPARE(insertion.items().size(), 1);
        // True for the refused rows as well: the result tells that the run went to its end, not
        // that something was imported.
        QVERIFY(insertion.execWithProgress(nullptr));
        const QVector<InfoInsertion> files = insertion.insertedFiles();
        QCOMPARE(files.size(), storedName.isEmpty() ? 0 : 1);
        if (!storedName.isEmpty()) {
            QCOMPARE(files.first().storedName, storedName);
            // The item's source name comes from the address. A bystander of the same name in the
            // temporary folder must not change it.
            QCOMPARE(files.first().sourceName, QStringLiteral("sky.png"));
            QCOMPARE(sizeOf(files.first()), QSize(12, 9));
            QCOMPARE(QImage(site.filePath(storedName)).size(), QSize(12, 9));
        }
    }
    qputenv("TMPDIR", savedTemp);
    QCOMPARE(QDir(site.path()).entryList(QDir::Files).size(), storedName.isEmpty() ? 0 : 1);
    QCOMPARE(TestFiles::readText(bystander), QByteArray("someone else's file"));
    // Only the bystander is left, so the download's temporary file is gone both after success and
    // after a refusal.
    QCOMPARE(QDir(systemTemp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("sky.png")});
}

void tst_AsyncImageInsertion::downloadThatNeverAnswersEnds()
{
    LocalHttpServer server;
    LocalHttpServer::Response silent;
    // The server accepts the request and holds back its reply, so only the client's own time limit
    // can end the wait.
    silent.hold = true;
    server.route("/slow.png", silent);
    QVector<InfoInsertion> items(1);
    items[0].sourcePath = server.url("/slow.png").toString();
    QTemporaryDir site;
    items[0].targetFolder = site.path() + QLatin1Char('/');
    items << InfoInsertion();
    // An address with another scheme than the server's, queued after the silent one: the run has
    // to get past the first failure and end without a picture from either.
    items[1].sourcePath = QStringLiteral("ftp://127.0.0.1:1/other.png");
    items[1].targetFolder = items[0].targetFolder;
    VirtualFolder root;
    AsyncImageInsertion insertion(nullptr, items, &root);
    // Milliseconds. The bound of 10000 below is deliberately loose, so that a slow machine passes
    // while a wait without a limit does not.
    insertion.setDownloadTimeout(300);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(insertion.execWithProgress(nullptr));
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(insertion.insertedFiles().isEmpty());
    // Exactly one request: a timed-out download is not tried again.
    QCOMPARE(server.requestCount("/slow.png"), 1);
}

void tst_AsyncImageInsertion::guiThreadEditsFolderDuringImport()
{
    QTemporaryDir sources;
    QTemporaryDir site;
    VirtualFolder root;
    QVector<InfoInsertion> items;
    for (int i = 0; i < 20; ++i) {
        QImage image(300, 200, QImage::Format_RGB32);
        // Hues from 0 to 19 * 17 = 323 stay below the limit of 359 and differ for each picture.
        // Equal pictures would be merged as duplicates and the count of 20 would fail.
        image.fill(QColor::fromHsv(i * 17, 200, 200));
        const QString path = sources.filePath(QStringLiteral("img%1.png").arg(i));
        QVERIFY(image.save(path));
        InfoInsertion info;
        info.sourcePath = path;
        info.targetFolder = site.path() + QLatin1Char('/');
        info.virtualPath = QStringLiteral("Imported");
        items << info;
    }
    AsyncImageInsertion insertion(nullptr, items, &root);

    // Meanwhile the interface keeps adding, walking and removing entries of
    // the same folder.
    int edits = 0;
    // Fires only while an event loop runs on this thread, which is during execWithProgress(). Its
    // edits thus fall between and during the steps of the import, and the tree has to withstand
    // access from both sides.
    QTimer editor;
    QObject::connect(&editor, &QTimer::timeout, &editor, [&root, &edits] {
        const QString file = QStringLiteral("gui%1.png").arg(edits);
        root.addFiles(QStringLiteral("Imported/") + file, file, false, quint16(edits));
        QList<VirtualFolder *> found;
        root.findByCrc(found, quint16(edits));
        // Every second entry is removed again, by its stored path and not its virtual one. The
        // others stay, so the shared folder both grows and shrinks during the import.
        if (edits % 2)
            root.removeByPath(file);
        ++edits;
    });
    editor.start(1);
    QVERIFY(insertion.execWithProgress(nullptr));
    editor.stop();
    // Proves that the event loop kept turning during the import; with no edits the test would show
    // nothing about shared access.
    QVERIFY(edits > 0);

    QCOMPARE(insertion.insertedFiles().size(), 20);
    QStringList imported;
    for (const QString &line : fileEntries(&root)) {
        // Leaves out the remaining "gui" entries, whose number depends on timing.
        if (line.contains(QLatin1String("/img")))
            imported << line;
    }
    // The order of entries is not part of the check. Both lists are sorted as text, which puts
    // img10 before img2 in each.
    imported.sort();
    QStringList expected;
    for (int i = 0; i < 20; ++i)
        expected << QStringLiteral("Imported/img%1.png=img%1.png").arg(i);
    expected.sort();
    QCOMPARE(imported, expected);
}

// The class is declared in a source file, so the moc output is included after it; without that its
// meta-object, through which the slots are called, would be missing.
QUILLORA_TEST_MAIN(tst_AsyncImageInsertion)

#include "tst_asyncimageinsertion.moc"
