/*
 * Takes a picture and a document through a site's life: dropped into the resource manager,
 * renamed, saved, read again by a second main window and generated. The manager runs as a modal
 * dialog that holds up its caller, so a polling timer does the work from within the dialog's event
 * loop. The virtual paths noted there are the keys by which the later steps find both resources,
 * whatever their shown names have become. The first window is gone before the second opens the
 * site, so the second has to load it from disk.
 */
#include "app/shell/sitesession.h"
#include "support/sitefiles.h"
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "model/resources/resourcefileinfo.h"
#include "model/resources/resourcefileinfolist.h"
#include "editor/resources/resourcesfilestreeview.h"
#include "editor/resources/resourcesimagestreeview.h"
#include "editor/resources/resourcesmanagerdialog.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "model/settings/applicationsettings.h"
#include "app/shell/mainwindow.h"
#include "editor/view/wysiwygview.h"
#include "model/resources/currentwebspace.h"
#include "model/resources/imageresource.h"
#include "model/resources/virtualfolder.h"
#include "model/site/projectcontext.h"
#include "support/generationrun.h"
#include "support/messageboxanswerer.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QMimeData>
#include <QTabWidget>
#include <QUrl>
#include <QtTest>

namespace {

// Shows an image of the site and links to a resource file.
class ShowingComponent : public LinkingComponent
{
public:
    // The file goes to the base class as the link's target, the image into the member. The
    // published id set here is the name under which the test later looks for the picture in the
    // output.
    ShowingComponent(const QString &image, const QString &file)
        : LinkingComponent(file, HyperLink::FileLink)
        , picture(image)
    {
        picture.setPublishedId(QStringLiteral("shown.png"));
        picture.setModificationId(QStringLiteral("image-id"));
    }

    // The base class generates the link first; the picture is then handed to the generation by
    // address, so this component has to stay alive while the generation uses it.
    void generateElement(HTMLGenerationContext *context, int zOrder) override
    {
        LinkingComponent::generateElement(context, zOrder);
        context->generation()->addImage(context, &picture);
    }

    ImageResource picture;
};

// Drops the local file path on tree as a file manager does.
void dropFile(VirtualTreeView *tree, const QString &path)
{
    // Lives on the stack, which is enough because sendEvent() returns only after the event has
    // been handled.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Sent to the viewport, since that is the widget of an item view that receives drags. The
    // enter event goes first and must be accepted, as in a real drag.
    QApplication::sendEvent(tree->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &drop);
    QVERIFY(drop.isAccepted());
}

} // namespace

// The whole way of a resource: into the site through the resource manager
// of a real main window, renamed, kept over a save and a reopening, and
// published by the generation.
class tst_ResourceManagerPath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void imageAndDocumentFromDropToPublication();

private:
    QTemporaryDir mInstallation;
};

void tst_ResourceManagerPath::initTestCase()
{
    QVERIFY(mInstallation.isValid());
    // Set before the settings are first asked for below, so that the configuration is looked for
    // in the temporary folder.
    qputenv("XDG_CONFIG_HOME", mInstallation.filePath("config").toLocal8Bit());
    QVERIFY(QDir::setCurrent(QString::fromLatin1(TestPaths::BinaryDir)));
    ApplicationSettings::instance().setCustomDataFolder(mInstallation.path() + "/data/");
    CurrentWebSpace::instance().clear();
}

