/*
 * Drives ResourcesFilesTreeView through removing, cleaning up and editing the images and files of
 * a site, and checks that dialogs, files on disk, tree items and VirtualFolder nodes agree
 * afterwards. init() builds a fresh site for each test, showTree() puts its images or its files
 * into a tree, and select() marks items by path. The calls under test open modal dialogs and
 * return once these are answered, so a DialogAnswers object must exist before such a call and hold
 * its answers by then. cleanup() drops the tree before the site whose nodes it shows.
 */
#include "editor/resources/resourcesfilestreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "model/values/hyperlink.h"
#include "model/site/trelmdatageneric.h"
#include "editor/resources/resourcesreferenceviewerdialog.h"
#include "model/resources/filereference.h"
#include "model/resources/imageresource.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/resources/virtualfolder.h"
#include "model/site/webpagedata.h"
#include "widgets/styled/stylizedmessagebox.h"

#include "resourcetreesite.h"
#include "support/englishtexts.h"
#include "support/modaldialogwatcher.h"
#include "support/inlineregistration.h"
#include "support/testprogram.h"

#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A component that holds an image and a link to a resource file.
class TrelmDataProbe : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    void mapData(XmlMappingContext *ctx) override
    {
        mapObject(ctx, QStringLiteral("image"), &image);
        mapObject(ctx, QStringLiteral("link"), &link);
    }
    void applyOperation(ResourceReferenceOperation *operation) override
    {
        // The base class comes first, then the image and the link are shown to the operation.
        // These visits are how a.png and plan.pdf on the contact page count as used.
        TrelmDataGeneric::applyOperation(operation);
        operation->visitImage(image, operation->ownerName());
        operation->visitHyperLink(link, operation->ownerName());
    }

    ImageResource image;
    HyperLink link;
};
QUILLORA_REGISTER_XML_CLASS(TrelmDataProbe);

// Adds a probe that the page owns from then on. Without fileLink the link is left as constructed
// and refers to no file.
TrelmDataProbe *addProbe(WebPageData *page, const QString &image, const QString &fileLink)
{
    auto probe = std::make_unique<TrelmDataProbe>();
    probe->image.setImageName(image);
    if (!fileLink.isEmpty()) {
        probe->link.setType(HyperLink::FileLink);
        probe->link.setUrl(fileLink);
    }
    TrelmDataProbe *raw = probe.get();
    page->components().append(std::move(probe));
    return raw;
}

// An unreadable file gives an empty array, the same value for any such file, so hostileRowsStay()
// also checks that each decoy exists.
QByteArray checksum(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

// Answers each dialog with the next of its answers: the name of a standard
// button ("Ok", "Cancel", "Yes", "No"), or "close" to close it without one.
// Keeps "ClassName: title" of every dialog.
class DialogAnswers
{
public:
    DialogAnswers()
    {
        // The handler captures this, so the object has to stay where it is while the watcher can
        // call it.
        watcher.setHandler([this](QWidget *dialog, const QString &) {
            // With no answers left, "Ok" is used. Tests that set no answers rely on this to get
            // through the confirmation and the closing message.
            const QString answer = answers.isEmpty() ? QStringLiteral("Ok") : answers.takeFirst();
            // A reference viewer is recognised by its listWidget child. The rows are counted here
            // because the click below ends the dialog.
            if (const auto *places = dialog->findChild<QListWidget *>(QStringLiteral("listWidget")))
                viewerRows << places->count();
            const QMap<QString, QDialogButtonBox::StandardButton> names{
                {QStringLiteral("Ok"), QDialogButtonBox::Ok},
                {QStringLiteral("Cancel"), QDialogButtonBox::Cancel},
                {QStringLiteral("Yes"), QDialogButtonBox::Yes},
                {QStringLiteral("No"), QDialogButtonBox::No}};
            const auto *buttons = dialog->findChild<QDialogButtonBox *>();
            // "close" is not among the names, so it gives no button. An answer whose button the
            // dialog lacks ends the same way, and a wrong answer in a test therefore acts like
            // closing the dialog.
            QPushButton *button = buttons && names.contains(answer)
                                      ? buttons->button(names.value(answer))
                                      : nullptr;
            // Returning false leaves the dialog to the watcher, which closes it without a button.
            if (!button)
                return false;
            button->click();
            return true;
        });
    }

    QStringList seen() const { return watcher.seen(); }

    QStringList answers;
    // The number of places each reference viewer listed.
    QList<int> viewerRows;
    // Declared last and so destroyed first, while the lists that its handler writes to still
    // exist.
    ModalDialogWatcher watcher;
};

// Builds the text that the watcher records for a message box, where the message itself stands as
// the title.
QString box(const QString &title)
{
    return QStringLiteral("StylizedMessageBox: ") + title;
}

// "name|stored file" of every node below node, folders as "name/", nested
// by indentation, each level sorted.
QStringList outline(const VirtualFolder *node, const QString &indent = QString())
{
    // The finished line is the key, so the map sorts each level and the order of the nodes does
    // not matter. Siblings that give the same line share one entry.
    QMap<QString, const VirtualFolder *> children;
    for (const VirtualFolder *child = node->firstChild(); child; child = child->nextSibling())
        children.insert(child->isFolder() ? child->name() + QLatin1Char('/')
                                          : child->name() + QLatin1Char('|') + child->path(),
                        child);
    QStringList lines;
    for (auto it = children.cbegin(); it != children.cend(); ++it) {
        lines << indent + it.key();
        // Each level adds two blanks: Bay.png inside Holidays/Beach/ comes out with four.
        if (it.value()->isFolder())
            lines << outline(it.value(), indent + QLatin1String("  "));
    }
    return lines;
}

// The same outline from the items of a tree.
QStringList outline(const QTreeWidgetItem *parent, const QString &indent = QString())
{
    QMap<QString, const VirtualTreeViewItem *> children;
    for (int i = 0; i < parent->childCount(); ++i) {
        // The cast is unchecked and relies on the tree holding items of this type. The parent is
        // not cast, so the invisible root item, a plain QTreeWidgetItem, can be passed in.
        const auto *item = static_cast<const VirtualTreeViewItem *>(parent->child(i));
        // The shown text and the stored path take the places of the node's name() and path(), so
        // the two outlines can be compared line by line.
        children.insert(item->isFolder() ? item->text(0) + QLatin1Char('/')
                                         : item->text(0) + QLatin1Char('|') + item->virtualPath(),
                        item);
    }
    QStringList lines;
    for (auto it = children.cbegin(); it != children.cend(); ++it) {
        lines << indent + it.key();
        if (it.value()->isFolder())
            lines << outline(it.value(), indent + QLatin1String("  "));
    }
    return lines;
}

const QString Viewer =
    QStringLiteral("ResourcesReferenceViewerDialog: Website resources localisation");
// The text ends in a line break and the counts follow it. When a single element is to go, nothing
// follows.
const QString ConfirmTitle = QStringLiteral("confirm delete this element(s)?:\n");

} // namespace

