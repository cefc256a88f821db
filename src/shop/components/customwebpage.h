#pragma once

#include <QWebPage>

// The off-screen web page through which the editor shows the HTML of page
// components and shop content. Script dialogs never open a window: alerts,
// confirmations and prompts are logged and answered, and a page that cannot
// be loaded shows nothing instead of the engine's error page.
class CustomWebPage : public QWebPage
{
    Q_OBJECT

public:
    explicit CustomWebPage(QObject *parent = nullptr);
    ~CustomWebPage() override;

    // Process-wide: whether script alerts and console messages of the pages
    // are written as diagnostics. On until switched off.
    static void setJavaScriptMessagesShown(bool shown);
    static bool javaScriptMessagesShown();

    bool supportsExtension(Extension extension) const override;
    bool extension(Extension extension, const ExtensionOption *option = nullptr,
                   ExtensionReturn *output = nullptr) override;

signals:
    // A message of the page's script console.
    void consoleMessage(const QString &message, int lineNumber, const QString &sourceId);

protected:
    void javaScriptAlert(QWebFrame *frame, const QString &message) override;
    bool javaScriptConfirm(QWebFrame *frame, const QString &message) override;
    bool javaScriptPrompt(QWebFrame *frame, const QString &message, const QString &defaultValue,
                          QString *result) override;
    void javaScriptConsoleMessage(const QString &message, int lineNumber,
                                  const QString &sourceId) override;
};
