#pragma once

#include "support/phpwebserver.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// php-cli's own web server over a folder that holds the published site's
// PHP library, with a stand-in sendmail that keeps every mail it is given
// as a file instead of sending it, or, told to, fails as a sendmail that
// cannot reach its relay does. The stand-in and its mails live in a
// folder of their own, whose path the shell that php starts sendmail
// through reads as it stands.
class PhpMailServer
{
public:
    using Fields = QList<QPair<QString, QString>>;
    // Request headers: name, value.
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    // Writes the stand-in and, unless the folder holds them already, the
    // library (with the helpers that keep the site's private data) into
    // folder (which must exist), then starts the server; false with the
    // reason in errorString(). With a router (a path), every request goes
    // through that script, as a published site's "zu_router.php" takes them.
    bool start(const QString &folder, const QString &router = QString());
    QString errorString() const { return m_error; }

    // POSTs the fields, form-encoded, to the script at path below the
    // folder, with headers, and returns the answer's body; status, when
    // given, receives the answer's HTTP status (0 for none).
    QString post(const QString &path, const Fields &fields, int *status = nullptr,
                 const Headers &headers = Headers()) const;
    // The address of the file at path below the folder.
    QString url(const QString &path) const;
    // The mails sent since the last clearMails(), in order, each as
    // sendmail received it (headers, an empty line, the body).
    QStringList mails() const;
    void clearMails() const;
    // From now on the stand-in sendmail takes no mail, as one that cannot
    // reach its relay: it fails, and keeps nothing; false again takes them.
    void refuseMails(bool refused) const;
    // Forgets what the site's scripts counted of their visitors (in the
    // site's private folder, of the site in the folder's sub-folder when
    // one is named): the next post is a new visitor's.
    void clearVisitorRecords(const QString &subFolder = QString()) const;

    // What PHP logged since the server started: every error, warning,
    // notice and deprecation any script met; empty when there was none.
    QString phpLog() const;

    // The output of "php -l" for a failing file; empty when it passes.
    static QString lint(const QString &path);
    // The header block of a mail, its lines joined with "\n".
    static QString headers(const QString &mail);
    // The value of header name in mail as a mail program shows it: its
    // folded lines joined, its encoded words (RFC 2047, "B" form) decoded;
    // empty when the mail has no such header.
    static QString headerText(const QString &mail, const QString &name);
    // The body as the script gave it, without the line break mail() ends it
    // with: decoded, as a mail program shows it, when it went
    // quoted-printable (its line breaks then as "\n").
    static QString body(const QString &mail);
    // The body as sendmail received it, without that line break.
    static QString rawBody(const QString &mail);

private:
    QString mailFolder() const;
    QString logPath() const;

    PhpWebServer m_php;
    QTemporaryDir m_sendmailDir;
    QString m_folder;
    QString m_error;
};
