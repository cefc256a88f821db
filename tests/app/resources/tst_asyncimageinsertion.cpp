/*
 * Tests image import end to end with real files in temporary directories. Most tests fill a
 * QMimeData as a drop or paste would, build an AsyncImageInsertion over a site folder and a
 * VirtualFolder tree, run execWithProgress() and then check insertedFiles(), the files on disk and
 * the tree. Modal message boxes block the code that opens them, so a test expecting one must call
 * answerNextBox() before that point. The image settings are one shared instance, which init() puts
 * back to known values before each test run. The last test calls addToVirtualFolder() directly,
 * without a run.
 */
#include "app/resources/asyncimageinsertion.h"
#include "core/foundation/filesystemutil.h"
#include "model/resources/virtualfolder.h"

#include "support/localhttpserver.h"
#include "support/testfiles.h"

#include "app/settings/applicationsettings.h"
#include "app/settings/imagesettings.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// Qt Test runs each private slot as a test. A slot with a partner named like it plus _data runs
// once per row of that table, and the QFETCH names must match the column names.
class tst_AsyncImageInsertion : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void addToVirtualFolder_data();
    void addToVirtualFolder();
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

private:
    // Answers the next modal message box with button.
    static void answerNextBox(QMessageBox::StandardButton button);
    // Hands the next modal message box to answer, which must close it.
    static void answerNextBox(const std::function<void(QMessageBox *)> &answer);
};

namespace {

// Returns the path only when the save succeeded. A failed save gives an empty path and hence an
// empty URL, so the failure shows up in the caller's comparisons instead of here. With format left
// null, QImage picks the encoder from the file suffix.
QString savePicture(const QString &path, const QSize &size, const char *format = nullptr)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, format) ? path : QString();
}

} // namespace

// Fits boxes with standard buttons. The box must really contain the given button, because button()
// returns null for one it does not have.
void tst_AsyncImageInsertion::answerNextBox(QMessageBox::StandardButton button)
{
    answerNextBox([button](QMessageBox *box) { box->button(button)->click(); });
}

// Returns at once and leaves a timer polling from the event loop, which the box's own modal loop
// keeps turning. The timer goes on until it meets a message box, so call this only where one is
// expected; otherwise it would answer a box belonging to a later test.
void tst_AsyncImageInsertion::answerNextBox(const std::function<void(QMessageBox *)> &answer)
{
    auto *timer = new QTimer;
    // The timer is also the context object, so the connection and the captured copy of answer live
    // exactly as long as the timer does.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before answering, so that no second tick can handle the same box. Deletion is
        // deferred because this lambda belongs to the timer's connection: deleting the timer here
        // would destroy the captures while answer is still needed.
        timer->stop();
        timer->deleteLater();
        answer(box);
    });
    timer->start(10);
}

// Qt Test calls this before every test function and every data row. It undoes what earlier tests
// left in the shared settings, such as the limit of 12 from the GIF test or the format question
// switched on by the paste test.
void tst_AsyncImageInsertion::init()
{
    ImageSettings *settings = ApplicationSettings::instance().imageSettings();
    settings->setMaxImagesSizeImportation(1024);
    // With the question switched off, pasted image data is stored in the given format without a
    // message box. pastedImagesGetFreeNames() relies on this for its .jpg names.
    settings->setImageDragging(false, QStringLiteral("JPEG"));
}

// The kind column is only a label, which canInsert() turns into mime content. A picture must be
// recognised by more than its suffix: the "text" row uses a file called a.png that holds plain
// text.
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
        QVERIFY(TestFiles::writeText(dir.filePath("a.png"), "text"));
        mime.setUrls({QUrl::fromLocalFile(dir.filePath("a.png"))});
    } else if (kind == QLatin1String("folder"))
        mime.setUrls({QUrl::fromLocalFile(dir.path())});
    else if (kind == QLatin1String("web"))
        mime.setUrls({QUrl(QStringLiteral("https://example.org/a.png?x=1"))});
    else if (kind == QLatin1String("data"))
        mime.setImageData(QImage(3, 3, QImage::Format_RGB32));
    // The "none" row passes a null pointer, not an empty QMimeData, so canInsert() has to cope
    // with having no mime object.
    QCOMPARE(AsyncImageInsertion::canInsert(kind == QLatin1String("none") ? nullptr : &mime),
             accepted);
    // The query is cut from the address, so ?x=1 must not reach the path list. The file name is
    // later taken from that address.
    if (kind == QLatin1String("web"))
        QCOMPARE(AsyncImageInsertion::imagePathsFromMime(&mime),
                 QStringList{QStringLiteral("https://example.org/a.png")});
}

