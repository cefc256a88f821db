/*
 * Takes one stored page of the old format through two readings: loaded, converted and saved, then
 * opened again from the folder, generated and shown. The same list of class names is expected
 * after both readings, so the saved page must give the components that the conversion gave.
 * Components are picked by position, which ties the later checks to the order of that list. The
 * film clip.mpg is followed from the saved page to the address in the published one. Generation
 * runs twice, once for publication and once for the local preview that the browser opens.
 */
#include "support/reopenedsite.h"
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/embedded/trelmdatahtml.h"
#include "components/forms/trelmdatacontactform.h"
#include "components/image/trelmdataimage.h"
#include "components/media/trelmdatasound.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "support/generationrun.h"
#include "support/pagescriptprobe.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// A site of the previous generation with one each of its image, form,
// album, gallery, slide show and media components: opened, saved and
// opened again as current components, published, and shown by a real
// browser.
class TestOldMediaSiteInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensSavesReopensPublishesAndShows();

private:
    static QStringList classNames(const WebPageData *page);

    QString m_previousFolder;
};

void TestOldMediaSiteInBrowser::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "jquery.js"));
}

void TestOldMediaSiteInBrowser::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

// Gives the names in page order, so one comparison checks the number, kind and order of the
// components.
QStringList TestOldMediaSiteInBrowser::classNames(const WebPageData *page)
{
    QStringList names;
    for (const auto &component : page->components())
        names << component->className();
    return names;
}

void TestOldMediaSiteInBrowser::opensSavesReopensPublishesAndShows()
{
    SiteFolder site({QStringLiteral("en")});
    const ProjectContext &context = site.project.projectContext();
    const QString pagePath = context.pagesFolder() + "index.wpml";
    QVERIFY(TestFiles::writeText(
        pagePath, TestFiles::readText(QLatin1String(TestPaths::SourceDir)
                                      + "/tests/model/data/older-media-site/index.wpml")));
    QVERIFY(QDir().mkpath(context.imagesFolder()));
    // Drawn here so that its size is known: 640 by 480 is expected back from the converted image
    // component.
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QVERIFY(picture.save(context.imagesFolder() + "photo.jpg", "JPEG"));
    QVERIFY(QDir().mkpath(context.trelmaticFilesFolder()));
    // Text will do as content, since the checks look only at the file's name and address.
    QVERIFY(TestFiles::writeText(context.trelmaticFilesFolder() + "clip.mpg", "not really a film"));
    site.project.projectFileName() = QStringLiteral("web_project.xml");
    QVERIFY(site.project.save());

    WebProject old;
    QVERIFY(old.load(site.root(), false));
    WebProject::setCurrent(&old);
    // The checks below rely on these positions: 0 is the image, 1 the form, 5 the sound and 7 the
    // block that holds the film's markup. Positions 2 to 4 share one class, because the older
    // album, gallery and slide show all become photo albums.
    const QStringList current{
        QStringLiteral("TrelmDataImage"),      QStringLiteral("TrelmDataContactForm"),
        QStringLiteral("TrelmDataPhotoAlbum"), QStringLiteral("TrelmDataPhotoAlbum"),
        QStringLiteral("TrelmDataPhotoAlbum"), QStringLiteral("TrelmDataSound"),
        QStringLiteral("TrelmDataVideo"),      QStringLiteral("TrelmDataHtml"),
        QStringLiteral("TrelmDataHtml")};
    WebPageData *page = old.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(page);
    // Compared before any access by position: QCOMPARE leaves the function on a difference, so
    // at(0) is not reached on a page without components.
    QCOMPARE(classNames(page), current);
    auto *image = dynamic_cast<TrelmDataImage *>(page->components().at(0));
    QVERIFY(image);
    // The open site's picture gives its own size.
    QCOMPARE(image->geometry.size_kp_ratio, QSize(640, 480));
    // The box stays at 100 by 50, a ratio of 2:1, although the picture's ratio is 4:3. Only
    // size_kp_ratio follows the picture.
    QCOMPARE(image->geometry.size, QSize(100, 50));

    QString error;
    QVERIFY2(page->save(&error), qPrintable(error));
    const QByteArray saved = TestFiles::readText(pagePath);
    // The last entry is no older key: the saved page has to name the film without its folder, as
    // clip.mpg alone.
    for (const char *older : {"WebComp", "LanguageDependantData", "ImageGallery", "freezed_ratio",
                              "zu_files/clip.mpg"})
        QVERIFY2(!saved.contains(older), older);
    QVERIFY(old.save());
    // old stops being the current project before the folder is opened a second time. Until
    // loadPage() is called again below, page still means the one read through old.
    WebProject::setCurrent(nullptr);

    ReopenedSite reopenedSite(site.root());
    QVERIFY(reopenedSite.isOpen());
    WebProject &reopened = reopenedSite.project();
    page = reopened.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(page);
    QCOMPARE(classNames(page), current);
    auto *form = dynamic_cast<TrelmDataContactForm *>(page->components().at(1));
    auto *sound = dynamic_cast<TrelmDataSound *>(page->components().at(5));
    auto *video = dynamic_cast<TrelmDataHtml *>(page->components().at(7));
    // A failed cast gives null, so this one check covers all three pointers before they are used.
    QVERIFY(form && sound && video);
    QCOMPARE(form->form_items.count(), 3);
    // The fourth number is the alpha value, so the transparency has to survive saving as well as
    // the red.
    QCOMPARE(form->field_bg_color.color(), QColor(255, 0, 0, 128));
    QCOMPARE(sound->data.file.trimmedUrl(), QStringLiteral("clip.mpg"));
    // The stored code holds a placeholder instead of an address. In the published index.html the
    // same film must appear as zu_files/clip.mpg.
    QVERIFY(video->html_data.code().contains(QLatin1String("ZU_INTERN_URL[clip.mpg]")));

    // Published: the attached film is one of the files the publication
    // sends, and the page's markup points at it.
    QTemporaryDir published;
    QVERIFY(published.isValid());
    {
        // run is given the address of info, so info is declared first and outlives it.
        PublisherInformations info =
            GenerationRun::makeInfo(&reopened, published.path() + QLatin1Char('/'), false);
        ProjectGeneration run(nullptr, &info, nullptr);
        // The steps run in this order, and only the result of the second is checked.
        run.generate_1();
        QVERIFY(run.generate_2());
        QVERIFY2(run.generatedFiles().contains(QStringLiteral("zu_files/clip.mpg")),
                 qPrintable(run.generatedFiles().join(QLatin1Char(' '))));
    }
    QVERIFY(TestFiles::readText(published.path() + "/index.html").contains("zu_files/clip.mpg"));

    // Shown by a browser from the local preview without a script error.
    GenerationRun run(&reopened, site.preview(), true);
    QVERIFY(run.generate());
    const HeadlessBrowser::Result browser = PageScriptProbe::show(
        site.preview() + "index.html",
        QStringLiteral("(function () { return 'embeds ' + document.querySelectorAll('embed').length;"
                       " })()"));
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString report = PageScriptProbe::report(browser);
    // The probe's findings are looked up in the dom of the shown page. A page with two embed
    // elements yields the text "embeds 2".
    QVERIFY2(browser.dom.contains(QLatin1String("errors 0 ")), qPrintable(report));
    QVERIFY2(browser.dom.contains(QLatin1String("embeds 2")), qPrintable(report));
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(TestOldMediaSiteInBrowser)
#include "tst_oldmediasiteinbrowser.moc"
