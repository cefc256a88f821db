#include "http_server/minihttpserver.h"

#include <QByteArray>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <civetweb.h>

namespace {

constexpr int FirstPort = 8080;
constexpr int PortAttempts = 10;
const QString PreviewFolderName = QStringLiteral("$preview");

// The embedded server's own messages (a port in use among them) are
// diagnostics only.
int logServerMessage(const mg_connection *, const char *message)
{
    qDebug().noquote() << "http server:" << QString::fromUtf8(message);
    return 1;
}

void initializeServerLibrary()
{
    static const unsigned features = mg_init_library(0);
    Q_UNUSED(features)
}

QString encodedPath(const QStringList &segments)
{
    QStringList encoded;
    for (const QString &segment : segments)
        encoded.append(QString::fromLatin1(QUrl::toPercentEncoding(segment)));
    return encoded.join(QLatin1Char('/'));
}

} // namespace

MiniHttpServer::MiniHttpServer(QObject *parent)
    : QObject(parent)
{
    initializeServerLibrary();
}

MiniHttpServer::~MiniHttpServer()
{
    stop();
}

bool MiniHttpServer::serve(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    QString folder;
    QString file;
    if (info.isDir()) {
        folder = QDir::cleanPath(info.absoluteFilePath());
    } else {
        folder = QDir::cleanPath(info.absolutePath());
        file = info.fileName();
    }

    // A preview is served from its site's "$preview" folder and nothing
    // above it: the folders around hold the web spaces' settings and the
    // other sites.
    QString root;
    QString relative;
    const QStringList parts = folder.split(QLatin1Char('/'));
    const int previewIndex = parts.lastIndexOf(PreviewFolderName);
    if (previewIndex >= 0) {
        if (QFileInfo(folder).isDir()) {
            root = parts.mid(0, previewIndex + 1).join(QLatin1Char('/'));
            const QStringList below = parts.mid(previewIndex + 1);
            relative = encodedPath(below);
            if (!below.isEmpty())
                relative += QLatin1Char('/');
            relative += QString::fromLatin1(QUrl::toPercentEncoding(file));
        }
    } else if (QFileInfo(folder).isDir()) {
        root = folder;
        relative = QString::fromLatin1(QUrl::toPercentEncoding(file));
    }
    if (root.isEmpty())
        return false;

    if (isRunning() && !m_documentRoot.isEmpty() && m_documentRoot == root) {
        m_urlPath = relative;
        emit serverStarted(url());
        return true;
    }
    resetAndStop();
    m_port = FirstPort;
    m_documentRoot = root;
    m_urlPath = relative;
    startOnFreePort();
    return isRunning();
}

bool MiniHttpServer::start(int port)
{
    qWarning().noquote() << QStringLiteral("http startServer on port %1  with \"%2\"")
                                .arg(port)
                                .arg(m_documentRoot);
    if (m_context) {
        mg_stop(m_context);
        m_context = nullptr;
    }
    if (m_documentRoot.isEmpty()) {
        m_startFailed = true;
        qWarning().noquote() << QStringLiteral("WARNING http server can t start on port %1").arg(port);
        return false;
    }

    const QByteArray root = m_documentRoot.toUtf8();
    const QByteArray ports = m_address.toLatin1() + ':' + QByteArray::number(port);
    const char *options[] = {
        "document_root", root.constData(),
        "listening_ports", ports.constData(),
        "enable_directory_listing", "no",
        // Access and settings files (the database password among them) are
        // never delivered, under either of their names.
        "hide_files_patterns", "**/.ht|**/_.ht",
        // Files are delivered as they are: nothing below the folder is run.
        "cgi_pattern", "",
        "ssi_pattern", "",
        "num_threads", "4",
        nullptr,
    };
    mg_callbacks callbacks{};
    callbacks.log_message = logServerMessage;
    m_context = mg_start(&callbacks, nullptr, options);
    if (!m_context) {
        m_startFailed = true;
        qWarning().noquote() << QStringLiteral("WARNING http server can t start on port %1").arg(port);
        return false;
    }
    emit serverStarted(url());
    return true;
}

bool MiniHttpServer::startOnFreePort()
{
    for (int attempt = 0; attempt < PortAttempts; ++attempt) {
        if (start(m_port))
            return true;
        ++m_port;
    }
    return false;
}

void MiniHttpServer::stop()
{
    m_documentRoot = QString();
    m_urlPath = QString();
    if (!m_context)
        return;
    mg_stop(m_context);
    m_context = nullptr;
    qWarning() << "http server stop";
}

void MiniHttpServer::resetAndStop()
{
    stop();
    m_startFailed = false;
}

QString MiniHttpServer::url() const
{
    return QStringLiteral("http://") + m_address + QLatin1Char(':') + QString::number(m_port)
           + QLatin1Char('/') + m_urlPath;
}
