/*
 * Takes photo albums from the editor or the data model to the saved page file, the generated site
 * folder and a headless browser, comparing the result at each stage. Every test builds its own
 * SiteFolder and makes its project the current one while it works. The two publishing tests share
 * one order: pictures written to the images folder, album placed and edited through the inspector
 * sheets, a clone saved with the page, the page read again from disk, and that reread page
 * published and shown. The quality test stays with the model and compares page files byte by byte.
 * Small helpers turn published images and definition scripts into values that can be compared.
 */
#include "support/pageeditorstandin.h"
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/photoalbum/inspectorphotoalbum_general.h"
#include "components/photoalbum/inspectorphotoalbum_settings1.h"
#include "components/photoalbum/photoalbumthumbnailpropertiesdlg.h"
#include "components/photoalbum/photoalbumimagesview.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "http_server/minihttpserver.h"
#include "model/publication/websitesynchronizationstatus.h"
#include "support/generationrun.h"
#include "support/headlessbrowser.h"
#include "support/modaldialogwatcher.h"
#include "support/pagescriptprobe.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "albumsitefixture.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/imagesettings.h"

#include <QDir>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QCheckBox>
#include <QComboBox>
#include <QRegularExpression>
#include <QToolButton>
#include <QScopeGuard>
#include <QtTest>

// A classic album of three pictures placed on a page of a two-language
// site, captioned in both languages, saved, read again and published twice,
// then shown by a real browser.
class TestPhotoAlbumPublishing : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase before and cleanupTestCase after the tests, which run in the order
    // they are declared here.
    void initTestCase();
    void cleanupTestCase();
    void placedSavedPublishedAndShown();
    void turnedSlideShowPublished();
    void defaultQualityReachesTheAlbumsPictures();

private:
    // Working directory found at the start. It is process-wide, so cleanupTestCase puts it back.
    QString m_previousFolder;
};

namespace {

// Decodes the pixels instead of trusting the size in the file's header. A missing or undecodable
// file gives the invalid QSize(-1, -1), which equals no expected size, so the caller's comparison
// fails.
QSize decodedSize(const QString &path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    return image.isNull() ? QSize() : image.size();
}

// The published definition scripts must be bare JSON in spite of their .js ending. On a parse
// error the reason is only logged and an empty object returned, so the failure appears in the
// caller's comparisons.
QJsonObject parsedScript(const QString &path)
{
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(TestFiles::readText(path), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << path << error.errorString();
    return document.object();
}

// Keeps the order of the images array. An image without a comment gives an empty string, so the
// list always has one entry per image and a lost caption can't shift the others.
QStringList comments(const QJsonObject &script)
{
    QStringList result;
    for (const QJsonValue &image : script.value(QStringLiteral("images")).toArray())
        result << image.toObject().value(QStringLiteral("comment")).toString();
    return result;
}

} // namespace

void TestPhotoAlbumPublishing::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    // The installation data of this build: the page libraries.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    // One library file stands for all of them. If it isn't found, QtTest runs none of the tests,
    // instead of letting each fail later for a less obvious reason.
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "jquery.js"));
}

void TestPhotoAlbumPublishing::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

