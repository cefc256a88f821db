#include "model/resources/imagedensityvariants.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"

#include "support/orientedphoto.h"
#include "support/testprogram.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The sharper copies a picture of the images folder holds the pixels for,
// measured on the picture as it is shown: a camera's file that names a
// quarter turn holds a portrait photo.
class tst_ImageDensityVariants : public QObject
{
    Q_OBJECT

private slots:
    void availableForThePictureAsShown_data();
    void availableForThePictureAsShown();
};

void tst_ImageDensityVariants::availableForThePictureAsShown_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QList<int>>("densities");

    // A portrait photo of 300 x 400 fitted into 400 x 130 is shown at
    // 97 x 130: its file holds three times that. Measured as stored,
    // 400 x 300, it would be shown at 173 x 130 and hold twice that only.
    for (const int orientation : {1, 6, 8})
        QTest::addRow("%d", orientation) << orientation << QSize(400, 130) << QList<int>({2, 3});
    QTest::newRow("6, shown at its own size") << 6 << QSize(300, 400) << QList<int>();
    QTest::newRow("3, turned half") << 3 << QSize(150, 200) << QList<int>({2});
}

void tst_ImageDensityVariants::availableForThePictureAsShown()
{
    QFETCH(int, orientation);
    QFETCH(QSize, target);
    QFETCH(QList<int>, densities);

    QTemporaryDir dir;
    WebProject project;
    project.projectContext().setRootFolder(dir.path() + QLatin1Char('/'));
    const QString images = project.projectContext().imagesFolder();
    QVERIFY(QDir().mkpath(images));
    QVERIFY(OrientedPhoto::writeJpeg(images + QStringLiteral("IMG_2104.jpg"),
                                     OrientedPhoto::quarters(QSize(300, 400)), orientation));

    ImagePublicationRecord record(QStringLiteral("IMG_2104.jpg"));
    record.setPublishedImage(QStringLiteral("zu_images/IMG_2104.jpg"));
    ImageCropSettings settings = record.transformation();
    settings.setSize(target);
    // Fitted into the target, as the album's and the shop's pictures are.
    settings.setAspectRatioMode(Qt::KeepAspectRatio);
    record.transformation() = settings;
    QCOMPARE(ImageDensityVariants::available(record, &project), densities);
}

QUILLORA_TEST_MAIN(tst_ImageDensityVariants)
#include "tst_imagedensityvariants.moc"
