/*
 * Fills an HTML form template with the login and stores it in a temporary file, whose local
 * address goes back to the caller. The file lasts as long as its QTemporaryFile object, a child of
 * the page object: it goes at the next write(), after a failed one, when the application quits or
 * when the timer deletes the page object.
 */
#include "shop/components/backofficeloginpage.h"

#include "core/foundation/texttemplate.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>

namespace {

QString pageFolder()
{
    // Qt answers with an empty path where no runtime folder can be determined.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

QString attribute(const QString &value)
{
    // Keeps the characters of a value from being read as markup: a"b becomes a&quot;b, which the
    // browser turns back.
    return value.toHtmlEscaped();
}

} // namespace

BackOfficeLoginPage::BackOfficeLoginPage(QObject *parent, int lifetimeMs)
    : QObject(parent)
    , m_lifetimeMs(lifetimeMs)
{
    // Quitting removes the page even when its owner outlives the event loop.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        connect(application, &QCoreApplication::aboutToQuit, this, [this] {
            delete m_file;
            // A later write() or filePath() would otherwise use the deleted object.
            m_file = nullptr;
        });
    }
}

BackOfficeLoginPage::~BackOfficeLoginPage() = default;

QUrl BackOfficeLoginPage::write(const QString &loginUrl, const QString &email,
                                const QString &password)
{
    delete m_file;
    // A temporary file is created with owner-only access.
    m_file = new QTemporaryFile(pageFolder() + QStringLiteral("/backoffice-XXXXXX.html"), this);
    if (!m_file->open())
        return QUrl();
    // The page posts the login to the shop's back office as soon as the
    // browser has read it.
    static const TextTemplate form(QStringLiteral(":/shop_components/backofficelogin.html"));
    const QString page = form.filled({{QStringLiteral("LOGIN_URL"), attribute(loginUrl)},
                                      {QStringLiteral("EMAIL"), attribute(email)},
                                      {QStringLiteral("PASSWORD"), attribute(password)}});
    const QByteArray bytes = page.toUtf8();
    // The flush brings out errors, such as a full disk, that buffered writing hides; a partial
    // page is removed.
    if (m_file->write(bytes) != bytes.size() || !m_file->flush()) {
        delete m_file;
        m_file = nullptr;
        return QUrl();
    }
    m_file->close();
    // The object deletes itself here, so it must live on the heap.
    QTimer::singleShot(m_lifetimeMs, this, &QObject::deleteLater);
    return QUrl::fromLocalFile(m_file->fileName());
}

QString BackOfficeLoginPage::filePath() const
{
    return m_file ? m_file->fileName() : QString();
}
