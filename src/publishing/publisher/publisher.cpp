#include "publishing/publisher/publisher.h"

#include "publishing/publisher/unreadablesitenotice.h"

#include "core/foundation/containedfile.h"
#include "core/foundation/containedpath.h"
#include "model/settings/applicationsettings.h"
#include "model/resources/resourcefileinfolist.h"
#include "generation/commonmessagesscript.h"
#include "generation/untranslatedsitetexts.h"
#include "model/output/generatorstamp.h"
#include "model/output/projectgeneration.h"
#include "model/market/marketoptions.h"
#include "model/site/webproject.h"
#include "model/resources/webspacedescriptor.h"
#include "model/publication/publisherinformations.h"
#include "publishing/publisher/commentmailnotice.h"
#include "publishing/publisher/privatefoldernotice.h"
#include "publishing/publisher/programownfolders.h"
#include "publishing/publisher/publishedsiterepair.h"
#include "publishing/publisher/sitelanguagecheck.h"
#include "publishing/publisher/unlistedfilesnotice.h"
#include "publishing/publisher/unsentfilesnotice.h"
#include "publishing/publisher/webspaceconnection.h"

#include "publishing/vfs/vfscurl.h"
#include "publishing/vfs/virtualfilesystem.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtDebug>

#include <algorithm>
#include <set>

