/*
 * Generates a small one-page site with an image component and reads the files that come out,
 * rather than inspecting the generator itself. One test leaves the component without a picture and
 * follows the addresses in the HTML back to files on disk, once as a preview and once as a
 * publication. The other imports a JPEG, shows it at its own size and compares the published bytes
 * with the source. Both register their local project as the global current one before using it and
 * clear it again once generation has run.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "support/generationrun.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include "model/resources/asyncimageinsertion.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/imagesettings.h"
#include "components/image/trelmdataimage.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"

#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QUrl>
#include <QtTest>

// A published page with an image component that has no picture yet.
class TestImagePublication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyReferenceOfThePageIsPublished_data();
    void everyReferenceOfThePageIsPublished();
    void unchangedJpegIsPublishedByteForByte();

private:
    QString m_previousFolder;
};

void TestImagePublication::initTestCase()
{
    // The working directory belongs to the whole process, so the old one is kept here for
    // cleanupTestCase() to put back.
    m_previousFolder = QDir::currentPath();
    // The installation data of this build.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
}

void TestImagePublication::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestImagePublication::everyReferenceOfThePageIsPublished_data()
{
    QTest::addColumn<bool>("preview");
    QTest::newRow("preview") << true;
    QTest::newRow("publication") << false;
}

void TestImagePublication::everyReferenceOfThePageIsPublished()
{
    QFETCH(bool, preview);
    SiteFolder site;
    WebProject::setCurrent(&site.project);
    site.project.staticFiles()->rebuild();
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    SiteFolder::addComponent<TrelmDataImage>(home, QRect(10, 10, 120, 80));

    // File names are appended to this path directly below, so it has to end with a slash.
    const QString output = preview ? site.preview() : site.root() + QStringLiteral("$distant/");
    GenerationRun run(&site.project, output, preview);
    const bool generated = run.generate();
    // Cleared before the result is checked: a failing QVERIFY returns at once, and the global
    // pointer would then outlive the local site.
    WebProject::setCurrent(nullptr);
    QVERIFY(generated);

    QFile page(output + QStringLiteral("index.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    QVERIFY2(html.contains(QStringLiteral("src=\"zu_transparent.gif\"")), qPrintable(html));

    // Every address of the page that stays on the site names a file of the
    // output.
    QStringList missing;
    // Captures what stands between the quotes, so href="a.html" yields a.html. An empty value
    // matches too and is skipped in the loop.
    const QRegularExpression reference(QStringLiteral("\\b(?:src|href)=\"([^\"]*)\""));
    for (auto match = reference.globalMatch(html); match.hasNext();) {
        QString address = match.next().captured(1);
        // Fragments, root-relative paths and anything with a colon, such as http: or mailto:
        // addresses, do not name a file relative to the output folder.
        if (address.isEmpty() || address.startsWith(QLatin1Char('#'))
            || address.startsWith(QLatin1Char('/')) || address.contains(QLatin1Char(':')))
            continue;
        // The fragment is cut first, then the query, and percent escapes are decoded for the
        // lookup: caf%C3%A9.css?v=2#top is looked up as café.css.
        address = address.section(QLatin1Char('#'), 0, 0).section(QLatin1Char('?'), 0, 0);
        if (!QFileInfo(output + QUrl::fromPercentEncoding(address.toUtf8())).isFile())
            missing << address;
    }
    // Missing files are gathered first, so that one failure lists them all.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    QVERIFY(run.generatedFiles().contains(QStringLiteral("zu_transparent.gif")));

    // One clear pixel, so the empty frame shows nothing.
    const QImage placeholder(output + QStringLiteral("zu_transparent.gif"));
    // An image that cannot be read has the size 0 x 0, so this also catches a damaged or absent
    // file.
    QCOMPARE(placeholder.size(), QSize(1, 1));
    QCOMPARE(qAlpha(placeholder.pixel(0, 0)), 0);
}

void TestImagePublication::unchangedJpegIsPublishedByteForByte()
{
    // A photograph as cameras and editors save it: far from the highest
    // quality, so that encoding it again would only make it larger.
    QImage photo(320, 240, QImage::Format_RGB32);
    // Fine, uneven detail computed from the position, the same on each run. The pixel at x 10, y
    // 20 gets red 130, green 200 and blue 30.
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, (x ^ y) % 256));
    }
    QTemporaryDir sources;
    const QString source = sources.filePath(QStringLiteral("bakery.jpg"));
    QVERIFY(photo.save(source, "JPEG", 60));
    // Taken from the saved file, not from the QImage, since JPEG is lossy and only the file's
    // bytes can be compared exactly.
    const QByteArray original = TestFiles::readText(source);

    SiteFolder site;
    WebProject::setCurrent(&site.project);
    site.project.staticFiles()->rebuild();
    site.project.buildVirtualFolders(false);
    // Both sides of the 320 x 240 photo are below this limit, so the import has no need to shrink
    // it.
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(1024);

    // Imported as the image chooser and a drop import it.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(source)});
    const QString images = site.project.projectContext().imagesFolder();
    AsyncImageInsertion insertion(nullptr, &mime, images, QStringLiteral("%1/"),
                                  site.project.imagesVirtualFolder(), nullptr);
    QVERIFY(insertion.execWithProgress(nullptr));
    QCOMPARE(insertion.insertedFiles().size(), 1);
    const QString stored = insertion.insertedFiles().first().storedName;
    // Checked before publishing, so that a change made by the import is told apart from one made
    // by the generation.
    QCOMPARE(TestFiles::readText(images + stored), original);

    // Shown at its own size, as the editor sizes it.
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    auto *image = SiteFolder::addComponent<TrelmDataImage>(home, QRect(10, 10, 320, 240));
    image->roll_over.setImage(stored);
    // The size must match the photo's 320 x 240 pixels; another size would call for a scaled
    // picture, whose bytes differ.
    image->roll_over.setSize(image->contentRect().size());
    // What saving the page in the editor does: the picture gets its
    // published name.
    for (const int kind : {int(ResourceReferenceOperation::REFRESH_REF_IMAGE_IN_REFERENTIAL),
                           int(ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL)}) {
        ResourceReferenceOperation operation(&site.project.referential(), kind);
        operation.setProject(&site.project);
        home->applyOperation(&operation);
    }

    const QString output = site.root() + QStringLiteral("$distant/");
    GenerationRun run(&site.project, output, false);
    const bool generated = run.generate();
    WebProject::setCurrent(nullptr);
    QVERIFY(generated);

    const QString html = QString::fromUtf8(TestFiles::readText(output + QStringLiteral("index.html")));
    // The capture ends at .jpg and leaves out a query, so src="photo.jpg?v=2" gives photo.jpg,
    // which can be appended to the output path.
    const QRegularExpression picture(QStringLiteral("<img[^>]*\\bsrc=\"([^\"?]+\\.jpg)[?\"]"));
    const QRegularExpressionMatch found = picture.match(html);
    QVERIFY2(found.hasMatch(), qPrintable(html.mid(html.indexOf(QLatin1String("<body")))));
    QCOMPARE(TestFiles::readText(output + found.captured(1)), original);
}

QUILLORA_TEST_MAIN(TestImagePublication)
#include "tst_imagepublication.moc"
