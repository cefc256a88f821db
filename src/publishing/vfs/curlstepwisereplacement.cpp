#include "publishing/vfs/curlstepwisereplacement.h"

#include "publishing/vfs/curlcommands.h"
#include "publishing/vfs/curlfailurekinds.h"
#include "publishing/vfs/partfilenames.h"

#include <QDeadlineTimer>
#include <QLatin1Char>

#include <curl/curl.h>

#include <utility>

CurlStepwiseReplacement::CurlStepwiseReplacement(CommandRun run, Look exists)
    : m_run(std::move(run))
    , m_exists(std::move(exists))
{
}

int CurlStepwiseReplacement::replace(const QString &partFile, const QString &target, bool sftp)
{
    // Only a file steps aside: a folder in the way stays where it is, and
    // the rename fails. (An FTP server tells the size of files only; over
    // SFTP a folder reads as one.)
    const bool fileInTheWay = sftp ? !m_exists(target + QLatin1Char('/')) : m_exists(target);
    const QStringList commands = CurlCommands::replacement(
        partFile, target, PartFileNames::aside(target), fileInTheWay, sftp);
    // From the moment the old file steps aside to the one the new file
    // takes its name, a stop would leave the site without the file until
    // the next run: the stop waits for the request, which a silent server
    // ends at its bound.
    m_stepping = true;
    int code = CURLE_ABORTED_BY_CALLBACK;
    if (!m_stopAsked)
        code = m_run(target, commands);
    if (fileInTheWay && code != CURLE_OK && CurlFailureKinds::mayHaveLostConnection(code))
        setLeftAside(target);
    m_stepping = false;
    return code;
}

bool CurlStepwiseReplacement::askStop()
{
    qint64 notYet = 0;
    m_stopAskedAt.compare_exchange_strong(notYet, QDeadlineTimer::current().deadline());
    m_stopAsked = true;
    return m_stepping || m_hasLeftAside;
}

bool CurlStepwiseReplacement::holdsStop(qint64 quiet) const
{
    // Long enough for a rename's answer on a slow link.
    constexpr qint64 moment = 1000;
    return m_puttingBack || quiet < moment
           || QDeadlineTimer::current().deadline() - m_stopAskedAt < moment;
}

void CurlStepwiseReplacement::setLeftAside(const QString &target)
{
    m_leftAside = target;
    m_hasLeftAside = !target.isEmpty();
}

void CurlStepwiseReplacement::putBack(bool sftp)
{
    if (m_leftAside.isEmpty())
        return;
    const QString target = m_leftAside;
    // As while it stepped aside, a stop waits for the look and the rename
    // back, the new connection's login among them, up to the server's
    // silence: only the rename brings the page back.
    m_puttingBack = true;
    m_stepping = true;
    // A name the new file took, or anything else holds, stays as it is.
    int code = CURLE_OK;
    if (!m_exists(target))
        code = m_run(target, CurlCommands::putBack(PartFileNames::aside(target), target, sftp));
    // Lost again: the next upload tries again; refused, nothing was aside.
    if (!CurlFailureKinds::mayHaveLostConnection(code))
        setLeftAside(QString());
    m_stepping = false;
    m_puttingBack = false;
}