namespace {

// The status of the output folder, beside the generated files.
const QString LocalStatusFileName = QStringLiteral("brennmark_synchronization.xml");

QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

Publisher::Publisher(QObject *parent, PublisherInformations *info)
    : QObject(parent)
    , info(info)
{
    m_generator = new ProjectGeneration(this, info, &m_localStatus);
    if (info) {
        const TransportKind code = info->mWebSpace.isLocalPublication()
                                       ? TransportKind::LocalFolder
                                       : info->mWebSpace.connectionKind();
        m_transport = VirtualFileSystem::create(code, this);
        m_connectionInfo = WebSpaceConnection::connectionInfoFromSite(info->mWebSpace);
        if (m_transport && m_transport->kind() == TransportKind::LocalFolder)
            m_connectionInfo.setPath(info->mWebSpace.localPath());
        m_connectionInfo.setKnownHostsFile(WebSpaceConnection::knownHostsFile(info->User));
        m_connectionInfo.setAcceptedCertificatesFile(
            WebSpaceConnection::acceptedCertificatesFile(info->User));
    }
    m_paths = PublicationPaths(info, m_generator,
                               m_transport ? m_transport->kind() : TransportKind::None);
    qDebug() << "Publisher::Publisher(QObject*, PublisherInformations*)"
             << (m_transport ? m_transport->metaObject()->className() : "no transport");

    connect(m_generator, &ProjectGeneration::generalInformations, this,
            &Publisher::generalInformations);
    connect(m_generator, &ProjectGeneration::informations, this, &Publisher::informations);
    connect(m_generator, &ProjectGeneration::consoleInformations, this,
            &Publisher::consoleInformations);
    connect(m_generator, &ProjectGeneration::progressBarMaximumChanged, this,
            &Publisher::progressBarMaximumChanged);
    connect(m_generator, &ProjectGeneration::progressBarValueChanged, this,
            &Publisher::progressBarValueChanged);
    connect(m_generator, &ProjectGeneration::progressMessageChanged, this,
            &Publisher::progressMessageChanged);
    for (WebSiteSynchronizationStatus *status : {&m_localStatus, &m_remoteStatus, &m_publishedStatus})
        connect(status, &WebSiteSynchronizationStatus::message, this,
                &Publisher::consoleInformations);
}

Publisher::~Publisher()
{
    if (isBusy())
        abort();
}

UntrustedServer Publisher::untrustedServer() const
{
    const auto *curl = qobject_cast<const VFSCurl *>(m_transport);
    return curl ? curl->untrustedServer() : UntrustedServer();
}

bool Publisher::prepareRun()
{
    setBusy(true);
    return prepareGeneration();
}

bool Publisher::prepareGeneration()
{
    // The generation reads copies of the shop settings in its own thread:
    // they are bound to the site, default currency included, here.
    MarketOptions::options(info ? info->mProject : nullptr)->currencyCode();
    // Before anything is built: what the site's languages leave shared or blank.
    if (info && info->mProject && !info->Preview) {
        const SiteLanguageCheck languageCheck(info->mProject);
        for (const QString &line : languageCheck.report())
            emit consoleInformations(line);
        m_languagesNotice = languageCheck.outsideNotice();
        m_pagesOutsideTheLanguages = languageCheck.pageFilesOutsideTheLanguages();
        m_commentMails = CommentMailNotice(info->mProject);
        m_wireTransfers = WireTransferNotice(info->mProject);
        m_chequeAddress = ChequeAddressNotice(info->mProject);
        m_orderMails = OrderMailNotice(info->mProject);
        m_paypalAccount = PayPalAccountNotice(info->mProject);
        const QStringList languages = CommonMessagesScript::languages(*info->mProject);
        for (const QString &line : UntranslatedSiteTexts::notices(languages))
            emit consoleInformations(line);
    }
    m_state = Generating;
    emit stateChanged(Generating);

    // An output folder that leads out of the site is read nothing of: the
    // generation says why.
    QByteArray content;
    if (info)
        ContainedFile::read(m_generator->outputBound(), info->WorkPath + LocalStatusFileName,
                            VirtualFileSystem::MaximumDataSize, &content);
    m_localStatus.readFromData(content);
    if (info && info->mProject)
        m_localStatus.setIdModificationProject(info->mProject->modificationId());
    if (info)
        ContainedFile(m_generator->outputBound(), info->WorkPath).makeFolder();
    m_generator->generate_1();
    return true;
}

bool Publisher::completeRun()
{
    bool result = buildSite();
    if (result)
        result = doWebSiteSynchronization();
    if (!result) {
        // A failure that said why keeps its own text.
        if (m_lastError.isEmpty() && m_transport)
            m_lastError = m_transport->errorString();
        if (m_lastError.isEmpty())
            m_lastError = tr("Error when publishing");
        if (m_aborted)
            m_status = Aborted;
    }
    // The connection ends in the run's thread: a server slow to answer the
    // goodbye holds no dialog, and the transport that goes with the
    // publisher on the interface's thread waits for nothing.
    if (m_transport)
        m_transport->disconnect();
    setBusy(false);
    return result;
}

bool Publisher::buildSite()
{
    m_generator->generate_2();
    m_generatedFiles = m_generator->generatedFiles();
    if (m_generator->isStopRequested() || m_aborted)
        return false;
    // What the site lists and the run could not read or write would be
    // missing from what is published, or removed from the server.
    if (m_generator->isIncomplete()) {
        failIncomplete(m_generator->failures());
        return false;
    }
    return true;
}

bool Publisher::doWebSiteSynchronization()
{
    m_unreadable.clear();
    m_closedLinks.clear();
    m_groupLinks.clear();
    m_endNotice.clear();
    m_privateFolderEnd.clear();
    if (!prepareFiles())
        return false;
    if (!info || info->Preview)
        return true;
    if (!m_hasRemoteWork) {
        // The server may have lost published files all the same: those
        // sent again make it a publication.
        const bool checked = checkPublishedModes();
        m_endNotice = unreadableMessage();
        if (!checked || (!m_sentAgain.isEmpty() && !saveSynchronizationCopy())) {
            if (!checked)
                saveSynchronizationCopy();
            int undecided = Undecided;
            m_status.compare_exchange_strong(undecided, Failed);
            emit statusChanged();
            return false;
        }
        m_status = m_sentAgain.isEmpty() ? NothingToPublish : Published;
        emit statusChanged();
        return true;
    }
    // A copy that cannot be written would leave the web space unaccounted
    // for: nothing is sent then. What is written here is what the web space
    // holds now, so a run cut short leaves a copy the next run completes.
    if (!saveSynchronizationCopy()) {
        emit statusChanged();
        return false;
    }
    if (publish()) {
        if (!saveSynchronizationCopy()) {
            emit statusChanged();
            return false;
        }
        m_endNotice = unreadableMessage();
        m_status = Published;
        emit statusChanged();
        return true;
    }
    saveSynchronizationCopy();
    int undecided = Undecided;
    m_status.compare_exchange_strong(undecided, Failed);
    emit statusChanged();
    return false;
}

void Publisher::failIncomplete(const QStringList &files)
{
    const QString list = files.join(QLatin1Char('\n'));
    markFailed(info && info->Preview
                   ? tr("The preview was not made: these files of the site could not be read or "
                        "written. Mend them, then preview again.\n%1")
                         .arg(list)
                   : tr("Nothing was published or removed: these files of the site could not be "
                        "read or written. Mend them, then publish again.\n%1")
                         .arg(list));
    emit consoleInformations(m_lastError);
}

void Publisher::markFailed(const QString &error)
{
    // The first failure says why; an abort wins over the failure it caused.
    int undecided = Undecided;
    if (m_status.compare_exchange_strong(undecided, Failed) || m_lastError.isEmpty())
        m_lastError = error;
}

bool Publisher::prepareFiles()
{
    m_state = Preparing;
    emit stateChanged(Preparing);
    if (!info)
        return true;

    const QString prefix = ApplicationSettings::generatedFilesFolderName() + QLatin1Char('/');
    const ResourceFileInfoList *resources =
        info->mProject ? info->mProject->resourceFilesList() : nullptr;
    for (const QString &name : qAsConst(m_generatedFiles)) {
        ResourceFileInfo resource;
        if (name.contains(prefix) && resources && resources->fileInfo(fileNameOf(name), resource))
            m_localStatus.checkElement(name, resource.modificationId(), true);
        else
            m_localStatus.checkElement(name, QString(), false);
    }

    // A file this run generated, and that is there, is part of the site
    // whatever its element says: it never leaves the output folder nor the
    // server. One that is there only through a link leading out of the
    // site is none of the site's: nothing is sent or removed then.
    QStringList outside;
    for (const QString &name : qAsConst(m_generatedFiles)) {
        ContainedFile source(sourceFolder(name), sourcePath(name));
        if (source.openForReading())
            m_localStatus.markSeen(name);
        else if (source.refusal() == ContainedFile::Refusal::Outside)
            outside.append(source.errorString());
    }
    if (!outside.isEmpty()) {
        failIncomplete(outside);
        return false;
    }

    QStringList notSeen;
    QStringList changed;
    if (m_localStatus.collectChanges(notSeen, changed)) {
        std::set<QString> folders;
        const ContainedFile::Folder bound = m_generator->outputBound();
        for (const QString &name : qAsConst(notSeen)) {
            const QString path = ContainedPath::join(info->WorkPath, name);
            if (path.isEmpty())
                continue;
            folders.insert(QFileInfo(path).path());
            ContainedFile(bound, path).remove();
        }
        // A folder that still holds a file stays.
        for (const QString &folder : folders)
            ContainedFile(bound, folder).remove();
        const QString path = info->WorkPath + LocalStatusFileName;
        QString error;
        if (!m_localStatus.writeToFile(path, bound.path(), &error)) {
            markFailed(tr("Can't write the synchronisation file %1").arg(path) + QLatin1Char('\n')
                       + error);
            return false;
        }
    }

    m_hasRemoteWork = prepareRemoteState();
    if (m_status.load() == Failed)
        return false;
    if (!m_hasRemoteWork)
        return true;
    return !m_aborted;
}

void Publisher::queueWork()
{
    // The live site never misses a page it still publishes: every file is
    // sent before anything is removed. Only a file standing where a folder
    // of the new files goes is removed first. A removal whose server file a
    // transfer replaces is left to the transfer.
    //
    // Nor does a page on the server ever name a file the server lacks, at
    // whatever file a run stops: what pages name (scripts, styles, pictures,
    // files) goes before every page; then the pages the server lacks, which
    // the pages it holds may come to link to; then the pages it holds in an
    // older version; and the files no page names any more are removed last,
    // a folder's access files after what they keep from visitors.
    // Of what pages name, the server's access files go first, so that a
    // folder's deny rule comes before what it keeps from visitors; then the
    // PHP scripts: a page's script of this run posts to scripts of this run
    // only, which take what earlier pages post too (a page kept open does
    // after any run), where earlier ones may not (the shop's printed order,
    // a checkout's figures).
    QSet<QString> targets;
    for (const SynchroElement &transfer : qAsConst(m_transfers))
        targets.insert(transfer.remotePath());
    const auto blocksAFolder = [this](const QString &path) {
        const QString folder = path + QLatin1Char('/');
        return std::any_of(m_transfers.cbegin(), m_transfers.cend(),
                           [&folder](const SynchroElement &transfer) {
                               return transfer.remotePath().startsWith(folder);
                           });
    };
    QList<PublishedElementInfo> first, last, lastRules;
    for (const SynchroElement &removal : qAsConst(m_removals)) {
        if (targets.contains(removal.remotePath())) {
            m_publishedStatus.removeElement(removal.name());
            continue;
        }
        const PublishedElementInfo element{removal.localPath(), removal.remotePath(),
                                           removal.name(), removal.id(), false,
                                           PublishedElementInfo::Operation::Remove};
        const bool rule = fileNameOf(removal.name()).startsWith(QLatin1String("_.ht"));
        (blocksAFolder(removal.remotePath()) ? first : rule ? lastRules : last).append(element);
    }
    QList<PublishedElementInfo> accessFiles, scripts, pageFiles, newPages, replacedPages;
    for (const SynchroElement &transfer : qAsConst(m_transfers)) {
        const PublishedElementInfo element{transfer.localPath(), transfer.remotePath(),
                                           transfer.name(), transfer.id(), false,
                                           PublishedElementInfo::Operation::Send};
        const QString &name = transfer.name();
        if (m_generator->isPageDocument(name))
            (m_remoteStatus.contains(name) ? replacedPages : newPages).append(element);
        else if (name.endsWith(QLatin1String(".php")))
            scripts.append(element);
        else
            (fileNameOf(name).startsWith(QLatin1String("_.ht")) ? accessFiles : pageFiles)
                .append(element);
    }
    m_queue = first;
    m_queue << accessFiles << scripts << pageFiles << newPages << replacedPages << last << lastRules;
}

bool Publisher::prepareRemoteState()
{
    const QString path = synchronizationCopyPath();
    // A copy that lies outside the site is no record of this site's: the
    // run goes no further.
    ContainedFile(m_generator->siteFolder(), QFileInfo(path).path()).makeFolder();
    QByteArray content;
    QString error;
    ContainedFile::Refusal refusal = ContainedFile::Refusal::None;
    if (!ContainedFile::read(m_generator->siteFolder(), path, VirtualFileSystem::MaximumDataSize, &content, &error,
                             &refusal)
        && refusal == ContainedFile::Refusal::Outside) {
        markFailed(tr("Can't read the synchronisation file %1").arg(path) + QLatin1Char('\n')
                   + error);
        return false;
    }
    m_remoteStatus.readFromData(content);
    if (m_remoteStatus.idModificationProject() == m_localStatus.idModificationProject()) {
        m_publishedStatus.readFromData(content);
    } else {
        m_publishedStatus.readFromData(QByteArray());
        m_publishedStatus.setIdModificationProject(m_localStatus.idModificationProject());
        // What the server holds stays recorded, under an id no file has, so
        // that a run stopped after a refresh leaves the next what to remove.
        for (const QString &name : m_remoteStatus.names())
            m_publishedStatus.recordPublished(name, QStringLiteral("~held"), true);
    }
    m_publishedStatus.setAllSeen(true);
    return planTransfers();
}

bool Publisher::planTransfers()
{
    if (!info)
        return false;
    SynchroDifference difference = m_localStatus.compareWith(m_remoteStatus);
    if (!info->Preview) {
        // Page templates are rendered for the preview only.
        static const QRegularExpression templateRendering(
            QRegularExpression::anchoredPattern(QStringLiteral(".*\\.wtml.*\\.html")));
        difference.toSend.erase(std::remove_if(difference.toSend.begin(), difference.toSend.end(),
                                               [](const SynchroElement &element) {
                                                   return templateRendering.match(element.name())
                                                       .hasMatch();
                                               }),
                                difference.toSend.end());
    }
    if (m_transport && m_transport->kind() == TransportKind::LocalFolder)
        sendAgainUnderServerNames(difference);
    if (difference.toSend.isEmpty() && difference.toRemove.isEmpty())
        return false;
    m_elementsToSend = difference.toSend;
    tellFilesRewrittenByThisVersion();

    const TransportKind kind = m_transport ? m_transport->kind() : TransportKind::None;
    const QString root = m_paths.remoteRoot();
    info->mDestinationCompletePath = root;

    qint64 bytes = 0;
    m_removals.clear();
    for (const QString &name : qAsConst(difference.toRemove)) {
        // Only what lies under the root is ever removed, whatever named it.
        if (!ProjectGeneration::isPlainRelativePath(name)) {
            emit consoleInformations(QStringLiteral("# not removed, outside the site: ") + name);
            continue;
        }
        SynchroElement removal(name, name);
        QString target = ContainedPath::join(root, publishedName(name));
        // A folder an earlier version published holds it under the output
        // folder's name.
        if (kind == TransportKind::LocalFolder && !QFileInfo::exists(target)
            && QFileInfo::exists(ContainedPath::join(root, name)))
            target = ContainedPath::join(root, name);
        removal.setLocalPath(target);
        removal.setRemotePath(target);
        m_removals.append(removal);
        bytes += 1000;
    }

    m_transfers.clear();
    for (SynchroElement element : qAsConst(m_elementsToSend)) {
        const QString local = sourcePath(element.name());
        const QString target = m_paths.targetPath(element.name(), root, kind);
        // Only what lies under the root is ever sent, whatever named it.
        if (local.isEmpty() || target.isEmpty()) {
            emit consoleInformations(QStringLiteral("# not sent, outside the site: ")
                                     + element.name());
            continue;
        }
        const QFileInfo localFile(local);
        const qint64 size = localFile.exists() ? localFile.size() : 0;
        element.setSize(size);
        bytes += size;
        element.setLocalPath(local);
        element.setRemotePath(target);
        m_transfers.append(element);
    }
    std::stable_sort(m_transfers.begin(), m_transfers.end(), SynchroElement::transferLessThan);
    m_bytesToSend = bytes;
    queueWork();
    return true;
}

void Publisher::sendAgainUnderServerNames(SynchroDifference &difference) const
{
    // A folder an earlier version published holds the files a server reads
    // under their output folder's names ("_.htaccess"), where no server
    // reads them: those are sent again under their own, and the others go
    // with the modes' repair.
    QSet<QString> sent;
    for (const SynchroElement &element : qAsConst(difference.toSend))
        sent.insert(element.name());
    const QString root = m_paths.remoteRoot();
    const QStringList names = m_localStatus.names();
    for (const QString &name : names) {
        if (publishedName(name) == name || sent.contains(name) || !m_remoteStatus.contains(name))
            continue;
        const QString target = m_paths.targetPath(name, root, TransportKind::LocalFolder);
        const QString former = target.left(target.lastIndexOf(QLatin1Char('/')) + 1)
                               + fileNameOf(name);
        SynchroElement element;
        if (!QFileInfo::exists(target) && QFileInfo::exists(former)
            && m_localStatus.lookupElement(name, element))
            difference.toSend.append(element);
    }
}

void Publisher::tellFilesRewrittenByThisVersion()
{
    // A file the server holds from the same record, which another version of
    // the program wrote: this one writes it otherwise.
    int rewritten = 0;
    for (const SynchroElement &element : qAsConst(m_elementsToSend)) {
        SynchroElement held;
        if (m_remoteStatus.lookupElement(element.name(), held) && held.id() != element.id()
            && GeneratorStamp::recordIdOf(held.id()) == GeneratorStamp::recordIdOf(element.id()))
            ++rewritten;
    }
    if (rewritten > 0)
        emit consoleInformations(
            tr("This version of Quillora writes %n file(s) of your pages otherwise than the "
               "version that published them: they are sent again, though you did not change "
               "them.",
               "", rewritten));
}

bool Publisher::saveSynchronizationCopy()
{
    const QString path = synchronizationCopyPath();
    QString error;
    if (!path.isEmpty() && m_publishedStatus.writeToFile(path, m_generator->siteFolder(), &error))
        return true;
    markFailed(tr("Can't write the synchronisation file %1").arg(path) + QLatin1Char('\n')
               + error);
    return false;
}

bool Publisher::publish()
{
    m_state = Transferring;
    emit stateChanged(Transferring);
    bool last = false;
    if (!connexion()) {
        markFailed(m_lastError);
        return false;
    }
    // A name the transport cannot send would stop the run half way: nothing
    // goes then (the transport knows its protocol once connected).
    QStringList unsendable;
    for (const PublishedElementInfo &element : qAsConst(m_queue)) {
        if (element.operation == PublishedElementInfo::Operation::Send && m_transport
            && !m_transport->sendsName(element.targetPath))
            unsendable.append(element.elementName);
    }
    if (!unsendable.isEmpty()) {
        markFailed(tr("Nothing was sent: the protocol of this web space cannot send the names of "
                      "%1, which hold a tab, a line break or another control character. Rename "
                      "them, then publish again.")
                       .arg(unsendable.join(QStringLiteral(", "))));
        return false;
    }
    m_missingFiles.clear();
    m_sentFiles.clear();
    m_retry.start();
    bool sending = false;
    int unsentPart = -1;
    while (!m_queue.isEmpty()) {
        PublishedElementInfo element = m_queue.first();
        // What may name a file that could not be sent waits for the next run.
        const int part = partOfTheQueue(element, sending);
        if (unsentPart >= 0 && part > unsentPart) {
            m_retry.setLeftForNextRun(m_queue.size());
            break;
        }
        if (element.operation == PublishedElementInfo::Operation::Send) {
            sending = true;
            const int unsent = m_retry.lost().size();
            emit transfertStarted(element.targetPath);
            last = publishFile(element);
            emit transfertFinished(element.targetPath, element.succeeded);
            if (m_retry.lost().size() > unsent && unsentPart < 0)
                unsentPart = part;
        } else if (element.operation == PublishedElementInfo::Operation::Remove) {
            last = removeFile(element);
            emit resourceRemoved(element.sourcePath, element.succeeded);
        }
        m_queue.removeFirst();
        if (!last || m_aborted) {
            m_retry.setLeftForNextRun(m_queue.size());
            return !m_aborted && !m_retry.lost().isEmpty() ? tellUnsent() : false;
        }
    }
    return finishOnServer() && last;
}

int Publisher::partOfTheQueue(const PublishedElementInfo &element, bool afterSending) const
{
    if (element.operation == PublishedElementInfo::Operation::Remove)
        return afterSending ? 4 : 0;
    if (!m_generator->isPageDocument(element.elementName))
        return 1;
    return m_remoteStatus.contains(element.elementName) ? 3 : 2;
}

bool Publisher::tellUnsent()
{
    emit consoleInformations(m_retry.notice());
    const QString details = m_transport->errorDetails();
    if (!details.isEmpty())
        emit consoleInformations(details);
    markFailed(m_retry.notice());
    return false;
}

bool Publisher::finishOnServer()
{
    if (info && !info->Preview) {
        repairModes();
        // A connection lost at the end is made again once, as a file's is:
        // what a new one meets (the server's own setup, a login refused
        // meanwhile) is what the run tells, and a flaky link lets the end
        // be done. A server fallen silent, or that closed the connection at
        // the password, is not asked again.
        if (!m_aborted && m_transport->hasConnectionError() && m_transport->lostConnection()
            && !m_transport->lostToSilence() && !m_transport->lostAtPassword()) {
            emit consoleInformations(m_transport->errorString());
            m_transport->reconnect();
            repairModes();
        }
        if (m_aborted)
            return false;
        // A server that stopped answering while its folders were listed is
        // asked nothing more: each question would wait the silence again,
        // and tell nothing. Every file was placed.
        if (!m_transport->hasConnectionError()) {
            // What lost connections kept from the server is told first.
            if (!m_sentButNotListed.isEmpty()) {
                if (!m_retry.lost().isEmpty())
                    tellUnsent();
                return failUnlisted(m_sentButNotListed);
            }
            if (!sendAgainWhatTheServerLost())
                return m_retry.lost().isEmpty() ? false : tellUnsent();
            removeEmptiedFolders();
            if (!m_transport->hasConnectionError())
                tellOfThePrivateFolder();
        }
        if (!m_retry.lost().isEmpty())
            return tellUnsent();
        // Lost at the run's end: what the end does waits for the next run,
        // and the run does not read as done.
        if (!m_aborted && m_transport->hasConnectionError()) {
            const QString notice = UnsentFilesNotice::atTheEnd(m_transport->errorString());
            emit consoleInformations(notice);
            markFailed(notice);
            return false;
        }
    }
    if (!m_missingFiles.isEmpty()) {
        markFailed(tr("Files missing, not sent: %1").arg(m_missingFiles.join(QStringLiteral(", "))));
        return false;
    }
    return true;
}

bool Publisher::checkPublishedModes()
{
    // Nothing to send, but an earlier run may have left the site unreadable
    // to the web server, or the server may have lost published files: the
    // listings tell.
    m_sentAgain.clear();
    if (!m_transport || m_publishedStatus.names().isEmpty())
        return true;
    m_state = Transferring;
    emit stateChanged(Transferring);
    if (!connexion()) {
        emit consoleInformations(QStringLiteral("# modes left as they are: ") + m_lastError);
        m_lastError.clear();
        return !m_aborted;
    }
    info->mDestinationCompletePath = m_paths.remoteRoot();
    m_missingFiles.clear();
    m_sentFiles.clear();
    m_retry.start();
    return finishOnServer();
}

void Publisher::tellOfThePrivateFolder()
{
    emit stepStarted(LookingAtRecords, info->mDestinationCompletePath);
    const PrivateFolderNotice folder(*m_transport, info->mDestinationCompletePath, m_generatedFiles);
    if (!folder.notice().isEmpty())
        emit consoleInformations(folder.notice());
    m_privateFolderEnd = folder.endNotice();
}

bool Publisher::sendAgainWhatTheServerLost()
{
    m_sentAgain.clear();
    if (m_lostOnServer.isEmpty() || m_aborted)
        return !m_aborted;
    // What the pages need goes first: the access files and the records key
    // (which the scripts name their places with), then the scripts, then
    // the other files, and the pages last.
    const auto rank = [this](const QString &name) {
        if (fileNameOf(name).startsWith(QLatin1String("_.ht")))
            return 0;
        if (m_generator->isPageDocument(name))
            return 3;
        return name.endsWith(QLatin1String(".php")) ? 1 : 2;
    };
    QStringList lost = m_lostOnServer;
    std::stable_sort(lost.begin(), lost.end(), [&rank](const QString &one, const QString &other) {
        return rank(one) < rank(other);
    });
    QStringList shown;
    for (const QString &name : qAsConst(lost))
        shown << publishedName(name);
    emit consoleInformations(
        tr("The server no longer holds %n file(s) this site published, which its listing does not "
           "show (removed there, or left out by a copy or a synchronisation tool): they are sent "
           "again: %1",
           "", lost.size())
            .arg(shown.join(QStringLiteral(", "))));
    const QString root = info->mDestinationCompletePath;
    const TransportKind kind = m_transport->kind();
    for (const QString &name : qAsConst(lost)) {
        SynchroElement held;
        m_publishedStatus.lookupElement(name, held);
        const QString target = m_paths.targetPath(name, root, kind);
        PublishedElementInfo element{sourcePath(name), target, name, held.id(), false,
                                     PublishedElementInfo::Operation::Send};
        emit transfertStarted(element.targetPath);
        const bool sent = publishFile(element);
        emit transfertFinished(element.targetPath, element.succeeded);
        if (element.succeeded)
            m_sentAgain.append(name);
        if (!sent || m_aborted)
            return false;
    }
    // Sent again, they are listed now, unless the server lists nothing it
    // took.
    emit stepStarted(ReadingBack, info->mDestinationCompletePath);
    PublishedSiteRepair look(
        *m_transport, [this](const QString &line) { emit consoleInformations(line); },
        [this](const QString &folder) { emit stepStarted(ReadingBack, folder); });
    look.repair(siteOnServer(m_sentAgain, m_sentAgain, QStringList()));
    if (m_aborted || m_transport->hasConnectionError())
        return !m_aborted;
    return look.sentButNotListed().isEmpty() || failUnlisted(look.sentButNotListed());
}

bool Publisher::failUnlisted(const QStringList &names)
{
    QStringList shown;
    for (const QString &name : names)
        shown << publishedName(name);
    const QString notice = UnlistedFilesNotice::notice(shown);
    emit consoleInformations(notice);
    markFailed(notice);
    return false;
}

PublishedSiteRepair::Site Publisher::siteOnServer(const QStringList &published,
                                                  const QStringList &sent,
                                                  const QStringList &lastPublished) const
{
    PublishedSiteRepair::Site site;
    site.root = info->mDestinationCompletePath;
    site.published = published;
    site.sent = sent;
    site.lastPublished = lastPublished;
    site.publishedName = [this](const QString &name) { return publishedName(name); };
    site.folder = m_transport->kind() == TransportKind::LocalFolder;
    return site;
}

void Publisher::repairModes()
{
    // Each folder's listing is a step of its own: a server that answers
    // each one reads as answering.
    emit stepStarted(ReadingBack, info->mDestinationCompletePath);
    PublishedSiteRepair repair(
        *m_transport, [this](const QString &line) { emit consoleInformations(line); },
        [this](const QString &folder) { emit stepStarted(ReadingBack, folder); });
    repair.repair(siteOnServer(m_publishedStatus.names(), m_sentFiles, m_remoteStatus.names()));
    m_lostOnServer = repair.lostOnServer();
    m_sentButNotListed = repair.sentButNotListed();
    m_unreadable = repair.unreadable();
    m_modeRefusal = repair.modeRefusal();
    m_closedLinks = repair.closedLinks();
    m_groupLinks = repair.groupLinks();
    // The shop's configuration file lies in the shop's folder, apart from
    // the site, and keeps the mode it was given: only what a run cut short
    // left beside it goes.
    const QString configuration = QStringLiteral("_.config.php");
    if (m_aborted || m_transport->hasConnectionError()
        || (!m_publishedStatus.contains(configuration) && !m_remoteStatus.contains(configuration)))
        return;
    const QString target =
        m_paths.targetPath(configuration, m_paths.remoteRoot(), m_transport->kind());
    if (!target.isEmpty())
        repair.removeShopConfigurationLeftovers(target);
}

QString Publisher::unreadableMessage() const
{
    QStringList told{UnreadableSiteNotice::notice(info ? info->mDestinationCompletePath : QString(),
                                                  m_unreadable, m_modeRefusal, m_closedLinks,
                                                  m_groupLinks),
                     m_privateFolderEnd, m_commentMails.notice(m_generatedFiles),
                     m_wireTransfers.notice(m_generatedFiles),
                     m_chequeAddress.notice(m_generatedFiles),
                     m_orderMails.notice(m_generatedFiles),
                     m_paypalAccount.notice(m_generatedFiles)};
    told.removeAll(QString());
    return told.join(QStringLiteral("\n\n"));
}

void Publisher::removeEmptiedFolders()
{
    const QMap<QString, int> counts = m_publishedStatus.folderCounts();
    QStringList emptied;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() == 0)
            emptied.append(it.key());
    }
    if (emptied.isEmpty())
        return;
    emit consoleInformations(QStringLiteral("# Cleaning empty folders... "));
    // A folder's sub-folders sort after it: walking backwards empties them
    // first. A folder still holding files of the user's own stays.
    const QString root = info ? info->mDestinationCompletePath : QString();
    for (auto it = emptied.crbegin(); it != emptied.crend(); ++it) {
        // A server that went away, or fell silent, would make each folder
        // wait as long.
        if (m_aborted || m_transport->hasConnectionError())
            return;
        const QString folder = ContainedPath::join(root, *it);
        if (folder.isEmpty())
            continue;
        emit stepStarted(RemovingFolders, folder);
        if (m_transport->removeEmptyFolder(folder))
            emit consoleInformations(QStringLiteral("remove empty folder: ") + *it);
    }
}

