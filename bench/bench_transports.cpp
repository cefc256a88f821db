// The libcurl transports sending a site's files to vsftpd (plain and with
// explicit TLS) and to OpenSSH's SFTP on 127.0.0.1, and the program's own
// FTP client ("FTP", a new web space's transport) to the plain vsftpd,
// beside lftp.
//
// BM_SiteBesideLftp/own_ftp, /ftp, /ftps, /sftp: 2,011 files in 41 folders
// sent to an empty folder, one upload after the other as a publication
// sends them (over the own client followed, as in a publication, by the
// look at the modes of the folders sent into), then "lftp mirror -R" of the
// same files onto the same server with lftp's defaults, in runs that
// alternate. The TLS server's certificate is trusted by the program as a
// user trusts theirs: through a private copy of the system's store (the
// system bundle and the test authority) named by SSL_CERT_FILE; lftp is
// given the server's certificate alone as its CA file, its fastest way.
// Counters: "seconds" and "lftp_seconds" per run, "to_lftp" ours over
// lftp's; "best_seconds" and "lftp_best_seconds" the fastest run of each,
// "to_lftp_best" our mean over lftp's fastest.
//
// BM_OneFolder/own_ftp, /ftp, /ftps, /sftp: 1,000 files sent into one folder;
// "first_ms" and "last_ms" are the mean time of one file over the first and
// the last 100, "last_to_first" their ratio (1.0 when the time per file
// does not grow with the files already in the folder).
//
// Figures only: no time is held to a limit here. Without lftp (Debian
// package "lftp") the comparison is skipped with a message.

#include "publishing/vfs/publishedmoderepair.h"
#include "publishing/vfs/vfsconnectioninfo.h"
#include "publishing/vfs/vfscurl.h"
#include "publishing/vfs/vfsftp.h"

#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testfiles.h"
#include "support/trustedstore.h"
#include "support/vsftpdserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "benchmarkrun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Ftp, Ftps and Sftp over libcurl; OwnFtp over the program's own client.
enum class Transport { OwnFtp, Ftp, Ftps, Sftp };

constexpr int Folders = 40;
constexpr int FilesPerFolder = 50;
constexpr int TopFiles = 11;
constexpr int OneFolderFiles = 1000;
constexpr int Sample = 100;

struct Servers
{
    QTemporaryDir dir;
    TestAccount account;
    TestCertificates certificates;
    TrustedStore trusted;
    VsftpdServer ftp;
    VsftpdServer ftps;
    SshServer ssh;
    QString error;
    QStringList siteFiles;
    QStringList oneFolderFiles;

    Servers()
    {
        if (!account.create() || !certificates.create()
            || !trusted.install(certificates.caFile()) || !ftp.start(account)
            || !ftps.start(account, VsftpdServer::Security::ExplicitTls, &certificates)
            || !ssh.start(account)
            // The user accepted the SSH server's key.
            || !ssh.recordHostKey(dir.filePath(QStringLiteral("known_hosts")))) {
            error = QStringLiteral("the servers could not be started: %1 %2 %3 %4")
                        .arg(account.errorString(), certificates.errorString(),
                             ftp.errorString(), ssh.errorString());
            return;
        }
        // Small files of a few kilobytes, as most of a site's are.
        const QString site = dir.filePath(QStringLiteral("site"));
        for (int i = 0; i < Folders * FilesPerFolder + TopFiles; ++i) {
            const QString relative =
                i < TopFiles ? QStringLiteral("page%1.html").arg(i)
                             : QStringLiteral("folder%1/file%2.html")
                                   .arg((i - TopFiles) / FilesPerFolder)
                                   .arg((i - TopFiles) % FilesPerFolder);
            siteFiles << relative;
            if (!TestFiles::writeText(site + QLatin1Char('/') + relative,
                                      QByteArray(1024 + (i * 37) % 4096, char('a' + i % 26)))) {
                error = QStringLiteral("the site could not be written");
                return;
            }
        }
        const QString one = dir.filePath(QStringLiteral("one"));
        for (int i = 0; i < OneFolderFiles; ++i) {
            const QString relative = QStringLiteral("many/f%1.html").arg(i);
            oneFolderFiles << relative;
            if (!TestFiles::writeText(one + QLatin1Char('/') + relative,
                                      QByteArray(2048, char('a' + i % 26)))) {
                error = QStringLiteral("the folder could not be written");
                return;
            }
        }
    }

