/*
 * Copies images between two small sites in a temporary folder and checks the names, files, virtual
 * folder entries and references that result. ImageComponent stands for the pasted data: it hands
 * its images, file link and page reference to each operation, which changes them in place. Tests
 * write the image files first, then open the target so that its tree lists them, then import
 * through importImages, pasteInto or importImageFile. One test needs a folder that cannot be
 * written, so it starts this program again as another user, and the entry function at the end
 * sends that child to runChild.
 */
#include "core/serialization/componentclipboardcontext.h"
#include "core/foundation/filesystemutil.h"
#include "model/values/hyperlink.h"
#include "model/site/trelmdatageneric.h"
#include "model/resources/imageresource.h"
#include "model/resources/pagereference.h"
#include "model/site/projectcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/resources/virtualfolder.h"
#include "model/site/webproject.h"

#include "support/testfiles.h"
#include "support/inlineregistration.h"
#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"

#include <QtTest>

#include <cstring>
#include <vector>

namespace {

// As the first argument, this makes the program perform the restricted import instead of running
// its tests.
const char ChildFlag[] = "--import-as-nobody";
const QString ImagesVirtualFolder = QStringLiteral("vdir_my_images");

// A pasted component: images, a file link and a page reference.
class ImageComponent : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    // Gives each image and the page reference a recognisable id, such as old-photo.jpg. A test can
    // then tell whether an import renewed the id or left it alone.
    explicit ImageComponent(const QStringList &imageNames = {})
    {
        for (const QString &name : imageNames)
            images.emplace_back(name);
        for (ImageResource &image : images)
            image.setModificationId(QStringLiteral("old-") + image.imageName());
        pageTarget.setModificationId(QStringLiteral("old-page"));
        fileLink.setType(HyperLink::FileLink);
        fileLink.setUrl(QStringLiteral("plan.pdf"));
    }

    // This is how an import reaches the data. A reference that is not handed to the operation here
    // would keep its old name and id, and the tests on it would fail.
    void applyOperation(ResourceReferenceOperation *operation) override
    {
        TrelmDataGeneric::applyOperation(operation);
        for (ImageResource &image : images)
            operation->visitImage(image, pageFileName());
        operation->visitHyperLink(fileLink, pageFileName());
        operation->visitPageReference(pageTarget, pageFileName());
    }

    // Keeps the order of the images. One whose reference was dropped still takes its place, as an
    // empty name.
    QStringList imageNames() const
    {
        QStringList names;
        for (const ImageResource &image : images)
            names << image.imageName();
        return names;
    }

    // The order matters: images are visited from first to last, and an earlier one can take the
    // name a later one wanted.
    std::vector<ImageResource> images;
    HyperLink fileLink;
    PageReference pageTarget{QStringLiteral("contact.wpml")};
};
QUILLORA_REGISTER_XML_CLASS(ImageComponent);

// QTemporaryDir creates its folder for the owner alone. This adds reading and entering for
// everyone, but writing stays with the owner, which is what the failing copy depends on.
bool makeReachable(const QString &path)
{
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                           | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                           | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                           | QFileDevice::ExeOther);
}

// A site folder with its project file, pages and images folders.
QString makeSite(const QString &root)
{
    // The project file is what makes the folder count as a site; folderOfNoSiteBringsNothing shows
    // an import from a folder without one. The returned path ends with a slash because the callers
    // append resources/ directly.
    QDir().mkpath(root + QStringLiteral("/web_pages"));
    QDir().mkpath(root + QStringLiteral("/resources/images"));
    TestFiles::writeText(root + QStringLiteral("/web_project.xml"), "<web_project/>\n");
    return root + QLatin1Char('/');
}

// Bytes different from base whose checksum equals base's.
QByteArray checksumTwin(const QByteArray &base)
{
    // Only the last two bytes, the dots of the text, are varied. With the bytes before them fixed,
    // the 65536 pairs give 65536 different 16-bit CRC values, so one of them matches any wanted
    // value.
    const quint16 wanted = qChecksum(base.constData(), uint(base.size()));
    QByteArray other = "other content, same checksum ..";
    for (int value = 0; value < 0x10000; ++value) {
        // Splits the counter into two bytes: 0x1234 is tried as 0x12 followed by 0x34.
        other[other.size() - 2] = char(value >> 8);
        other[other.size() - 1] = char(value & 0xff);
        if (qChecksum(other.constData(), uint(other.size())) == wanted)
            return other;
    }
    return QByteArray();
}