bool Publisher::publishFile(PublishedElementInfo &element)
{
    // Sent from the file opened and looked at, never through a link that
    // leads out of the site, whatever is put at its name meanwhile.
    ContainedFile source(sourceFolder(element.elementName), element.sourcePath);
    if (!source.openForReading()) {
        if (source.refusal() == ContainedFile::Refusal::Missing) {
            emit message(QStringLiteral("file %1 doesn't exists").arg(element.sourcePath));
            m_missingFiles.append(element.elementName);
            return true;
        }
        emit consoleInformations(source.errorString());
        markFailed(source.errorString());
        return false;
    }
    const LostConnectionRetry::Outcome outcome = m_retry.send(
        *m_transport, source.openedPath(), element.targetPath, [this] { return m_aborted.load(); },
        [this](const QString &line) { emit consoleInformations(line); });
    element.succeeded = outcome == LostConnectionRetry::Outcome::Sent;
    if (element.succeeded) {
        m_publishedStatus.recordPublished(element.elementName, element.modificationId, true);
        m_sentFiles.append(element.elementName);
        return true;
    }
    // The transport's text says what went wrong and what to do: the
    // connection's failure, or the server's refusal of the file with its
    // answer. The log keeps the technical account beside it.
    QString error = m_transport->errorString().replace(source.openedPath(), element.sourcePath);
    if (error.isEmpty())
        error = tr("Error copying file %1").arg(element.elementName);
    emit consoleInformations(error);
    const QString details = m_transport->errorDetails();
    if (!details.isEmpty() && details != error)
        emit consoleInformations(details);
    // Lost on a new connection too: told once the run ends, which goes on
    // where the server still answers.
    if (outcome != LostConnectionRetry::Outcome::Failed)
        return outcome == LostConnectionRetry::Outcome::Lost;
    markFailed(error);
    return false;
}

