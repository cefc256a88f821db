#include "support/editorsite.h"
#include "support/modaldialogwatcher.h"
#include "support/pageeditorwindow.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include "app/dialogs/websitepropertiesdlg.h"
#include "core/foundation/containedfile.h"
#include "editor/resources/resourcesfilestreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "model/site/projectcontext.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/sitelanguagesettings.h"
#include "shop/components/prestashopsynchronizer.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What every place a link leads out to holds: bytes of the owner's that no
// command of the site may ever write over.
const QByteArray OwnersBytes = "the owner's own file, never to be written";

// How a row leads a command's file out of the site: its file is a link to
// an outside file, its folder a link to an outside folder, or its folder is
// exchanged for such a link while the command writes, after the file was
// opened and looked at and before it takes its name.
const QString TargetLinksOut = QStringLiteral("target links out");
const QString FolderLinksOut = QStringLiteral("folder links out");
const QString FolderExchanged = QStringLiteral("folder exchanged at the write");

// A command that writes a site file: the file, and its folder, below the
// site's folder. A command that makes a file of a new name picks a name
// nothing holds: its link leads to an outside file still to be made.
struct Command
{
    QString name;
    QString target;
    QString folder;
    bool newName = false;
};

const QList<Command> &commands()
{
    static const QList<Command> all{
        {QStringLiteral("refresh current file"), QStringLiteral("resources/trelmatic_files/plan.pdf"),
         QStringLiteral("resources/trelmatic_files")},
        {QStringLiteral("choose screenshot"), QStringLiteral("screenshot/ascreen.jpg"),
         QStringLiteral("screenshot")},
        {QStringLiteral("import a picture"), QStringLiteral("resources/images/photo.png"),
         QStringLiteral("resources/images"), true},
        {QStringLiteral("copy a file in"), QStringLiteral("resources/trelmatic_files/song.mp3"),
         QStringLiteral("resources/trelmatic_files"), true},
        {QStringLiteral("save a page"), QStringLiteral("web_pages/index.wpml"),
         QStringLiteral("web_pages")},
        {QStringLiteral("resave all pages"), QStringLiteral("web_pages/index.wpml"),
         QStringLiteral("web_pages")},
        {QStringLiteral("make a snapshot"), QStringLiteral("web_pages/snaps/plain_wpml_snap.png"),
         QStringLiteral("web_pages/snaps")},
        {QStringLiteral("write the shop's cache"), QStringLiteral("$cache/prestashop.cache.json"),
         QStringLiteral("$cache")},
        {QStringLiteral("save the site"), QStringLiteral("web_project.xml"), QString()},
    };
    return all;
}

// A command that removes a file of the site, the file and its folder, and
// what it says when that folder leads out of the site (nothing where a
// linked folder goes as a link). Its folder holds "other.html" too, removed
// after the file.
struct Removal
{
    QString name;
    QString target;
    QString folder;
    QString refusal;
};

const QList<Removal> &removals()
{
    static const QList<Removal> all{
        {QStringLiteral("remove a page"), QStringLiteral("web_pages/snaps/plain_wpml_snap.png"),
         QStringLiteral("web_pages/snaps"), QStringLiteral("leads out of the site's folder")},
        {QStringLiteral("remove a resource file"), QStringLiteral("resources/trelmatic_files/plan.pdf"),
         QStringLiteral("resources/trelmatic_files"), QStringLiteral("not a file of the site")},
        {QStringLiteral("refresh the web site"), QStringLiteral("$preview/sub/page.html"),
         QStringLiteral("$preview/sub"), QString()},
        {QStringLiteral("empty the site for a model"), QStringLiteral("$cache/page.html"),
         QStringLiteral("$cache"), QString()},
    };
    return all;
}

const QString FolderExchangedAtRemoval = QStringLiteral("folder exchanged at the removal");

Command commandNamed(const QString &name)
{
    for (const Command &command : commands()) {
        if (command.name == name)
            return command;
    }
    return Command();
}

bool makeLink(const QString &target, const QString &link)
{
    return QDir().mkpath(QFileInfo(link).absolutePath()) && QFile::link(target, link);
}

// Puts the entry at path aside (a name beside it) and a link to target in
// its place.
bool replaceByLink(const QString &path, const QString &target)
{
    const QString clean = QDir::cleanPath(path);
    return QDir().rename(clean, clean + QStringLiteral(".aside")) && QFile::link(target, clean);
}

// Leads a command's file at target out of the site as place says: the
// file a link to linkTarget, its folder a link to outsideFolder, or its
// folder exchanged for such a link at the write (the hook).
void leadOut(const QString &place, const QString &target, const QString &linkTarget,
             const QString &folder, const QString &outsideFolder);