    quint16 port(Transport transport) const
    {
        switch (transport) {
        case Transport::OwnFtp:
        case Transport::Ftp:
            return ftp.port();
        case Transport::Ftps:
            return ftps.port();
        case Transport::Sftp:
            return ssh.port();
        }
        return 0;
    }
};

Servers &servers()
{
    static Servers instance;
    return instance;
}

bool emptyServerFolder(const QString &name)
{
    Servers &s = servers();
    QDir(s.account.rootPath() + QLatin1Char('/') + name).removeRecursively();
    return !s.account.makeFolder(name).isEmpty();
}

VFSConnectionInfo connectionFor(Transport transport)
{
    Servers &s = servers();
    VFSConnectionInfo info(s.account.name(), s.account.password());
    info.setProtocol(transport == Transport::OwnFtp ? TransferProtocol::Ftp
                     : transport == Transport::Ftp  ? TransferProtocol::CurlFtp
                     : transport == Transport::Ftps ? TransferProtocol::ExplicitFtps
                                                    : TransferProtocol::Sftp);
    info.setHost(QStringLiteral("127.0.0.1"), s.port(transport));
    info.setKnownHostsFile(s.dir.filePath(QStringLiteral("known_hosts")));
    return info;
}

// lftp mirrors folder onto the server's folder named target; its wall time
// in seconds, negative when it failed.
double mirrorWithLftp(Transport transport, const QString &folder, const QString &target)
{
    Servers &s = servers();
    QString settings = QStringLiteral("set net:max-retries 1; set ftp:passive-mode on; "
                                      "set sftp:auto-confirm yes; ");
    if (transport == Transport::Ftps)
        settings += QStringLiteral("set ftp:ssl-force yes; set ftp:ssl-protect-data yes; "
                                   "set ssl:verify-certificate yes; set ssl:ca-file %1; ")
                        .arg(s.certificates.certificateFile());
    else
        settings += QStringLiteral("set ftp:ssl-allow no; ");
    const QString script =
        settings + QStringLiteral("mirror -R %1 /%2; quit").arg(folder, target);
    const QString host = transport == Transport::Sftp ? QStringLiteral("sftp://127.0.0.1")
                                                      : QStringLiteral("127.0.0.1");
    QProcess lftp;
    QElapsedTimer timer;
    timer.start();
    lftp.start(QStringLiteral("lftp"),
               {QStringLiteral("-u"), s.account.name() + QLatin1Char(',') + s.account.password(),
                QStringLiteral("-p"), QString::number(s.port(transport)), QStringLiteral("-e"),
                script, host});
    if (!lftp.waitForFinished(600000) || lftp.exitStatus() != QProcess::NormalExit
        || lftp.exitCode() != 0)
        return -1.0;
    return double(timer.nsecsElapsed()) / 1e9;
}

// Sends the files below local to the server's folder target, each timed
// into times (seconds) when given; false with the error when one failed.
bool sendAll(Transport transport, const QString &local, const QStringList &files,
             const QString &target, std::vector<double> *times, QString &error)
{
    std::unique_ptr<VirtualFileSystem> vfs;
    if (transport == Transport::OwnFtp)
        vfs = std::make_unique<VFSFTP>();
    else
        vfs = std::make_unique<VFSCurl>();
    if (!vfs->connectTo(connectionFor(transport))) {
        error = vfs->errorString();
        return false;
    }
    const QString root = QLatin1Char('/') + target + QLatin1Char('/');
    QElapsedTimer timer;
    QStringList folders;
    for (const QString &file : files) {
        timer.start();
        if (!vfs->putFile(local + QLatin1Char('/') + file, root + file, true)) {
            error = vfs->errorString();
            return false;
        }
        if (times)
            times->push_back(double(timer.nsecsElapsed()) / 1e9);
        const QString folder = file.left(file.lastIndexOf(QLatin1Char('/')) + 1);
        if (!folders.contains(folder))
            folders << folder;
    }
    if (transport != Transport::OwnFtp)
        return true;
    PublishedModeRepair repair(*vfs);
    repair.setSentInto(folders);
    if (!repair.repair(root, files) || !repair.unreached().isEmpty()) {
        error = vfs->errorString();
        return false;
    }
    return true;
}

