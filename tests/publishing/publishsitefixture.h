#pragma once

// A small site to publish end to end: three pages, the site-wide files and
// two files of its own in folders ("x/old.html", "x/y/deep.html"), built
// into the site's "$distant" folder and published into a local folder or
// onto a server. Include support/testcomponentdata.h before this header, in
// one source file.

#include "generation/sitefolderfixture.h"
#include "support/eventwait.h"
#include "testpaths.h"

#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "core/foundation/filesystemutil.h"
#include "model/resources/librariesresource.h"
#include "model/search/searchindexresource.h"
#include "model/resources/sitemapresource.h"
#include "model/resources/generationresource.h"
#include "model/publication/customconnexionsettings.h"
#include "model/publication/publisherinformations.h"
#include "publishing/publisher/publisher.h"
#include "publishing/vfs/virtualfilesystem.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QUuid>
#include <QtTest>

#include <atomic>
#include <thread>
#include <utility>

// Makes root an installation the publisher can run from and enters it: the
// shared scripts, the hosting catalogue (a copy of catalogue), a private
// settings home and user data folder. Returns the folder that was current
// before, or a null text when the installation could not be made.
inline QString enterPublishingInstallation(const QString &root, const QString &catalogue)
{
    qputenv("XDG_CONFIG_HOME", QDir(root).filePath("config").toLocal8Bit());
    const QString libraries = root + "/datas/resources_project/file_resources/";
    QDir().mkpath(libraries);
    QDir().mkpath(root + "/datas/products");
    const QString previous = QDir::currentPath();
    for (const auto &[name, text] : {std::pair<const char *, QByteArray>{"jquery.js", "var jQuery;"},
                                     {"quillora_core.js", "var core;"}}) {
        QSaveFile file(libraries + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
            return QString();
    }
    if (catalogue.isEmpty() || !QFile::copy(catalogue, root + "/datas/products/host_config.xml")
        || !QDir::setCurrent(root))
        return QString();
    ApplicationSettings::instance().setCustomDataFolder(QDir(root).filePath("data"));
    return previous;
}

// Makes this build the installation the program runs from and enters it,
// with a private settings home and user data folder in root and the
// folder of the web space "space"'s settings. Returns the folder that was
// current before, or a null text when the installation could not be made.
inline QString enterBuildInstallation(const QString &root)
{
    const QString previous = QDir::currentPath();
    qputenv("XDG_CONFIG_HOME", QDir(root).filePath("config").toLocal8Bit());
    // The page libraries and the site's scripts come from this build.
    if (!QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)))
        return QString();
    ApplicationSettings::instance().setCustomDataFolder(QDir(root).filePath("data"));
    if (!QDir().mkpath(UserSettings::folderPath("space")))
        return QString();
    return previous;
}

// The end notices (Publisher::endNotice()) of two runs of info: the first
// publishes the site, the next one has nothing to send; what the end of
// a run tells, it tells on both. Empty, with the reason in error, when a
// run failed or ended otherwise.
inline QStringList endNoticesOfTwoRuns(PublisherInformations &info, QString *error)
{
    QStringList notices;
    for (const int outcome : {int(Publisher::Published), int(Publisher::NothingToPublish)}) {
        Publisher publisher(nullptr, &info);
        publisher.prepareRun();
        if (!publisher.completeRun() || publisher.status() != outcome) {
            *error = QStringLiteral("run %1 ended with status %2: %3")
                         .arg(notices.size() + 1)
                         .arg(publisher.status())
                         .arg(publisher.lastError());
            return QStringList();
        }
        notices << publisher.endNotice();
    }
    return notices;
}

// A site-wide file with a fixed text; switched off, it leaves the site.
// Without writing, it is listed but never written: its file is missing.
class TextFileResource : public GenerationResource
{
public:
    TextFileResource(const QString &name, const QByteArray &text)
        : text(text)
    {
        setFileName(name);
        touch();
    }

    QString elementName() const override { return QStringLiteral("text_file"); }
    bool mustGenerate(const GlobalHTMLGenerationContext *) const override { return enabled; }
    bool buildFile(const GlobalHTMLGenerationContext *, const QString &path) override
    {
        if (!writes)
            return true;
        QDir().mkpath(QFileInfo(path).path());
        if (sparseSize > 0) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.resize(sparseSize);
        }
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size()
            && file.commit();
    }

    // A new text with a new id: the file is sent again.
    void edit(const QByteArray &newText)
    {
        text = newText;
        touch();
    }

    QByteArray text;
    bool enabled = true;
    bool writes = true;
    // Written as a hole of that size instead of the text: a large file that
    // takes no room.
    qint64 sparseSize = 0;
};