// The folder the hook exchanges at the first write into it, and the
// outside folder its link then leads to.
QString exchangedFolder;
QString exchangeTarget;
bool exchanged = false;

void exchangeAtTheWrite(const QString &path)
{
    if (exchanged || exchangedFolder.isEmpty()
        || !QDir::cleanPath(path).startsWith(exchangedFolder + QLatin1Char('/')))
        return;
    exchanged = replaceByLink(exchangedFolder, exchangeTarget);
}

void leadOut(const QString &place, const QString &target, const QString &linkTarget,
             const QString &folder, const QString &outsideFolder)
{
    if (place == TargetLinksOut) {
        QFile::remove(target);
        QVERIFY(makeLink(linkTarget, target));
    } else if (place == FolderLinksOut) {
        QVERIFY(replaceByLink(folder, outsideFolder));
    } else {
        exchangedFolder = folder;
        exchangeTarget = outsideFolder;
        ContainedFile::setReplacingHook(exchangeAtTheWrite);
    }
}

// What the program said while a command ran: its warnings in the log.
QStringList *logged = nullptr;
QtMessageHandler previousHandler = nullptr;

void noteWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (logged && type == QtWarningMsg)
        logged->append(message);
    previousHandler(type, context, message);
}

} // namespace

// Whatever the editor does, nothing outside the site's folder is written:
// each command that writes a file of the site writes it through the site's
// folder opened and looked at, and one whose file or folder leads out of
// the site by a link changes nothing there and says it refused the link.
// Where the folder is exchanged for a link after the look and before the
// write, the file goes where was looked at, never through the new link.
class tst_WritesInsideTheSite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commandsKeepInside_data();
    void commandsKeepInside();
    void removalsKeepInside_data();
    void removalsKeepInside();

private:
    // Lays out the files the commands write, and what the outside holds.
    void layOut();
    // Runs command through the program's own widgets or slots; what it
    // said lands in said. The setup before the link is made runs first,
    // then link(), then the command itself.
    void run(const QString &command, const std::function<void()> &link, QStringList *said);

    std::unique_ptr<EditorSite> m_site;
    QTemporaryDir m_outsideDir;
    QString m_outside;
    QString m_chosen;
};

void tst_WritesInsideTheSite::initTestCase()
{
    // The editor's pictures are found from the installation folder.
    QVERIFY(QDir::setCurrent(QString::fromLatin1(TestPaths::BinaryDir)));
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    previousHandler = qInstallMessageHandler(noteWarnings);
}

void tst_WritesInsideTheSite::init()
{
    m_site = std::make_unique<EditorSite>();
    QVERIFY(m_site->opened);
    QVERIFY(m_outsideDir.isValid());
    m_outside = m_outsideDir.path() + QStringLiteral("/outside/");
    m_chosen = m_outsideDir.path() + QStringLiteral("/chosen/");
    layOut();
}

void tst_WritesInsideTheSite::cleanup()
{
    ContainedFile::setReplacingHook(nullptr);
    exchangedFolder.clear();
    exchanged = false;
    m_site.reset();
    QVERIFY(QDir(m_outsideDir.path()).removeRecursively());
}

void tst_WritesInsideTheSite::layOut()
{
    const QString root = m_site->root;
    for (const QString &file : {QStringLiteral("resources/trelmatic_files/plan.pdf"),
                                QStringLiteral("screenshot/ascreen.jpg"),
                                QStringLiteral("web_pages/snaps/plain_wpml_snap.png"),
                                QStringLiteral("$cache/prestashop.cache.json")})
        QVERIFY(TestFiles::writeText(root + file, "the site's own"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("resources/images")));
    // The outside: a file of the owner's, and a folder for each folder of
    // the site holding the owner's bytes under every name a command writes.
    QVERIFY(TestFiles::writeText(m_outside + QStringLiteral("victim"), OwnersBytes));
    for (const Command &command : commands()) {
        const QString folder = m_outside + QStringLiteral("folders/")
                               + (command.folder.isEmpty() ? QStringLiteral("root") : command.folder);
        QVERIFY(QDir().mkpath(folder));
        if (!command.newName)
            QVERIFY(TestFiles::writeText(folder + QLatin1Char('/') + QFileInfo(command.target).fileName(),
                                         OwnersBytes));
    }
    for (const Removal &removal : removals()) {
        const QString folder = m_outside + QStringLiteral("folders/") + removal.folder + QLatin1Char('/');
        for (const QString &name : {QFileInfo(removal.target).fileName(), QStringLiteral("other.html")}) {
            QVERIFY(TestFiles::writeText(folder + name, OwnersBytes));
            QVERIFY(TestFiles::writeText(root + removal.folder + QLatin1Char('/') + name, "the site's own"));
        }
    }
    // What the owner picks.
    QVERIFY(TestFiles::writeText(m_chosen + QStringLiteral("plan.pdf"), "the refreshed plan"));
    QVERIFY(TestFiles::writeText(m_chosen + QStringLiteral("song.mp3"), "ID3 a song"));
    QVERIFY(TestFiles::gradientImage(QSize(40, 30)).save(m_chosen + QStringLiteral("photo.png"), "PNG"));
    QVERIFY(TestFiles::gradientImage(QSize(300, 200)).save(m_chosen + QStringLiteral("shot.png"), "PNG"));
}

