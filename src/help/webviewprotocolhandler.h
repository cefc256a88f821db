#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWebPage>

class QHelpEngineCore;

// Serves the help page view from the compiled help collection instead of the
// network, and decides which link targets leave the view for the desktop.
namespace WebViewProtocolHandler {

    // Answers every request of the help page, from the registered engine.
    class NetworkAccessManager : public QNetworkAccessManager
    {
        Q_OBJECT

    public:
        explicit NetworkAccessManager(QObject *parent);

    protected:
        QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                     QIODevice *outgoingData) override;
    };

    // A whole file (or the not-found text) handed to the web engine.
    class NetworkReply : public QNetworkReply
    {
        Q_OBJECT

    public:
        NetworkReply(const QNetworkRequest &request, const QByteArray &data,
                     const QString &contentType, QObject *parent = nullptr);
        ~NetworkReply() override;

        qint64 bytesAvailable() const override;
        void abort() override;

    protected:
        qint64 readData(char *buffer, qint64 maxLength) override;

    private:
        QByteArray mData;
        qint64 mOriginalLength = 0;
    };

    // The page of the help view: outside links go to the desktop, and no
    // window of its own is ever opened.
    class Page : public QWebPage
    {
        Q_OBJECT

    public:
        explicit Page(QObject *parent);
        ~Page() override;

        void triggerAction(WebAction action, bool checked = false) override;

    protected:
        QWebPage *createWindow(WebWindowType type) override;
        bool acceptNavigationRequest(QWebFrame *frame, const QNetworkRequest &request,
                                     NavigationType type) override;

    private:
        bool mOpenInNewWindowRequested = false;
    };

    // The engine every request is answered from; a weak reference.
    void registerHelpEngine(QHelpEngineCore *engine);
    QString notFoundText(const QUrl &url);
    // The MIME type by the extension of the path; empty when unknown.
    QString contentTypeForUrl(const QUrl &url);
    bool isInternalScheme(const QUrl &url);
    // Whether the help view shows a file of that path itself.
    bool isViewableType(const QString &path);
    // Hands url to the desktop when the view should not show it; true when
    // the desktop took it.
    bool openExternally(const QUrl &url);

    // Where the toolkit's own documentation sets live.
    extern const QString helpUrlPrefix;

} // namespace WebViewProtocolHandler