// An album of the application's default quality gives it to its pictures
// as their own: once the default changes, its page prepares them again and
// is saved, and a page without album stays as it was.
void TestPhotoAlbumPublishing::defaultQualityReachesTheAlbumsPictures()
{
    ImageSettings *settings = ApplicationSettings::instance().imageSettings();
    const int previous = settings->defaultQuality();
    // The settings object is shared by the whole application. The guard restores the old value
    // even when a failed QCOMPARE or QVERIFY returns early, so other tests don't inherit 80 or 40.
    const auto restore = qScopeGuard([settings, previous] { settings->setDefaultQuality(previous); });
    settings->setDefaultQuality(80);
    SiteFolder site;
    WebProject::setCurrent(&site.project);
    // Declared after the site, so it runs before the site is destroyed, and the current project
    // never points to a dead object.
    const auto current = qScopeGuard([] { WebProject::setCurrent(nullptr); });
    const QString images = site.project.projectContext().imagesFolder();
    QVERIFY(QDir().mkpath(images));
    QVERIFY(TestFiles::gradientImage(QSize(300, 200)).save(images + "photo.jpg"));
    WebPageData *albumPage = site.addPage(QStringLiteral("album.wpml"));
    WebPageData *plainPage = site.addPage(QStringLiteral("plain.wpml"));
    auto *album = SiteFolder::addComponent<TrelmDataPhotoAlbum>(albumPage, QRect(0, 0, 400, 320));
    auto *ownQuality = SiteFolder::addComponent<TrelmDataPhotoAlbum>(albumPage, QRect(0, 400, 400, 320));
    // The counterexample: a quality chosen for this album itself, different from both defaults
    // used here (80, then 40), so that a wrongly applied default would show.
    ownQuality->custom_image_compression = 90;
    for (TrelmDataPhotoAlbum *each : {album, ownQuality}) {
        QVERIFY(each->img_collection.addImage(QStringLiteral("photo.jpg")));
        setUpAlbumPublication(*each, QStringLiteral("album.wpml"));
    }
    QCOMPARE(album->img_collection.images().at(0).big_img.transformation().quality(), 80);
    // Both pages go to disk while the default is still 80. These files are the baseline for the
    // comparisons after the change.
    for (WebPageData *page : {albumPage, plainPage}) {
        page->markModified();
        QVERIFY(page->save());
    }
    const QString pages = site.project.projectContext().pagesFolder();
    const QByteArray albumBefore = TestFiles::readText(pages + "album.wpml");
    const QByteArray plainBefore = TestFiles::readText(pages + "plain.wpml");
    // Copied before the default changes, since the same page object is asked again afterwards.
    const QString pageId = albumPage->publicationReference().modificationId();

    settings->setDefaultQuality(40);
    // Expected effect: the first album's picture goes from 80 to 40, the other stays at 90, the
    // album page gets new bytes and a new modification id. Checking through the pointers taken
    // earlier shows that the loaded objects are updated, not just the files.
    site.project.resaveWithDefaultImageQuality();
    QCOMPARE(album->img_collection.images().at(0).big_img.transformation().quality(), 40);
    QCOMPARE(ownQuality->img_collection.images().at(0).big_img.transformation().quality(), 90);
    QVERIFY(TestFiles::readText(pages + "album.wpml") != albumBefore);
    QVERIFY(albumPage->publicationReference().modificationId() != pageId);
    QCOMPARE(TestFiles::readText(pages + "plain.wpml"), plainBefore);

    // Nothing more changes with the same default.
    const QByteArray albumAfter = TestFiles::readText(pages + "album.wpml");
    site.project.resaveWithDefaultImageQuality();
    QCOMPARE(TestFiles::readText(pages + "album.wpml"), albumAfter);
}