class tst_ResourceTreeOperations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void removeElements_data();
    void removeElements();
    void confirmationCountsInEnglish_data();
    void confirmationCountsInEnglish();
    void usedElementLosesItsReferences_data();
    void usedElementLosesItsReferences();
    void removalNeedsSavedSite();
    void removalRefused_data();
    void removalRefused();
    void removalReportsSelectionOnce();
    void cleanObsolete_data();
    void cleanObsolete();
    void cleanRemovesEmptyFolders();
    void hostileRowsStay_data();
    void hostileRowsStay();
    void linkInsideGoesAsLink();
    void editSaveAndReopen();

private:
    // Shows the images ("images") or files tree of the site, editable and
    // with a saved site.
    void showTree(const QString &kind);
    // Makes the items of paths ("Folder/" for a folder by its folder path)
    // the selection, the first one current.
    void select(const QStringList &paths);
    QTreeWidgetItem *itemOf(const QString &path) const;
    bool onDisk(const QString &kind, const QString &name) const;

    // The site is declared before the tree, so the tree also goes first if the test object is
    // destroyed with both in place.
    std::unique_ptr<ResourceTreeSite> site;
    std::unique_ptr<ResourcesFilesTreeView> tree;
};

void tst_ResourceTreeOperations::init()
{
    site = std::make_unique<ResourceTreeSite>();
    // Written before the site opens, because their nodes are looked up in the files tree below.
    // Each file holds its own name as content.
    for (const QString name : {"extra.txt", "deep.txt"})
        QVERIFY(TestFiles::writeText(site->filesFolder() + name, name.toUtf8()));
    QVERIFY(site->open());
    WebProject &project = site->project;
    // The contact page shows a.png and links to plan.pdf.
    WebPageData *contact = project.loadPage(QStringLiteral("contact.wpml"), true);
    QVERIFY(contact);
    addProbe(contact, QStringLiteral("a.png"), QStringLiteral("plan.pdf"));
    // The probe was added after the site was opened, so the referential is reset to take in its
    // uses. The clean-up tests expect a.png and plan.pdf to count as used.
    project.referential().reset(&project, true);

    // Files: Docs/ (notes.txt, price.txt, extra.txt, Old/ (deep.txt)), the
    // empty chain Shell/Inner/Empty/, plan.pdf at the top.
    VirtualFolder *files = project.filesVirtualFolder();
    for (const QString name : {"notes.txt", "price.txt", "extra.txt"}) {
        // findByPath() looks for the stored file path, and removeChild() hands over the node.
        // Moving it changes its place in the tree only: notes.txt still lies directly in the files
        // folder on disk.
        std::unique_ptr<VirtualFolder> node = files->removeChild(files->findByPath(name));
        QVERIFY(node);
        files->ensureFolderPath(QStringLiteral("Docs/"))->appendChild(std::move(node));
    }
    std::unique_ptr<VirtualFolder> deep = files->removeChild(files->findByPath("deep.txt"));
    QVERIFY(deep);
    files->ensureFolderPath(QStringLiteral("Docs/Old/"))->appendChild(std::move(deep));
    // Creates the missing folders along the path, so one call gives all three levels.
    files->ensureFolderPath(QStringLiteral("Shell/Inner/Empty/"));
}

