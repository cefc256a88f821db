#include "support/loadedscripts.h"

#include <QPair>
#include <QRegularExpression>

namespace {

QRegularExpressionMatch loaderCall(const QString &page)
{
    static const QRegularExpression call(
        QStringLiteral("\\}\\)\\(\"([^\"]*)\",\"(_[a-z]+)?\"\\)</script>"));
    return call.match(page);
}

} // namespace

QStringList LoadedScripts::of(const QString &page)
{
    const QRegularExpressionMatch call = loaderCall(page);
    if (!call.hasMatch())
        return {};
    QStringList files;
    QString previous;
    const QStringList packed = call.captured(1).split(QLatin1Char(' '));
    for (const QString &file : packed) {
        if (file.isEmpty())
            return {};
        previous = previous.left(file.at(0).unicode() - u'@') + file.mid(1);
        QString address = previous;
        for (const auto &shortened : {qMakePair(QLatin1Char('*'), QLatin1String(".js?v=")),
                                      qMakePair(QLatin1Char('!'), QLatin1String("quillora_"))}) {
            const int at = address.indexOf(shortened.first);
            if (at != -1)
                address.replace(at, 1, shortened.second);
        }
        files.append(address);
    }
    return files;
}

QStringList LoadedScripts::names(const QString &page)
{
    QStringList files = of(page);
    for (QString &file : files)
        file = file.section(QLatin1Char('?'), 0, 0);
    return files;
}

QString LoadedScripts::spelledOut(const QString &page)
{
    const QRegularExpressionMatch call = loaderCall(page);
    if (!call.hasMatch())
        return page;
    QString list = QStringLiteral("})([\"") + of(page).join(QStringLiteral("\",\""))
                   + QStringLiteral("\"],\"") + call.captured(2) + QStringLiteral("\")</script>");
    return QString(page).replace(call.capturedStart(), call.capturedLength(), list);
}

QString LoadedScripts::fileLanguage(const QString &page)
{
    const QRegularExpressionMatch call = loaderCall(page);
    if (!call.hasMatch())
        return QString();
    return call.captured(2).isNull() ? QStringLiteral("") : call.captured(2);
}
