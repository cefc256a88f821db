/*
 * Keeps a record of what happens while a page loads and works out from it whether the rendering
 * failed and why. Navigation requests fill a map from frame to address, finished replies add their
 * HTTP status to the request kept under that address, and a load error is copied when the engine
 * reports it. The start of a load empties all of this, so the error checks are meant for after a
 * load and speak of the latest one. These checks go from the frame to its address, from there to
 * the recorded request, and then, if asked, to the text and markup the frame shows.
 */
#include "editor/framework/customwebpage.h"

#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/resources/currentwebspace.h"
#include "model/publication/customconnexionsettings.h"
#include "core/foundation/prestashopjson.h"

#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QWebElement>
#include <QWebFrame>

namespace {

// Set from the GUI thread only, like the pages themselves.
bool javaScriptLogOn = false;
// A variant rather than a bool, to hold three states: QVariant(false) is valid and answers that
// there is no network, while an invalid variant leaves the answer to the interfaces.
QVariant networkAvailableOverride;

const char NoComponentText[] = "No PrestaShop component found in the frame";

// The value that stands for no load error. The frame, domain and error number are plain members
// without defaults, so they must be set here; hasError() and errorMessage() recognise the state by
// the error number -1 alone.
QWebPage::ErrorPageExtensionOption noError()
{
    QWebPage::ErrorPageExtensionOption none;
    none.frame = nullptr;
    none.domain = QWebPage::QtNetwork;
    none.error = -1;
    return none;
}

} // namespace

CustomWebPage::CustomWebPage(QObject *parent)
    : QWebPage(parent)
    , mLastErrorPageExtensionOption(noError())
{
    connect(this, &QWebPage::loadStarted, this, &CustomWebPage::clearLastErrorPageExtensionOption);
    listenToNetworkManager();
}

CustomWebPage::~CustomWebPage()
{
    // The base class deletes the frames after this body, which aborts their
    // pending replies: the manager announces them while the members here are
    // already gone, so it must not reach this page any more.
    if (mListenedManager)
        disconnect(mListenedManager.data(), nullptr, this, nullptr);
}

// Moves the connection from the manager heard so far to the one the page uses now. It runs at
// construction and again at each load start, so a manager set while a load runs is heard from the
// next start on.
void CustomWebPage::listenToNetworkManager()
{
    QNetworkAccessManager *manager = networkAccessManager();
    // Without this return, every load start would add another connection and reply_finished()
    // would run several times for one reply.
    if (manager == mListenedManager)
        return;
    // The QPointer is null on the first call and after the former manager was deleted; there is
    // nothing to disconnect then.
    if (mListenedManager)
        disconnect(mListenedManager.data(), nullptr, this, nullptr);
    mListenedManager = manager;
    connect(manager, &QNetworkAccessManager::finished, this, &CustomWebPage::reply_finished);
}

void CustomWebPage::setJavaScriptLogEnabled(bool enabled)
{
    javaScriptLogOn = enabled;
}

bool CustomWebPage::isJavaScriptLogEnabled()
{
    return javaScriptLogOn;
}

bool CustomWebPage::supportsExtension(Extension extension) const
{
    // The engine asks this before it reports a load error through extension(), so the answer must
    // be true for the error to be recorded.
    return extension == ErrorPageExtension || QWebPage::supportsExtension(extension);
}

bool CustomWebPage::extension(Extension extension, const ExtensionOption *option,
                              ExtensionReturn *output)
{
    // Only one error is kept for the whole page: a later one, from whichever frame, replaces the
    // earlier.
    if (extension == ErrorPageExtension && option) {
        const auto *error = static_cast<const ErrorPageExtensionOption *>(option);
        mLastErrorPageExtensionOption.url = error->url;
        mLastErrorPageExtensionOption.frame = error->frame;
        mLastErrorPageExtensionOption.domain = error->domain;
        mLastErrorPageExtensionOption.error = error->error;
        mLastErrorPageExtensionOption.errorString = error->errorString;
    }
    return QWebPage::extension(extension, option, output);
}

QWebPage::ErrorPageExtensionOption CustomWebPage::lastErrorPageExtensionOption() const
{
    return mLastErrorPageExtensionOption;
}