void tst_ResourceTreeOperations::cleanup()
{
    // The tree shows nodes that belong to the site's project, so it has to go first.
    tree.reset();
    site.reset();
}

void tst_ResourceTreeOperations::showTree(const QString &kind)
{
    tree = std::make_unique<ResourcesFilesTreeView>();
    const bool images = kind == QLatin1String("images");
    tree->setFolderPath(images ? site->imagesFolder() : site->filesFolder());
    tree->rebuildTree(images ? site->project.imagesVirtualFolder()
                             : site->project.filesVirtualFolder());
    // Removal needs a tree that is not read-only and a saved site. Tests of a refusal change these
    // settings again, and must do so after calling showTree().
    tree->setReadOnly(false);
    tree->setProjectSaved(true);
    // select() marks several items, which single selection would reduce to one.
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->show();
    // Rectangles of items and keyboard focus are meaningful only once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(tree.get()));
}

// A path without a final slash is the stored path of a file and is found in whatever folder its
// item sits. A folder is compared by its whole path, as in "Docs/Old/". The result is null when
// nothing matches, which the tests use to check that a folder is gone.
QTreeWidgetItem *tst_ResourceTreeOperations::itemOf(const QString &path) const
{
    if (!path.endsWith(QLatin1Char('/')))
        return tree->findFileItem(path);
    QTreeWidgetItemIterator it(tree.get());
    for (; *it; ++it) {
        auto *item = static_cast<VirtualTreeViewItem *>(*it);
        if (item->isFolder() && item->folderPath() == path)
            return item;
    }
    return nullptr;
}

void tst_ResourceTreeOperations::select(const QStringList &paths)
{
    tree->clearSelection();
    for (const QString &path : paths) {
        QTreeWidgetItem *item = itemOf(path);
        QVERIFY2(item, qPrintable(path));
        // Setting the current item also selects it and clears the rest of the selection. It is
        // therefore done for the first path only, before the others are added.
        if (path == paths.first())
            tree->setCurrentItem(item);
        item->setSelected(true);
    }
}

// The stored name follows the folder directly, since the folders of the tree are not directories
// on disk.
bool tst_ResourceTreeOperations::onDisk(const QString &kind, const QString &name) const
{
    const QString folder = kind == QLatin1String("images") ? site->imagesFolder()
                                                            : site->filesFolder();
    return QFileInfo::exists(folder + name);
}