// Follows one album through three objects: `placed` in the editor's scene, its clone in `home`,
// and `album` read back from the file. Publishing is checked against the last one, so whatever
// saving loses would show up there.
void TestPhotoAlbumPublishing::placedSavedPublishedAndShown()
{
    // The order matters: the first language publishes its definition script without a suffix, the
    // second as `_en`, as the file names checked below show.
    SiteFolder site({QStringLiteral("fr"), QStringLiteral("en")});
    site.project.staticFiles()->rebuild();
    WebProject::setCurrent(&site.project);
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    const QString images = site.project.projectContext().imagesFolder();
    QVERIFY(QDir().mkpath(images));
    QVERIFY(TestFiles::gradientImage(QSize(1200, 900)).save(images + "photo.jpg"));
    // ARGB32 has an alpha channel, so the fill's alpha of 100 out of 255 is kept and the PNG
    // really is translucent.
    QImage transparent = TestFiles::gradientImage(QSize(640, 480)).convertToFormat(QImage::Format_ARGB32);
    transparent.fill(qRgba(0, 90, 200, 100));
    QVERIFY(transparent.save(images + "glass.png"));
    // Integer division makes squares of 30 pixels with values 0 to 3: at x = 95, y = 40 the sum is
    // 3 + 1 = 4, which gives 0.
    QVERIFY(TestFiles::writeText(images + "plain.gif", TestFiles::gifImage(QSize(300, 300), [](int x, int y) { return (x / 30 + y / 30) % 4; })));
    QStringList pictures{"photo.jpg", "glass.png", "plain.gif"};

    // Placed as the user places it; its pictures added on its general page,
    // the last one moved up there.
    // The page editor with the album's general and gallery pages, edited in
    // English.
    PageEditorStandIn editor(
        PageViewStandIn::sheetsOf<InspectorPhotoAlbum_general, InspectorPhotoAlbum_settings1>(),
        QStringLiteral("en"));
    WysiwygScene &scene = *editor.scene();
    auto *general = editor.sheet<InspectorPhotoAlbum_general>();
    QVERIFY(general);
    // The component is created from the XML of a default album. createComponent returns an id,
    // which the scene then resolves to the item.
    WysiwygComponent *item = scene.componentById(scene.createComponent(
        QStringLiteral("TrelmDataPhotoAlbum"), TrelmDataPhotoAlbum().toXmlString("dump", true), true,
        QString(), true));
    QVERIFY(item);
    auto *placed = dynamic_cast<TrelmDataPhotoAlbum *>(item->componentData());
    QVERIFY(placed);
    // A new album's starting look.
    QCOMPARE(placed->geometry.size, QSize(400, 320));
    QVERIFY(placed->design.fit_image_to_slideshow);
    QCOMPARE(placed->design.inner_slideshow_image_margin, 0);
    QVERIFY(!placed->design.open_popup_when_clicking);
    QVERIFY(!placed->xml_definition.reference().modificationId().isEmpty());
    // Selecting the item is what gives the general page its album, as the next check confirms. It
    // has to come before any picture is added.
    item->setSelected(true);
    QCOMPARE(general->editedAlbum(), item->module()->referenceData());
    // Answers with the list at once, so no one has to choose files. The list is captured by
    // reference and must outlive the calls to the chooser.
    general->setImageChooser([&pictures](QWidget *) { return pictures; });
    // Invoked by name, and run directly because the object lives in this thread. A failed call
    // would only return false, so the count of 3 below is what proves that it ran.
    QMetaObject::invokeMethod(general, "addImage");
    PhotoAlbumImagesView *list = general->imagesView();
    QCOMPARE(list->count(), 3);
    // Row 2 is plain.gif, the last picture; one step up puts it between photo.jpg and glass.png.
    list->item(2)->setSelected(true);
    QMetaObject::invokeMethod(general, "upCurrentImage");
    pictures = QStringList{"photo.jpg", "plain.gif", "glass.png"};
    QCOMPARE(placed->img_collection.imageNames(), pictures);
    placed->geometry.pos = QPoint(30, 40);
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")}) {
        TrelmLanguageDataPhotoAlbum *texts = placed->languageData(language, true);
        // The page gave every picture empty captions in both languages.
        QCOMPARE(texts->imageTexts().size(), 3);
        // Captions are filled in again in the order of the pictures, and that order alone ties
        // them together: the second caption must belong to plain.gif, which the browser check
        // relies on.
        texts->clearImageTexts();
        for (const QString &name : pictures) {
            PhotoAlbumImageTexts caption;
            caption.setDescription(language + QStringLiteral(": ") + name);
            texts->appendImageTexts(caption);
        }
    }
    // Done before cloning, so that the page's copy carries the refreshed state.
    placed->refreshDefinitionFile();
    home->components().append(placed->clone());

    // Saved, then read again from its file.
    QString error;
    QVERIFY2(home->save(&error), qPrintable(error));
    // The XML is taken before the cache is cleared; `home` isn't used after that point.
    const QString saved = home->components().at(0)->toXmlString(QStringLiteral("dump"), true);
    site.project.pageCache()->clear();
    // A new page object loaded from disk can't hand back what was still in memory. It then takes
    // the old page's place in the cache under the same name.
    auto *reread = new WebPageData(&site.project, QStringLiteral("index.wpml"));
    QVERIFY2(reread->load(QString(), &error), qPrintable(error));
    site.project.pageCache()->insert(QStringLiteral("index.wpml"), reread);
    QCOMPARE(reread->components().size(), 1);
    auto *album = dynamic_cast<TrelmDataPhotoAlbum *>(reread->components().at(0));
    QVERIFY(album);
    // Comparing the whole XML covers everything the album writes, not just the properties checked
    // one by one.
    QCOMPARE(album->toXmlString(QStringLiteral("dump"), true), saved);
    QCOMPARE(album->img_collection.imageNames(), pictures);
    // The folder is built from the page's name and the album's unid: index.wpml gives zu_index_p,
    // and the unid keeps albums on the same page apart.
    const QString folder = QStringLiteral("zu_index_p/pa_") + album->unid + QLatin1Char('/');
    QCOMPARE(album->imageFolder(), folder);

    // Published: the pictures, the scripts of both languages.
    WebSiteSynchronizationStatus status;
    // The same info and status serve both runs below, while each ProjectGeneration ends with its
    // block before the next one starts.
    PublisherInformations info = GenerationRun::makeInfo(&site.project, site.preview(), true);
    {
        ProjectGeneration run(nullptr, &info, &status);
        run.generate_1();
        QVERIFY(run.generate_2());
        // With each thumbnail's copy for screens of two pixels per CSS pixel.
        QCOMPARE(run.imageTasks().size(), 9);
        QVERIFY(run.failedFiles().isEmpty());
    }
    const QString out = site.preview() + folder;
    // Thumbnails are square whatever the picture's proportions: 1200 x 900 and 300 x 300 both give
    // 90 x 90, and 180 x 180 for the double size.
    for (const QString name : {"th_photo.jpg", "th_glass.png", "th_plain.gif"}) {
        QCOMPARE(decodedSize(out + name), QSize(90, 90));
        QCOMPARE(decodedSize(out + "2x_" + name), QSize(180, 180));
    }
    // Big images are only ever reduced: 1200 x 900 shrinks by two thirds to 800 x 600, while 640 x
    // 480 and 300 x 300 already fit and keep their size. This gallery type gets no `sl_` image.
    QCOMPARE(decodedSize(out + "big_photo.jpg"), QSize(800, 600));
    QCOMPARE(decodedSize(out + "big_glass.png"), QSize(640, 480));
    QCOMPARE(decodedSize(out + "big_plain.gif"), QSize(300, 300));
    QVERIFY(!QFileInfo::exists(out + "sl_photo.jpg"));

    const QJsonObject french = parsedScript(out + "photo-album-definition.js");
    const QJsonObject english = parsedScript(out + "photo-album-definition_en.js");
    QCOMPARE(comments(french), QStringList({"fr: photo.jpg", "fr: plain.gif", "fr: glass.png"}));
    QCOMPARE(comments(english), QStringList({"en: photo.jpg", "en: plain.gif", "en: glass.png"}));
    QCOMPARE(french.value("global_config").toObject().value("gallery_type").toInt(), 0);
    const QJsonObject first = english.value("images").toArray().at(0).toObject();
    QCOMPARE(first.value("fn").toString(), QStringLiteral("photo.jpg"));
    // The script gives the width of the published big image, 800, not the 1200 of the source.
    QCOMPARE(first.value("size").toObject().value("w").toInt(), 800);
    QCOMPARE(first.value("mod").toString(), album->img_collection.at(0).big_img.modificationId());

    // Nothing changed: a second run builds no image.
    {
        ProjectGeneration again(nullptr, &info, &status);
        again.generate_1();
        QVERIFY(again.generate_2());
        // No image is built, yet the files must still be listed as generated: an unchanged file
        // remains part of the site.
        QCOMPARE(again.imageTasks().size(), 0);
        QVERIFY(again.generatedFiles().contains(folder + "th_plain.gif"));
        QVERIFY(again.generatedFiles().contains(folder + "photo-album-definition_en.js"));
    }

    // Shown by a browser: the page's scripts run without error, the
    // container stands where it was placed, and the definition script of
    // the page's language loads as JSON from the folder the container names.
    const QString pageFile = site.project.pageHtmlFileName(reread, QStringLiteral("en"), true);
    QString page = QString::fromUtf8(TestFiles::readText(site.preview() + pageFile));
    QVERIFY2(page.contains(QLatin1String("zu-gallery param[config_key(")), qPrintable(pageFile));
    // Placed right after the head tag, so the error handler is installed before any of the page's
    // own scripts can fail.
    page.replace(QLatin1String("<head>"),
                 QLatin1String("<head>") + HeadlessBrowser::firstFrameHold()
                     + QLatin1String("<script>window.zuErrors = [];"
                               "window.onerror = function (m) { window.zuErrors.push(m); };"
                               "</script>"));
    // The report is written in two steps: errors and box on load, then the album's data once the
    // definition script has been fetched. If the fetch fails, the first part is still there,
    // followed by the reason. The folder comes from the container's class name, between the
    // brackets of config_key.
    page.replace(QLatin1String("</body>"),
                 QLatin1String(
                     "<pre id=\"report\"></pre><script>\n"
                     "window.addEventListener('load', function () {\n"
                     "  var g = document.querySelector('.zu-gallery');\n"
                     "  var b = g.getBoundingClientRect();\n"
                     "  var key = /config_key\\(([^)]*)\\)/.exec(g.className)[1];\n"
                     "  var report = document.getElementById('report');\n"
                     "  var head = 'errors ' + window.zuErrors.length + ' ' + window.zuErrors.join('|')\n"
                     "    + '\\ngallery ' + b.left + ' ' + b.top + ' ' + b.width + ' ' + b.height;\n"
                     "  report.textContent = head;\n"
                     "  fetch(key + '/photo-album-definition_en.js').then(function (r) { return r.text(); })\n"
                     "    .then(function (t) { var d = JSON.parse(t);\n"
                     "      report.textContent = head + '\\nimages ' + d.images.length + ' '\n"
                     "        + d.images[1].comment + ' ' + d.normal_config.cols; })\n"
                     "    .catch(function (e) { report.textContent = head + '\\nfailed ' + e; });\n"
                     "});\n"
                     "</script></body>"));
    // Written beside the generated page, so relative addresses still resolve and the generated
    // file stays as published.
    QVERIFY(TestFiles::writeText(site.preview() + "zz_album.html", page.toUtf8()));

    // Served over HTTP because Chromium refuses to fetch files from a page opened as a local file.
    MiniHttpServer server;
    QVERIFY(server.serve(site.preview() + "zz_album.html"));
    // The virtual time budget lets Chromium run through up to 10000 ms of page time before it
    // dumps the document, which gives the fetch time to finish.
    const HeadlessBrowser::Result browser = HeadlessBrowser::dumpDom(
        QStringLiteral("http://127.0.0.1:%1/zz_album.html").arg(server.port()),
        {"--virtual-time-budget=10000"});
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString &dom = browser.dom;
    const QString report = dom.mid(dom.indexOf(QLatin1String("id=\"report\"")), 400);
    // The dump also contains the script's source, but there no number follows the word, so only
    // the written report can match.
    QVERIFY2(dom.contains(QLatin1String("errors 0 ")), qPrintable(report));
    // 400 by 320 is the size of a new album. The line break closes the match, so a height such as
    // 320.5 would not pass.
    const QRegularExpression box(QStringLiteral("gallery (-?[\\d.]+) (-?[\\d.]+) 400 320\\n"));
    QVERIFY2(box.match(dom).hasMatch(), qPrintable(report));
    QVERIFY2(dom.contains(QLatin1String("images 3 en: plain.gif 4")), qPrintable(report));
    WebProject::setCurrent(nullptr);
}

