#pragma once

#include "core/foundation/asyncoperation.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QPointer>
#include <QSslError>
#include <QUrl>

class QAuthenticator;
class TransientXmlMap;
class QNetworkAccessManager;
class QNetworkProxy;

// Fetches the whole content of one URL and reports it once through
// downloadFinished(). URLs whose scheme starts with "http" go through the
// network in the calling thread (the worker only keeps an idle event loop for
// the life of the request); anything else is read as a local file by the
// worker. The owner connects downloadFinished() before the first download.
class AsyncUrlDownload : public AsyncOperation
{
    Q_OBJECT

public:
    enum State { NoError = 0, Aborted = 1, Failed = 3 };

    AsyncUrlDownload(QObject *parent, bool autoDelete);
    ~AsyncUrlDownload() override;

    void download(const QUrl &url);
    // Downloads with the credentials the map holds for the URL's folder.
    void download(const QUrl &url, const TransientXmlMap &credentials);

    // Ends the download without a report and marks it aborted.
    void abort();
    // Ends a running download without a report.
    void cancel();

    QString url() const;
    bool isAuthenticationRequested() const;
    bool isActive() const;
    int state() const;
    QString errorString() const;

signals:
    void dataReadProgress(qint64 received, qint64 total);
    void downloadFinished(bool ok, const QByteArray &data);

private slots:
    void nam_authenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void nam_proxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);
    void nr_downloadProgress(qint64 received, qint64 total);
    void nr_error(QNetworkReply::NetworkError code);
    void nr_sslErrors(const QList<QSslError> &errors);
    void nr_finished();

protected:
    void run() override;
    void finish(bool ok);
    // True when the result was reported (not for a cancelled or already reported download).
    bool reportResult(bool ok, const QByteArray &data);

private:
    void startNetworkRequest();
    void releaseNetwork(QNetworkReply *reply, QNetworkAccessManager *manager, bool abortReply);

    QUrl m_url;
    int m_state = NoError;
    QString m_errorText;
    bool m_autoDelete;
    bool m_active = false;
    QString m_userName;
    QString m_password;
    bool m_authenticationRequested = false;
    bool m_aborted = false;
    bool m_localFile = false;
    // Set by cancel(): a worker that finishes afterwards must not report.
    bool m_cancelled = false;
    // Failure text of a redirection that was not followed.
    QString m_redirectError;
    // Counts downloads, so that a report whose receiver starts the next
    // download does not tear down that new one.
    quint64 m_serial = 0;
    QPointer<QNetworkAccessManager> m_manager;
    QPointer<QNetworkReply> m_reply;
};