void tst_ResourceTreeOperations::removeElements_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QStringList>("kept");

    // The answers are used in the order in which the boxes appear, so both lists describe one
    // course of dialogs. Names in "gone" and "kept" are looked for on disk, in the tree and among
    // the nodes.
    QTest::newRow("one unused image")
        << "images" << QStringList{"unused.png"} << QStringList{"Ok", "Ok"}
        << QStringList{box(ConfirmTitle), box("1/1 element was removed")}
        << QStringList{"unused.png"} << QStringList{"used.png", "a.png"};
    // Used images in a larger selection are passed over without a viewer: of five, used.png and
    // a.png stay, which gives 3/5 and 2 not removed.
    QTest::newRow("five images, two used")
        << "images" << QStringList{"used.png", "a.png", "b.png", "c.png", "unused.png"}
        << QStringList{"Ok", "Ok"}
        << QStringList{box(ConfirmTitle + "5 image(s)"),
                       box("3/5 elements was removed\n"
                           "2 elements no removed because used in site")}
        << QStringList{"b.png", "c.png", "unused.png"} << QStringList{"used.png", "a.png"};
    // For a single used image the viewer takes the place of the confirmation, and accepting it
    // removes the image although it is used.
    QTest::newRow("one used image, viewer accepted")
        << "images" << QStringList{"used.png"} << QStringList{"Yes", "Ok"}
        << QStringList{Viewer, box("1/1 element was removed")} << QStringList{"used.png"}
        << QStringList{"a.png"};
    // One answer is enough here, as no closing message follows a refusal.
    QTest::newRow("one used image, viewer cancelled")
        << "images" << QStringList{"used.png"} << QStringList{"Cancel"} << QStringList{Viewer}
        << QStringList{} << QStringList{"used.png"};
    QTest::newRow("one used image, viewer closed")
        << "images" << QStringList{"used.png"} << QStringList{"close"} << QStringList{Viewer}
        << QStringList{} << QStringList{"used.png"};
    QTest::newRow("confirmation cancelled")
        << "images" << QStringList{"b.png", "c.png"} << QStringList{"Cancel"}
        << QStringList{box(ConfirmTitle + "2 image(s)")} << QStringList{}
        << QStringList{"b.png", "c.png"};
    QTest::newRow("confirmation closed without answer")
        << "images" << QStringList{"b.png"} << QStringList{"close"}
        << QStringList{box(ConfirmTitle)} << QStringList{} << QStringList{"b.png"};
    // Docs/ holds three files and Old/ one more, which makes 4 files. Old/ itself is not counted
    // as it was not selected, so the total is 4 + 1 = 5.
    QTest::newRow("folder with a sub-folder, nothing used")
        << "files" << QStringList{"Docs/"} << QStringList{"Ok", "Ok"}
        << QStringList{box(ConfirmTitle + "4 file(s)\n1 folder(s)"),
                       box("5/5 elements was removed")}
        << QStringList{"notes.txt", "price.txt", "extra.txt", "deep.txt"}
        << QStringList{"plan.pdf"};
    // notes.txt is reached by its own selection and through Docs/, yet the count stays at 4 files
    // and 1 folder.
    QTest::newRow("file selected with its folder counts once")
        << "files" << QStringList{"Docs/", "notes.txt"} << QStringList{"Ok", "Ok"}
        << QStringList{box(ConfirmTitle + "4 file(s)\n1 folder(s)"),
                       box("5/5 elements was removed")}
        << QStringList{"notes.txt", "price.txt", "extra.txt", "deep.txt"}
        << QStringList{"plan.pdf"};
    // Here Old/ is selected as well, so there are 2 folders and 4 + 2 = 6 elements. The inner
    // folder comes first in the selection, so it is the current item.
    QTest::newRow("sub-folder selected with its folder")
        << "files" << QStringList{"Docs/Old/", "Docs/"} << QStringList{"Ok", "Ok"}
        << QStringList{box(ConfirmTitle + "4 file(s)\n2 folder(s)"),
                       box("6/6 elements was removed")}
        << QStringList{"notes.txt", "price.txt", "extra.txt", "deep.txt"}
        << QStringList{"plan.pdf"};
    // The folder holds no file at any depth but is not empty either, as Inner/ is in it. It stays
    // and is reported with the wording for used elements.
    QTest::newRow("folder holding only a folder of an empty folder")
        << "files" << QStringList{"Shell/"} << QStringList{"Ok", "Ok"}
        << QStringList{box(ConfirmTitle),
                       box("0/1 element was removed\n"
                           "1 element no removed because used in site")}
        << QStringList{} << QStringList{"plan.pdf"};
    // plan.pdf is linked from the contact page and stays. deep.txt and Old/ go, which makes 2 of
    // 3.
    QTest::newRow("used file among others")
        << "files" << QStringList{"plan.pdf", "Docs/Old/"} << QStringList{"Ok", "Ok"}
        << QStringList{box(ConfirmTitle + "2 file(s)\n1 folder(s)"),
                       box("2/3 elements was removed\n"
                           "1 element no removed because used in site")}
        << QStringList{"deep.txt"} << QStringList{"plan.pdf", "notes.txt"};
}

void tst_ResourceTreeOperations::removeElements()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, selection);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, gone);
    QFETCH(QStringList, kept);

    showTree(kind);
    select(selection);
    DialogAnswers dialogs;
    dialogs.answers = answers;
    // The dialogs open and are answered inside this call, so the checks can follow directly.
    tree->removeElements();

    QCOMPARE(dialogs.seen(), boxes);
    // The node, the item and the file have to go together; a name left in one of the three places
    // fails the test.
    VirtualFolder *root = tree->virtualFolder();
    for (const QString &name : gone) {
        QVERIFY2(!onDisk(kind, name), qPrintable(name));
        QVERIFY2(!tree->findFileItem(name), qPrintable(name));
        QVERIFY2(!root->findByPath(name), qPrintable(name));
    }
    for (const QString &name : kept) {
        QVERIFY2(onDisk(kind, name), qPrintable(name));
        QVERIFY2(tree->findFileItem(name), qPrintable(name));
        QVERIFY2(root->findByPath(name), qPrintable(name));
    }
    // Folders go only when they end up empty.
    const bool docsGone = gone.contains(QStringLiteral("deep.txt"))
                          && gone.contains(QStringLiteral("notes.txt"));
    // Docs/ goes when both deep.txt and notes.txt are gone. In "used file among others" only
    // deep.txt goes, so Docs/ must still be there. The images have no such folders.
    if (kind == QLatin1String("files")) {
        QCOMPARE(itemOf(QStringLiteral("Docs/")) == nullptr, docsGone);
        // No row empties this chain, so it has to outlast each removal of files, including the one
        // that selects Shell/.
        QVERIFY(itemOf(QStringLiteral("Shell/Inner/Empty/")));
    }
}