void CustomWebPage::clearLastErrorPageExtensionOption()
{
    mLastErrorPageExtensionOption = noError();
    mFrameUrls.clear();
    mRequests.clear();
    // The manager may have been replaced since construction (shop
    // components load through the shop's own): listen to the one in use.
    listenToNetworkManager();
}

void CustomWebPage::reply_finished(QNetworkReply *reply)
{
    // The request keeps the answer's status, so that a frame whose address
    // answered an error status can tell why.
    QNetworkRequest request = reply->request();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        request.setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        request.setAttribute(QNetworkRequest::HttpReasonPhraseAttribute,
                             reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute));
    }
    // Replaces the request that acceptNavigationRequest() stored under the same address, which had
    // no status. Images, scripts and, with a shared manager, other pages' replies land here too;
    // they do no harm to a frame's check, which looks up its own address only.
    mRequests.insert(request.url(), request);
}

bool CustomWebPage::acceptNavigationRequest(QWebFrame *frame, const QNetworkRequest &request,
                                            NavigationType type)
{
    // Noted before the base class decides, so a declined navigation is recorded as well. An
    // address asked for again loses its earlier status until its new reply finishes.
    mFrameUrls.insert(frame, request.url());
    mRequests.insert(request.url(), request);
    return QWebPage::acceptNavigationRequest(frame, request, type);
}

void CustomWebPage::javaScriptAlert(QWebFrame *, const QString &message)
{
    if (javaScriptLogOn)
        qWarning("%s: %s", "virtual void CustomWebPage::javaScriptAlert(QWebFrame*, const QString&)",
                 message.toLocal8Bit().constData());
}

bool CustomWebPage::javaScriptConfirm(QWebFrame *, const QString &message)
{
    if (javaScriptLogOn)
        qWarning("%s: %s", "virtual bool CustomWebPage::javaScriptConfirm(QWebFrame*, const QString&)",
                 message.toLocal8Bit().constData());
    return false;
}

bool CustomWebPage::javaScriptPrompt(QWebFrame *, const QString &message, const QString &,
                                     QString *)
{
    if (javaScriptLogOn)
        qWarning("%s: %s",
                 "virtual bool CustomWebPage::javaScriptPrompt(QWebFrame*, const QString&, "
                 "const QString&, QString*)",
                 message.toLocal8Bit().constData());
    return false;
}

void CustomWebPage::javaScriptConsoleMessage(const QString &message, int lineNumber,
                                             const QString &sourceId)
{
    if (javaScriptLogOn)
        qWarning("%s: (%s,%i): %s", mainFrame()->url().toString().toLocal8Bit().constData(),
                 sourceId.toLocal8Bit().constData(), lineNumber, message.toLocal8Bit().constData());
    // Emitted whether or not logging is switched on.
    emit consoleMessage(message, lineNumber, sourceId);
}

QWebFrame *CustomWebPage::childFrame() const
{
    const QList<QWebFrame *> children = mainFrame()->childFrames();
    return children.isEmpty() ? nullptr : children.first();
}

QVariantMap CustomWebPage::bodyJson(const QWebFrame *frame)
{
    if (!frame)
        return QVariantMap();
    const QWebElement body = frame->documentElement().findFirst(QStringLiteral("body"));
    // Whatever does not convert to a map comes out empty, so callers cannot tell an empty object
    // from a body without JSON.
    return parseJson(body.toInnerXml().toUtf8()).toMap();
}

QVariantMap CustomWebPage::mainFrameBodyJson() const
{
    return bodyJson(mainFrame());
}

QVariantMap CustomWebPage::childFrameBodyJson() const
{
    return bodyJson(childFrame());
}

// An address nobody recorded gives a bare request without a status, which frameHasError() does not
// count as an HTTP error.
QNetworkRequest CustomWebPage::recordedRequest(QWebFrame *frame) const
{
    // A navigation is asked for before its load starts, and the start
    // forgets it: the frame's own address stands in then.
    const QUrl url = mFrameUrls.value(frame, frame->requestedUrl());
    return mRequests.value(url, QNetworkRequest(url));
}