void tst_ResourceManagerPath::imageAndDocumentFromDropToPublication()
{
    const QString root = mInstallation.filePath("sites/bakery/");
    QVERIFY(TestFiles::writeText(root + "web_project.xml", SiteFiles::projectText()));
    QVERIFY(TestFiles::writeText(root + "web_pages/index.wpml", SiteFiles::pageText("Home")));
    const QString photo = mInstallation.filePath("disk/bread photo.png");
    QDir().mkpath(mInstallation.filePath("disk"));
    QVERIFY(TestFiles::gradientImage(QSize(64, 48)).save(photo, "PNG"));
    const QString manual = mInstallation.filePath("disk/price list.pdf");
    QVERIFY(TestFiles::writeText(manual, "%PDF-1.4 prices"));

    // Filled inside the dialog and needed after the first window has gone, hence declared outside
    // its block.
    QString storedImage;
    QString storedFile;
    {
        MainWindow window;
        QVERIFY(window.sites().open(root, false, false));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Stands ready to press Ok if a message box appears; the check at the end of the block
        // demands that none did.
        MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
        bool done = false;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<ResourcesManagerDialog *>(QApplication::activeModalWidget());
            // A tick may come before the dialog is up or after the work is done; both are passed
            // over.
            if (!dialog || !dialog->isVisible() || done)
                return;
            // Set before the work, so that a tick delivered while the drops are handled does not
            // start it a second time.
            done = true;
            auto *images = dialog->findChild<ResourcesImagesTreeView *>("treeWidget_images");
            dropFile(images, photo);
            VirtualTreeViewItem *image = images->currentItem();
            QVERIFY(image);
            storedImage = image->virtualPath();
            image->setText(0, QStringLiteral("Bread.png"));

            dialog->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(1);
            auto *files = dialog->findChild<ResourcesFilesTreeView *>("treeWidget_files");
            dropFile(files, manual);
            VirtualTreeViewItem *file = files->currentItem();
            QVERIFY(file);
            storedFile = file->virtualPath();
            // Given without an extension, unlike "Bread.png" above; the reopened site must show it
            // as "Prices 2026.pdf".
            file->setText(0, QStringLiteral("Prices 2026"));
            // Closes the dialog and so lets showManager() return. The new names are expected to
            // survive, though the dialog is rejected.
            dialog->reject();
        });
        poll.start();
        // Does not return until the timer's lambda has closed the dialog, so the timer must be
        // running already.
        ResourcesManagerDialog::showManager(&window, QStringLiteral("images"));
        QVERIFY(done);
        QVERIFY(!storedImage.isEmpty());
        // The space of "price list.pdf" is percent-encoded and the percent sign then replaced,
        // which gives "price_20list.pdf".
        QCOMPARE(storedFile, QStringLiteral("price%20list.pdf").replace("%", "_"));
        // What the trees changed is the site's, in memory, until it is saved.
        QCOMPARE(WebProject::current()->imagesVirtualFolder()->findByPath(storedImage)->name(),
                 QStringLiteral("Bread.png"));
        window.view()->setModified(true);
        window.sites().save();
        QVERIFY(answerer.boxes().isEmpty());
    }

    MainWindow reopened;
    QVERIFY(reopened.sites().open(root, false, false));
    WebProject *project = WebProject::current();
    QVERIFY(project);
    VirtualFolder *image = project->imagesVirtualFolder()->findByPath(storedImage);
    QVERIFY(image);
    QCOMPARE(image->name(), QStringLiteral("Bread.png"));
    VirtualFolder *file = project->filesVirtualFolder()->findByPath(storedFile);
    QVERIFY(file);
    // An edited name keeps the extension of the stored file.
    QCOMPARE(file->name(), QStringLiteral("Prices 2026.pdf"));
    ResourceFileInfo record;
    QVERIFY(project->resourceFilesList()->fileInfo(storedFile, record));
    // The record still names the file on the disk from which the document was dropped, not its
    // place in the site.
    QCOMPARE(record.fileSource(), manual);

    WebPageData *home = project->loadPage(QStringLiteral("index.wpml"));
    QVERIFY(home);
    // The component joins the page only now, in memory, and ties both stored paths to something
    // that is generated.
    SiteFolder::addComponent<ShowingComponent>(home, QRect(0, 0, 100, 50), storedImage, storedFile);
    const QString output = mInstallation.filePath("output/");
    GenerationRun run(project, output, true);
    run.generation.generate_1();
    QVERIFY(run.generation.generate_2());
    const QStringList generated = run.generation.generatedFiles();
    // The document is expected under its stored name, "zu_files/price_20list.pdf", and the picture
    // under its published id; the names typed in the dialog appear in neither.
    QVERIFY2(generated.contains("zu_files/" + storedFile), qPrintable(generated.join(", ")));
    QVERIFY2(generated.contains(QStringLiteral("shown.png")), qPrintable(generated.join(", ")));
    QVERIFY(QFileInfo::exists(output + "shown.png"));
}

QUILLORA_TEST_MAIN(tst_ResourceManagerPath)
#include "tst_resourcemanagerpath.moc"