void tst_ResourceTreeOperations::confirmationCountsInEnglish_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QString>("counts");
    QTest::newRow("two images") << "images" << QStringList{"b.png", "c.png"} << "2 images";
    QTest::newRow("a folder of four files") << "files" << QStringList{"Docs/"}
                                            << "4 files\n1 folder";
    // plan.pdf and the deep.txt inside Old/ make the two files, and only the selected folder is
    // counted.
    QTest::newRow("a file and a folder") << "files" << QStringList{"plan.pdf", "Docs/Old/"}
                                         << "2 files\n1 folder";
    QTest::newRow("two folders") << "files" << QStringList{"Docs/Old/", "Docs/"}
                                 << "4 files\n2 folders";
}

// What a user who chose English is asked before the removal: each count
// in the form its number takes.
void tst_ResourceTreeOperations::confirmationCountsInEnglish()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, selection);
    QFETCH(QString, counts);
    // Kept in scope to the end of the test, so that the English texts are in place when the dialog
    // is built.
    const EnglishTexts english;
    QVERIFY(english.isLoaded());
    showTree(kind);
    select(selection);
    DialogAnswers dialogs;
    // Cancelling ends the call after the first dialog, which is the one of interest.
    dialogs.answers = QStringList{"Cancel"};
    tree->removeElements();
    QCOMPARE(dialogs.seen(), QStringList{box("Delete these elements?\n" + counts)});
}

void tst_ResourceTreeOperations::usedElementLosesItsReferences_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("image of a background") << "images" << "used.png";
    QTest::newRow("image of a component") << "images" << "a.png";
    QTest::newRow("linked file") << "files" << "plan.pdf";
}

void tst_ResourceTreeOperations::usedElementLosesItsReferences()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    showTree(kind);
    std::unique_ptr<ResourceReference> reference;
    if (kind == QLatin1String("images"))
        reference = std::make_unique<ImageResource>(name);
    else
        reference = std::make_unique<FileReference>(name);
    // The element must be in use beforehand, or the empty result at the end would prove nothing.
    QVERIFY(!ResourcesReferenceViewerDialog::findReferences(&site->project, reference.get())
                 .isEmpty());

    select({name});
    DialogAnswers dialogs;
    dialogs.answers = QStringList{"Yes", "Ok"};
    tree->removeElements();
    QCOMPARE(dialogs.seen(), (QStringList{Viewer, box("1/1 element was removed")}));
    // Each of the three elements is used in one place, so the viewer must list one row.
    QCOMPARE(dialogs.viewerRows, QList<int>{1});
    QVERIFY(!onDisk(kind, name));
    // The same search as before the removal now finds nothing, so the pages have lost their
    // references along with the file.
    QVERIFY(ResourcesReferenceViewerDialog::findReferences(&site->project, reference.get())
                .isEmpty());
}

void tst_ResourceTreeOperations::removalNeedsSavedSite()
{
    showTree(QStringLiteral("images"));
    // Has to follow showTree(), which marks the site as saved.
    tree->setProjectSaved(false);
    select({"unused.png"});
    DialogAnswers dialogs;
    tree->removeElements();
    QCOMPARE(dialogs.seen(), QStringList{box("page have to be saved to perform this operation")});
    QVERIFY(onDisk(QStringLiteral("images"), QStringLiteral("unused.png")));
    // Empties the record, so that the next comparison sees only the dialog of the clean-up.
    dialogs.watcher.clear();
    tree->cleanObsoleteElements();
    QCOMPARE(dialogs.seen(), QStringList{box("page have to be saved to perform this operation")});
    QVERIFY(onDisk(QStringLiteral("images"), QStringLiteral("unused.png")));
}

void tst_ResourceTreeOperations::removalRefused_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("removeAllowed");
    QTest::addColumn<bool>("current");
    // Each row breaks one of the three conditions and leaves the other two met, so each must be
    // enough to prevent the removal.
    QTest::newRow("read-only") << true << true << true;
    QTest::newRow("removal not allowed") << false << false << true;
    QTest::newRow("no current item") << false << true << false;
}