// "virtual path + display name = file" of every file under folder.
QStringList describeTree(const VirtualFolder *folder)
{
    // Walks the children in sibling order and puts the folder's name before each line from below.
    // An entry Beach for photo0.jpg in the folder Holidays gives Holidays/Beach=photo0.jpg. A
    // folder without files gives no line at all.
    QStringList lines;
    for (const VirtualFolder *child = folder->firstChild(); child; child = child->nextSibling()) {
        if (child->isFolder()) {
            const QStringList inner = describeTree(child);
            for (const QString &line : inner)
                lines << child->name() + QLatin1Char('/') + line;
        } else {
            lines << child->name() + QLatin1Char('=') + child->path();
        }
    }
    return lines;
}

// The import a child run as "nobody" makes into a site whose images folder
// it may not write; it checks that nothing of the data changed.
int runChild(const QStringList &arguments)
{
    // Expects the target's root folder and the source's resources folder. The exit code is the
    // only result: 0 for success, 10 for wrong arguments, and 1 to 5 for the check that failed, in
    // the order below.
    if (arguments.size() != 2)
        return 10;
    WebProject project;
    project.projectContext().setRootFolder(arguments.at(0));
    project.buildVirtualFolders(false);
    // Taken after the tree is built, since building it lists the image files already there.
    const QStringList treeBefore = describeTree(project.imagesVirtualFolder());

    ImageComponent data({QStringLiteral("photo.jpg"), QStringLiteral("new.png")});
    // The copy cannot be made, so here a true result is the failure.
    if (project.importImages(&data, arguments.at(1)))
        return 1;
    // photo.jpg clashes with an image of the target and would have become photo0.jpg. The old name
    // must still be there, so no renaming may remain from the abandoned import.
    if (data.imageNames() != QStringList({QStringLiteral("photo.jpg"), QStringLiteral("new.png")}))
        return 2;
    if (data.images.front().modificationId() != QLatin1String("old-photo.jpg")
        || data.pageTarget.modificationId() != QLatin1String("old-page"))
        return 3;
    if (!data.fileLink.isFileLink())
        return 4;
    // An entry added before the copy failed would show here as an image without a file.
    if (describeTree(project.imagesVirtualFolder()) != treeBefore)
        return 5;
    return 0;
}

} // namespace

// Each test gets two new sites, source and target, and a project whose root is the target. The
// project's tree is not built by init(): a test first writes the target's images and then calls
// openTarget().
class tst_ImageImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clashingNameGetsFreeName();
    void identicalImageIsReused_data();
    void identicalImageIsReused();
    void namesOfOneImportNeverCollide();
    void nameWithoutSuffixIsLeftAlone();
    void unlistedImageIsFiledAtTheTop();
    void dataWithoutImagesIsRenewed();
    void unreadableSourceLosesItsReferences();
    void namesLeavingTheFolderAreRefused_data();
    void namesLeavingTheFolderAreRefused();
    void folderOfNoSiteBringsNothing();
    void failedCopyChangesNothing();
    void pasteImportsOnlyFromAnotherSite_data();
    void pasteImportsOnlyFromAnotherSite();

    void importImageFileStoresUnderFreeName();
    void importImageFileReusesIdenticalImage();
    void importImageFileOfUnreadableImage();
    void importImageFileAvoidsGeneratedPrefix();

private:
    QString sourceImage(const QString &name) const { return m_sourceRoot + "resources/images/" + name; }
    QString targetImage(const QString &name) const { return m_targetRoot + "resources/images/" + name; }
    // Files the source's image under virtualPath in the source's virtual folder.
    void fileInSource(const QString &name, const QString &virtualPath);
    void openTarget();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_sourceRoot;
    QString m_targetRoot;
    std::unique_ptr<WebProject> m_project;
};