// The limit is the side of a square, and its area is what counts. 1024 allows 1,048,576 pixels;
// 4000 x 3000 has 12,000,000, so both sides shrink by the square root of the ratio, about 0.2956,
// giving 1182.4 x 886.8, cut to 1182 x 886. At 2000 x 400 the banner has 800,000 pixels and stays,
// although one side is longer than 1024.
void tst_AsyncImageInsertion::largePictureIsReducedToThePixelLimit()
{
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(1024);
    QTemporaryDir sources;
    QTemporaryDir site;
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(savePicture(sources.filePath("photo.png"), QSize(4000, 3000))),
                  QUrl::fromLocalFile(savePicture(sources.filePath("banner.png"), QSize(2000, 400)))});
    VirtualFolder root;
    // Armed before the insertion is built, so the box about the oversized picture is answered
    // whenever it opens.
    answerNextBox(QMessageBox::Ok);
    AsyncImageInsertion insertion(nullptr, &mime, site.path() + QLatin1Char('/'),
                                  QStringLiteral("Import (%1)/"), &root, nullptr);
    QCOMPARE(insertion.items().size(), 2);
    QVERIFY(insertion.execWithProgress(nullptr));
    const QVector<ImageInsertionItem> files = insertion.insertedFiles();
    QCOMPARE(files.size(), 2);
    QCOMPARE(files.at(0).imageSize, QSize(1182, 886));
    QCOMPARE(QImage(site.filePath(files.at(0).storedName)).size(), QSize(1182, 886));
    // Fewer pixels than the limit's square: kept as it is.
    QCOMPARE(files.at(1).imageSize, QSize(2000, 400));
    // Filed under the pattern, filled with the source folder's checksum.
    const QByteArray folder = QFileInfo(sources.filePath("photo.png")).absolutePath().toLocal8Bit();
    // The checksum is written in hexadecimal without padding. It covers the absolute folder path
    // without a trailing slash, in local 8-bit encoding; one byte more or less would name another
    // folder. The temporary path differs on each run, so the value has to be computed here.
    const QString expected = QStringLiteral("Import (%1)/")
                                 .arg(qChecksum(folder.constData(), uint(folder.size())), 0, 16);
    QCOMPARE(files.at(0).virtualSubPath, expected);
}

// Both rounds share the site folder and the tree, which is what makes the second name collide:
// zu_import.jpg is taken, so the next image gets a 0 before the suffix.
void tst_AsyncImageInsertion::pastedImagesGetFreeNames()
{
    QTemporaryDir site;
    VirtualFolder root;
    QImage image(30, 20, QImage::Format_RGB32);
    QStringList names;
    // Two colours make two files with different bytes. Identical images could be matched by
    // checksum and treated as one, and no second name would be needed.
    for (const QColor &colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        image.fill(colour);
        QMimeData mime;
        mime.setImageData(image);
        AsyncImageInsertion insertion(nullptr, &mime, site.path() + QLatin1Char('/'),
                                      QStringLiteral("%1/"), &root, nullptr);
        // Stored at once: nothing left to run.
        QVERIFY(insertion.execWithProgress(nullptr));
        QCOMPARE(insertion.insertedFiles().size(), 1);
        QCOMPARE(insertion.insertedFiles().first().imageSize, QSize(30, 20));
        names.append(insertion.insertedFiles().first().storedName);
    }
    QCOMPARE(names, QStringList({QStringLiteral("zu_import.jpg"), QStringLiteral("zu_import0.jpg")}));
    // The entry sits directly under the root: pasted data does not go into a folder made from the
    // pattern, unlike a dropped file.
    QCOMPARE(root.firstChild()->name(), QStringLiteral("zu_import.jpg"));
}

