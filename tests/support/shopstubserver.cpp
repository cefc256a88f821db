/*
 * Runs a PHP router script in a web server process and shares two files in a temporary folder with
 * it, a request log and a failure flag. start() passes their paths in the environment; after that
 * the tests read or clear the log and switch the flag while the server runs.
 */
#include "shopstubserver.h"

#include "testpaths.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcessEnvironment>

namespace {

QString stubFolder()
{
    return QString::fromUtf8(TestPaths::SourceDir) + QStringLiteral("/tests/shop/shopstub");
}

} // namespace

ShopStubServer::ShopStubServer() = default;

bool ShopStubServer::start()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SHOP_STUB_LOG"), m_work.filePath(QStringLiteral("requests.log")));
    environment.insert(QStringLiteral("SHOP_STUB_FAIL"), m_work.filePath(QStringLiteral("failing")));
    // Several workers, so that the slow address does not hold up the rest.
    environment.insert(QStringLiteral("PHP_CLI_SERVER_WORKERS"), QStringLiteral("4"));
    // Must come before the start: a running process keeps the environment it was given.
    m_server.setEnvironment(environment);
    return m_server.start(stubFolder(), stubFolder() + QStringLiteral("/router.php"));
}

void ShopStubServer::stop()
{
    m_server.stop();
}

QUrl ShopStubServer::url(const QString &path) const
{
    return QUrl(m_server.url(path));
}

QList<QJsonObject> ShopStubServer::requests() const
{
    QList<QJsonObject> requests;
    QFile log(m_work.filePath(QStringLiteral("requests.log")));
    if (!log.open(QIODevice::ReadOnly))
        return requests;
    // The log holds one JSON object per line; a closing line break leaves an empty last piece,
    // which is skipped.
    for (const QByteArray &line : log.readAll().split('\n'))
        if (!line.isEmpty())
            requests.append(QJsonDocument::fromJson(line).object());
    return requests;
}

void ShopStubServer::clearRequests()
{
    QFile::remove(m_work.filePath(QStringLiteral("requests.log")));
}

void ShopStubServer::setFailing(bool failing)
{
    QFile flag(m_work.filePath(QStringLiteral("failing")));
    // The file's existence is the whole signal: opening it for writing creates it, and nothing is
    // written.
    if (failing)
        flag.open(QIODevice::WriteOnly);
    else
        flag.remove();
}