void tst_ResourceTreeOperations::removalRefused()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, removeAllowed);
    QFETCH(bool, current);
    showTree(QStringLiteral("images"));
    select({"unused.png"});
    // NoUpdate takes away the current item but leaves unused.png selected. A selection alone must
    // not start a removal.
    if (!current)
        tree->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
    tree->setReadOnly(readOnly);
    tree->setRemoveAllowed(removeAllowed);
    DialogAnswers dialogs;
    tree->removeElements();
    // Gives a dialog that opens late, from the event loop, the time to show up.
    QTest::qWait(50);
    QVERIFY(dialogs.seen().isEmpty());
    QVERIFY(onDisk(QStringLiteral("images"), QStringLiteral("unused.png")));
}

void tst_ResourceTreeOperations::removalReportsSelectionOnce()
{
    showTree(QStringLiteral("images"));
    tree->setFocus();
    select({"b.png", "c.png"});
    // Created after select(), so the changes of selection made there are not counted.
    QSignalSpy reports(tree.get(), &VirtualTreeView::virtualItemSelectionChanged);
    DialogAnswers dialogs;
    tree->removeElements();
    // Two images are removed and two dialogs are answered, yet the change of selection must be
    // reported once.
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.first().first().toBool(), true);
}

void tst_ResourceTreeOperations::cleanObsolete_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("removedFirst");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QStringList>("kept");

    // used.png and a.png are in use, which leaves unused.png, b.png and c.png as the three
    // obsolete images.
    QTest::newRow("images")
        << "images" << QStringList{} << QStringList{"Yes", "Ok"}
        << QStringList{box("found 3 obsolete elements, confirm delete this ?"),
                       box("3 obsolete elements was removed")}
        << QStringList{"unused.png", "b.png", "c.png"} << QStringList{"used.png", "a.png"};
    QTest::newRow("images, answered no")
        << "images" << QStringList{} << QStringList{"No"}
        << QStringList{box("found 3 obsolete elements, confirm delete this ?")} << QStringList{}
        << QStringList{"unused.png", "b.png", "c.png", "used.png"};
    QTest::newRow("images, closed without answer")
        << "images" << QStringList{} << QStringList{"close"}
        << QStringList{box("found 3 obsolete elements, confirm delete this ?")} << QStringList{}
        << QStringList{"unused.png", "b.png", "c.png"};
    // With the three unused images taken away beforehand nothing is left to clean, so a notice
    // appears and there is no question to answer.
    QTest::newRow("every image used")
        << "images" << QStringList{"unused.png", "b.png", "c.png"} << QStringList{"Ok"}
        << QStringList{box("no obsolete elements")} << QStringList{}
        << QStringList{"used.png", "a.png"};
    // The count covers files only: the three in Docs/ and deep.txt in Old/. Folders that are
    // removed along with them are not in the number.
    QTest::newRow("files")
        << "files" << QStringList{} << QStringList{"Yes", "Ok"}
        << QStringList{box("found 4 obsolete elements, confirm delete this ?"),
                       box("4 obsolete elements was removed")}
        << QStringList{"notes.txt", "price.txt", "extra.txt", "deep.txt"}
        << QStringList{"plan.pdf"};
}

void tst_ResourceTreeOperations::cleanObsolete()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, removedFirst);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, gone);
    QFETCH(QStringList, kept);

    VirtualFolder *images = site->project.imagesVirtualFolder();
    for (const QString &name : removedFirst) {
        // File and node are both removed before the tree is built, so the tree starts out in step
        // with the disk.
        QVERIFY(QFile::remove(site->imagesFolder() + name));
        QVERIFY(images->removeByPath(name));
    }
    showTree(kind);
    DialogAnswers dialogs;
    dialogs.answers = answers;
    tree->cleanObsoleteElements();
    QCOMPARE(dialogs.seen(), boxes);
    for (const QString &name : gone) {
        QVERIFY2(!onDisk(kind, name), qPrintable(name));
        QVERIFY2(!tree->findFileItem(name), qPrintable(name));
        QVERIFY2(!tree->virtualFolder()->findByPath(name), qPrintable(name));
    }
    for (const QString &name : kept) {
        QVERIFY2(onDisk(kind, name), qPrintable(name));
        QVERIFY2(tree->findFileItem(name), qPrintable(name));
    }
}

