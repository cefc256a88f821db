/*
 * Updates the web-font catalogue in two chained downloads: first the small published description,
 * then, if its version or hash calls for it, the catalogue it points to. m_current carries the
 * description from the first slot to the second, which writes it to disk after the catalogue
 * itself. The path functions name the two stored files, and catalogueFilePath() chooses between
 * the installed and the downloaded copy by counting their fonts.
 */
#include "model/fonts/webfontversionmanager.h"

#include "model/settings/applicationsettings.h"
#include "core/foundation/asyncurldownload.h"
#include "core/foundation/applicationlinks.h"
#include "core/foundation/storedfilewriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QtDebug>

namespace {

// A downloaded catalogue must list more fonts than this to be kept.
const int MinimumCatalogueSize = 300;

// Root name for loading, parsing and saving the description; all of them must use the same one.
const char DescriptionRoot[] = "webfonts";

// A file that cannot be opened counts as 0 fonts, so the other copy wins the comparison in
// catalogueFilePath().
int fileItemCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return WebFontVersionManager::catalogueItemCount(file.readAll());
}

} // namespace

WebFontVersionManager::WebFontVersionManager() = default;

WebFontVersionManager::~WebFontVersionManager() = default;

WebFontVersionManager *WebFontVersionManager::instance()
{
    // Built on the first call, which must come from the GUI thread, as a QObject belongs to the
    // thread that creates it.
    static WebFontVersionManager manager;
    return &manager;
}

void WebFontVersionManager::checkForUpdate()
{
    WebFontVersionManager *manager = instance();
    // The manager is the parent, which is how cancelDownloads() finds the download among its
    // children.
    auto *download = new AsyncUrlDownload(manager, true);
    connect(download, &AsyncUrlDownload::downloadFinished, manager,
            &WebFontVersionManager::downloadDescriptionFinished);
    download->download(QUrl(applicationLink(QStringLiteral("resources"))
                            + QStringLiteral("webfonts/webfonts.xml")));
}

void WebFontVersionManager::cancelDownloads()
{
    // findChildren() returns a separate list, so deleting the downloads, which removes them from
    // the manager's children, does not disturb the loop.
    const QList<AsyncUrlDownload *> downloads =
        instance()->findChildren<AsyncUrlDownload *>(QString(), Qt::FindDirectChildrenOnly);
    // A download cancels itself as it goes.
    qDeleteAll(downloads);
}

QString WebFontVersionManager::catalogueFilePath()
{
    const QString shipped = ApplicationSettings::webFontsFolder() + QStringLiteral("google.json");
    const QString downloaded = downloadedCatalogueFilePath();
    // Both files are parsed at each call. A tie goes to the downloaded path, even at 0 against 0,
    // so the returned file need not exist.
    return fileItemCount(shipped) > fileItemCount(downloaded) ? shipped : downloaded;
}

QString WebFontVersionManager::descriptionFilePath()
{
    return ApplicationSettings::instance().dataFolder() + QStringLiteral("#zu_datas/webfonts.xml");
}

QString WebFontVersionManager::downloadedCatalogueFilePath()
{
    return ApplicationSettings::instance().dataFolder()
           + QStringLiteral("#zu_datas/webfont_google.json");
}

int WebFontVersionManager::catalogueItemCount(const QByteArray &json)
{
    // Broken JSON, a missing "items" or one that is not an array each turn into an empty value
    // along the chain, ending in 0.
    return QJsonDocument::fromJson(json).object().value(QStringLiteral("items")).toArray().size();
}

void WebFontVersionManager::downloadDescriptionFinished(bool ok, const QByteArray &data)
{
    if (!ok) {
        qDebug() << "Web fonts: the published description could not be downloaded";
        return;
    }
    ApplicationSettings &settings = ApplicationSettings::instance();
    // The time is recorded once a description has arrived, even if it then proves unreadable or no
    // newer.
    settings.setLastUpdateWebfont(QDateTime::currentDateTime());
    settings.save();

    // Reloaded at each check, because m_current may still hold a description from this run whose
    // catalogue was not stored.
    m_current.loadFromFile(descriptionFilePath(), QLatin1String(DescriptionRoot));
    const int zero = data.indexOf('\0');
    const QString text = QString::fromLatin1(zero < 0 ? data : data.left(zero));
    WebFontVersionInfo published;
    published.fromXmlString(text, QLatin1String(DescriptionRoot));
    if (!published.isValid()) {
        qDebug() << "Web fonts: the published description could not be read";
        return;
    }
    // With version 2 and hash "a" stored, a published 2 with "a" stops here, while 3 with "a" or 1
    // with "b" goes on.
    if (published.version() <= m_current.version() && published.hash() == m_current.hash())
        return;

    qDebug() << "Web fonts: a newer catalogue is published";
    // Fields the published description lacks keep the stored values.
    m_current.fromXmlString(text, QLatin1String(DescriptionRoot));
    auto *download = new AsyncUrlDownload(this, true);
    connect(download, &AsyncUrlDownload::downloadFinished, this,
            &WebFontVersionManager::downloadWebFontFinished);
    download->download(QUrl(published.url()));
}

void WebFontVersionManager::downloadWebFontFinished(bool ok, const QByteArray &data)
{
    if (!ok)
        return;
    const int count = catalogueItemCount(data);
    // Exactly 300 fonts is still refused and 301 accepted; an error page sent as data counts 0 and
    // leaves the stored catalogue alone.
    if (count <= MinimumCatalogueSize)
        return;
    qDebug() << count << " webfonts downloaded !";

    // The description is kept only with its catalogue: a catalogue that
    // could not be stored is asked for again at the next start.
    const QString path = downloadedCatalogueFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    StoredFileWriter file(path);
    // The chain stops at the first failure, so a short write never reaches commit().
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        qDebug() << "can't store the web-font catalogue" << path << file.errorString();
        return;
    }
    m_current.saveToFile(descriptionFilePath(), QLatin1String(DescriptionRoot));
}
