/*
 * Writes a small JPEG of four distinguishable quarters under a given EXIF orientation, imports it
 * into a temporary site and checks the name, size, pixels and orientation of what was stored. Qt
 * Test runs the check once for each row of the data function. The import limit lives in the shared
 * application settings, so each row sets its own before importing.
 */
#include "model/resources/asyncimageinsertion.h"
#include "model/resources/virtualfolder.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/imagesettings.h"

#include "support/orientedphoto.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

// Photos whose EXIF orientation asks for a turn, imported: each is stored
// turned upright, with no orientation left that a reader would turn again.
class tst_OrientedImport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void storedUpright_data();
    void storedUpright();
};

// Qt Test calls this after each row, even a failed one, so a limit of 0 or -1 can't leak into the
// next.
void tst_OrientedImport::cleanup()
{
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(1024);
}

void tst_OrientedImport::storedUpright_data()
{
    QTest::addColumn<int>("orientation");
    // The upright size: for orientations 5 to 8 the source's own width and height are swapped, so
    // 80 × 60 is held as 60 × 80.
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QSize>("storedSize");
    QTest::addColumn<bool>("byteCopy");

    for (int orientation = 2; orientation <= 8; ++orientation)
        QTest::addRow("%d", orientation) << orientation << QSize(80, 60) << 1024 << QSize(80, 60)
                                         << false;
    QTest::newRow("1: the bytes as they came")
        << 1 << QSize(80, 60) << 1024 << QSize(80, 60) << true;
    // The limit bounds the area, not the longer side: 1024 × 1024 is 1,048,576 pixels, and 886 ×
    // 1182 is 1,047,252 at nearly the same 3:4 shape.
    QTest::newRow("6, reduced to the pixel limit")
        << 6 << QSize(1500, 2000) << 1024 << QSize(886, 1182) << false;
    QTest::newRow("6, no reduction") << 6 << QSize(80, 60) << 0 << QSize(80, 60) << false;
    QTest::newRow("6, bytes kept but for the turn")
        << 6 << QSize(80, 60) << -1 << QSize(80, 60) << false;
    QTest::newRow("1, bytes kept") << 1 << QSize(80, 60) << -1 << QSize(80, 60) << true;
}

void tst_OrientedImport::storedUpright()
{
    QFETCH(int, orientation);
    QFETCH(QSize, shown);
    QFETCH(int, limit);
    QFETCH(QSize, storedSize);
    QFETCH(bool, byteCopy);

    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(limit);
    QTemporaryDir sources;
    QTemporaryDir site;
    const QString source = sources.filePath(QStringLiteral("IMG_2101.JPG"));
    QVERIFY(OrientedPhoto::writeJpeg(source, OrientedPhoto::quarters(shown), orientation));
    // Declared before the insertion that gets its address, so it is destroyed after it.
    VirtualFolder root;
    AsyncImageInsertion insertion(nullptr, {}, &root);
    InfoInsertion info;
    info.sourcePath = source;
    info.virtualPath = QStringLiteral("Imports");
    info.targetFolder = site.path() + QStringLiteral("/images/");
    // The extension comes back in lower case, even where the bytes are copied unchanged.
    QCOMPARE(insertion.importImage(info), QStringLiteral("IMG_2101.jpg"));
    QVERIFY(!info.loadFailed);
    QCOMPARE(QSize(info.width, info.height), storedSize);

    const QString stored = info.destinationPath;
    if (byteCopy)
        QCOMPARE(TestFiles::readText(stored), TestFiles::readText(source));
    // Upright as the pixels are, and as the toolkit shows them when it
    // follows the file's orientation: none is left.
    for (const bool autoTransform : {false, true}) {
        // A file left unturned with its tag would pass when the reader follows the tag, but fail
        // when it doesn't.
        QImageReader reader(stored);
        reader.setAutoTransform(autoTransform);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage image = reader.read();
        QCOMPARE(image.size(), storedSize);
        QCOMPARE(OrientedPhoto::quartersShown(image), QList<int>({0, 1, 2, 3}));
    }
    QCOMPARE(QImageReader(stored).size(), storedSize);
}

QUILLORA_TEST_MAIN(tst_OrientedImport)
#include "tst_orientedimport.moc"