void tst_ResourceTreeOperations::cleanRemovesEmptyFolders()
{
    // Spare/ was empty before; Docs/ is once its files are gone.
    site->project.filesVirtualFolder()->ensureFolderPath(QStringLiteral("Spare/"));
    // The tree builds its items from the nodes, so Spare/ has to be there before this call.
    showTree(QStringLiteral("files"));
    DialogAnswers dialogs;
    dialogs.answers = QStringList{"Yes", "Ok"};
    tree->cleanObsoleteElements();
    // value(1) is the second dialog, the closing message. If there was none it gives an empty
    // string, and the comparison fails without an index out of range.
    QCOMPARE(dialogs.seen().value(1), box("4 obsolete elements was removed"));
    QVERIFY(!itemOf(QStringLiteral("Docs/")));
    QVERIFY(!itemOf(QStringLiteral("Spare/")));
    // One level only: Shell/ keeps Inner/, which still holds Empty/.
    QVERIFY(itemOf(QStringLiteral("Shell/Inner/Empty/")));
    // Items and nodes are removed separately, so the two outlines are compared as a whole before
    // the result itself is checked.
    QCOMPARE(outline(tree->invisibleRootItem()), outline(tree->virtualFolder()));
    QCOMPARE(outline(tree->virtualFolder()),
             (QStringList{"Shell/", "  Inner/", "    Empty/", "plan.pdf|plan.pdf"}));
}

void tst_ResourceTreeOperations::hostileRowsStay_data()
{
    QTest::addColumn<bool>("clean");
    QTest::newRow("delete") << false;
    QTest::newRow("clean") << true;
}

void tst_ResourceTreeOperations::hostileRowsStay()
{
    QFETCH(bool, clean);
    // Decoys: one beside the files folder, one outside the site, and one
    // outside the site reached through a link in the files folder.
    const QString beside = site->root + QStringLiteral("resources/outside.txt");
    const QString outside = site->dir.path() + QStringLiteral("/elsewhere/decoy.txt");
    const QString linked = site->dir.path() + QStringLiteral("/elsewhere/linked.txt");
    QVERIFY(TestFiles::writeText(beside, "beside the files"));
    QVERIFY(TestFiles::writeText(outside, "outside the site"));
    QVERIFY(TestFiles::writeText(linked, "behind a link"));
    // The link lies in the files folder while its target does not, so its path looks like that of
    // any other file there.
    QVERIFY(QFile::link(linked, site->filesFolder() + QStringLiteral("link.txt")));
    const QStringList decoys{beside, outside, linked};
    QList<QByteArray> sums;
    // The checksums are taken before the tree is used, to show later that the decoys still have
    // their content.
    for (const QString &decoy : decoys)
        sums << checksum(decoy);

    // A folder listing that came with the site names them.
    VirtualFolder *files = site->project.filesVirtualFolder();
    VirtualFolder *hostile = files->ensureFolderPath(QStringLiteral("Hostile/"));
    // Seen from the files folder, this path leads to the decoy called beside. The last argument
    // marks the node as a file.
    hostile->appendChild(std::make_unique<VirtualFolder>(QStringLiteral("up"),
                                                         QStringLiteral("../outside.txt"), false));
    hostile->appendChild(std::make_unique<VirtualFolder>(QStringLiteral("absolute"), outside, false));
    hostile->appendChild(std::make_unique<VirtualFolder>(QStringLiteral("link"),
                                                         QStringLiteral("link.txt"), false));
    showTree(QStringLiteral("files"));
    DialogAnswers dialogs;
    dialogs.answers = QStringList{"Yes", "Ok"};
    if (clean) {
        tree->cleanObsoleteElements();
        // The four ordinary files are counted as in cleanObsolete(); the three rows of Hostile/
        // are not among them.
        QCOMPARE(dialogs.seen().value(1), box("4 obsolete elements was removed"));
    } else {
        // The question before a removal is answered with Ok and not with Yes, so the answers set
        // above are replaced.
        dialogs.answers = QStringList{"Ok", "Ok"};
        select({"Hostile/"});
        tree->removeElements();
        // Three files and their folder make four elements. None of the files is removed, so the
        // folder is not empty and stays as well.
        QCOMPARE(dialogs.seen().value(1),
                 box("0/4 element was removed\n"
                     "4 elements no removed because used in site"));
    }

    for (int i = 0; i < decoys.size(); ++i) {
        QVERIFY2(QFileInfo::exists(decoys.at(i)), qPrintable(decoys.at(i)));
        QCOMPARE(checksum(decoys.at(i)), sums.at(i));
    }
    // Asks about the link itself: it must still be there, just like the file it points to.
    QVERIFY(QFileInfo(site->filesFolder() + QStringLiteral("link.txt")).isSymLink());
    // The rows must stay in the tree and among the nodes too, since their files were not removed.
    for (const QString &path : {QStringLiteral("../outside.txt"), outside, QStringLiteral("link.txt")}) {
        QVERIFY2(tree->findFileItem(path), qPrintable(path));
        QVERIFY2(files->findByPath(path), qPrintable(path));
    }
}

