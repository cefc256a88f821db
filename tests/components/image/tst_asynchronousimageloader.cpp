/*
 * Starts AsynchronousImageLoader on the global thread pool and checks what its completedFinal
 * signal brings for a translucent PNG, an unreadable path, an empty path and a deleted receiver.
 * initTestCase writes the PNG that the first and last of these load. The tests connect before they
 * start the loader, because it may finish at once. The results arrive in slots of the test's own
 * thread, so its event loop has to run before they are checked.
 */
#include "components/image/asynchronousimageloader.h"

#include "support/testprogram.h"

#include <QtTest>

#include <QTemporaryDir>
#include <QThreadPool>

class TestAsynchronousImageLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void transparentPngArrivesPremultiplied();
    void unreadablePathGivesOneNullImage_data();
    void unreadablePathGivesOneNullImage();
    void emptyPathEmitsNothing();
    void receiverGoneBeforeResult();

private:
    QTemporaryDir m_dir;
    QString m_pngPath;
};

void TestAsynchronousImageLoader::initTestCase()
{
    qRegisterMetaType<QImage>();
    QVERIFY(m_dir.isValid());
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // One half-transparent pixel on a clear ground gives the loading test two known alpha values,
    // 128 here and 0 elsewhere.
    image.setPixelColor(2, 3, QColor(255, 0, 0, 128));
    m_pngPath = m_dir.filePath(QStringLiteral("half.png"));
    QVERIFY(image.save(m_pngPath));
}

void TestAsynchronousImageLoader::transparentPngArrivesPremultiplied()
{
    auto *loader = new AsynchronousImageLoader(m_pngPath);
    QSignalSpy spy(loader, &AsynchronousImageLoader::completedFinal);
    QImage received;
    // Starts as a valid size, so the last check passes only if the signal replaced it with an
    // invalid one.
    QSize receivedSize(5, 5);
    connect(loader, &AsynchronousImageLoader::completedFinal, this,
            [&](const QImage &image, const QSize &size) {
                received = image;
                receivedSize = size;
            });
    QThreadPool::globalInstance()->start(loader);
    QTRY_VERIFY(!received.isNull());
    QCOMPARE(received.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(received.size(), QSize(8, 6));
    QCOMPARE(qAlpha(received.pixel(2, 3)), 128);
    QCOMPARE(qAlpha(received.pixel(0, 0)), 0);
    QVERIFY(!receivedSize.isValid());
}

void TestAsynchronousImageLoader::unreadablePathGivesOneNullImage_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("folder") << true;
    QTest::newRow("missing file") << false;
}

void TestAsynchronousImageLoader::unreadablePathGivesOneNullImage()
{
    QFETCH(bool, folder);
    const QString path = folder ? m_dir.path() : m_dir.filePath(QStringLiteral("none.png"));
    int calls = 0;
    bool wasNull = false;
    auto *loader = new AsynchronousImageLoader(path);
    connect(loader, &AsynchronousImageLoader::completedFinal, this,
            [&](const QImage &image, const QSize &) {
                ++calls;
                wasNull = image.isNull();
            });
    QThreadPool::globalInstance()->start(loader);
    // The pool being done means only that the signal was sent; QTRY_COMPARE then runs the event
    // loop that delivers it.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
    QTRY_COMPARE(calls, 1);
    QVERIFY(wasNull);
}

void TestAsynchronousImageLoader::emptyPathEmitsNothing()
{
    int calls = 0;
    auto *loader = new AsynchronousImageLoader(QString());
    connect(loader, &AsynchronousImageLoader::completedFinal, this,
            [&](const QImage &, const QSize &) { ++calls; });
    QThreadPool::globalInstance()->start(loader);
    QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
    // Delivers anything the worker posted; without this a stray signal would stay queued and the
    // count would be 0 regardless.
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);
}

void TestAsynchronousImageLoader::receiverGoneBeforeResult()
{
    int calls = 0;
    auto receiver = std::make_unique<QObject>();
    auto *loader = new AsynchronousImageLoader(m_pngPath);
    connect(loader, &AsynchronousImageLoader::completedFinal, receiver.get(),
            [&](const QImage &, const QSize &) { ++calls; });
    QThreadPool::globalInstance()->start(loader);
    // The loader may be waiting, running or finished here. Deleting the receiver drops its
    // connection and its queued calls, so the count stays 0 in each case.
    receiver.reset();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);
}

QUILLORA_TEST_MAIN(TestAsynchronousImageLoader)
#include "tst_asynchronousimageloader.moc"
