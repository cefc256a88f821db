/*
 * Builds a list of Kind records, each pairing a writer for one stored file with a check that reads
 * the file again. Writers of files inside the site first go through ensureSite, so they can run in
 * any order, while the application and web-space settings first go through useDataFolder. A writer
 * may run for many rounds over the same folder, and most put the round number into the content.
 * Checks do not know the round: they test what stays the same in all of them and return an empty
 * string on success, otherwise the path or a reason.
 */
#include "storedfilekinds.h"

#include "everycomponentsite.h"

#include "model/settings/applicationsettings.h"
#include "app/settings/backupmanager.h"
#include "model/settings/usersettings.h"
#include "core/serialization/wysiwygdatageneric.h"
#include "help/messagemodel.h"
#include "help/translatormessage.h"
#include "model/market/marketoptions.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "model/publication/customconnexionsettings.h"
#include "model/publication/websitesynchronizationstatus.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <atomic>
#include <memory>

namespace StoredFileKinds {

namespace {

// Serves as the user name, and must match the "space" written out in the file paths below.
const QString WebSpace = QStringLiteral("space");
// Writer and check share these two counts, so a file that lost part of its records is noticed.
constexpr int TranslatedMessages = 30;
constexpr int PublishedFiles = 40;

// The folder must end with "/": "/tmp/t/" gives "/tmp/t/data/", but "/tmp/t" would give
// "/tmp/tdata/".
QString dataFolder(const QString &folder)
{
    return folder + QStringLiteral("data/");
}

// The application's settings live in the folder's "data/".
void useDataFolder(const QString &folder)
{
    // ApplicationSettings is one instance for the whole process, so a switch to another folder
    // affects everything that uses it afterwards. The folder is set just when it differs from the
    // current one.
    ApplicationSettings &settings = ApplicationSettings::instance();
    if (settings.dataFolder() != dataFolder(folder))
        settings.setCustomDataFolder(dataFolder(folder));
}

// The site is made once; later rounds change it.
bool ensureSite(const QString &folder, QString *report)
{
    // The presence of web_project.xml alone marks the site as made. A damaged one still counts as
    // present, and the fault then surfaces when a writer loads the project or a check reads it.
    const QString root = siteRoot(folder);
    if (QFileInfo::exists(root + QStringLiteral("web_project.xml")))
        return true;
    if (EveryComponentSite::write(root))
        return true;
    *report = QStringLiteral("the site could not be made");
    return false;
}

// Returns an empty string when the file parses as XML and its root element has the given tag;
// otherwise the path followed by the reason. Nothing below the root is compared.
QString wellFormed(const QString &path, const QString &rootTag)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return path + QStringLiteral(": unreadable");
    QDomDocument document;
    QString error;
    if (!document.setContent(&file, &error))
        return path + QStringLiteral(": ") + error;
    if (document.documentElement().tagName() != rootTag)
        return path + QStringLiteral(": root ") + document.documentElement().tagName();
    return QString();
}

// Loads the existing project and saves it again, so the content does not depend on the round. The
// check parses the file without going through WebProject.
Kind siteKind()
{
    Kind kind;
    kind.name = QStringLiteral("site");
    kind.file = QStringLiteral("space/web_sites/site_1/web_project.xml");
    kind.write = [](const QString &folder, int round, QString *report) {
        if (!ensureSite(folder, report))
            return false;
        WebProject project;
        if (!project.load(siteRoot(folder), false)) {
            *report = QStringLiteral("the site does not load");
            return false;
        }
        // Connected after the load, so the report collects the errors signalled from here on. They
        // are appended, since one save may signal several.
        QObject::connect(&project, &WebProject::sig_error_occured,
                         [report](const QString &error) { *report += error; });
        Q_UNUSED(round)
        return project.save();
    };
    kind.check = [](const QString &folder) {
        return wellFormed(siteRoot(folder) + QStringLiteral("web_project.xml"),
                          QStringLiteral("web_project"));
    };
    return kind;
}

// Changes the home page that ensureSite made, leaving its components in place, and saves it under
// a new virtual name: round 3 gives "home 3". The check leaves the comparison to
// EveryComponentSite, which also wrote the page.
Kind allFamiliesPageKind()
{
    Kind kind;
    kind.name = QStringLiteral("page with every component family");
    kind.file = QStringLiteral("space/web_sites/site_1/web_pages/index.wpml");
    kind.write = [](const QString &folder, int round, QString *report) {
        if (!ensureSite(folder, report))
            return false;
        WebProject project;
        if (!project.load(siteRoot(folder), false)) {
            *report = QStringLiteral("the site does not load");
            return false;
        }
        WebPageData *page = project.loadPage(QStringLiteral("index.wpml"), true);
        if (!page) {
            *report = QStringLiteral("the home page does not load");
            return false;
        }
        page->setVirtualName(QStringLiteral("home %1").arg(round));
        return page->save(report);
    };
    kind.check = [](const QString &folder) {
        return EveryComponentSite::checkReadsBack(siteRoot(folder));
    };
    return kind;
}

// Makes a page holding a single component of the given class. The two lambdas capture the class
// and file name by value because they outlive this call inside the returned Kind.
Kind familyPageKind(const QString &componentClass)
{
    Kind kind;
    kind.name = QStringLiteral("page with ") + componentClass;
    // A class named FooBar would be stored in foobar.wpml, so two classes differing only in case
    // would share a file.
    const QString name = componentClass.toLower() + QStringLiteral(".wpml");
    kind.file = QStringLiteral("space/web_sites/site_1/web_pages/") + name;
    kind.write = [componentClass, name](const QString &folder, int round, QString *report) {
        if (!ensureSite(folder, report))
            return false;
        WebProject project;
        if (!project.load(siteRoot(folder), false)) {
            *report = QStringLiteral("the site does not load");
            return false;
        }
        // The page is built afresh in each round instead of being loaded, so components do not
        // pile up from round to round; the check insists on exactly one.
        WebPageData page(&project, name);
        std::unique_ptr<XmlMapping> component = XmlMapping::createByClassName(componentClass);
        // The cast of a null pointer is null too, so this covers both a name that creates nothing
        // and a class that is not a component.
        if (!dynamic_cast<WysiwygDataGeneric *>(component.get())) {
            *report = componentClass + QStringLiteral(" is no component");
            return false;
        }
        // Ownership passes to the page, and component is null from here on.
        page.components().append(std::move(component));
        page.setVirtualName(QStringLiteral("%1 %2").arg(componentClass).arg(round));
        return page.save(report);
    };
    kind.check = [componentClass, name](const QString &folder) {
        // The project is not loaded: it only serves as the page's owner, and the page is read by
        // its full path.
        WebProject project;
        WebPageData page(&project, name);
        QString error;
        const QString path = siteRoot(folder) + QStringLiteral("web_pages/") + name;
        if (!page.load(path, &error))
            return path + QStringLiteral(": ") + error;
        // A page can load without an error and still have dropped its component, so the count and
        // the class are compared as well.
        if (page.components().size() != 1
            || page.components().at(0)->className() != componentClass)
            return path + QStringLiteral(": the component is lost");
        return QString();
    };
    return kind;
}

// Works on the process-wide settings object. The check parses the file on disk instead of asking
// that object, whose values in memory would say nothing about what was stored.
Kind applicationSettingsKind()
{
    Kind kind;
    kind.name = QStringLiteral("application settings");
    kind.file = QStringLiteral("data/settings.xml");
    kind.write = [](const QString &folder, int round, QString *) {
        useDataFolder(folder);
        ApplicationSettings &settings = ApplicationSettings::instance();
        // Odd rounds store "space" and even rounds "space-other", so two successive rounds differ.
        settings.setRecentUser(round % 2 ? WebSpace : WebSpace + QStringLiteral("-other"));
        return settings.save();
    };
    kind.check = [](const QString &folder) {
        const QString path = dataFolder(folder) + QStringLiteral("settings.xml");
        QFile file(path);
        QDomDocument document;
        if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
            return path + QStringLiteral(": not well-formed");
        return QString();
    };
    return kind;
}

// Stores the publication settings inside the user's settings, so one file covers both. The round
// goes into the image folder and the address.
Kind webSpaceSettingsKind()
{
    Kind kind;
    kind.name = QStringLiteral("web-space and publication settings");
    kind.file = QStringLiteral("data/space/user.xml");
    kind.write = [](const QString &folder, int round, QString *) {
        useDataFolder(folder);
        UserSettings user(WebSpace);
        user.setLastImageFolder(folder + QStringLiteral("images %1").arg(round));
        CustomConnexionSettings publication;
        publication.setHostCode(QStringLiteral("custom"));
        publication.setInternetAdress(QStringLiteral("http://example.test/%1/").arg(round));
        publication.setTypePublication(1);
        publication.setLocalPath(folder + QStringLiteral("published/"));
        user.setPublicationSettings(publication);
        return user.save();
    };
    kind.check = [](const QString &folder) {
        // The user's file is looked up below the data folder, so the check has to select it too,
        // in case it runs before any writer in this process.
        useDataFolder(folder);
        UserSettings user(WebSpace);
        if (!user.load(WebSpace))
            return QStringLiteral("user.xml does not read back");
        if (!user.publicationSettings().internetAdress().startsWith(QLatin1String("http://example.test/")))
            return QStringLiteral("user.xml lost its publication settings");
        return QString();
    };
    return kind;
}

// Starts from default options in each round and changes the currency alone, EUR in odd rounds and
// USD in even ones. The check accepts either, as it asks only whether the file can be read.
Kind shopSettingsKind()
{
    Kind kind;
    kind.name = QStringLiteral("shop settings");
    kind.file = QStringLiteral("space/web_sites/site_1/market_settings.xml");
    kind.write = [](const QString &folder, int round, QString *report) {
        if (!ensureSite(folder, report))
            return false;
        MarketOptions options;
        options.setCurrencyCode(round % 2 ? QStringLiteral("EUR") : QStringLiteral("USD"));
        return options.writeTo(siteRoot(folder) + QStringLiteral("market_settings.xml"), report);
    };
    kind.check = [](const QString &folder) {
        MarketOptions options;
        const QString path = siteRoot(folder) + QStringLiteral("market_settings.xml");
        if (!options.readFrom(path))
            return path + QStringLiteral(": does not read back");
        return QString();
    };
    return kind;
}

// Records the same 40 page names in each round, page0.html to page39.html, with new identifiers:
// page 5 in round 2 gets "id-5-2".
Kind publicationRecordKind()
{
    Kind kind;
    kind.name = QStringLiteral("publication record");
    kind.file = QStringLiteral("space/web_sites/site_1/publication_status.xml");
    kind.write = [](const QString &folder, int round, QString *report) {
        if (!ensureSite(folder, report))
            return false;
        WebSiteSynchronizationStatus status;
        for (int i = 0; i < PublishedFiles; ++i)
            status.recordPublished(QStringLiteral("page%1.html").arg(i),
                                   QStringLiteral("id-%1-%2").arg(i).arg(round), true);
        return status.writeToFile(siteRoot(folder) + QStringLiteral("publication_status.xml"));
    };
    kind.check = [](const QString &folder) {
        const QString path = siteRoot(folder) + QStringLiteral("publication_status.xml");
        QFile file(path);
        WebSiteSynchronizationStatus status;
        if (!file.open(QIODevice::ReadOnly) || !status.readFromData(file.readAll()))
            return path + QStringLiteral(": does not read back");
        // Looks up the names, which are the same in all rounds, and leaves the identifiers out
        // because they depend on the round.
        for (int i = 0; i < PublishedFiles; ++i) {
            if (!status.contains(QStringLiteral("page%1.html").arg(i)))
                return path + QStringLiteral(": records are lost");
        }
        return QString();
    };
    return kind;
}

// Builds the whole translation in memory in each round, so the file is replaced and never
// extended.
Kind translationKind()
{
    Kind kind;
    kind.name = QStringLiteral("translation");
    kind.file = QStringLiteral("data/translations/quillora_fr.ts");
    kind.write = [](const QString &folder, int round, QString *report) {
        const QString path = dataFolder(folder) + QStringLiteral("translations/quillora_fr.ts");
        // This writer does not call useDataFolder or ensureSite, so it makes the folders itself. A
        // failure here shows up as a failed save.
        QDir().mkpath(QFileInfo(path).path());
        MessageModel model;
        model.setLanguage(QStringLiteral("fr"));
        MessageContext *context = model.addContext(QStringLiteral("MainWindow"), QString());
        for (int i = 0; i < TranslatedMessages; ++i) {
            TranslatorMessage message;
            message.sourceText = QStringLiteral("Text %1").arg(i);
            // Message 4 in round 2 is translated as "Texte 4, version 2", while its source text
            // stays "Text 4".
            message.translations = QStringList{QStringLiteral("Texte %1, version %2").arg(i).arg(round)};
            message.type = TranslatorMessage::Finished;
            model.appendMessage(context, message);
        }
        return model.save(path, report);
    };
    kind.check = [](const QString &folder) {
        const QString path = dataFolder(folder) + QStringLiteral("translations/quillora_fr.ts");
        MessageModel model;
        QString error;
        if (!model.load(path, &error))
            return path + QStringLiteral(": ") + error;
        // A file cut short could still load, so the number of messages is compared as well.
        if (model.messages().size() != TranslatedMessages)
            return path + QStringLiteral(": messages are lost");
        return QString();
    };
    return kind;
}

// Zips the site in the BackupManager's own thread and blocks until that thread ends. The check
// then reads every entry of the archive to its end.
Kind backupKind()
{
    Kind kind;
    kind.name = QStringLiteral("backup");
    kind.file = QStringLiteral("space/backups/site_1.zip");
    kind.write = [](const QString &folder, int, QString *report) {
        if (!ensureSite(folder, report))
            return false;
        const QString target = folder + QStringLiteral("space/backups/site_1.zip");
        BackupManager backup(siteRoot(folder), target, BackupManager::Zip, nullptr);
        // Stays false unless taskFinished reports success, so a thread that ends without that
        // signal counts as a failure.
        std::atomic<bool> succeeded{false};
        QString errors;
        // All of it happens in the backup's thread, which the test waits for.
        QObject::connect(&backup, &BackupManager::requestUserConfirmation, &backup,
                         [&backup](const QString &) { backup.setUserConfirmation(true); },
                         Qt::DirectConnection);
        // The receiver lives in the calling thread, which is blocked in wait() and handles no
        // events. A queued call would therefore not arrive in time, so these connections are
        // direct and run in the emitting thread.
        QObject::connect(&backup, &BackupManager::error, &backup,
                         [&errors](const QString &text) { errors += text + QLatin1Char('\n'); },
                         Qt::DirectConnection);
        QObject::connect(&backup, &BackupManager::taskFinished, &backup,
                         [&succeeded](bool ok) { succeeded = ok; }, Qt::DirectConnection);
        // All connections must stand before the start, or early signals would be missed. errors is
        // a plain string shared with the thread, so it is read only after wait() has returned.
        backup.start();
        backup.wait();
        *report += errors;
        return succeeded.load();
    };
    kind.check = [](const QString &folder) {
        const QString path = folder + QStringLiteral("space/backups/site_1.zip");
        QuaZip zip(path);
        if (!zip.open(QuaZip::mdUnzip))
            return path + QStringLiteral(": does not open");
        int entries = 0;
        for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
            QuaZipFile entry(&zip);
            if (!entry.open(QIODevice::ReadOnly))
                return path + QStringLiteral(": an entry does not open");
            // The data itself is not needed; reading it to the end is what lets close() compare
            // the checksum.
            entry.readAll();
            entry.close();
            // Closing an entry read to its end checks its CRC.
            if (entry.getZipError() != 0)
                return path + QStringLiteral(": entry %1 is damaged").arg(entry.getActualFileName());
            ++entries;
        }
        // goToNextFile returns false both after the last entry and on an error, so the error code
        // tells the two apart. An archive without entries is refused as well.
        if (zip.getZipError() != 0 || entries == 0)
            return path + QStringLiteral(": the archive is damaged");
        return QString();
    };
    return kind;
}

} // namespace

// Needs a folder ending with "/", like the paths built in the writers.
QString siteRoot(const QString &folder)
{
    return folder + QStringLiteral("space/web_sites/site_1/");
}

// Returns seven fixed kinds plus the pages: eight in all for AllFamiliesOnOnePage, or seven and
// one for each component class for OnePagePerFamily. The backup comes last, so a caller going
// through the list in order archives the site with the files written before it.
QList<Kind> kinds(PageLayout layout)
{
    QList<Kind> all{siteKind()};
    if (layout == AllFamiliesOnOnePage) {
        all << allFamiliesPageKind();
    } else {
        for (const QString &componentClass : EveryComponentSite::componentClasses())
            all << familyPageKind(componentClass);
    }
    all << applicationSettingsKind() << webSpaceSettingsKind() << shopSettingsKind()
        << publicationRecordKind() << translationKind() << backupKind();
    return all;
}

} // namespace StoredFileKinds
