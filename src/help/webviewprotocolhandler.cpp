#include "help/webviewprotocolhandler.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QTimer>

namespace {

struct ContentType
{
    const char *extension;
    const char *mimeType;
};

const ContentType contentTypes[] = {
    {".bmp", "image/bmp"},
    {".css", "text/css"},
    {".gif", "image/gif"},
    {".html", "text/html"},
    {".htm", "text/html"},
    {".ico", "image/x-icon"},
    {".jpeg", "image/jpeg"},
    {".jpg", "image/jpeg"},
    {".js", "application/x-javascript"},
    {".mng", "video/x-mng"},
    {".pbm", "image/x-portable-bitmap"},
    {".pgm", "image/x-portable-graymap"},
    {".pdf", "application/pdf"},
    {".png", "image/png"},
    {".ppm", "image/x-portable-pixmap"},
    {".rss", "application/rss+xml"},
    {".svg", "image/svg+xml"},
    {".svgz", "image/svg+xml"},
    {".text", "text/plain"},
    {".tif", "image/tiff"},
    {".tiff", "image/tiff"},
    {".txt", "text/plain"},
    {".xbm", "image/x-xbitmap"},
    {".xml", "text/xml"},
    {".xpm", "image/x-xpm"},
    {".xsl", "text/xsl"},
    {".xhtml", "application/xhtml+xml"},
    {".wml", "text/vnd.wap.wml"},
    {".wmlc", "application/vnd.wap.wmlc"},
};

// The engine of the help window's current collection; empties itself when
// that engine goes.
QPointer<QHelpEngineCore> &helpEngine()
{
    static QPointer<QHelpEngineCore> engine;
    return engine;
}

bool engineAvailable()
{
    return !helpEngine().isNull();
}

// The address of url's file in the collection; invalid when the collection
// holds no such file. The engine itself gives back any address it cannot
// place unchanged, so only the file's data tells.
QUrl findFile(const QUrl &url)
{
    if (!engineAvailable())
        return QUrl();
    const QUrl resolved = helpEngine()->findFile(url);
    if (!resolved.isValid() || helpEngine()->fileData(resolved).isEmpty())
        return QUrl();
    return resolved;
}

} // namespace

const QString WebViewProtocolHandler::helpUrlPrefix = QStringLiteral("qthelp://org.qt-project.");

void WebViewProtocolHandler::registerHelpEngine(QHelpEngineCore *engine)
{
    helpEngine() = engine;
}

QString WebViewProtocolHandler::notFoundText(const QUrl &url)
{
    return QStringLiteral("Page not found: %1").arg(url.toString());
}

QString WebViewProtocolHandler::contentTypeForUrl(const QUrl &url)
{
    const QString path = url.path();
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QByteArray extension = (dot < 0 ? path : path.mid(dot)).toUtf8().toLower();
    for (const ContentType &type : contentTypes) {
        if (extension == type.extension)
            return QString::fromLatin1(type.mimeType);
    }
    return QString();
}

bool WebViewProtocolHandler::isInternalScheme(const QUrl &url)
{
    static const QStringList internal = {QStringLiteral("file"), QStringLiteral("qrc"),
                                         QStringLiteral("data"), QStringLiteral("qthelp"),
                                         QStringLiteral("about")};
    const QString scheme = url.scheme();
    return scheme.isEmpty() || internal.contains(scheme);
}

bool WebViewProtocolHandler::isViewableType(const QString &path)
{
    return !contentTypeForUrl(QUrl(path)).isEmpty();
}

bool WebViewProtocolHandler::openExternally(const QUrl &url)
{
    if (isInternalScheme(url)) {
        const QUrl resolved = findFile(url);
        if (!resolved.isValid())
            return false;
        const QString path = resolved.path();
        if (isViewableType(path))
            return false;
        // The desktop needs the file's own suffix to pick a program.
        QTemporaryFile temporary;
        if (!temporary.open())
            return false;
        QFile copy(QStringLiteral("%1.%2").arg(temporary.fileName(),
                                                QFileInfo(path).completeSuffix()));
        if (!copy.open(QIODevice::ReadWrite | QIODevice::Truncate))
            return false;
        copy.write(helpEngine()->fileData(resolved));
        copy.close();
        return QDesktopServices::openUrl(QUrl::fromLocalFile(copy.fileName()));
    }
    if (url.scheme().startsWith(QLatin1String("http")))
        return QDesktopServices::openUrl(url);
    return false;
}