// A slide-show album whose second picture the user turned through the
// photo properties dialog: saved, read again, published and shown.
void TestPhotoAlbumPublishing::turnedSlideShowPublished()
{
    SiteFolder site({QStringLiteral("fr"), QStringLiteral("en")});
    site.project.staticFiles()->rebuild();
    WebProject::setCurrent(&site.project);
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    const QString images = site.project.projectContext().imagesFolder();
    QVERIFY(QDir().mkpath(images));
    const QStringList pictures{"one.jpg", "two.jpg", "three.jpg"};
    // All three pictures have the same size, so a difference between the published ones can only
    // come from the turn.
    for (const QString &name : pictures)
        QVERIFY(TestFiles::gradientImage(QSize(1200, 900)).save(images + name));

    // The page editor with the album's general and gallery pages, edited in
    // English.
    PageEditorStandIn editor(
        PageViewStandIn::sheetsOf<InspectorPhotoAlbum_general, InspectorPhotoAlbum_settings1>(),
        QStringLiteral("en"));
    WysiwygScene &scene = *editor.scene();
    auto *general = editor.sheet<InspectorPhotoAlbum_general>();
    auto *settings = editor.sheet<InspectorPhotoAlbum_settings1>();
    WysiwygComponent *item = scene.componentById(scene.createComponent(
        QStringLiteral("TrelmDataPhotoAlbum"), TrelmDataPhotoAlbum().toXmlString("dump", true), true,
        QString(), true));
    QVERIFY(item);
    item->setSelected(true);
    auto *placed = dynamic_cast<TrelmDataPhotoAlbum *>(item->componentData());
    QVERIFY(placed);
    general->setImageChooser([&pictures](QWidget *) { return pictures; });
    QMetaObject::invokeMethod(general, "addImage");
    QCOMPARE(placed->img_collection.imageNames(), pictures);

    // The slide-show type chosen on the gallery page.
    auto *types = settings->findChild<QComboBox *>(QStringLiteral("cb_gallery_type"));
    QVERIFY(types);
    // Setting the index from code doesn't emit activated, which Qt reserves for a user's choice,
    // so the signal is emitted by hand.
    types->setCurrentIndex(2);
    emit types->activated(2);
    QCOMPARE(placed->design.gallery_type, int(PhotoAlbumDesign::DiaporamaAuto));
    // Pictures keep their proportions instead of filling the album's box.
    auto *fit = settings->findChild<QCheckBox *>(QStringLiteral("cb_crop_slideshow_image"));
    // The box must be checked beforehand: a click toggles it, and on an unchecked box it would
    // switch the option on instead of off.
    QVERIFY(fit && fit->isChecked());
    fit->click();
    QVERIFY(!placed->design.fit_image_to_slideshow);

    // The second picture turned clockwise in the photo properties dialog.
    PhotoAlbumImagesView *list = general->imagesView();
    // Row 1 is two.jpg; the properties call below works on the current row, so this comes first.
    list->setCurrentRow(1);
    ModalDialogWatcher watcher;
    bool turned = false;
    // Installed before the dialog opens, because editCurrentPhotoProperties doesn't return until
    // the dialog is done. Other dialogs are declined, and `turned` stops a second pass from adding
    // another quarter turn.
    watcher.setHandler([&turned](QWidget *dialog, const QString &) {
        if (!qobject_cast<PhotoAlbumThumbnailPropertiesDlg *>(dialog) || turned)
            return false;
        turned = true;
        // The button is found by its English tooltip, so a changed text or another interface
        // language would leave it unclicked. The check for 90 degrees below would then fail, not
        // the one on `turned`.
        for (QToolButton *button : dialog->findChildren<QToolButton *>()) {
            if (button->toolTip() == QLatin1String("Rotate clockwise"))
                button->click();
        }
        // Called by name because the handler only has a QWidget pointer; accept is a slot of
        // QDialog.
        return QMetaObject::invokeMethod(dialog, "accept");
    });
    general->editCurrentPhotoProperties();
    QVERIFY(turned);
    // Asked from the item again, so that the checks see the data it holds after the dialog rather
    // than an earlier pointer.
    placed = dynamic_cast<TrelmDataPhotoAlbum *>(item->componentData());
    QCOMPARE(placed->img_collection.at(1).thumbnailRotation(), 90);
    QCOMPARE(placed->img_collection.at(1).sl_img.transformation().rotation(), 90);
    home->components().append(placed->clone());

    // Saved and read again: the type and the turn are kept.
    QString error;
    QVERIFY2(home->save(&error), qPrintable(error));
    site.project.pageCache()->clear();
    auto *reread = new WebPageData(&site.project, QStringLiteral("index.wpml"));
    QVERIFY2(reread->load(QString(), &error), qPrintable(error));
    site.project.pageCache()->insert(QStringLiteral("index.wpml"), reread);
    // The empty case is handled first because at(0) on an empty list is an error; a null album
    // then fails the check below.
    auto *album = reread->components().isEmpty() ? nullptr : dynamic_cast<TrelmDataPhotoAlbum *>(reread->components().at(0));
    QVERIFY(album);
    QCOMPARE(album->design.gallery_type, int(PhotoAlbumDesign::DiaporamaAuto));
    QCOMPARE(album->img_collection.at(1).sl_img.transformation().rotation(), 90);
    QCOMPARE(album->img_collection.at(0).sl_img.transformation().rotation(), 0);

    // Published: a slide show needs its slide-show images only.
    WebSiteSynchronizationStatus status;
    PublisherInformations info = GenerationRun::makeInfo(&site.project, site.preview(), true);
    {
        ProjectGeneration run(nullptr, &info, &status);
        run.generate_1();
        QVERIFY(run.generate_2());
        QVERIFY(run.failedFiles().isEmpty());
    }
    const QString out = site.preview() + album->imageFolder();
    // The filter takes any image, not only `sl_` files, so a leftover thumbnail or big image would
    // make the list differ. Sorting by name puts three before two.
    const QStringList published =
        QDir(out).entryList({"*.jpg", "*.jpeg", "*.png", "*.gif"}, QDir::Files, QDir::Name);
    QCOMPARE(published, QStringList({"sl_one.jpg", "sl_three.jpg", "sl_two.jpg"}));
    const QSize upright = decodedSize(out + "sl_one.jpg");
    const QSize turnedSize = decodedSize(out + "sl_two.jpg");
    // Validity is checked first, so that an unreadable file is reported as such and not as a wrong
    // orientation.
    QVERIFY(upright.isValid() && turnedSize.isValid() && decodedSize(out + "sl_three.jpg").isValid());
    const auto text = [](const QSize &size) {
        return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
    };
    // The sources are 4:3, so an unturned image is wider than high and a quarter turn makes it
    // higher than wide. The exact size is left open.
    QVERIFY2(upright.width() > upright.height(), qPrintable(text(upright)));
    QVERIFY2(turnedSize.height() > turnedSize.width(), qPrintable(text(turnedSize)));

    // Shown by a browser without a script error.
    const QString pageFile = site.project.pageHtmlFileName(reread, QStringLiteral("en"), true);
    QVERIFY2(TestFiles::readText(site.preview() + pageFile).contains("zu-gallery"),
             qPrintable(pageFile));
    const HeadlessBrowser::Result browser = PageScriptProbe::show(site.preview() + pageFile, "''");
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString report = PageScriptProbe::report(browser);
    QVERIFY2(browser.dom.contains(QLatin1String("errors 0 ")), qPrintable(report));
    WebProject::setCurrent(nullptr);
}

// The moc output is included below because the Q_OBJECT class is defined in this source file, not
// in a header.
QUILLORA_TEST_MAIN(TestPhotoAlbumPublishing)
#include "tst_photoalbumpublishing.moc"