void tst_ResourceTreeOperations::linkInsideGoesAsLink()
{
    const QString link = site->filesFolder() + QStringLiteral("plan-link.pdf");
    QVERIFY(QFile::link(site->filesFolder() + QStringLiteral("plan.pdf"), link));
    // The link was made after init() had opened the site, so its node is added by hand.
    site->project.filesVirtualFolder()->addFiles(QStringLiteral("plan-link.pdf"),
                                                 QStringLiteral("plan-link.pdf"), false, 0);
    showTree(QStringLiteral("files"));
    select({"plan-link.pdf"});
    DialogAnswers dialogs;
    tree->removeElements();
    QCOMPARE(dialogs.seen().value(1), box("1/1 element was removed"));
    // Both checks are needed. exists() follows a link and is also false when the link remains but
    // its target is gone, while isSymLink() looks at the link itself.
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(!QFileInfo::exists(link));
    // The target keeps its content, so the removal took the link and not the file behind it.
    QCOMPARE(TestFiles::readText(site->filesFolder() + QStringLiteral("plan.pdf")),
             QByteArray("plan.pdf"));
}


void tst_ResourceTreeOperations::editSaveAndReopen()
{
    showTree(QStringLiteral("images"));
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Two new folders at the top level: the first is renamed Holidays,
    // the second filed into it and renamed Beach.
    tree->setCurrentItem(nullptr);
    // With no current item the new folder is made at the top level.
    tree->createNewFolder();
    QTreeWidgetItem *holidays = tree->currentItem();
    QVERIFY(holidays);
    QCOMPARE(holidays->text(0), QStringLiteral("New Folder (0)"));
    // Setting the display text is what an editor in the tree does when a name has been typed, so
    // this takes the way of a rename by hand.
    holidays->setData(0, Qt::DisplayRole, QStringLiteral("Holidays"));
    tree->setCurrentItem(holidays);
    // With Holidays current the folder is made inside it. The number starts at 0 again, as no
    // other folder has that name now.
    tree->createNewFolder();
    QTreeWidgetItem *beach = tree->currentItem();
    QCOMPARE(beach->text(0), QStringLiteral("New Folder (0)"));
    QCOMPARE(beach->parent(), holidays);
    beach->setData(0, Qt::DisplayRole, QStringLiteral("Beach"));

    // b.png goes into Beach by drag and drop, and is renamed.
    QTreeWidgetItem *b = tree->findFileItem(QStringLiteral("b.png"));
    tree->setCurrentItem(b);
    // In single selection the current item is also the selected one, so the data describes b.png.
    // The caller owns the data, which must live until the drop has been handled.
    std::unique_ptr<QMimeData> data(tree->model()->mimeData(tree->selectionModel()->selectedIndexes()));
    // An item inside a collapsed folder has no rectangle, so Holidays has to be open before the
    // position of Beach is read.
    tree->expandItem(holidays);
    const QPoint onBeach = tree->visualItemRect(beach).center();
    // The view expects a drag to enter before it is dropped. Both events go to the viewport, whose
    // coordinates visualItemRect() uses.
    QDragEnterEvent enter(onBeach, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree->viewport(), &enter);
    QDropEvent drop(onBeach, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree->viewport(), &drop);
    QCOMPARE(b->parent(), beach);
    b->setData(0, Qt::DisplayRole, QStringLiteral("Bay"));
    // The ending is kept although only "Bay" was entered. The stored file is still b.png, as the
    // outline below shows with "Bay.png|b.png".
    QCOMPARE(b->text(0), QStringLiteral("Bay.png"));

    // unused.png is deleted.
    tree->setCurrentItem(tree->findFileItem(QStringLiteral("unused.png")));
    DialogAnswers dialogs;
    tree->removeElements();
    QVERIFY(!onDisk(QStringLiteral("images"), QStringLiteral("unused.png")));

    // Kept as the measure for the rest of the test: the tree, the reloaded nodes and the rebuilt
    // tree must all give these lines.
    const QStringList left = outline(site->project.imagesVirtualFolder());
    QCOMPARE(outline(tree->invisibleRootItem()), left);
    QVERIFY(left.contains(QStringLiteral("Holidays/")));
    QVERIFY(left.contains(QStringLiteral("    Bay.png|b.png")));
    QVERIFY(!left.join(QLatin1Char('\n')).contains(QStringLiteral("unused")));

    // The tree shows nodes of the project and has to go before the project is closed.
    tree.reset();
    QVERIFY(site->project.close(1));
    QVERIFY(site->project.load(site->root, false));
    // The nodes have to be built again after loading, before their outline can be compared.
    site->project.buildVirtualFolders(false);
    // The folders, the new names and the place of b.png can match here only if they were stored
    // with the site.
    QCOMPARE(outline(site->project.imagesVirtualFolder()), left);
    showTree(QStringLiteral("images"));
    QCOMPARE(outline(tree->invisibleRootItem()), left);
}

QUILLORA_TEST_MAIN(tst_ResourceTreeOperations)
#include "tst_resourcetreeoperations.moc"