bool lftpMissing(benchmark::State &state)
{
    if (!QStandardPaths::findExecutable(QStringLiteral("lftp")).isEmpty())
        return false;
    state.SkipWithError("lftp is not installed (apt-get install lftp): nothing compared");
    return true;
}

void BM_SiteBesideLftp(benchmark::State &state, Transport transport)
{
    Servers &s = servers();
    if (!s.error.isEmpty()) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    if (lftpMissing(state))
        return;
    const QString local = s.dir.filePath(QStringLiteral("site"));
    double ours = 0.0;
    double theirs = 0.0;
    double oursBest = 0.0;
    double theirsBest = 0.0;
    const auto best = [](double *fastest, double seconds) {
        if (*fastest <= 0.0 || seconds < *fastest)
            *fastest = seconds;
    };
    for (auto _ : state) {
        if (!emptyServerFolder(QStringLiteral("site")) || !emptyServerFolder(QStringLiteral("lftp"))) {
            state.SkipWithError("the server folders could not be emptied");
            return;
        }
        QElapsedTimer timer;
        timer.start();
        QString error;
        if (!sendAll(transport, local, s.siteFiles, QStringLiteral("site"), nullptr, error)) {
            state.SkipWithError(qPrintable(QStringLiteral("sending failed: ") + error));
            return;
        }
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        ours += seconds;
        best(&oursBest, seconds);
        const double lftpSeconds = mirrorWithLftp(transport, local, QStringLiteral("lftp"));
        if (lftpSeconds < 0) {
            state.SkipWithError("lftp mirror -R failed");
            return;
        }
        theirs += lftpSeconds;
        best(&theirsBest, lftpSeconds);
    }
    const double runs = double(state.iterations());
    state.counters["files"] = double(s.siteFiles.size());
    state.counters["seconds"] = ours / runs;
    state.counters["lftp_seconds"] = theirs / runs;
    state.counters["to_lftp"] = theirs > 0 ? ours / theirs : 0.0;
    state.counters["best_seconds"] = oursBest;
    state.counters["lftp_best_seconds"] = theirsBest;
    state.counters["to_lftp_best"] = theirsBest > 0 ? ours / runs / theirsBest : 0.0;
}

double meanMilliseconds(std::vector<double>::const_iterator from,
                        std::vector<double>::const_iterator to)
{
    double sum = 0.0;
    for (auto it = from; it != to; ++it)
        sum += *it;
    return to == from ? 0.0 : 1000.0 * sum / double(to - from);
}

void BM_OneFolder(benchmark::State &state, Transport transport)
{
    Servers &s = servers();
    if (!s.error.isEmpty()) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    const QString local = s.dir.filePath(QStringLiteral("one"));
    double first = 0.0;
    double last = 0.0;
    for (auto _ : state) {
        if (!emptyServerFolder(QStringLiteral("one"))) {
            state.SkipWithError("the server folder could not be emptied");
            return;
        }
        std::vector<double> times;
        QString error;
        if (!sendAll(transport, local, s.oneFolderFiles, QStringLiteral("one"), &times, error)) {
            state.SkipWithError(qPrintable(QStringLiteral("sending failed: ") + error));
            return;
        }
        // The first file makes the folder and opens the session.
        first += meanMilliseconds(times.cbegin() + 1, times.cbegin() + 1 + Sample);
        last += meanMilliseconds(times.cend() - Sample, times.cend());
    }
    const double runs = double(state.iterations());
    state.counters["first_ms"] = first / runs;
    state.counters["last_ms"] = last / runs;
    state.counters["last_to_first"] = first > 0 ? last / first : 0.0;
}

BENCHMARK_CAPTURE(BM_SiteBesideLftp, own_ftp, Transport::OwnFtp)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SiteBesideLftp, ftp, Transport::Ftp)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SiteBesideLftp, ftps, Transport::Ftps)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SiteBesideLftp, sftp, Transport::Sftp)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_OneFolder, own_ftp, Transport::OwnFtp)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_OneFolder, ftp, Transport::Ftp)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_OneFolder, ftps, Transport::Ftps)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_OneFolder, sftp, Transport::Sftp)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int result = runBenchmarks(argc, argv);
    servers().ssh.stop();
    servers().ftps.stop();
    servers().ftp.stop();
    servers().account.remove();
    return result;
}
