#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

class QSslError;

// An answer read within a bound for its readers: it takes over the
// toolkit's reply for a request and hands on its head, its bytes and its
// end. An answer whose head announces more than the bound, or that brings
// more than the bound or than its head announced, or whose head does not
// end in time, is not read further: it ends at once with
// UnknownContentError and a text that says so. The
// toolkit's reply reads a little ahead only, so what the answer holds is
// at most the bound, and what a reader left unread.
class BoundedNetworkReply : public QNetworkReply
{
    Q_OBJECT

public:
    // inner is the toolkit's reply, made for this answer and not read yet
    // (or already finished, for a request that must end before it is
    // handed back: this answer is then finished too); it belongs to this
    // answer from now on.
    // headTimeoutMs: the time the answer's head may take, from the request
    // (or the end of what it sends); an answer whose head takes longer is
    // refused as one past the bound.
    BoundedNetworkReply(QNetworkReply *inner, qint64 maximumSize, int headTimeoutMs,
                        QObject *parent = nullptr);
    ~BoundedNetworkReply() override;

    // The refusal of an answer from source whose head took longer than
    // seconds; a reply that waits for its answer without the event loop
    // refuses it in the same words.
    static QString headTimeoutText(const QString &source, int seconds);

    qint64 maximumSize() const { return m_maximum; }
    // The answer went past a bound (its error text says which).
    bool isTooLarge() const { return m_tooLarge; }

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }
    void ignoreSslErrors() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    void ignoreSslErrorsImplementation(const QList<QSslError> &errors) override;
    void setSslConfigurationImplementation(const QSslConfiguration &configuration) override;
    void sslConfigurationImplementation(QSslConfiguration &configuration) const override;

private:
    // Runs a step called by the toolkit's reply: a reader may delete this
    // answer in a signal the step emits.
    template<typename Step>
    void relay(Step step);
    void takeMetaData();
    void onMetaDataChanged();
    void onReadyRead();
    void onFinished();
    void onError(QNetworkReply::NetworkError code);
    // Ends the answer with the text: it is not read further.
    void refuse(const QString &text);
    // Ends the toolkit's reply and this answer.
    void endNow();
    QString source() const;

    QPointer<QNetworkReply> m_inner;
    QByteArray m_unread;
    QList<QByteArray> m_headerNames; // of the last head taken
    qint64 m_maximum;
    int m_headTimeoutMs;
    QTimer m_headTimer;
    qint64 m_received = 0;
    bool m_tooLarge = false;
    bool m_ended = false;
    int m_handling = 0; // slots under way that the toolkit's reply called
};
