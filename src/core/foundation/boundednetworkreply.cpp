#include "core/foundation/boundednetworkreply.h"

#include <QLocale>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslError>

#include <cstring>

namespace {

// Bytes the toolkit's reply reads ahead of this answer.
constexpr qint64 ReadAhead = 64 * 1024;

// What a reply tells of itself besides its head and its bytes.
const QNetworkRequest::Attribute CopiedAttributes[] = {
    QNetworkRequest::HttpStatusCodeAttribute,
    QNetworkRequest::HttpReasonPhraseAttribute,
    QNetworkRequest::RedirectionTargetAttribute,
    QNetworkRequest::ConnectionEncryptedAttribute,
    QNetworkRequest::SourceIsFromCacheAttribute,
    QNetworkRequest::HttpPipeliningWasUsedAttribute,
    QNetworkRequest::Http2WasUsedAttribute,
    QNetworkRequest::OriginalContentLengthAttribute,
};

QString sizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

} // namespace

template<typename Step>
void BoundedNetworkReply::relay(Step step)
{
    const QPointer<BoundedNetworkReply> self(this);
    ++m_handling;
    step();
    if (self)
        --m_handling;
}

BoundedNetworkReply::BoundedNetworkReply(QNetworkReply *inner, qint64 maximumSize,
                                         int headTimeoutMs, QObject *parent)
    : QNetworkReply(parent)
    , m_inner(inner)
    , m_maximum(maximumSize)
    , m_headTimeoutMs(headTimeoutMs)
{
    // A head tells nothing before its end: the time it may take bounds a
    // server that stalls before it (its size is bounded by the reply
    // beneath, for HTTP).
    m_headTimer.setSingleShot(true);
    m_headTimer.setInterval(headTimeoutMs);
    connect(&m_headTimer, &QTimer::timeout, this, [this] {
        refuse(headTimeoutText(source(), m_headTimeoutMs / 1000));
    });
    m_headTimer.start();
    // Not a child: the manager deletes every reply it finds below itself
    // when it goes, this answer's own included.
    inner->setParent(nullptr);
    inner->setReadBufferSize(ReadAhead);
    setRequest(inner->request());
    setUrl(inner->url());
    setOperation(inner->operation());
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    connect(inner, &QNetworkReply::metaDataChanged, this,
            [this] { relay([this] { onMetaDataChanged(); }); });
    connect(inner, &QIODevice::readyRead, this, [this] { relay([this] { onReadyRead(); }); });
    connect(inner, &QNetworkReply::finished, this, [this] { relay([this] { onFinished(); }); });
    connect(inner, &QNetworkReply::errorOccurred, this,
            [this](NetworkError code) { relay([this, code] { onError(code); }); });
    connect(inner, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        relay([this, received, total] { emit downloadProgress(received, total); });
    });
    connect(inner, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        relay([this, sent, total] {
            // The head's time runs from the end of what is sent.
            if (m_headTimer.isActive())
                m_headTimer.start();
            emit uploadProgress(sent, total);
        });
    });
    connect(inner, &QNetworkReply::encrypted, this, [this] { relay([this] { emit encrypted(); }); });
    connect(inner, &QNetworkReply::sslErrors, this, [this](const QList<QSslError> &errors) {
        relay([this, errors] { emit sslErrors(errors); });
    });
    connect(inner, &QNetworkReply::redirected, this, [this](const QUrl &target) {
        relay([this, target] {
            setUrl(target);
            // The next answer's head has its own time.
            m_headTimer.start();
            emit redirected(target);
        });
    });
    // A reply the toolkit ended before it came back (a refused scheme, or a
    // request that must end before it is handed back) has told nothing yet.
    // The one that must end does so now: its reader looks for its end at
    // once, and listens to nothing.
    if (inner->isFinished()) {
        if (inner->request().attribute(QNetworkRequest::SynchronousRequestAttribute).toBool())
            onFinished();
        else
            QMetaObject::invokeMethod(this, &BoundedNetworkReply::onFinished,
                                      Qt::QueuedConnection);
    }
}

BoundedNetworkReply::~BoundedNetworkReply()
{
    if (!m_inner)
        return;
    m_inner->disconnect(this);
    m_inner->abort();
    // A reader may end this answer from one of its signals, while the
    // toolkit's reply is still emitting.
    if (m_handling > 0)
        m_inner->deleteLater();
    else
        delete m_inner.data();
}

QString BoundedNetworkReply::headTimeoutText(const QString &source, int seconds)
{
    return tr("The answer of %1 did not end its head within %2 seconds: it was not read "
              "further.")
        .arg(source)
        .arg(seconds);
}

void BoundedNetworkReply::abort()
{
    if (!m_ended)
        endNow();
}