struct PublishSite
{
    // Into a local folder; by the program's own FTP client; by libcurl's
    // FTP ("FTP Optimized"), FTPS with explicit or implicit TLS, or SFTP.
    enum class Target { Folder, Ftp, FtpOptimized, FtpsExplicit, FtpsImplicit, Sftp };

    // The transport code of the connection settings for a server target.
    static TransferProtocol protocolOf(Target target)
    {
        switch (target) {
        case Target::FtpOptimized:
            return TransferProtocol::CurlFtp;
        case Target::FtpsExplicit:
            return TransferProtocol::ExplicitFtps;
        case Target::FtpsImplicit:
            return TransferProtocol::ImplicitFtps;
        case Target::Sftp:
            return TransferProtocol::Sftp;
        default:
            return TransferProtocol::Ftp;
        }
    }

    // Without stampSiteWideFiles the site-wide files keep the ids the site
    // made them with, as on a site never saved nor read.
    explicit PublishSite(bool stampSiteWideFiles = true)
    {
        site.project.staticFiles()->rebuild();
        for (const char *name : {"index.wpml", "a.wpml", "b.wpml"}) {
            WebPageData *page = site.addPage(QLatin1String(name));
            TestPageComponent *component = SiteFolder::addComponent(page, QRect(0, 0, 40, 20));
            setCaption(component, QStringLiteral("caption of ") + QLatin1String(name));
        }
        oldFile = new TextFileResource(QStringLiteral("x/old.html"), "old page");
        deepFile = new TextFileResource(QStringLiteral("x/y/deep.html"), "deep page");
        site.project.registerGlobalResource(oldFile);
        site.project.registerGlobalResource(deepFile);
        if (!stampSiteWideFiles)
            return;
        // Each site-wide file has the modification id saving the site gives it.
        for (const QString &key : site.project.globalResourceKeys())
            site.project.globalResource(key)->touch();
        site.project.globalSettingsContainer()->touch();
        site.project.searchIndex()->touch();
        site.project.siteMap()->touch();
    }

    // The edit of a page: a new caption under a new modification id.
    void editPage(const QString &name, const QString &caption)
    {
        WebPageData *page = site.project.pageCache()->object(name);
        setCaption(static_cast<TestPageComponent *>(page->components().at(0)), caption);
        page->publicationReference().setModificationId(QUuid::createUuid().toString());
    }

    static void setCaption(TestPageComponent *component, const QString &caption)
    {
        for (const QString &language : {QString(), QStringLiteral("fr")})
            component->captions.insert(language, caption);
    }

    QString output() const { return site.root() + QStringLiteral("$distant/"); }

    // The publication settings of a web space reached as target: into
    // folder for a local folder, else onto host:port as login, into the
    // remote folder.
    static CustomConnexionSettings connectionSettings(Target target, const QString &folder,
                                                      quint16 port, const QString &login,
                                                      const QString &password,
                                                      const QString &remoteFolder,
                                                      const QString &host)
    {
        CustomConnexionSettings settings;
        settings.setHostCode(QStringLiteral("custom"));
        if (target == Target::Folder) {
            settings.setTypePublication(1);
            settings.setLocalPath(folder);
        } else {
            settings.ftpSettings.vfsProtocol = protocolOf(target);
            settings.ftpSettings.host = host;
            settings.ftpSettings.port = port;
            settings.ftpSettings.path = remoteFolder;
            settings.ftpSettings.login = login;
            settings.ftpSettings.password.setText(password);
            settings.ftpSettings.passiveMode = true;
        }
        return settings;
    }

    // The run's record for a publication to target (see connectionSettings),
    // into the server's "/site/" unless another remote folder is given.
    PublisherInformations informations(Target target, const QString &folder, quint16 port = 0,
                                       const QString &login = QString(),
                                       const QString &password = QString(),
                                       const QString &remoteFolder = QStringLiteral("/site/"),
                                       const QString &host = QStringLiteral("127.0.0.1")) const
    {
        return informations(
            connectionSettings(target, folder, port, login, password, remoteFolder, host));
    }