bool Publisher::removeFile(PublishedElementInfo &element)
{
    emit stepStarted(Removing, element.targetPath);
    element.succeeded = m_transport->removeResource(element.targetPath);
    if (!element.succeeded) {
        emit message(tr("Error removing file %1").arg(element.targetPath));
        const QString error = m_transport->errorString();
        emit consoleInformations(error);
        // A stopped run or a lost connection cannot tell whether the file
        // is gone, and a server that stopped answering is asked nothing
        // more: it stays in the status for the next publication, and this
        // one ends failed.
        if (m_aborted || m_transport->hasConnectionError()) {
            markFailed(error);
            return false;
        }
        // Still there: the next publication tries again.
        if (m_transport->resourceExists(element.targetPath))
            return true;
        if (m_aborted || m_transport->hasConnectionError()) {
            markFailed(error.isEmpty() ? m_transport->errorString() : error);
            return false;
        }
    }
    m_publishedStatus.removeElement(element.elementName);
    return true;
}

bool Publisher::connexion()
{
    // A stop asked before the transfers began finds the transport not yet
    // aborted (see abort()): nothing connects.
    if (m_aborted)
        return false;
    if (!m_transport) {
        m_lastError = tr("This web space has no way of publishing: check its settings");
        return false;
    }
    if (m_paths.siteFolderLeadsOut()) {
        m_lastError = tr("The site's folder %1 leads out of the web space's folder: choose "
                         "another in the web space's settings, then publish again.")
                          .arg(info->mWebSpaceEntry.sitePath());
        return false;
    }
    // The dialog refuses such a folder; a record of an older version, or
    // edited by hand, may name one all the same.
    if (m_transport->kind() == TransportKind::LocalFolder
        && ProgramOwnFolders::hold(m_paths.remoteRoot())) {
        m_lastError = tr("The publication folder %1 is the program's own folder or its data "
                         "folder, which holds your sites, or lies inside one: choose another in "
                         "the web space's settings, then publish again.")
                          .arg(QDir::toNativeSeparators(m_paths.remoteRoot()));
        return false;
    }
    emit stepStarted(Connecting, m_connectionInfo.host);
    if (!m_transport->connectTo(m_connectionInfo)) {
        m_lastError = m_transport->errorString();
        emit consoleInformations(m_lastError);
        return false;
    }
    connect(m_transport, &VirtualFileSystem::progressUpload, this,
            &Publisher::slot_bytesUploaded, Qt::UniqueConnection);
    return true;
}

void Publisher::abort()
{
    m_aborted = true;
    // The run sets its state before connexion() looks at the stop: one of
    // the two sees the other.
    const int state = m_state.load();
    if (state == Generating)
        m_generator->stopTask();
    else if (state == Transferring && m_transport)
        m_transport->abort();
    m_status = Aborted;
}

void Publisher::slot_bytesUploaded(const QString &name, qint64 sent, qint64 total)
{
    const int status = m_status.load();
    if (status == Aborted || status == Failed)
        return;
    emit bytesUploaded(name, sent, total);
}

void Publisher::progressBarMaximumChanged(int maximum)
{
    m_progressMaximum = maximum;
}

void Publisher::progressBarValueChanged(int value)
{
    m_progressValue = value;
}

void Publisher::progressMessageChanged(const QString &text)
{
    emit generationProgress(text, m_progressValue, m_progressMaximum);
}

void Publisher::setBusy(bool busy)
{
    if (m_busy.load() == busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}