qint64 BoundedNetworkReply::bytesAvailable() const
{
    return m_unread.size() + QNetworkReply::bytesAvailable();
}

void BoundedNetworkReply::ignoreSslErrors()
{
    if (m_inner)
        m_inner->ignoreSslErrors();
}

qint64 BoundedNetworkReply::readData(char *data, qint64 maxSize)
{
    const qint64 count = qMin(qint64(m_unread.size()), maxSize);
    if (count <= 0)
        return 0;
    memcpy(data, m_unread.constData(), size_t(count));
    m_unread.remove(0, int(count));
    return count;
}

void BoundedNetworkReply::ignoreSslErrorsImplementation(const QList<QSslError> &errors)
{
    if (m_inner)
        m_inner->ignoreSslErrors(errors);
}

void BoundedNetworkReply::setSslConfigurationImplementation(const QSslConfiguration &configuration)
{
    if (m_inner)
        m_inner->setSslConfiguration(configuration);
}

void BoundedNetworkReply::sslConfigurationImplementation(QSslConfiguration &configuration) const
{
    if (m_inner)
        configuration = m_inner->sslConfiguration();
}

void BoundedNetworkReply::takeMetaData()
{
    setUrl(m_inner->url());
    for (const QNetworkRequest::Attribute attribute : CopiedAttributes)
        setAttribute(attribute, m_inner->attribute(attribute));
    // The head of a later answer (after a redirection) replaces the earlier one.
    for (const QByteArray &name : qAsConst(m_headerNames))
        setRawHeader(name, QByteArray());
    m_headerNames.clear();
    const QList<RawHeaderPair> &pairs = m_inner->rawHeaderPairs();
    for (const RawHeaderPair &pair : pairs) {
        setRawHeader(pair.first, pair.second);
        m_headerNames.append(pair.first);
    }
}

void BoundedNetworkReply::onMetaDataChanged()
{
    if (!m_inner || m_ended)
        return;
    m_headTimer.stop();
    takeMetaData();
    bool announced = false;
    const qint64 length = m_inner->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
    // A head-only answer announces the size of what it does not bring.
    if (announced && length > m_maximum && operation() != QNetworkAccessManager::HeadOperation) {
        refuse(tr("The answer of %1 announces %2, more than the %3 it may have: it was not read.")
                   .arg(source(), sizeText(length), sizeText(m_maximum)));
        return;
    }
    emit metaDataChanged();
}

void BoundedNetworkReply::onReadyRead()
{
    // An aborted reply of the toolkit is closed: it has nothing more to read.
    if (!m_inner || m_ended || !m_inner->isOpen())
        return;
    const QByteArray bytes = m_inner->readAll();
    if (bytes.isEmpty())
        return;
    m_received += bytes.size();
    bool announced = false;
    const qint64 length = m_inner->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
    if (m_received > m_maximum) {
        refuse(tr("The answer of %1 goes past %2: it was not read further.")
                   .arg(source(), sizeText(m_maximum)));
        return;
    }
    if (announced && m_received > length) {
        refuse(tr("The answer of %1 goes past the %2 it announced: it was not read further.")
                   .arg(source(), sizeText(length)));
        return;
    }
    m_unread += bytes;
    emit readyRead();
}

void BoundedNetworkReply::onError(QNetworkReply::NetworkError code)
{
    // A refused answer ends with its own error; the end tells the rest.
    if (!m_inner || m_ended || m_tooLarge)
        return;
    setError(code, m_inner->errorString());
    emit errorOccurred(code);
}

void BoundedNetworkReply::onFinished()
{
    if (m_ended)
        return;
    m_headTimer.stop();
    const QPointer<BoundedNetworkReply> self(this);
    if (!m_tooLarge && m_inner) {
        // The last bytes; a reader may end this answer on them.
        onReadyRead();
        if (!self || m_ended)
            return;
        takeMetaData();
        if (m_inner->error() != NoError)
            setError(m_inner->error(), m_inner->errorString());
    }
    m_ended = true;
    setFinished(true);
    if (m_tooLarge) {
        emit errorOccurred(UnknownContentError);
        if (!self)
            return;
    }
    emit finished();
}

void BoundedNetworkReply::refuse(const QString &text)
{
    m_tooLarge = true;
    m_unread.clear();
    setError(UnknownContentError, text);
    endNow();
}

void BoundedNetworkReply::endNow()
{
    // The toolkit's reply ends at once, and with it this answer, whose
    // readers may delete it then.
    const QPointer<BoundedNetworkReply> self(this);
    if (m_inner)
        m_inner->abort();
    if (self && !m_ended)
        onFinished();
}

QString BoundedNetworkReply::source() const
{
    const QString host = url().host();
    return host.isEmpty() ? url().toDisplayString(QUrl::RemoveUserInfo) : host;
}