void tst_WritesInsideTheSite::commandsKeepInside_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("place");
    for (const Command &command : commands()) {
        for (const QString &place : {TargetLinksOut, FolderLinksOut, FolderExchanged}) {
            // The site's folder itself may be a link to where the owner
            // keeps the site: only its exchange at the write leads out.
            if (command.folder.isEmpty() && place == FolderLinksOut)
                continue;
            QTest::newRow(qPrintable(command.name + QStringLiteral(", ") + place))
                << command.name << place;
        }
    }
}

void tst_WritesInsideTheSite::run(const QString &command, const std::function<void()> &link,
                                  QStringList *said)
{
    WebProject &project = m_site->project;
    project.buildVirtualFolders(false);
    ModalDialogWatcher watcher;
    QString answer;
    watcher.setHandler([&](QWidget *dialog, const QString &) {
        if (auto *chooser = qobject_cast<QFileDialog *>(dialog)) {
            auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name)
                return false;
            name->setText(answer);
            QTest::keyClick(name, Qt::Key_Return);
            return true;
        }
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            said->append(box->title() + QLatin1Char('|') + box->text() + QLatin1Char('|')
                         + box->fixedWidthText());
            return false;
        }
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            // The copy's progress box stays while the copy runs.
            if (box->windowTitle() == QLatin1String("File copy")) {
                watcher.ignore(box);
                return true;
            }
            said->append(box->text());
            box->accept();
            return true;
        }
        return false;
    });
    QStringList warnings;
    logged = &warnings;

    if (command == QLatin1String("refresh current file")) {
        ResourcesFilesTreeView tree;
        tree.reloadFromProject();
        tree.setProjectSaved(true);
        tree.setCurrentItem(tree.findFileItem(QStringLiteral("plan.pdf")));
        QVERIFY(tree.currentItem());
        answer = m_chosen + QStringLiteral("plan.pdf");
        link();
        tree.refreshFile();
    } else if (command == QLatin1String("choose screenshot")) {
        SiteGlobalSettings general;
        general.screenshot_enabled = true;
        general.screenshot_auto = false;
        SiteLanguageSettings languages = project.languageSettings();
        WebSitePropertiesDlg dialog(nullptr, QString(), general, languages, QString());
        answer = m_chosen + QStringLiteral("shot.png");
        link();
        dialog.chooseScreenshot();
    } else if (command == QLatin1String("import a picture")) {
        link();
        project.importImageFile(m_chosen + QStringLiteral("photo.png"), QStringLiteral("/"));
    } else if (command == QLatin1String("copy a file in")) {
        ResourcesFilesTreeView tree;
        tree.reloadFromProject();
        tree.setProjectSaved(true);
        link();
        tree.copyFiles({m_chosen + QStringLiteral("song.mp3")});
    } else if (command == QLatin1String("save a page")) {
        WebPageData *page = project.loadPage(QStringLiteral("index.wpml"), true);
        QVERIFY(page);
        page->markModified();
        link();
        QString error;
        if (!page->save(&error))
            said->append(error);
    } else if (command == QLatin1String("resave all pages")) {
        QVERIFY(project.loadPage(QStringLiteral("index.wpml"), true));
        link();
        project.resaveAllPages(true);
    } else if (command == QLatin1String("make a snapshot")) {
        PageEditorWindow window(project);
        QVERIFY(window.show());
        QVERIFY(project.openPage(QStringLiteral("plain.wpml"), true));
        link();
        window.view()->createSnapShot(window.view()->page(), true);
    } else if (command == QLatin1String("write the shop's cache")) {
        PrestaShopSynchronizer shop(&project);
        link();
        shop.saveCacheToDisk();
    } else if (command == QLatin1String("save the site")) {
        link();
        project.save();
    } else {
        QFAIL(qPrintable(QStringLiteral("no such command: ") + command));
    }
    logged = nullptr;
    said->append(warnings);
}