// The test sets PNG as the stored default, so the JPEG row is the one proving that the button
// decides and not the setting.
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
    // The lambda captures locals by reference, so the box has to be answered while this function
    // is still running. That holds because the constructor opens the box: text and offered are
    // compared before execWithProgress() is called.
    answerNextBox([&](QMessageBox *box) {
        text = box->text();
        for (QAbstractButton *button : box->buttons()) {
            // Only the format buttons have the accept role, which keeps Cancel out of the list.
            if (box->buttonRole(button) == QMessageBox::AcceptRole)
                offered << button->objectName() + QLatin1Char('=') + button->text();
        }
        // For the cancelled row choice is a null string, and findChild() then matches any push
        // button. The click below therefore tests choice.isEmpty() before it considers answer.
        QAbstractButton *answer = box->findChild<QPushButton *>(choice);
        // A missing choice cancels, which the comparisons below report.
        (choice.isEmpty() || !answer ? box->button(QMessageBox::Cancel) : answer)->click();
    });
    AsyncImageInsertion insertion(nullptr, &mime, site.path() + QLatin1Char('/'),
                                  QStringLiteral("%1/"), &root, nullptr);

    QCOMPARE(offered, QStringList({QStringLiteral("JPEG=Format JPEG"),
                                   QStringLiteral("PNG=Format PNG")}));
    // Both encodings are offered with their sizes, in one run of text.
    QVERIFY2(text.startsWith(QLatin1String("choose format of imageformat=JPEG size=")),
             qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("format=PNG size=")), qPrintable(text));

    // Cancelling must leave no trace: no file in the site folder, no entry in the tree, and false
    // from the run.
    if (choice.isEmpty()) {
        QVERIFY(!insertion.execWithProgress(nullptr));
        QVERIFY(insertion.insertedFiles().isEmpty());
        QVERIFY(QDir(site.path()).isEmpty());
        QVERIFY(!root.firstChild());
        return;
    }
    QVERIFY(insertion.execWithProgress(nullptr));
    const QVector<ImageInsertionItem> files = insertion.insertedFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first().storedName, storedName);
    QCOMPARE(files.first().imageSize, QSize(30, 20));
    // The format is read from the stored bytes, so a file with the right suffix but the wrong
    // encoding would fail here.
    QCOMPARE(QImageReader(site.filePath(storedName)).format(), storedFormat);
    QCOMPARE(root.firstChild()->name(), storedName);
}

// Scaling and saving again would lose the animation, so a GIF over the limit is copied unchanged
// and only its reported size is reduced: 24 x 24 is 576 pixels against 144 allowed, a factor of
// 0.5, hence 12 x 12. The file itself still measures 24 x 24.
void tst_AsyncImageInsertion::largeGifIsCopiedByteForByte()
{
    // An animation of 24 x 24 pixels over a limit of 12 x 12.
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(12);
    QTemporaryDir sources;
    QTemporaryDir site;
    const QString source = sources.filePath(QStringLiteral("spinner.gif"));
    QVERIFY(QFile::copy(QStringLiteral(":/images/loading.gif"), source));
    // Guards the premise of the test: with a single frame, the byte comparison would say nothing
    // about animations.
    QVERIFY(QImageReader(source).imageCount() > 1);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(source)});
    VirtualFolder root;
    answerNextBox(QMessageBox::Ok);
    AsyncImageInsertion insertion(nullptr, &mime, site.path() + QLatin1Char('/'),
                                  QStringLiteral("%1/"), &root, nullptr);
    QVERIFY(insertion.execWithProgress(nullptr));
    const QVector<ImageInsertionItem> files = insertion.insertedFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first().storedName, QStringLiteral("spinner.gif"));
    // Kept as it came, animation included; the size is the one the limit gives.
    QCOMPARE(TestFiles::readText(site.filePath(QStringLiteral("spinner.gif"))),
             TestFiles::readText(source));
    QCOMPARE(files.first().imageSize, QSize(12, 12));
}

// With no importable file the run reports false and no worker is left running. The null tree is
// acceptable here because there is nothing to register in it.
void tst_AsyncImageInsertion::nothingToDo()
{
    QTemporaryDir dir;
    QVERIFY(TestFiles::writeText(dir.filePath("notes.txt"), "text"));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(dir.filePath("notes.txt"))});
    AsyncImageInsertion insertion(nullptr, &mime, dir.path() + QLatin1Char('/'), QStringLiteral("%1/"),
                                  nullptr, nullptr);
    QVERIFY(!insertion.execWithProgress(nullptr));
    QVERIFY(!insertion.isRunning());
    QVERIFY(insertion.insertedFiles().isEmpty());
}