bool CustomWebPage::frameHasError(QWebFrame *frame, bool checkContent) const
{
    if (!frame)
        return false;
    const QVariant status = recordedRequest(frame).attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status at all is no failure, but any status besides 200 is: 404 fails, and so does 204.
    if (status.isValid() && status.toInt() != 200)
        return true;
    if (!checkContent)
        return false;
    // An empty frame passes, as does one whose body parses to a JSON object with at least one
    // entry.
    if (frame->toPlainText().isEmpty() || !bodyJson(frame).isEmpty())
        return false;
    const QString html = frame->toHtml();
    // One marker anywhere in the markup is enough, in any letter case, even inside an attribute or
    // a script. A frame with plain text and none of them, such as a bare "Not found" answered with
    // 200, fails.
    for (const char *marker : {"zuAccount", "zuCart", "zuCurrency", "zuProductLayout"})
        if (html.contains(QLatin1String(marker), Qt::CaseInsensitive))
            return false;
    return true;
}

QString CustomWebPage::frameErrorString(QWebFrame *frame, bool checkContent) const
{
    if (!frameHasError(frame, checkContent))
        return QString();
    const QNetworkRequest request = recordedRequest(frame);
    const QVariant status = request.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() != 200) {
        const QString reason = QString::fromUtf8(
            request.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
        if (!reason.isEmpty())
            return reason;
        // A 500 without a reason phrase gives this text when checkContent is false; when it is
        // true, the same answer falls through to the missing component text below.
        if (!checkContent)
            return QStringLiteral("Unknown error");
    }
    return QString::fromLatin1(NoComponentText);
}

bool CustomWebPage::mainFrameHasError(bool checkContent) const
{
    return frameHasError(mainFrame(), checkContent);
}

bool CustomWebPage::childFrameHasError(bool checkContent) const
{
    return frameHasError(childFrame(), checkContent);
}

QString CustomWebPage::mainFrameErrorString(bool checkContent) const
{
    return frameErrorString(mainFrame(), checkContent);
}

QString CustomWebPage::childFrameErrorString(bool checkContent) const
{
    return frameErrorString(childFrame(), checkContent);
}

bool CustomWebPage::hasError(bool checkContent) const
{
    // Neither the publishing parameters nor the network are asked here, so errorMessage() can
    // return a text while this returns false.
    return mLastErrorPageExtensionOption.error != -1 || childFrameHasError(checkContent)
           || mainFrameHasError(checkContent);
}

// Each step runs only while the message is still empty, so the first reason found wins. A load
// error with an empty text therefore falls through to the network test and then to the frames, the
// child before the main one.
QString CustomWebPage::errorMessage(bool checkContent) const
{
    QString message;
    if (checkContent) {
        // The settings may be null; that is treated like settings without a host code.
        const UserSettings *settings =
            ApplicationSettings::instance().userSettings(CurrentWebSpace::instance().name(), false);
        if (!settings || !settings->publicationSettings().hasHostCode())
            message = tr("This module will not works until you configure correctly your publishing "
                         "parameters. Go to menu action File -> Publishing parameters.");
    }
    if (message.isEmpty() && mLastErrorPageExtensionOption.error != -1)
        message = mLastErrorPageExtensionOption.errorString;
    if (message.isEmpty() && !isNetworkAvailable())
        message = tr("Network is not available.");
    if (message.isEmpty())
        message = childFrameErrorString(checkContent);
    if (message.isEmpty())
        message = mainFrameErrorString(checkContent);
    return message;
}

bool CustomWebPage::isNetworkAvailable()
{
    // The system's own online test is unreliable in containers and
    // deprecated: the interfaces are asked directly.
    if (networkAvailableOverride.isValid())
        return networkAvailableOverride.toBool();
    return isNetworkInterfaceUp();
}

void CustomWebPage::setNetworkAvailableOverride(const QVariant &available)
{
    networkAvailableOverride = available;
}

// One matching interface is enough and its address may be of any kind, so true does not mean that
// a given server can be reached.
bool CustomWebPage::isNetworkInterfaceUp()
{
    bool up = false;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack)
            && !interface.addressEntries().isEmpty())
            up = true;
    }
    return up;
}