    // The run's record for a publication with these settings.
    PublisherInformations informations(const CustomConnexionSettings &settings) const
    {
        return informations(const_cast<WebProject *>(&site.project), output(), settings);
    }

    // The run's record for a publication of project, generated into
    // output, with these settings.
    static PublisherInformations informations(WebProject *project, const QString &output,
                                              const CustomConnexionSettings &settings)
    {
        PublisherInformations info;
        info.mWebSpace.load(QStringLiteral("space"), settings);
        info.mWebSpace.siteAt(0, info.mWebSpaceEntry);
        info.User = QStringLiteral("space");
        info.WorkPath = output;
        info.WebSiteUrl = QStringLiteral("http://example.test/");
        info.mProject = project;
        return info;
    }

    SiteFolder site;
    // Owned by the site's resource map.
    TextFileResource *oldFile = nullptr;
    TextFileResource *deepFile = nullptr;
};

// The target of a publication in the tests' data tables.
Q_DECLARE_METATYPE(PublishSite::Target)

// Calls react(name, sent, total) where the transport tells of an upload's
// progress, in the thread that sends, the upload waiting for it: what react
// does to the link or the server meets the upload at that point. The
// publisher's own bytesUploaded reaches the publisher's thread later, while
// the upload goes on; a loaded machine makes that seconds, time enough for
// the rest of a large file.
template<typename React>
void onUploadProgress(Publisher &publisher, React react)
{
    QObject::connect(publisher.transport(), &VirtualFileSystem::progressUpload, react);
}

// The second half of a prepared publication (Publisher::completeRun()),
// run in a thread of its own while the test's thread handles its events,
// which drive the scripted servers and the own FTP client. A run still
// going when the object goes is aborted, and waited for.
class BackgroundRun
{
public:
    explicit BackgroundRun(Publisher &publisher)
        : m_publisher(publisher)
        , m_worker([this] {
            m_result = m_publisher.completeRun();
            m_done = true;
        })
    {
    }
    ~BackgroundRun()
    {
        if (!m_done)
            m_publisher.abort();
        m_worker.join();
    }
    BackgroundRun(const BackgroundRun &) = delete;
    BackgroundRun &operator=(const BackgroundRun &) = delete;

    // Whether the run ended within milliseconds.
    bool waitForEnd(int milliseconds)
    {
        return EventWait::until([this] { return m_done.load(); }, milliseconds);
    }
    bool isDone() const { return m_done; }
    // What completeRun() gave; read once the run ended.
    bool result() const { return m_result; }

private:
    Publisher &m_publisher;
    std::atomic<bool> m_done{false};
    bool m_result = false;
    std::thread m_worker;
};

// Every file below folder with a digest of its bytes, by relative path.
inline QMap<QString, QByteArray> treeOf(const QString &folder)
{
    QStringList files;
    FileSystemUtil::findFiles(folder, files, true);
    const QString root = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    QMap<QString, QByteArray> tree;
    for (const QString &name : qAsConst(files)) {
        QFile file(root + name);
        if (file.open(QIODevice::ReadOnly))
            tree.insert(name, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return tree;
}

// The files of a web space's folder below folder, as treeOf() gives them,
// without the part files an upload cut short leaves beside its target.
inline QMap<QString, QByteArray> liveTreeOf(const QString &folder)
{
    QMap<QString, QByteArray> tree = treeOf(folder);
    for (auto it = tree.begin(); it != tree.end();) {
        if (it.key().contains(QLatin1String(".quillora-part")))
            it = tree.erase(it);
        else
            ++it;
    }
    return tree;
}

// The output folder as the web space must hold it: without the output
// folder's own status.
inline QMap<QString, QByteArray> publishedTreeOf(const QString &output)
{
    QMap<QString, QByteArray> tree = treeOf(output);
    tree.remove(QStringLiteral("brennmark_synchronization.xml"));
    return tree;
}

// The output folder as the web space must hold it, under the names the
// publication gives the files there (".htaccess" for "_.htaccess").
inline QMap<QString, QByteArray> publishedTreeOf(const QString &output, const Publisher &naming)
{
    QMap<QString, QByteArray> tree;
    const QMap<QString, QByteArray> files = publishedTreeOf(output);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        tree.insert(naming.publishedName(it.key()), it.value());
    return tree;
}