// Three addresses cover three outcomes: a real picture, an address without a route, and a
// successful reply whose body is no picture. All three count as items at first, since their
// content is unknown until downloaded; failures are dropped one by one and the run still returns
// true.
void tst_AsyncImageInsertion::webAddressesAreDownloaded()
{
    QByteArray png;
    {
        // The inner scope closes the buffer before png is handed to the server.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage image(12, 9, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QVERIFY(image.save(&buffer, "PNG"));
    }
    LocalHttpServer server;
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
    const QVector<ImageInsertionItem> files = insertion.insertedFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first().storedName, QStringLiteral("sky.png"));
    QCOMPARE(files.first().imageSize, QSize(12, 9));
    QCOMPARE(QImage(site.filePath(QStringLiteral("sky.png"))).size(), QSize(12, 9));
    QCOMPARE(server.requestCount("/pics/sky.png"), 1);
    // The path is compared as the server received it, so a query that was still attached would
    // show up here.
    QCOMPARE(server.requests().first().path, QByteArray("/pics/sky.png"));
    // The downloaded copy does not stay behind.
    QVERIFY(!QFileInfo::exists(files.first().sourcePath));
    QCOMPARE(QDir(site.path()).entryList(QDir::Files), QStringList{QStringLiteral("sky.png")});
}

// Stopping is no rollback. The image in progress is finished and stays on disk and in
// insertedFiles(), while b.png and c.png are never reached. At 8 x 8 the pictures are far below
// the limit, so no size question gets in the way of the Close answer.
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
    // A stopped run returns false although a file was stored, so callers must consult
    // insertedFiles() and not take false to mean that nothing came in.
    QVERIFY(!insertion.execWithProgress(nullptr));
    QCOMPARE(insertion.insertedFiles().size(), 1);
    QVERIFY(QFileInfo::exists(site.filePath(QStringLiteral("a.png"))));
}

// Each row starts from a tree holding logo.png with the checksum of "logo bytes". Matching content
// makes the call return false and point storedName at the registered file; removeDuplicate then
// decides whether the new copy is deleted. The tree column lists entries as virtual path=stored
// path.
void tst_AsyncImageInsertion::addToVirtualFolder_data()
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
    QTest::newRow("identical, copy removed")
        << QByteArray("logo bytes") << false << true << false << "logo.png" << false
        << registeredOnly;
    QTest::newRow("identical, copy kept")
        << QByteArray("logo bytes") << false << false << false << "logo.png" << true
        << registeredOnly;
    QTest::newRow("identified through the checksum file")
        << QByteArray("logo bytes") << true << true << false << "logo.png" << false
        << registeredOnly;
    // A null content means that no file gets written at all, so there is nothing to checksum.
    // destinationKept is false simply because the file never existed.
    QTest::newRow("unreadable") << QByteArray() << false << true << false << "" << false
                                << registeredOnly;
}

void tst_AsyncImageInsertion::addToVirtualFolder()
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
    QVERIFY(FileSystemUtil::fileChecksum(folder + "logo.png", crc));
    VirtualFolder root;
    QVERIFY(root.addFiles(QStringLiteral("logo.png"), QStringLiteral("logo.png"), false, crc));

    ImageInsertionItem item;
    item.destinationFolder = folder;
    item.destinationPath = folder + "new.png";
    // The destination gets different bytes on purpose. The image can be recognised as the logo
    // only if the checksum is taken from checksumPath; reading the destination would make it look
    // new.
    if (throughChecksumPath) {
        item.checksumPath = dir.path() + QStringLiteral("/elsewhere.png");
        QVERIFY(TestFiles::writeText(item.checksumPath, content));
        QVERIFY(TestFiles::writeText(item.destinationPath, "not yet the image"));
    } else if (!content.isNull()) {
        QVERIFY(TestFiles::writeText(item.destinationPath, content));
    }

    QCOMPARE(AsyncImageInsertion::addToVirtualFolder(&root, item, QStringLiteral("Shop/Items/"),
                                                     removeDuplicate),
             added);

    QCOMPARE(item.storedName, storedName);
    QCOMPARE(QFileInfo::exists(item.destinationPath), destinationKept);
    // Removing a duplicate must hit only the new copy, never the registered file it matched.
    QCOMPARE(TestFiles::readText(folder + "logo.png"), QByteArray("logo bytes"));
    QStringList lines;
    // A std::function captured by reference lets the lambda call itself. It walks depth first and
    // writes leaves only, so a new image in nested folders gives the single line
    // Shop/Items/new.png=new.png.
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

// Provides main() with the QApplication that the message boxes need. The .moc include has to
// follow because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_AsyncImageInsertion)

#include "tst_asyncimageinsertion.moc"
