// The local preview server beside nginx, both serving the same 4.7 KB page
// of a site's preview folder to ApacheBench with kept connections ("ab -k
// -c 8"), in runs that alternate between the two. Counters: the requests
// per second of each and "to_nginx", the preview server's over nginx's.
// Figures only: nothing is held to a limit. Without nginx or ab (Debian
// packages "nginx", "apache2-utils") it is skipped with a message.

#include "app/shell/applicationkinds.h"
#include "http_server/minihttpserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include "benchmarkrun.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Requests = 20000;
constexpr int Concurrency = 8;

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A page of a generated site's size.
QByteArray page()
{
    QByteArray html = "<!DOCTYPE html>\n<html><head><title>Page</title></head><body>\n";
    while (html.size() < 4700)
        html += "<div style=\"position:absolute;left:40px;top:60px\">What the page tells.</div>\n";
    return html + "</body></html>\n";
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Whether something answers on the port; waits for it a while.
bool answers(quint16 port)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(100))
            return true;
        QThread::msleep(50);
    }
    return false;
}

// ApacheBench's requests per second for url; negative when it failed.
double requestsPerSecond(const QString &url)
{
    QProcess ab;
    ab.start(QStringLiteral("ab"), {QStringLiteral("-k"), QStringLiteral("-q"), QStringLiteral("-c"),
                                    QString::number(Concurrency), QStringLiteral("-n"),
                                    QString::number(Requests), url});
    if (!ab.waitForFinished(300000) || ab.exitCode() != 0)
        return -1.0;
    const QString output = QString::fromLocal8Bit(ab.readAllStandardOutput());
    const QRegularExpression rate(QStringLiteral("Requests per second:\\s+([0-9.]+)"));
    const QRegularExpressionMatch match = rate.match(output);
    const QRegularExpression failed(QStringLiteral("Failed requests:\\s+([0-9]+)"));
    const QRegularExpressionMatch failures = failed.match(output);
    if (!match.hasMatch() || (failures.hasMatch() && failures.captured(1).toInt() > 0))
        return -1.0;
    return match.captured(1).toDouble();
}

void BM_PreviewServerBesideNginx(benchmark::State &state)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ab")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("nginx"), {QStringLiteral("/usr/sbin")})
               .isEmpty()) {
        state.SkipWithError("nginx or ab is not installed (apt-get install nginx apache2-utils)");
        return;
    }
    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("site/"));
    const QString preview = site + QStringLiteral("$preview/");
    if (!writeFile(site + QStringLiteral("web_project.xml"), "<web_project/>")
        || !writeFile(preview + QStringLiteral("index.html"), page())) {
        state.SkipWithError("the site could not be written");
        return;
    }

    MiniHttpServer server;
    if (!server.serve(preview + QStringLiteral("index.html"))) {
        state.SkipWithError("the preview server did not start");
        return;
    }
    // Its configuration takes "$" for a variable: nginx serves the preview
    // folder through a link of a plain name.
    const QString served = dir.filePath(QStringLiteral("served"));
    QFile::link(preview, served);
    const quint16 nginxPort = freePort();
    const QString configuration = dir.filePath(QStringLiteral("nginx.conf"));
    writeFile(configuration,
              QStringLiteral("worker_processes auto;\ndaemon off;\nuser root;\npid %1/nginx.pid;\n"
                             "error_log %1/error.log;\nevents { worker_connections 1024; }\n"
                             "http { access_log off; server { listen 127.0.0.1:%2; root \"%3\"; } }\n")
                  .arg(dir.path())
                  .arg(nginxPort)
                  .arg(served)
                  .toUtf8());
    QProcess nginx;
    nginx.start(QStandardPaths::findExecutable(QStringLiteral("nginx"), {QStringLiteral("/usr/sbin")}),
                {QStringLiteral("-c"), configuration, QStringLiteral("-p"), dir.path()});
    if (!nginx.waitForStarted() || !answers(nginxPort)) {
        state.SkipWithError("nginx did not start");
        return;
    }

    const QString ours = QStringLiteral("http://127.0.0.1:%1/index.html").arg(server.port());
    const QString theirs = QStringLiteral("http://127.0.0.1:%1/index.html").arg(nginxPort);
    double oursRate = 0;
    double theirsRate = 0;
    for (auto _ : state) {
        const double a = requestsPerSecond(ours);
        const double b = requestsPerSecond(theirs);
        if (a < 0 || b < 0) {
            state.SkipWithError("ab failed");
            break;
        }
        oursRate += a;
        theirsRate += b;
    }
    nginx.terminate();
    nginx.waitForFinished();
    const double runs = double(state.iterations());
    state.counters["requests_per_second"] = oursRate / runs;
    state.counters["nginx_requests_per_second"] = theirsRate / runs;
    state.counters["to_nginx"] = theirsRate > 0 ? oursRate / theirsRate : 0.0;
}
BENCHMARK(BM_PreviewServerBesideNginx)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    ApplicationKinds::registerAllOrStop(QStringLiteral(QUILLORA_INSTALLATION_FOLDER));
    return runBenchmarks(argc, argv);
}
