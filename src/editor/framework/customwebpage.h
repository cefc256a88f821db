#pragma once

#include <QMap>
#include <QPointer>
#include <QNetworkRequest>
#include <QUrl>
#include <QVariantMap>
#include <QWebPage>

class QNetworkAccessManager;
class QNetworkReply;
class QWebFrame;

// The off-screen web page in which a page component renders itself. Script
// dialogs never open a window and never block the rendering: alerts return
// at once, confirmations and prompts are declined. The page remembers the
// last load error and the requests it saw since its last load started, and
// offers the shop components the checks they paint from: the JSON object a
// frame shows, whether the rendering failed, and why.
class CustomWebPage : public QWebPage
{
    Q_OBJECT

public:
    explicit CustomWebPage(QObject *parent = nullptr);
    ~CustomWebPage() override;

    // Process-wide: whether script dialogs and console messages are logged.
    // Off unless switched on.
    static void setJavaScriptLogEnabled(bool enabled);
    static bool isJavaScriptLogEnabled();

    bool extension(Extension extension, const ExtensionOption *option = nullptr,
                   ExtensionReturn *output = nullptr) override;
    bool supportsExtension(Extension extension) const override;

    ErrorPageExtensionOption lastErrorPageExtensionOption() const;

    // The JSON object shown in the body of the main frame, or of its first
    // child frame; empty for anything else.
    QVariantMap mainFrameBodyJson() const;
    QVariantMap childFrameBodyJson() const;

    // With checkContent, a frame showing text that is neither a JSON object
    // nor shop markup has failed; a frame whose load answered an HTTP status
    // other than 200 has failed in any case.
    bool mainFrameHasError(bool checkContent) const;
    bool childFrameHasError(bool checkContent) const;
    QString mainFrameErrorString(bool checkContent) const;
    QString childFrameErrorString(bool checkContent) const;
    bool hasError(bool checkContent) const;
    // Why the rendering failed, most telling reason first; null when none.
    QString errorMessage(bool checkContent) const;

    // Whether the computer is on a network: a running interface other than
    // loopback, with an address.
    static bool isNetworkAvailable();
    static bool isNetworkInterfaceUp();
    // For tests: answers the network test with the given value from now on;
    // unset (an invalid variant) asks the system again.
    static void setNetworkAvailableOverride(const QVariant &available);

signals:
    // A message of the page's script console.
    void consoleMessage(const QString &message, int lineNumber, const QString &sourceId);

public slots:
    void clearLastErrorPageExtensionOption();
    void reply_finished(QNetworkReply *reply);

protected:
    bool acceptNavigationRequest(QWebFrame *frame, const QNetworkRequest &request,
                                 NavigationType type) override;
    void javaScriptAlert(QWebFrame *frame, const QString &message) override;
    bool javaScriptConfirm(QWebFrame *frame, const QString &message) override;
    bool javaScriptPrompt(QWebFrame *frame, const QString &message, const QString &defaultValue,
                          QString *result) override;
    void javaScriptConsoleMessage(const QString &message, int lineNumber,
                                  const QString &sourceId) override;

private:
    QWebFrame *childFrame() const;
    static QVariantMap bodyJson(const QWebFrame *frame);
    bool frameHasError(QWebFrame *frame, bool checkContent) const;
    QString frameErrorString(QWebFrame *frame, bool checkContent) const;
    QNetworkRequest recordedRequest(QWebFrame *frame) const;
    void listenToNetworkManager();

    ErrorPageExtensionOption mLastErrorPageExtensionOption;
    QMap<QWebFrame *, QUrl> mFrameUrls;
    QMap<QUrl, QNetworkRequest> mRequests;
    // The manager whose finished replies are recorded: the page's own, or
    // one set later (the shop's, shared by many pages).
    QPointer<QNetworkAccessManager> mListenedManager;
};