WebViewProtocolHandler::NetworkAccessManager::NetworkAccessManager(QObject *parent)
    : QNetworkAccessManager(parent)
{
}

QNetworkReply *WebViewProtocolHandler::NetworkAccessManager::createRequest(
    Operation operation, const QNetworkRequest &request, QIODevice *outgoingData)
{
    Q_UNUSED(operation)
    Q_UNUSED(outgoingData)
    QString address = request.url().toString();
    if (engineAvailable() && !findFile(QUrl(address)).isValid()
        && address.startsWith(helpUrlPrefix)) {
        // The toolkit's documentation sets keep their pages under "qdoc".
        QUrl url = request.url();
        if (!url.path().startsWith(QLatin1String("/qdoc/"))) {
            url.setPath(QStringLiteral("qdoc") + url.path());
            address = url.toString();
        }
    }
    QString contentType = contentTypeForUrl(QUrl(address));
    QByteArray data;
    if (findFile(QUrl(address)).isValid())
        data = helpEngine()->fileData(QUrl(address));
    else
        data = notFoundText(QUrl(address)).toUtf8();
    if (contentType.isEmpty())
        contentType = QStringLiteral("application/octet-stream");
    // The reply is this manager's, as the toolkit's own replies are: the
    // toolkit ties the reply's end to this manager, so a reply left behind
    // by a help view closed during a load would end into a deleted manager.
    return new NetworkReply(request, data, contentType, this);
}

WebViewProtocolHandler::NetworkReply::NetworkReply(const QNetworkRequest &request,
                                                   const QByteArray &data,
                                                   const QString &contentType,
                                                   QObject *parent)
    : QNetworkReply(parent)
    , mData(data)
    , mOriginalLength(data.length())
{
    setRequest(request);
    setUrl(request.url());
    setOperation(QNetworkAccessManager::GetOperation);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    setHeader(QNetworkRequest::ContentLengthHeader, QByteArray::number(mOriginalLength));
    QTimer::singleShot(0, this, &QNetworkReply::metaDataChanged);
    QTimer::singleShot(0, this, &QNetworkReply::readyRead);
    // The whole body is here: the reply ends at once, and once. The web
    // engine waits for the end before it reads a body too short to tell its
    // type, so the end cannot wait for the reads.
    QTimer::singleShot(0, this, [this]() {
        setFinished(true);
        emit finished();
    });
}

WebViewProtocolHandler::NetworkReply::~NetworkReply() = default;

qint64 WebViewProtocolHandler::NetworkReply::bytesAvailable() const
{
    return mData.length() + QNetworkReply::bytesAvailable();
}

void WebViewProtocolHandler::NetworkReply::abort()
{
}

qint64 WebViewProtocolHandler::NetworkReply::readData(char *buffer, qint64 maxLength)
{
    const qint64 count = qMin(qint64(mData.length()), maxLength);
    if (count > 0) {
        memcpy(buffer, mData.constData(), size_t(count));
        mData.remove(0, int(count));
    }
    return count;
}

WebViewProtocolHandler::Page::Page(QObject *parent)
    : QWebPage(parent)
{
}

WebViewProtocolHandler::Page::~Page() = default;

void WebViewProtocolHandler::Page::triggerAction(WebAction action, bool checked)
{
    if (action == OpenLinkInNewWindow)
        mOpenInNewWindowRequested = true;
    QWebPage::triggerAction(action, checked);
}

QWebPage *WebViewProtocolHandler::Page::createWindow(WebWindowType type)
{
    qWarning() << "virtual QWebPage* WebViewProtocolHandler::Page::createWindow(QWebPage::WebWindowType)";
    return QWebPage::createWindow(type);
}

bool WebViewProtocolHandler::Page::acceptNavigationRequest(QWebFrame *frame,
                                                           const QNetworkRequest &request,
                                                           NavigationType type)
{
    Q_UNUSED(frame)
    Q_UNUSED(type)
    const bool newWindowRequested = mOpenInNewWindowRequested;
    mOpenInNewWindowRequested = false;
    if (openExternally(request.url())) {
        if (newWindowRequested)
            qWarning() << "virtual bool WebViewProtocolHandler::Page::acceptNavigationRequest("
                          "QWebFrame*, const QNetworkRequest&, QWebPage::NavigationType)";
        return false;
    }
    return true;
}