void tst_ImageImport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_sourceRoot = makeSite(m_dir->path() + QStringLiteral("/source"));
    m_targetRoot = makeSite(m_dir->path() + QStringLiteral("/target"));
    m_project = std::make_unique<WebProject>();
    // Sets only the root folder; load() is not called, so the project file of the target can stay
    // an empty element.
    m_project->projectContext().setRootFolder(m_targetRoot);
}

void tst_ImageImport::cleanup()
{
    // The project goes first, while the folder it works in still exists.
    m_project.reset();
    m_dir.reset();
}

void tst_ImageImport::fileInSource(const QString &name, const QString &virtualPath)
{
    VirtualFolder folder;
    // Lists the images already in the source folder, so the image must be written before this
    // function is called.
    folder.initialise(ImagesVirtualFolder, m_sourceRoot + "resources/images/",
                      FileSystemUtil::imageNameFilters().join(QLatin1Char(';')), QDir::Files);
    // A newly listed image stands at the top under its file name. It is taken out before it is
    // added again under virtualPath, or the tree would hold it twice.
    QVERIFY(folder.removeByPath(name));
    QVERIFY(folder.addFiles(virtualPath, name, false, 0));
    // The import is given only a folder path, so the arrangement has to be on disk for it to be
    // found.
    QVERIFY(folder.save());
}

// Files written to the target before this call appear in the tree under their own names; files
// written afterwards would not be listed.
void tst_ImageImport::openTarget()
{
    m_project->buildVirtualFolders(false);
    QVERIFY(m_project->imagesVirtualFolder());
}

void tst_ImageImport::clashingNameGetsFreeName()
{
    QVERIFY(TestFiles::writeText(sourceImage("photo.jpg"), "source photo"));
    fileInSource(QStringLiteral("photo.jpg"), QStringLiteral("Holidays/Beach"));
    QVERIFY(TestFiles::writeText(targetImage("photo.jpg"), "target photo"));
    openTarget();

    ImageComponent data({QStringLiteral("photo.jpg")});
    QVERIFY(m_project->importImages(&data, m_sourceRoot + "resources/"));

    // The target already has a different photo.jpg, so the copy gets a 0 after the base name. The
    // data must point at the new name, or it would show the target's picture.
    QCOMPARE(data.imageNames(), QStringList{"photo0.jpg"});
    QCOMPARE(TestFiles::readText(targetImage("photo0.jpg")), QByteArray("source photo"));
    QCOMPARE(TestFiles::readText(targetImage("photo.jpg")), QByteArray("target photo"));
    // The entry keeps the place and display name it had in the source, while its file is the
    // renamed copy.
    QCOMPARE(describeTree(m_project->imagesVirtualFolder()),
             QStringList({"photo.jpg=photo.jpg", "Holidays/Beach=photo0.jpg"}));
    // The copy is a new resource of this site.
    QVERIFY(data.images.front().modificationId() != QLatin1String("old-photo.jpg"));
    // The file link named a file of the source site. Files are not brought along, so the link is
    // dropped rather than left pointing at nothing.
    QVERIFY(!data.fileLink.isFileLink());
}

void tst_ImageImport::pasteImportsOnlyFromAnotherSite_data()
{
    QTest::addColumn<QString>("sourceKey");
    QTest::addColumn<QStringList>("expectedNames");
    QTest::addColumn<bool>("keepsFileLink");

    // The target's key is site-b. Another key leads to an import and a renamed image, while an
    // equal key leaves the name and the file link as they were.
    QTest::newRow("other site") << "site-a" << QStringList{"photo0.jpg"} << false;
    QTest::newRow("same site") << "site-b" << QStringList{"photo.jpg"} << true;
}