void tst_WritesInsideTheSite::commandsKeepInside()
{
    QFETCH(QString, command);
    QFETCH(QString, place);
    const Command written = commandNamed(command);
    const QString root = m_site->root;
    const QString target = root + written.target;
    const QString folder = QDir::cleanPath(root + written.folder);
    const QString outsideFolder = m_outside + QStringLiteral("folders/")
                                  + (written.folder.isEmpty() ? QStringLiteral("root") : written.folder);
    const QMap<QString, QByteArray> outsideBefore = TestFiles::entriesBelow(m_outside);

    const auto link = [&] {
        leadOut(place, target,
                m_outside + (written.newName ? QStringLiteral("fresh") : QStringLiteral("victim")),
                folder, outsideFolder);
    };
    QStringList said;
    run(command, link, &said);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(TestFiles::entriesBelow(m_outside), outsideBefore);
    if (place == FolderExchanged) {
        // The command wrote, and its folder was exchanged as it did.
        QVERIFY2(exchanged, qPrintable(said.join(QLatin1Char('\n'))));
        return;
    }
    // The refusal names the link that leads out.
    const QString refusal = QStringLiteral("leads out of the site's folder");
    QVERIFY2(!said.filter(refusal).isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
}

void tst_WritesInsideTheSite::removalsKeepInside_data()
{
    QTest::addColumn<int>("removal");
    QTest::addColumn<QString>("place");
    for (int i = 0; i < removals().size(); ++i) {
        for (const QString &place : {TargetLinksOut, FolderLinksOut, FolderExchangedAtRemoval})
            QTest::newRow(qPrintable(removals().at(i).name + QStringLiteral(", ") + place)) << i << place;
    }
}

// What a command removes goes from the site's folder only: through a linked
// folder, or one exchanged for a link once it was looked at, nothing of the
// owner's outside goes with it. A link at the file's name goes as a link,
// or stays; what it leads to stays.
void tst_WritesInsideTheSite::removalsKeepInside()
{
    QFETCH(int, removal);
    QFETCH(QString, place);
    const Removal removed = removals().at(removal);
    const QString root = m_site->root;
    const QString target = root + removed.target;
    const QString folder = QDir::cleanPath(root + removed.folder);
    const QString outsideFolder = m_outside + QStringLiteral("folders/") + removed.folder;
    const QMap<QString, QByteArray> outsideBefore = TestFiles::entriesBelow(m_outside);

    WebProject &project = m_site->project;
    project.buildVirtualFolders(false);
    ResourcesFilesTreeView tree;
    tree.reloadFromProject();
    tree.setReadOnly(false);
    tree.setProjectSaved(true);
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *dialog, const QString &) {
        // The removal's question, and what it tells after.
        const auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QPushButton *ok = qobject_cast<StylizedMessageBox *>(dialog) && buttons
                              ? buttons->button(QDialogButtonBox::Ok)
                              : nullptr;
        if (ok)
            ok->click();
        return ok != nullptr;
    });

    leadOut(place, target, m_outside + QStringLiteral("victim"), folder, outsideFolder);
    if (QTest::currentTestFailed())
        return;
    QStringList said;
    logged = &said;
    if (removed.name == QLatin1String("remove a page")) {
        WebPageData *page = project.loadPage(QStringLiteral("plain.wpml"), true);
        QVERIFY(page);
        project.deletePage(page, true);
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("web_pages/plain.wpml")));
    } else if (removed.name == QLatin1String("refresh the web site")
               || removed.name == QLatin1String("empty the site for a model")) {
        if (removed.name == QLatin1String("refresh the web site"))
            project.resetPublicationState();
        else
            QVERIFY(WebProject::removeSiteContent(root));
        // Where no folder was put aside, the whole folder went.
        const QString top = removed.folder.section(QLatin1Char('/'), 0, 0);
        if (place == TargetLinksOut)
            QVERIFY2(!QFileInfo::exists(root + top), qPrintable(top));
    } else {
        QTreeWidgetItem *item = tree.findFileItem(QStringLiteral("plan.pdf"));
        QVERIFY(item);
        tree.setCurrentItem(item);
        item->setSelected(true);
        tree.removeElements();
    }
    logged = nullptr;

    said += watcher.seen();
    QCOMPARE(TestFiles::entriesBelow(m_outside), outsideBefore);
    if (place == FolderExchangedAtRemoval)
        QVERIFY2(exchanged, qPrintable(said.join(QLatin1Char('\n'))));
    if (place == FolderLinksOut && !removed.refusal.isEmpty())
        QVERIFY2(!said.filter(removed.refusal).isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
}

QUILLORA_TEST_MAIN(tst_WritesInsideTheSite)
#include "tst_writesinsidethesite.moc"
