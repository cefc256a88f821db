#include "publishing/vfs/ftpmodelearning.h"

#include <QRegularExpression>

bool FtpModeLearning::isUnknown(const QString &folder) const
{
    return !m_readableByDefault.contains(folder);
}

bool FtpModeLearning::needsMode(const QString &folder) const
{
    return !m_readableByDefault.value(folder, false);
}

void FtpModeLearning::learn(const QString &folder, const QByteArray &listedMode)
{
    m_readableByDefault.insert(folder, listedMode == "-rw-r--r--");
}

void FtpModeLearning::forget(const QString &folder)
{
    const QString below = folder + QLatin1Char('/');
    for (auto known = m_readableByDefault.begin(); known != m_readableByDefault.end();) {
        if (known.key() == folder || known.key().startsWith(below))
            known = m_readableByDefault.erase(known);
        else
            ++known;
    }
}

void FtpModeLearning::clear()
{
    m_readableByDefault.clear();
}

bool FtpModeLearning::givesPublishedMode() const
{
    if (m_readableByDefault.isEmpty())
        return false;
    for (const bool readable : m_readableByDefault) {
        if (!readable)
            return false;
    }
    return true;
}

QByteArray FtpModeLearning::listedMode(const QString &statReply, const QString &name)
{
    // "-rw-r--r--   1 owner group 13 Jan 01 12:00 name": a mode field of
    // ten letters first, the name last.
    const QStringList lines = statReply.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        if (fields.size() > 1 && fields.constLast() == name && fields.constFirst().size() == 10)
            return fields.constFirst().toLatin1();
    }
    return QByteArray();
}

bool FtpModeLearning::isListable(const QString &name)
{
    // A STAT reply lists a name that a server takes for neither an option
    // (a leading "-"), nor a pattern, nor two words.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.][A-Za-z0-9_.~+=,@-]*$"));
    return plain.match(name).hasMatch();
}