void tst_ImageImport::pasteImportsOnlyFromAnotherSite()
{
    QFETCH(QString, sourceKey);
    QFETCH(QStringList, expectedNames);
    QFETCH(bool, keepsFileLink);

    QVERIFY(TestFiles::writeText(sourceImage("photo.jpg"), "source photo"));
    QVERIFY(TestFiles::writeText(targetImage("photo.jpg"), "target photo"));
    openTarget();
    // pasteInto receives no project, so the target has to be the current one for the import to
    // reach it.
    WebProject::setCurrent(m_project.get());

    ComponentClipboardContext source;
    // The source folder is the same in both rows, so it is the key and not the path that decides
    // whether images are imported.
    source.setContext(sourceKey, m_sourceRoot + "resources/", QStringLiteral("index.wpml"));
    ComponentClipboardContext target;
    target.setContext(QStringLiteral("site-b"), m_targetRoot + "resources/", QStringLiteral("index.wpml"));
    ImageComponent data({QStringLiteral("photo.jpg")});
    const bool pasted = data.pasteInto(source, target);
    // Reset before the checks: a failing QVERIFY leaves the function at once, and cleanup() would
    // then delete a project that is still current.
    WebProject::setCurrent(nullptr);

    QVERIFY(pasted);
    QCOMPARE(data.imageNames(), expectedNames);
    QCOMPARE(data.fileLink.isFileLink(), keepsFileLink);
    QCOMPARE(TestFiles::readText(targetImage("photo.jpg")), QByteArray("target photo"));
    // Either way the copy is published again.
    QVERIFY(data.images.front().modificationId() != QLatin1String("old-photo.jpg"));
    QVERIFY(data.pageTarget.modificationId() != QLatin1String("old-page"));
}

void tst_ImageImport::identicalImageIsReused_data()
{
    QTest::addColumn<bool>("sameContent");
    QTest::addColumn<QString>("expectedName");

    QTest::newRow("same content: reused") << true << "logo.png";
    // An equal checksum is not enough for reuse, or the page would show a different picture. The
    // copy can keep the name brand.png because the target has only logo.png.
    QTest::newRow("same checksum, other content: copied") << false << "brand.png";
}

void tst_ImageImport::identicalImageIsReused()
{
    QFETCH(bool, sameContent);
    QFETCH(QString, expectedName);

    const QByteArray registered = "registered logo bytes";
    QVERIFY(TestFiles::writeText(targetImage("logo.png"), registered));
    const QByteArray pasted = sameContent ? registered : checksumTwin(registered);
    // checksumTwin returns an empty array if it finds no match, which would make the second row
    // meaningless.
    QVERIFY(!pasted.isEmpty());
    QVERIFY(TestFiles::writeText(sourceImage("brand.png"), pasted));
    openTarget();
    // Registered with its checksum, as an earlier import leaves it.
    VirtualFolder *images = m_project->imagesVirtualFolder();
    // The entry made by openTarget() is replaced by one that carries the checksum, so that the
    // import has something to compare with.
    QVERIFY(images->removeByPath(QStringLiteral("logo.png")));
    quint16 crc = 0;
    QVERIFY(FileSystemUtil::fileChecksum(targetImage("logo.png"), crc));
    QVERIFY(images->addFiles(QStringLiteral("Brand/logo.png"), QStringLiteral("logo.png"), false, crc));

    ImageComponent data({QStringLiteral("brand.png")});
    QVERIFY(m_project->importImages(&data, m_sourceRoot + "resources/"));

    QCOMPARE(data.imageNames(), QStringList{expectedName});
    // A reused image must not leave a second copy on disk, nor, as the last check shows, a second
    // entry in the tree.
    QCOMPARE(QFileInfo::exists(targetImage("brand.png")), !sameContent);
    if (!sameContent)
        QCOMPARE(TestFiles::readText(targetImage("brand.png")), pasted);
    QCOMPARE(TestFiles::readText(targetImage("logo.png")), registered);
    QCOMPARE(describeTree(images).size(), sameContent ? 1 : 2);
}

