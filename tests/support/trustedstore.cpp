/*
 * Writes the system's bundle and the test's authority into one file and points SSL_CERT_FILE at
 * it. install() first saves the variable's state, which restore() needs both for suspending and
 * for the destructor. The variable belongs to the whole process, so child processes started
 * meanwhile inherit it too.
 */
#include "trustedstore.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

constexpr const char *Variable = "SSL_CERT_FILE";

// The bundle OpenSSL reads when no variable names one.
QString systemBundle()
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {QStringLiteral("version"), QStringLiteral("-d")});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return QString();
    // OPENSSLDIR: "/usr/lib/ssl"
    const QByteArray line = openssl.readAllStandardOutput().trimmed();
    // For OPENSSLDIR: "/usr/lib/ssl" the quotes are at 12 and 25, so the 12 characters from 13 on
    // are taken and the result is /usr/lib/ssl/cert.pem.
    const int open = line.indexOf('"');
    const int close = line.lastIndexOf('"');
    if (open < 0 || close <= open)
        return QString();
    return QFile::decodeName(line.mid(open + 1, close - open - 1)) + QStringLiteral("/cert.pem");
}

} // namespace

TrustedStore::~TrustedStore()
{
    // Runs before m_dir is destroyed, so the variable stops naming the copy before the copy is
    // deleted.
    restore();
}

bool TrustedStore::install(const QString &authorityFile)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("No temporary folder");
        return false;
    }
    // Whether it was set is kept apart from its value, because a variable set to nothing differs
    // from one not set.
    m_hadVariable = qEnvironmentVariableIsSet(Variable);
    m_previous = qgetenv(Variable);
    const QString bundle = m_hadVariable ? QFile::decodeName(m_previous) : systemBundle();
    QFile system(bundle);
    QFile authority(authorityFile);
    if (!system.open(QIODevice::ReadOnly) || !authority.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("Cannot read %1 or %2").arg(bundle, authorityFile);
        return false;
    }
    QByteArray store = system.readAll();
    // Without the line break, the last END line and the authority's BEGIN line would run together.
    if (!store.isEmpty() && !store.endsWith('\n'))
        store += '\n';
    store += authority.readAll();
    QFile copy(file());
    if (!copy.open(QIODevice::WriteOnly) || copy.write(store) != store.size()) {
        m_error = QStringLiteral("Cannot write %1").arg(file());
        return false;
    }
    copy.close();
    // Must come before setSuspended(), which does nothing until this is set.
    m_installed = true;
    setSuspended(false);
    return true;
}

void TrustedStore::setSuspended(bool suspended)
{
    if (!m_installed)
        return;
    if (suspended)
        restore();
    else
        qputenv(Variable, QFile::encodeName(file()));
}

void TrustedStore::restore()
{
    if (!m_installed)
        return;
    if (m_hadVariable)
        qputenv(Variable, m_previous);
    else
        qunsetenv(Variable);
}
