/*
 * Answers what a page would normally ask a user or show in a window: a failed load gets blank
 * content and each script dialog a fixed reply, so scripts run on without waiting. Alerts, dialogs
 * and console messages are logged while one process-wide switch is on.
 */
#include "shop/components/customwebpage.h"

#include <QtDebug>

#include <atomic>

namespace {

// Pages are made and answered in the GUI thread, but the switch costs
// nothing to share.
std::atomic<bool> javaScriptMessagesOn{true};

} // namespace

CustomWebPage::CustomWebPage(QObject *parent)
    : QWebPage(parent)
{
}

CustomWebPage::~CustomWebPage() = default;

void CustomWebPage::setJavaScriptMessagesShown(bool shown)
{
    javaScriptMessagesOn = shown;
}

bool CustomWebPage::javaScriptMessagesShown()
{
    return javaScriptMessagesOn;
}

bool CustomWebPage::supportsExtension(Extension extension) const
{
    // QtWebKit asks this before it uses extension(); without the claim, the blank page made there
    // would not be used.
    return extension == ErrorPageExtension || QWebPage::supportsExtension(extension);
}

bool CustomWebPage::extension(Extension extension, const ExtensionOption *option,
                              ExtensionReturn *output)
{
    if (extension != ErrorPageExtension)
        return QWebPage::extension(extension, option, output);
    // The casts hold only for ErrorPageExtension, whose structures these are; other extensions
    // have gone to the base class above.
    const auto *error = static_cast<const ErrorPageExtensionOption *>(option);
    auto *page = static_cast<ErrorPageExtensionReturn *>(output);
    // Both pointers default to null, so each is checked by itself. This warning does not depend on
    // the script message switch.
    if (error)
        qWarning().noquote() << QStringLiteral("Web page: cannot load %1 (%2)")
                                    .arg(error->url.toString(), error->errorString);
    if (page) {
        page->contentType = QStringLiteral("text/html");
        page->encoding = QStringLiteral("utf-8");
        page->content = QByteArrayLiteral("<html><body></body></html>");
    }
    // Tells the engine to show the content in output.
    return true;
}

void CustomWebPage::javaScriptAlert(QWebFrame *frame, const QString &message)
{
    Q_UNUSED(frame)
    if (javaScriptMessagesOn)
        qDebug().noquote() << QStringLiteral("JavaScript alert:") << message;
}

bool CustomWebPage::javaScriptConfirm(QWebFrame *frame, const QString &message)
{
    Q_UNUSED(frame)
    if (javaScriptMessagesOn)
        qDebug().noquote() << QStringLiteral("JavaScript confirm:") << message;
    // Acts as a click on OK, whether or not the message was logged.
    return true;
}

bool CustomWebPage::javaScriptPrompt(QWebFrame *frame, const QString &message,
                                     const QString &defaultValue, QString *result)
{
    Q_UNUSED(frame)
    if (javaScriptMessagesOn)
        qDebug().noquote() << QStringLiteral("JavaScript prompt:") << message;
    // Acts as a prompt accepted unedited: prompt("Qty", "1") gives the script "1".
    if (result)
        *result = defaultValue;
    return true;
}

void CustomWebPage::javaScriptConsoleMessage(const QString &message, int lineNumber,
                                             const QString &sourceId)
{
    if (javaScriptMessagesOn)
        qDebug().noquote() << QStringLiteral("JavaScript console (%1:%2):").arg(sourceId).arg(lineNumber)
                       << message;
    // Emitted even with logging off, so listeners do not depend on the switch.
    emit consoleMessage(message, lineNumber, sourceId);
}