void tst_ImageImport::namesOfOneImportNeverCollide()
{
    QVERIFY(TestFiles::writeText(sourceImage("photo.jpg"), "first"));
    QVERIFY(TestFiles::writeText(sourceImage("photo0.jpg"), "second"));
    QVERIFY(TestFiles::writeText(targetImage("photo.jpg"), "the site's own"));
    openTarget();

    ImageComponent data({QStringLiteral("photo.jpg"), QStringLiteral("photo0.jpg")});
    QVERIFY(m_project->importImages(&data, m_sourceRoot + "resources/"));

    // photo.jpg is taken in the target, so the first image becomes photo0.jpg. That now blocks the
    // second image's own name, which gets another 0 and becomes photo00.jpg. Free names must
    // therefore be sought among the copies of the running import too.
    QCOMPARE(data.imageNames(), QStringList({"photo0.jpg", "photo00.jpg"}));
    QCOMPARE(TestFiles::readText(targetImage("photo.jpg")), QByteArray("the site's own"));
    QCOMPARE(TestFiles::readText(targetImage("photo0.jpg")), QByteArray("first"));
    QCOMPARE(TestFiles::readText(targetImage("photo00.jpg")), QByteArray("second"));
}

void tst_ImageImport::nameWithoutSuffixIsLeftAlone()
{
    QVERIFY(TestFiles::writeText(sourceImage("scan"), "no suffix"));
    openTarget();
    const QStringList treeBefore = describeTree(m_project->imagesVirtualFolder());

    ImageComponent data({QStringLiteral("scan")});
    QVERIFY(m_project->importImages(&data, m_sourceRoot + "resources/"));

    // The import still succeeds: the name stays, but no file is copied and no entry is made.
    QCOMPARE(data.imageNames(), QStringList{"scan"});
    QVERIFY(!QFileInfo::exists(targetImage("scan")));
    QCOMPARE(describeTree(m_project->imagesVirtualFolder()), treeBefore);
}

void tst_ImageImport::unlistedImageIsFiledAtTheTop()
{
    QVERIFY(TestFiles::writeText(sourceImage("listed.png"), "listed"));
    QVERIFY(TestFiles::writeText(sourceImage("plain.png"), "plain"));
    // Only this image is given a virtual path, one that is two folders deep; plain.png keeps no
    // place other than the top.
    fileInSource(QStringLiteral("listed.png"), QStringLiteral("Deep/Er/Listed"));
    openTarget();

    ImageComponent data({QStringLiteral("plain.png"), QStringLiteral("listed.png")});
    QVERIFY(m_project->importImages(&data, m_sourceRoot + "resources/"));

    QCOMPARE(data.imageNames(), QStringList({"plain.png", "listed.png"}));
    // The order of the entries follows the order of the images in the data, not the alphabet.
    QCOMPARE(describeTree(m_project->imagesVirtualFolder()),
             QStringList({"plain.png=plain.png", "Deep/Er/Listed=listed.png"}));
}

void tst_ImageImport::dataWithoutImagesIsRenewed()
{
    openTarget();
    ImageComponent data;
    // With no image to copy, the import must still pass over the data: the page reference gets a
    // new id but keeps its page name, and the file link is dropped.
    QVERIFY(m_project->importImages(&data, m_sourceRoot + "resources/"));

    QVERIFY(!data.pageTarget.modificationId().isEmpty());
    QVERIFY(data.pageTarget.modificationId() != QLatin1String("old-page"));
    QCOMPARE(data.pageTarget.pageName(), QStringLiteral("contact.wpml"));
    QVERIFY(!data.fileLink.isFileLink());
    QVERIFY(describeTree(m_project->imagesVirtualFolder()).isEmpty());
}

void tst_ImageImport::unreadableSourceLosesItsReferences()
{
    QVERIFY(TestFiles::writeText(sourceImage("kept.png"), "kept"));
    openTarget();

    ImageComponent data({QStringLiteral("gone.png"), QStringLiteral("kept.png")});
    QVERIFY(m_project->importImages(&data, m_sourceRoot + "resources/"));

    // gone.png was never written. Its reference is emptied while the import goes on to the next
    // image and reports success, so a missing file does not hold up the others.
    QCOMPARE(data.imageNames(), QStringList({"", "kept.png"}));
    QVERIFY(!QFileInfo::exists(targetImage("gone.png")));
    QCOMPARE(describeTree(m_project->imagesVirtualFolder()), QStringList{"kept.png=kept.png"});
}

