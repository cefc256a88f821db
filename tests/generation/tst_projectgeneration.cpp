#include "generation/globalhtmlgenerationcontext.h"
#include "generation/htmlgenerationcontext.h"
#include "generation/imagebuildoptions.h"
#include "generation/projectgeneration.h"
#include "publishing/websitesynchronizationstatus.h"

#include <QtTest>

class TestProjectGeneration : public QObject
{
    Q_OBJECT

private slots:
    void addImage_data();
    void addImage();
    void addImageRefusesNull();
};

void TestProjectGeneration::addImage_data()
{
    QTest::addColumn<QString>("imageName");
    QTest::addColumn<QString>("publishedId");
    // The id the last publication holds for the published name; empty: no
    // synchronisation status at all.
    QTest::addColumn<QString>("publishedModificationId");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<bool>("queued");

    const QStringList listed{QStringLiteral("sky_1.jpg")};
    QTest::newRow("no image") << QString() << QStringLiteral("sky_1.jpg") << QString() << false
                              << QStringList() << false;
    QTest::newRow("no status: always built")
        << QStringLiteral("sky.jpg") << QStringLiteral("sky_1.jpg") << QString() << true
        << listed << true;
    QTest::newRow("unchanged since the last publication")
        << QStringLiteral("sky.jpg") << QStringLiteral("sky_1.jpg") << QStringLiteral("m1")
        << true << listed << false;
    QTest::newRow("changed since the last publication")
        << QStringLiteral("sky.jpg") << QStringLiteral("sky_1.jpg") << QStringLiteral("m0")
        << true << listed << true;
    QTest::newRow("no published name yet")
        << QStringLiteral("sky.jpg") << QString() << QStringLiteral("m1") << true
        << QStringList() << true;
}

void TestProjectGeneration::addImage()
{
    QFETCH(QString, imageName);
    QFETCH(QString, publishedId);
    QFETCH(QString, publishedModificationId);
    QFETCH(bool, accepted);
    QFETCH(QStringList, listed);
    QFETCH(bool, queued);

    WebSiteSynchronizationStatus status;
    if (!publishedModificationId.isEmpty())
        status.checkElement(QStringLiteral("sky_1.jpg"), publishedModificationId, true);
    ProjectGeneration generation(QStringLiteral("/tmp/out/"),
                                 publishedModificationId.isEmpty() ? nullptr : &status);
    GlobalHTMLGenerationContext global(nullptr, &generation);
    HTMLGenerationContext context(&global, QStringLiteral("index.html"));

    ImageResource image(imageName);
    image.setPublishedId(publishedId);
    image.setModificationId(QStringLiteral("m1"));
    QCOMPARE(generation.addImage(&context, &image, ImageBuildOptions()), accepted);
    QCOMPARE(generation.generatedFiles(), listed);
    QCOMPARE(generation.queuedImages().size(), queued ? 1 : 0);
    if (queued) {
        QCOMPARE(generation.queuedImages().first().imageName(), imageName);
        QCOMPARE(generation.queuedImages().first().publishedId(), publishedId);
    }

    // Offered a second time on another page, the file is listed once.
    generation.addImage(&context, &image, ImageBuildOptions());
    QCOMPARE(generation.generatedFiles(), listed);
}

void TestProjectGeneration::addImageRefusesNull()
{
    ProjectGeneration generation(QStringLiteral("/tmp/out/"));
    QVERIFY(!generation.addImage(nullptr, nullptr, ImageBuildOptions()));
    QVERIFY(generation.generatedFiles().isEmpty());
    QVERIFY(generation.queuedImages().isEmpty());
}

QTEST_GUILESS_MAIN(TestProjectGeneration)
#include "tst_projectgeneration.moc"
