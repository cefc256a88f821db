#pragma once

// The addresses of a protected site's files as a visitor can write them,
// and the gate's addresses a document of the site names.

#include "model/output/protectedpagesgate.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QTextDocumentFragment>
#include <QUrl>

namespace GateAddressForms {

// Each part of a path encoded, its "/" kept, in the hexadecimal digits'
// case given.
inline QString encoded(const QString &name, bool upperCase = true, const QByteArray &kept = "/")
{
    QString text = QString::fromLatin1(QUrl::toPercentEncoding(name, kept));
    if (!upperCase) {
        static const QRegularExpression escape(QStringLiteral("%[0-9A-F]{2}"));
        QRegularExpressionMatchIterator matches = escape.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            text.replace(match.capturedStart(), 3, match.captured().toLower());
        }
    }
    return text;
}

inline QString latin1Encoded(const QString &name)
{
    QString text;
    for (const QChar c : name) {
        const ushort code = c.unicode();
        if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')
            || (code >= '0' && code <= '9') || c == QLatin1Char('.') || c == QLatin1Char('/'))
            text += c;
        else
            text += QStringLiteral("%%1").arg(code & 0xff, 2, 16, QLatin1Char('0'));
    }
    return text;
}

inline QString everyByteEncoded(const QString &name)
{
    QString text;
    for (const char byte : name.toUtf8()) {
        if (byte == '/')
            text += QLatin1Char('/');
        else
            text += QStringLiteral("%%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    return text;
}

// The ways a stranger can ask for a file published under name: the name
// itself in every encoding a browser or a server takes, the gate's address
// of it, and its copy behind the gate.
inline QList<QPair<QString, QString>> addressForms(const QString &name)
{
    const QString gate = QStringLiteral("zu_protected.php?file=");
    const QString stored = ProtectedPagesGate::storedFileName(name);
    return {
        {QStringLiteral("encoded"), encoded(name)},
        {QStringLiteral("lower-case escapes"), encoded(name, false)},
        {QStringLiteral("version mark"), encoded(name) + QStringLiteral("?v=1")},
        {QStringLiteral("fragment"), encoded(name) + QStringLiteral("#top")},
        {QStringLiteral("plus for a space"), encoded(name).replace(QStringLiteral("%20"),
                                                                   QStringLiteral("+"))},
        {QStringLiteral("plus and apostrophe kept"), encoded(name, true, "/+'()")},
        {QStringLiteral("Latin-1"), latin1Encoded(name)},
        {QStringLiteral("every byte escaped"), everyByteEncoded(name)},
        {QStringLiteral("escaped twice"), encoded(encoded(name), true, "/")},
        {QStringLiteral("two slashes"), QStringLiteral("/") + encoded(name)},
        {QStringLiteral("a dot part"), QStringLiteral("./") + encoded(name)},
        {QStringLiteral("escaped slashes"), encoded(name, true, QByteArray())},
        {QStringLiteral("gate"), gate + encoded(name, true, QByteArray())},
        {QStringLiteral("gate, raw"), gate + encoded(name, true, "/+'()&=")},
        {QStringLiteral("gate, plus for a space"),
         gate + encoded(name, true, QByteArray()).replace(QStringLiteral("%20"),
                                                          QStringLiteral("+"))},
        {QStringLiteral("gate, version mark"),
         gate + encoded(name, true, QByteArray()) + QStringLiteral("%3Fv%3D1")},
        {QStringLiteral("gate, second parameter"),
         QStringLiteral("zu_protected.php?x=1&file=") + encoded(name, true, QByteArray())},
        {QStringLiteral("stored copy"), stored},
        {QStringLiteral("stored copy, two slashes"), QStringLiteral("/") + stored},
        {QStringLiteral("stored copy, escaped"), encoded(stored, true, QByteArray())},
    };
}

// The file a gate's address asks for: its "file" value decoded, without
// the version mark at its end (a name may hold "?" itself).
inline QString fileOf(const QString &address)
{
    QString file = QUrl::fromPercentEncoding(address.mid(address.indexOf('=') + 1).toUtf8());
    const int mark = file.lastIndexOf(QStringLiteral("?v="));
    return mark < 0 ? file : file.left(mark);
}

// The gate's addresses a document names ("zu_protected.php?file=…"), by
// the file each one asks for.
inline QMap<QString, QString> gateAddresses(const QByteArray &document)
{
    static const QRegularExpression address(
        QStringLiteral("zu_protected\\.php\\?file=[^\"'`\\s)<>]*"));
    QMap<QString, QString> found;
    QRegularExpressionMatchIterator matches = address.globalMatch(QString::fromUtf8(document));
    while (matches.hasNext()) {
        // As the browser reads the attribute.
        const QString asked =
            QTextDocumentFragment::fromHtml(matches.next().captured()).toPlainText();
        found.insert(fileOf(asked), asked);
    }
    return found;
}

} // namespace GateAddressForms
