/*
 * Follows photos with an EXIF orientation through import, editor and publication, and checks at
 * each stage that they appear upright. The costly work is done once in initTestCase(): it writes
 * the photos, imports them, builds a page and a scene with the same components, generates the site
 * and has a headless browser measure the result. The tests then look at what it left in the
 * members, with one row per photo index. That index ties together the photos, the editor modules
 * and the browser's findings, so the three lists must keep the same order.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "support/generationrun.h"
#include "support/orientedphoto.h"
#include "support/pagescriptprobe.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include "components/image/trelmdataimage.h"
#include "components/image/trelmmoduleimage.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/asyncimageinsertion.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/imagesettings.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrl>
#include <QtTest>

#include <memory>

// Photos as cameras and phones save them, whose EXIF orientation asks for a
// turn, followed from the import to the visitor's browser: the stored
// picture, the picture the editor shows and the published page all show
// them upright. Three are imported; a fourth lies in the images folder as
// the camera saved it, as a site may hold one, and is published smaller.
class tst_OrientedPhotos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void storedUpright_data();
    void storedUpright();
    void editorShowsUpright_data();
    void editorShowsUpright();
    void browserShowsUpright_data();
    void browserShowsUpright();

private:
    // A photo as it is written and what is expected of it at each stage.
    struct Photo
    {
        // The EXIF value: 1 is upright, 3 asks for a half turn, 6 for a quarter turn clockwise and
        // 8 for one counterclockwise.
        int orientation = 1;
        QString sourceName;
        // The size of the picture shown upright, and of its component.
        QSize upright;
        // Differs from upright for the last photo alone, which is shown at half its size, 150 x
        // 200 instead of 300 x 400.
        QSize shown;
        bool imported = true;
        // The name in the images folder. The import decides it for imported photos; the other one
        // keeps its source name.
        QString storedName;
    };

    // One row per photo; the imported ones alone when importedOnly.
    void addRows(bool importedOnly = false);
    const Photo &photo(int index) const { return m_photos.at(index); }
    // Names are appended to this directly when stored pictures are read, so the path is expected
    // to end with a slash.
    QString imagesFolder() const { return m_site->project.projectContext().imagesFolder(); }

    QString m_previousFolder;
    QTemporaryDir m_sources;
    std::unique_ptr<SiteFolder> m_site;
    std::unique_ptr<WysiwygScene> m_scene;
    QList<Photo> m_photos;
    // Borrowed from the components of m_scene, and valid only as long as the scene is.
    QList<TrelmModuleImage *> m_modules;
    // What the browser found of each published picture, in the order of
    // the components from left to right.
    QJsonArray m_published;
    QString m_browserReport;
};

namespace {

// Components stand side by side, this far apart, so that the browser's
// report is read in their order.
constexpr int ComponentSpacing = 450;

// Evaluated in the published page. It takes the JPEG pictures from left to right, draws each at
// its natural size on a canvas and samples the middle of its four quarters: top left, top right,
// bottom left, bottom right. For a 400 x 300 picture these are (100, 75), (300, 75), (100, 225)
// and (300, 225). Base64 keeps the JSON free of characters that HTML would escape.
const char *const PublishedPicturesReport =
    "btoa(JSON.stringify(Array.prototype.slice.call(document.querySelectorAll('img'))\n"
    "  .filter(function (img) { return /\\.jpg/.test(img.getAttribute('src') || ''); })\n"
    "  .sort(function (a, b) { return a.getBoundingClientRect().left"
    " - b.getBoundingClientRect().left; })\n"
    "  .map(function (img) {\n"
    "    var canvas = document.createElement('canvas');\n"
    "    var w = img.naturalWidth, h = img.naturalHeight;\n"
    "    canvas.width = w; canvas.height = h;\n"
    "    var g = canvas.getContext('2d');\n"
    "    g.drawImage(img, 0, 0);\n"
    "    var at = function (x, y) { var d = g.getImageData(Math.floor(x), Math.floor(y), 1, 1).data;"
    " return [d[0], d[1], d[2]]; };\n"
    "    return { src: img.getAttribute('src'), width: w, height: h,\n"
    "      pixels: [at(w / 4, h / 4), at(3 * w / 4, h / 4), at(w / 4, 3 * h / 4),"
    " at(3 * w / 4, 3 * h / 4)] };\n"
    "  })))";

} // namespace

void tst_OrientedPhotos::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    // The installation data of this build.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(m_sources.isValid());

    // Stored 400 × 300 by the camera, each.
    m_photos = {
        {3, QStringLiteral("IMG_2101 upside down.jpg"), QSize(400, 300), QSize(400, 300), true, {}},
        {6, QStringLiteral("IMG_2102 café.jpg"), QSize(300, 400), QSize(300, 400), true, {}},
        {8, QStringLiteral("IMG_2103 l'été+.jpg"), QSize(300, 400), QSize(300, 400), true, {}},
        {6, QStringLiteral("IMG_2104.jpg"), QSize(300, 400), QSize(150, 200), false, {}},
    };

    m_site = std::make_unique<SiteFolder>();
    WebProject::setCurrent(&m_site->project);
    m_site->project.staticFiles()->rebuild();
    m_site->project.buildVirtualFolders(false);
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(1024);
    // Needed before the import, as the loop below writes one photo straight into this folder.
    QDir().mkpath(imagesFolder());

    // Imported as the image chooser and a drop import them.
    QList<QUrl> urls;
    // Imported photos are written to a separate source folder and queued for the import. The other
    // one goes directly to its final place, still carrying its orientation tag.
    for (Photo &photo : m_photos) {
        const QString folder = photo.imported ? m_sources.path() : imagesFolder();
        const QString path = folder + QLatin1Char('/') + photo.sourceName;
        QVERIFY(OrientedPhoto::writeJpeg(path, OrientedPhoto::quarters(photo.upright),
                                         photo.orientation));
        if (photo.imported)
            urls.append(QUrl::fromLocalFile(path));
        else
            photo.storedName = photo.sourceName;
    }
    QMimeData mime;
    mime.setUrls(urls);
    AsyncImageInsertion insertion(nullptr, &mime, imagesFolder(), QStringLiteral("%1/"),
                                  m_site->project.imagesVirtualFolder(), nullptr);
    QVERIFY(insertion.execWithProgress(nullptr));
    const QVector<InfoInsertion> inserted = insertion.insertedFiles();
    QCOMPARE(inserted.size(), urls.size());
    // Matches results to photos by position. This holds because the imported photos come first in
    // m_photos; one added after a photo that is not imported would receive the wrong name.
    for (int k = 0; k < inserted.size(); ++k)
        m_photos[k].storedName = inserted.at(k).storedName;

    // One page holding each photo in a component of its upright size; the
    // same components in the editor's scene.
    WebPageData *home = m_site->addPage(QStringLiteral("index.wpml"));
    m_scene = std::make_unique<WysiwygScene>();
    m_scene->setSceneRect(0, 0, 2000, 1000);
    for (int k = 0; k < m_photos.size(); ++k) {
        const Photo &photo = m_photos.at(k);
        // Left edges fall at 10, 460, 910 and 1360. The widest photo is 400, so neighbours never
        // overlap and sorting by position gives back the order of m_photos.
        auto *image = SiteFolder::addComponent<TrelmDataImage>(
            home, QRect(QPoint(10 + k * ComponentSpacing, 10), photo.shown));
        image->roll_over.setImage(photo.storedName);
        image->roll_over.setSize(image->contentRect().size());
        // The scene builds its own component from the XML of the page's one, so the editor and the
        // publication start from the same values.
        const QString id =
            m_scene->createComponent(QStringLiteral("TrelmDataImage"),
                                     image->toXmlString(QStringLiteral("dump"), true), true,
                                     QString(), false);
        WysiwygComponent *item = m_scene->componentById(id);
        auto *module = item ? qobject_cast<TrelmModuleImage *>(item->module()) : nullptr;
        QVERIFY(module);
        m_modules.append(module);
    }
    // What saving the page in the editor does: the pictures get their
    // published names.
    for (const int kind : {int(ResourceReferenceOperation::REFRESH_REF_IMAGE_IN_REFERENTIAL),
                           int(ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL)}) {
        ResourceReferenceOperation operation(&m_site->project.referential(), kind);
        operation.setProject(&m_site->project);
        home->applyOperation(&operation);
    }

    const QString output = m_site->root() + QStringLiteral("$distant/");
    GenerationRun run(&m_site->project, output, false);
    QVERIFY(run.generate());

    const HeadlessBrowser::Result browser = PageScriptProbe::show(
        output + QStringLiteral("index.html"), QLatin1String(PublishedPicturesReport));
    QVERIFY2(browser.started, "chromium is needed for these tests");
    QVERIFY(browser.finished);
    const QString report = PageScriptProbe::report(browser);
    // The page's report is read from the dumped document, where it stands in a pre element.
    const int start = browser.dom.indexOf(QLatin1String("<pre id=\"report\">"));
    QVERIFY2(start >= 0, qPrintable(report));
    const int end = browser.dom.indexOf(QLatin1String("</pre>"), start);
    // 17 is the length of the opening tag searched for above. The text between the tags should be
    // two lines: the error count, then the Base64 data.
    const QStringList lines =
        browser.dom.mid(start + 17, end - start - 17).split(QLatin1Char('\n'));
    QVERIFY2(lines.size() == 2 && lines.first().startsWith(QLatin1String("errors 0")),
             qPrintable(report));
    // Data that cannot be decoded or parsed gives an empty array, which the size check below turns
    // into a failure.
    m_published = QJsonDocument::fromJson(QByteArray::fromBase64(lines.last().toLatin1())).array();
    QVERIFY2(m_published.size() == m_photos.size(), qPrintable(report));
}

void tst_OrientedPhotos::cleanupTestCase()
{
    // The order matters: the module pointers go before the scene that owns their components,
    // background work is waited for before the site it may be reading from is removed, and the
    // current project is cleared before that project is destroyed.
    m_modules.clear();
    m_scene.reset();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    WebProject::setCurrent(nullptr);
    m_site.reset();
    QDir::setCurrent(m_previousFolder);
}

// Rows carry an index into m_photos instead of a copy of the photo. Two photos have orientation 6,
// so the suffix keeps their row names apart.
void tst_OrientedPhotos::addRows(bool importedOnly)
{
    QTest::addColumn<int>("index");
    for (int k = 0; k < m_photos.size(); ++k) {
        const Photo &photo = m_photos.at(k);
        if (importedOnly && !photo.imported)
            continue;
        QTest::addRow("%d%s", photo.orientation, photo.imported ? "" : ", as the camera saved it")
            << k;
    }
}

void tst_OrientedPhotos::storedUpright_data()
{
    // The photo that was not imported is left out: its stored pixels still lie as the camera took
    // them, and only its tag tells how to turn them.
    addRows(true);
}

void tst_OrientedPhotos::storedUpright()
{
    QFETCH(int, index);
    const Photo &stored = photo(index);
    // The pixels themselves: what any reader of the file sees.
    const QImage image(imagesFolder() + stored.storedName);
    QCOMPARE(image.size(), stored.upright);
    QCOMPARE(OrientedPhoto::quartersShown(image), QList<int>({0, 1, 2, 3}));
}

void tst_OrientedPhotos::editorShowsUpright_data()
{
    addRows();
}

void tst_OrientedPhotos::editorShowsUpright()
{
    QFETCH(int, index);
    TrelmModuleImage *module = m_modules.at(index);
    // The picture is loaded in the background and is null until then, so the check keeps the event
    // loop running while it waits.
    QTRY_VERIFY_WITH_TIMEOUT(!module->scaledImage().isNull(), 30000);
    // For the last photo this is 150 x 200, so the picture must be both turned and scaled. Swapped
    // sides would reveal a missing quarter turn.
    QCOMPARE(module->scaledImage().size(), photo(index).shown);
    QCOMPARE(OrientedPhoto::quartersShown(module->scaledImage()), QList<int>({0, 1, 2, 3}));
}

void tst_OrientedPhotos::browserShowsUpright_data()
{
    addRows();
}

void tst_OrientedPhotos::browserShowsUpright()
{
    QFETCH(int, index);
    const QJsonObject published = m_published.at(index).toObject();
    // The browser's whole finding in one line, for the message of a failure.
    const QByteArray described = QJsonDocument(published).toJson(QJsonDocument::Compact);
    // The natural size in the browser, not the size of the layout: the last photo has to be
    // published as a 150 x 200 picture, not merely displayed that small.
    QCOMPARE(QSize(published.value(QStringLiteral("width")).toInt(),
                   published.value(QStringLiteral("height")).toInt()),
             photo(index).shown);
    QList<int> quarters;
    for (const QJsonValue &pixel : published.value(QStringLiteral("pixels")).toArray()) {
        const QJsonArray rgb = pixel.toArray();
        quarters.append(
            OrientedPhoto::quarterOf(qRgb(rgb.at(0).toInt(), rgb.at(1).toInt(), rgb.at(2).toInt())));
    }
    // The samples run from top left to bottom right, so an upright picture gives 0, 1, 2, 3. One
    // left upside down would have the right size but give 3, 2, 1, 0.
    QVERIFY2(quarters == QList<int>({0, 1, 2, 3}), described.constData());
}

QUILLORA_TEST_MAIN(tst_OrientedPhotos)
#include "tst_orientedphotos.moc"