void tst_ImageImport::namesLeavingTheFolderAreRefused_data()
{
    QTest::addColumn<QString>("name");

    // Seen from resources/images, this name leads to the source's real project file, so a refusal
    // cannot be explained by a missing file.
    QTest::newRow("parent folder") << "../../web_project.xml";
    QTest::newRow("beside the images folder") << "../secret.png";
    QTest::newRow("backslash") << "..\\secret.png";
    QTest::newRow("absolute") << "/etc/hostname";
    QTest::newRow("dot dot") << "..";
}

void tst_ImageImport::namesLeavingTheFolderAreRefused()
{
    QFETCH(QString, name);
    // Gives the name ../secret.png an existing target beside the images folder, for the same
    // reason.
    QVERIFY(TestFiles::writeText(m_sourceRoot + "resources/secret.png", "not an image of the site"));
    openTarget();
    const QStringList before = QDir(m_targetRoot + "resources/images").entryList(QDir::Files);

    ImageComponent data({name});
    // A refused name does not fail the import as a whole. It is treated like an unreadable image:
    // the reference is emptied, and neither a file nor an entry appears.
    QVERIFY(m_project->importImages(&data, m_sourceRoot + "resources/"));

    QCOMPARE(data.imageNames(), QStringList{QString()});
    QCOMPARE(QDir(m_targetRoot + "resources/images").entryList(QDir::Files), before);
    QVERIFY(describeTree(m_project->imagesVirtualFolder()).isEmpty());
}

void tst_ImageImport::folderOfNoSiteBringsNothing()
{
    // Images folder without a site around it.
    const QString stray = m_dir->path() + QStringLiteral("/stray/resources/");
    // Contains an images folder laid out like that of a site, but no web_project.xml above it.
    QVERIFY(QDir().mkpath(stray + "images"));
    QVERIFY(TestFiles::writeText(stray + "images/photo.jpg", "stray photo"));
    openTarget();

    ImageComponent data({QStringLiteral("photo.jpg")});
    QVERIFY(m_project->importImages(&data, stray));

    // Although photo.jpg exists and could be read, its reference is emptied, as for a missing
    // image.
    QCOMPARE(data.imageNames(), QStringList{QString()});
    QVERIFY(!QFileInfo::exists(targetImage("photo.jpg")));
}

void tst_ImageImport::failedCopyChangesNothing()
{
    // Without this the child could not even enter the temporary folder, and would fail for a
    // reason other than the one under test.
    QVERIFY(makeReachable(m_dir->path()));
    QVERIFY(TestFiles::writeText(sourceImage("photo.jpg"), "photo"));
    QVERIFY(TestFiles::writeText(sourceImage("new.png"), "new"));
    QVERIFY(TestFiles::writeText(targetImage("photo.jpg"), "the site's own"));
    // The images folder stays root's: "nobody" cannot write there.
    const QStringList before = QDir(m_targetRoot + "resources/images").entryList(QDir::Files);

    UnprivilegedProcess child;
    // Starts this same program with the flag, followed by the two paths runChild expects. A
    // separate process is needed because a test running as root could write to the folder whatever
    // its permissions.
    QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                      TestProgram::childArguments({QString::fromLatin1(ChildFlag), m_targetRoot,
                                                   m_sourceRoot + "resources/"})));
    // The child's checks come back only as its exit code; its error output is shown when the code
    // is not 0.
    QVERIFY2(child.exitCode() == 0, child.standardError().constData());
    QCOMPARE(QDir(m_targetRoot + "resources/images").entryList(QDir::Files), before);
    QCOMPARE(TestFiles::readText(targetImage("photo.jpg")), QByteArray("the site's own"));
}

