#include "support/phperrorlog.h"

#include "support/testprogram.h"

#include "core/foundation/partfilemarks.h"

#include <QFile>
#include <QRegularExpression>

void PhpErrorLog::setPath(const QString &path)
{
    m_path = path;
    m_read = 0;
}

QStringList PhpErrorLog::settings(bool withFile) const
{
    QStringList values{QStringLiteral("error_reporting=-1"), QStringLiteral("log_errors=1")};
    if (withFile)
        values << QStringLiteral("error_log=") + m_path;
    return values;
}

bool PhpErrorLog::prepare() const
{
    QFile file(m_path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                  | QFileDevice::ReadOther | QFileDevice::WriteOther);
}

QStringList PhpErrorLog::takeFaults()
{
    QFile file(m_path);
    if (m_path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QStringList();
    // A log started again from its beginning is read from there.
    if (file.size() < m_read)
        m_read = 0;
    if (!file.seek(m_read))
        return QStringList();
    const QByteArray text = file.readAll();
    // Only whole lines: the rest is read at the next look.
    const int end = text.lastIndexOf('\n') + 1;
    m_read += end;
    // "PHP Warning:  …", as PHP writes it to a file, or inside the line of
    // a server that passes it on ("FastCGI-stderr: PHP Warning: …").
    static const QRegularExpression fault(QStringLiteral(
        "PHP (?:Warning|Notice|Deprecated|Strict Standards|(?:Recoverable )?Fatal error"
        "|Parse error|Core Warning|Compile Warning|Compile Error|Core Error)\\b"));
    // A copy a cut upload left is none of the site's scripts: half of one
    // may not compile, and PHP says so.
    static const QRegularExpression leftover(QStringLiteral(" in .*%1 on line \\d+")
                                                 .arg(PartFileMarks::namePattern()));
    QStringList faults;
    for (const QString &line : QString::fromUtf8(text.left(end)).split(QLatin1Char('\n'))) {
        if (fault.match(line).hasMatch() && !leftover.match(line).hasMatch())
            faults << line;
    }
    return faults;
}

void PhpErrorLog::check(const QString &server)
{
    const QStringList faults = takeFaults();
    if (faults.isEmpty())
        return;
    TestProgram::fail(QStringLiteral("%1: PHP logged %2 fault(s):\n%3")
                          .arg(server)
                          .arg(faults.size())
                          .arg(faults.mid(0, 20).join(QLatin1Char('\n'))),
                      __FILE__, __LINE__);
}
