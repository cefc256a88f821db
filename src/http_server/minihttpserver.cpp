#include "http_server/minihttpserver.h"

#include "http_server/servedfolder.h"

#include <QByteArray>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <civetweb.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int FirstPort = 8080;
constexpr int PortAttempts = 10;

// The embedded server's own messages (a port in use among them) are
// diagnostics only.
int logServerMessage(const mg_connection *, const char *message)
{
    qDebug().noquote() << "http server:" << QString::fromUtf8(message);
    return 1;
}

// An error answer of known length: the embedded server's own closes the
// connection, which a browser then opens again for the page's next file.
void sendError(mg_connection *connection, bool withBody, int status, const char *text)
{
    const QByteArray body(text);
    const QByteArray length = QByteArray::number(body.size());
    mg_response_header_start(connection, status);
    mg_response_header_add(connection, "Content-Type", "text/plain; charset=utf-8", -1);
    mg_response_header_add(connection, "Content-Length", length.constData(), length.size());
    mg_response_header_send(connection);
    if (withBody)
        mg_write(connection, body.constData(), size_t(body.size()));
}

// Whether the connection stays open after the answer, as the embedded server
// decides it: an HTTP/1.1 request that does not ask to close, an HTTP/1.0
// one that asks to keep it.
bool keepsConnection(const mg_connection *connection, const mg_request_info *request)
{
    const QByteArray option = QByteArray(mg_get_header(connection, "Connection")).toLower();
    if (qstrcmp(request->http_version, "1.1") == 0)
        return !option.contains("close");
    return option.contains("keep-alive");
}