void tst_ImageImport::importImageFileStoresUnderFreeName()
{
    const QString file = m_dir->path() + QStringLiteral("/elsewhere/cup.png");
    QDir().mkpath(QFileInfo(file).path());
    // A real picture is needed, since a file that cannot be read as an image is not stored.
    QVERIFY(TestFiles::gradientImage(QSize(8, 6)).save(file));
    QVERIFY(TestFiles::writeText(targetImage("cup.png"), "another cup"));
    openTarget();

    // The second argument names the virtual folder for the new entry; it has no effect on where
    // the file is stored.
    const QString stored = m_project->importImageFile(file, QStringLiteral("img market"));

    QCOMPARE(stored, QStringLiteral("cup0.png"));
    QCOMPARE(TestFiles::readText(targetImage("cup0.png")), TestFiles::readText(file));
    QCOMPARE(TestFiles::readText(targetImage("cup.png")), QByteArray("another cup"));
    // The entry bears the source's own name; its file is the free one.
    QCOMPARE(describeTree(m_project->imagesVirtualFolder()),
             QStringList({"cup.png=cup.png", "img market/cup.png=cup0.png"}));
}

void tst_ImageImport::importImageFileReusesIdenticalImage()
{
    const QString file = m_dir->path() + QStringLiteral("/elsewhere/cup.png");
    QDir().mkpath(QFileInfo(file).path());
    QVERIFY(TestFiles::gradientImage(QSize(8, 6)).save(file));
    openTarget();

    const QString first = m_project->importImageFile(file, QStringLiteral("img market"));
    const QString second = m_project->importImageFile(file, QStringLiteral("other"));

    QCOMPARE(first, QStringLiteral("cup.png"));
    // The second call finds the same bytes already stored and returns the existing name. Its
    // virtual folder, other, is not created, and the entry stays where the first call put it.
    QCOMPARE(second, first);
    QCOMPARE(QDir(m_targetRoot + "resources/images").entryList(QDir::Files),
             QStringList{"cup.png"});
    QCOMPARE(describeTree(m_project->imagesVirtualFolder()), QStringList{"img market/cup.png=cup.png"});
}

void tst_ImageImport::importImageFileOfUnreadableImage()
{
    const QString file = m_dir->path() + QStringLiteral("/elsewhere/broken.png");
    QDir().mkpath(QFileInfo(file).path());
    QVERIFY(TestFiles::writeText(file, "not an image"));
    QVERIFY(TestFiles::writeText(targetImage("broken.png"), "the site's own"));
    openTarget();

    const QString stored = m_project->importImageFile(file, QString());

    // A free name is returned although nothing is stored under it and no entry is made. A caller
    // cannot take a non-empty result as proof that the image exists.
    QCOMPARE(stored, QStringLiteral("broken0.png"));
    QVERIFY(!QFileInfo::exists(targetImage("broken0.png")));
    QCOMPARE(TestFiles::readText(targetImage("broken.png")), QByteArray("the site's own"));
    QCOMPARE(describeTree(m_project->imagesVirtualFolder()), QStringList{"broken.png=broken.png"});
}

void tst_ImageImport::importImageFileAvoidsGeneratedPrefix()
{
    // Also a PNG under a misleading suffix: the stored name tells its format.
    const QString file = m_dir->path() + QStringLiteral("/elsewhere/zu_menu.jpg");
    QDir().mkpath(QFileInfo(file).path());
    // The explicit format makes the content PNG despite the .jpg suffix.
    QVERIFY(TestFiles::gradientImage(QSize(4, 4)).save(file, "PNG"));
    openTarget();

    // Two changes meet here: the underscore in front keeps the name from starting with zu_, and
    // the suffix follows the content, so zu_menu.jpg becomes _zu_menu.png.
    QCOMPARE(m_project->importImageFile(file, QString()), QStringLiteral("_zu_menu.png"));
    QVERIFY(QFileInfo::exists(targetImage("_zu_menu.png")));
}

static int run_tst_imageimport(int argc, char *argv[])
{
    // Decided before the test library sees the arguments, because it would not know the flag.
    if (argc > 1 && std::strcmp(argv[1], ChildFlag) == 0) {
        QCoreApplication app(argc, argv);
        // Skips the program's name and the flag, which leaves the two paths. The return value
        // becomes the exit code that failedCopyChangesNothing checks.
        return runChild(app.arguments().mid(2));
    }
    QCoreApplication app(argc, argv);
    tst_ImageImport test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_imageimport)

#include "tst_imageimport.moc"