// Stops the embedded server listening on port of 127.0.0.1. Its listener
// looks whether it is to stop only every two seconds, or at once when a
// connection comes: connections come, one after another, until it has
// stopped, so that a stop never holds the program up for that long. Each
// closes at once, as a client that leaves before it asks.
void stopServer(mg_context *context, int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::atomic<bool> stopped{false};
    std::thread knocking([&] {
        while (!stopped.load()) {
            const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (socket >= 0) {
                ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address);
                ::close(socket);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    mg_stop(context);
    stopped = true;
    knocking.join();
}

// Closes the file it was given when it goes.
struct OpenedFile
{
    explicit OpenedFile(int fd)
        : descriptor(fd)
    {
    }
    ~OpenedFile()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    OpenedFile(const OpenedFile &) = delete;
    OpenedFile &operator=(const OpenedFile &) = delete;

    const int descriptor;
};

// Files up to this size are answered from memory in one write.
constexpr qint64 WholeFileLimit = 1024 * 1024;

// A time as an HTTP head writes it: "Sat, 19 Dec 2026 06:36:15 GMT".
QByteArray httpDate(time_t seconds)
{
    struct tm utc;
    char text[64];
    if (!gmtime_r(&seconds, &utc) || strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc) == 0)
        return QByteArray();
    return QByteArray(text);
}

// Answers a plain request for a small file with its head and body in one
// write, with the head the embedded server gives (its own answer writes each
// head line on its own, a packet each over a kept connection). False for a
// request it leaves to the embedded server: a range, a condition, a large
// file, one that cannot be read. The threads serve at once: nothing here
// takes a lock.
bool sendWholeFile(mg_connection *connection, const mg_request_info *request,
                   const QString &path, bool withBody)
{
    if (mg_get_header(connection, "Range") || mg_get_header(connection, "If-None-Match")
        || mg_get_header(connection, "If-Modified-Since") || mg_get_header(connection, "If-Range"))
        return false;
    const QByteArray name = QFile::encodeName(path);
    // Plain system calls: a request costs a few of them, where the file
    // classes of the toolkit ask for the file's state again at each step.
    const OpenedFile file(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status;
    if (file.descriptor < 0 || fstat(file.descriptor, &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_size > WholeFileLimit)
        return false;
    QByteArray body;
    if (withBody) {
        body.resize(int(status.st_size));
        int done = 0;
        while (done < body.size()) {
            const ssize_t got = ::read(file.descriptor, body.data() + done, size_t(body.size() - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return false;
            if (got == 0)
                break;
            done += int(got);
        }
        // A file cut short meanwhile is sent as it was read.
        body.resize(done);
    }
    const qint64 size = withBody ? body.size() : qint64(status.st_size);

    QByteArray answer = "HTTP/1.1 200 OK\r\nCache-Control: max-age=3600\r\nContent-Type: ";
    answer += mg_get_builtin_mime_type(name.constData());
    answer += "\r\nLast-Modified: " + httpDate(status.st_mtime);
    answer += "\r\nEtag: \"" + QByteArray::number(qulonglong(status.st_mtime), 16) + '.'
              + QByteArray::number(size) + '"';
    answer += "\r\nContent-Length: " + QByteArray::number(size);
    answer += "\r\nAccept-Ranges: bytes\r\nDate: " + httpDate(time(nullptr));
    answer += keepsConnection(connection, request) ? "\r\nConnection: keep-alive\r\n\r\n"
                                                   : "\r\nConnection: close\r\n\r\n";
    answer += body;
    mg_write(connection, answer.constData(), size_t(answer.size()));
    return true;
}

// Every request is answered here, before the embedded server would map the
// address to a file itself: its own mapping follows links out of the folder,
// cuts names at an encoded NUL and asks for a password wherever a
// ".htpasswd" lies.
int answerRequest(mg_connection *connection)
{
    const mg_request_info *request = mg_get_request_info(connection);
    const auto *folder = static_cast<const ServedFolder *>(request->user_data);
    const QByteArray method(request->request_method);
    // A request that brings a body is never read further: no page takes
    // one. The embedded server's own error answer closes the connection,
    // where a kept one would read the body to its end first, however long
    // the client sends.
    const bool bringsBody =
        request->content_length > 0 || mg_get_header(connection, "Transfer-Encoding");
    if (method != "GET" && method != "HEAD") {
        mg_send_http_error(connection, 405, "%s", "Method Not Allowed");
        return 405;
    }
    if (bringsBody) {
        mg_send_http_error(connection, 413, "%s", "Payload Too Large");
        return 413;
    }
    // Still percent-encoded: the server is started without decoding.
    const QByteArray path(request->local_uri_raw ? request->local_uri_raw : "");
    const ServedFolder::Answer answer =
        folder ? folder->resolve(path) : ServedFolder::Answer();
    switch (answer.outcome) {
    case ServedFolder::Outcome::File:
        if (!sendWholeFile(connection, request, answer.filePath, method != "HEAD"))
            mg_send_file(connection, answer.filePath.toUtf8().constData());
        return 200;
    case ServedFolder::Outcome::FolderRedirect: {
        QByteArray target = path + '/';
        if (request->query_string)
            target += '?' + QByteArray(request->query_string);
        mg_send_http_redirect(connection, target.constData(), 301);
        return 301;
    }
    case ServedFolder::Outcome::NotFound:
        break;
    }
    sendError(connection, method != "HEAD", 404, "Not Found");
    return 404;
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
    const int previewIndex = parts.lastIndexOf(ServedFolder::previewFolderName);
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
    return serveAt(root, relative, ServedFolder::Kind::ByName);
}

bool MiniHttpServer::serveFrom(const QString &folder, const QString &path)
{
    if (folder.isEmpty() || path.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    // Both read by their letters, as the address is.
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString page = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (page != root && !page.startsWith(root + QLatin1Char('/')))
        return false;
    QString relative = encodedPath(page.mid(root.size() + 1).split(QLatin1Char('/'),
                                                                   Qt::SkipEmptyParts));
    if (QFileInfo(page).isDir() && !relative.isEmpty())
        relative += QLatin1Char('/');
    return serveAt(root, relative, ServedFolder::Kind::OwnFolder);
}

bool MiniHttpServer::serveAt(const QString &root, const QString &relative,
                             ServedFolder::Kind kind)
{
    if (isRunning() && !m_documentRoot.isEmpty() && m_documentRoot == root && m_rootKind == kind) {
        m_urlPath = relative;
        emit serverStarted(url());
        return true;
    }
    resetAndStop();
    m_port = FirstPort;
    m_documentRoot = root;
    m_rootKind = kind;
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
        stopServer(m_context, m_port);
        m_context = nullptr;
    }
    m_servedFolder.reset();
    if (m_documentRoot.isEmpty()) {
        m_startFailed = true;
        qWarning().noquote() << QStringLiteral("WARNING http server can t start on port %1").arg(port);
        return false;
    }

    m_servedFolder = std::make_unique<const ServedFolder>(m_documentRoot, m_rootKind);
    const QByteArray root = m_documentRoot.toUtf8();
    const QByteArray ports = m_address.toLatin1() + ':' + QByteArray::number(port);
    const char *options[] = {
        "document_root", root.constData(),
        "listening_ports", ports.constData(),
        "enable_directory_listing", "no",
        // The requests' paths reach answerRequest() as they were sent, so
        // that an encoded NUL or control character can be refused there.
        "decode_url", "no",
        // Access and settings files (the database password among them) are
        // never delivered, under either of their names.
        "hide_files_patterns", "**/.ht|**/_.ht|**/_.config.php$",
        // Files are delivered as they are: nothing below the folder is run.
        "cgi_pattern", "",
        "ssi_pattern", "",
        // A browser asks for a page's files over a few connections it keeps
        // open: each kept connection holds a thread while it waits for the
        // next request, so there are threads for several browser windows.
        "enable_keep_alive", "yes",
        "keep_alive_timeout_ms", "500",
        // An answer's head and body leave at once: over a kept connection
        // the body would otherwise wait for the client's delayed
        // acknowledgement.
        "tcp_nodelay", "1",
        // A request's line and head together: a longer one is refused and its
        // connection closed (a page's address and a browser's head fit
        // many times over).
        "max_request_size", "16384",
        "num_threads", "24",
        nullptr,
    };
    mg_callbacks callbacks{};
    callbacks.log_message = logServerMessage;
    callbacks.begin_request = answerRequest;
    m_context = mg_start(&callbacks, const_cast<ServedFolder *>(m_servedFolder.get()), options);
    if (!m_context) {
        m_servedFolder.reset();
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
    stopServer(m_context, m_port);
    m_context = nullptr;
    m_servedFolder.reset();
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
