/*
 * Serves a site's PHP scripts to tests and catches the mail they send. start() fills the folder
 * with the library files it lacks, writes a shell script to act as sendmail and hands its path to
 * PhpWebServer as sendmail_path. A post() then runs a script, whose mail lands as a numbered file
 * that mails() reads back; refuseMails() and clearMails() steer the shell script through files
 * beside it, without a restart. The static functions take one such mail apart, or check a script's
 * syntax, and need no server.
 */
#include "support/phpmailserver.h"

#include "support/standinprogram.h"
#include "support/testfiles.h"
#include "testpaths.h"

#include "generation/commonphplibrary.h"
#include "generation/recordskeyfile.h"
#include "model/publication/customconnexionsettings.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

bool PhpMailServer::start(const QString &folder, const QString &router)
{
    m_folder = QDir(folder).absolutePath();
    const QString library = QString::fromLatin1(TestPaths::SourceDir)
                            + QStringLiteral("/resources/datas/resources_project/file_resources/");
    for (const char *name : {"zuStaticFunction.php", "zuErrorFunction.php", "zuPrivateData.php",
                             "zuPrivateUpkeep.php", "zuVisitorLimit.php"}) {
        const QString target = m_folder + QLatin1Char('/') + QLatin1String(name);
        // A file already there is kept, so a test can put its own version in place first.
        if (!QFile::exists(target) && !QFile::copy(library + QLatin1String(name), target)) {
            m_error = QStringLiteral("cannot copy ") + QLatin1String(name);
            return false;
        }
    }
    // The records key a publication sends with the scripts, which name the
    // records' folder after it.
    const bool keyed = QFile::exists(m_folder + QStringLiteral("/.htZuPrivateKey.php"))
                       || QFile::exists(m_folder + QStringLiteral("/_.htZuPrivateKey.php"));
    // Either name counts as a key already there. The key written here is the same at every run,
    // and so is the folder name the scripts make of it.
    if (!keyed && !TestFiles::writeText(m_folder + QStringLiteral("/_.htZuPrivateKey.php"),
                                        RecordsKeyFile::content(QString(64, QLatin1Char('7'))))) {
        m_error = QStringLiteral("cannot write the records key");
        return false;
    }
    const QString common = m_folder + QStringLiteral("/zuCommonFunction.php");
    if (!QFile::exists(common)
        && !TestFiles::writeText(common,
                                 CommonPhpLibrary::content(CustomConnexionSettings()).toUtf8())) {
        m_error = QStringLiteral("cannot write the mail library");
        return false;
    }
    if (!m_sendmailDir.isValid()) {
        m_error = QStringLiteral("no folder for the stand-in sendmail");
        return false;
    }
    const QString sendmail = m_sendmailDir.filePath(QStringLiteral("sendmail.sh"));
    // The script finds its files beside itself, through $0. When refusing, it still reads the mail
    // to its end, so that PHP is not left writing to a closed pipe. Otherwise the number of files
    // present names the next: 0.mail first, and after three mails 3.mail. No name comes twice as
    // long as mails are removed all together, as clearMails() does.
    if (!writeStandInProgram(sendmail, "if [ -e \"$(dirname \"$0\")/refused\" ]; then\n"
                                       "cat > /dev/null\n"
                                       "echo 'sendmail: cannot send' >&2\n"
                                       "exit 1\n"
                                       "fi\n"
                                       "d=\"$(dirname \"$0\")/mails\"\n"
                                       "mkdir -p \"$d\"\n"
                                       "n=$(ls \"$d\" | wc -l)\n"
                                       "cat > \"$d/$n.mail\"")) {
        m_error = QStringLiteral("cannot write the stand-in sendmail");
        return false;
    }
    if (!m_php.start(m_folder, router,
                     {QStringLiteral("sendmail_path=") + sendmail,
                      QStringLiteral("display_errors=1"), QStringLiteral("log_errors=1"),
                      QStringLiteral("error_reporting=-1"),
                      QStringLiteral("error_log=") + logPath()})) {
        m_error = m_php.errorString();
        return false;
    }
    return true;
}

QString PhpMailServer::post(const QString &path, const Fields &fields, int *status,
                           const Headers &headers) const
{
    QUrlQuery query;
    // Encoded by hand because QUrlQuery leaves a "+" as it is, which PHP would read as a blank:
    // "a+b" goes out as "a%2Bb".
    for (const auto &field : fields)
        query.addQueryItem(QString::fromUtf8(QUrl::toPercentEncoding(field.first)),
                           QString::fromUtf8(QUrl::toPercentEncoding(field.second)));
    QNetworkAccessManager manager;
    // url() also checks PHP's log, so faults of an earlier request fail the test here.
    QNetworkRequest request(QUrl(url(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    for (const auto &header : headers)
        request.setRawHeader(header.first, header.second);
    QNetworkReply *reply = manager.post(request, query.toString(QUrl::FullyEncoded).toUtf8());
    // The reply comes through events, so a local loop runs until it finishes or 20 seconds pass.
    // Without an answer there is no status attribute, and toInt() makes 0 of it.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    const QString body = QString::fromUtf8(reply->readAll());
    if (status)
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    return body;
}

QString PhpMailServer::url(const QString &path) const
{
    return m_php.url(QStringLiteral("/") + path);
}

QString PhpMailServer::mailFolder() const
{
    return m_sendmailDir.filePath(QStringLiteral("mails"));
}

QString PhpMailServer::logPath() const
{
    return m_sendmailDir.filePath(QStringLiteral("php.log"));
}

QString PhpMailServer::phpLog() const
{
    return QFile::exists(logPath()) ? QString::fromUtf8(TestFiles::readText(logPath()))
                                    : QString();
}

QStringList PhpMailServer::mails() const
{
    QStringList all;
    const QDir folder(mailFolder());
    QStringList names = folder.entryList(QDir::Files);
    // By number, not as text, which would put 10.mail before 2.mail.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.section(QLatin1Char('.'), 0, 0).toInt() < b.section(QLatin1Char('.'), 0, 0).toInt();
    });
    for (const QString &name : names)
        all << QString::fromUtf8(TestFiles::readText(folder.filePath(name)));
    return all;
}

void PhpMailServer::refuseMails(bool refused) const
{
    // The marker file alone decides, and the shell script looks for it at each mail, so the change
    // takes effect while the server runs.
    const QString marker = m_sendmailDir.filePath(QStringLiteral("refused"));
    if (refused)
        TestFiles::writeText(marker, "");
    else
        QFile::remove(marker);
}

void PhpMailServer::clearMails() const
{
    // The shell script makes the folder again at its next mail and numbers from 0.
    QDir(mailFolder()).removeRecursively();
}

void PhpMailServer::clearVisitorRecords(const QString &subFolder) const
{
    const QDir folder(subFolder.isEmpty() ? m_folder : m_folder + QLatin1Char('/') + subFolder);
    // Just the "limits" folder goes; the rest of the private data stays.
    for (const QString &name : folder.entryList({QStringLiteral("zu_private_*")}, QDir::Dirs))
        QDir(folder.filePath(name + QStringLiteral("/limits"))).removeRecursively();
}

QString PhpMailServer::lint(const QString &path)
{
    QProcess php;
    php.start(QStringLiteral("php"), {QStringLiteral("-l"), path});
    // Reached when php cannot be started as well as when it takes over 30 seconds.
    if (!php.waitForFinished(30000))
        return QStringLiteral("php did not run");
    if (php.exitStatus() == QProcess::NormalExit && php.exitCode() == 0)
        return QString();
    return QString::fromUtf8(php.readAllStandardOutput() + php.readAllStandardError());
}

QString PhpMailServer::headers(const QString &mail)
{
    QString text = mail;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.section(QLatin1String("\n\n"), 0, 0);
}

QString PhpMailServer::headerText(const QString &mail, const QString &name)
{
    QString block = headers(mail);
    // A line that starts with a blank continues the one before; joined first, a long value stands
    // on one line for the search below.
    block.replace(QRegularExpression(QStringLiteral("\\n[ \\t]+")), QStringLiteral(" "));
    QString value;
    bool found = false;
    for (const QString &line : block.split(QLatin1Char('\n'))) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            value = line.mid(colon + 1).trimmed();
            found = true;
            break;
        }
    }
    if (!found)
        return QString();
    // Blanks between two encoded words are no part of the text.
    static const QRegularExpression word(
        QStringLiteral("=\\?([^?]+)\\?[Bb]\\?([^?]*)\\?=(?:\\s+(?==\\?))?"));
    QString text;
    int at = 0;
    auto match = word.globalMatch(value);
    while (match.hasNext()) {
        const QRegularExpressionMatch encoded = match.next();
        // Text between encoded words is copied as it stands. The charset named in a word is not
        // looked at: the bytes are taken as UTF-8. "=?UTF-8?B?SGk=?= =?UTF-8?B?IQ==?=" gives
        // "Hi!", the blank in the middle being part of the first match.
        text += value.mid(at, encoded.capturedStart() - at);
        text += QString::fromUtf8(QByteArray::fromBase64(encoded.captured(2).toLatin1()));
        at = encoded.capturedEnd();
    }
    return text + value.mid(at);
}

QString PhpMailServer::body(const QString &mail)
{
    const QString text = rawBody(mail);
    if (headerText(mail, QStringLiteral("Content-Transfer-Encoding"))
            .compare(QLatin1String("quoted-printable"), Qt::CaseInsensitive) != 0)
        return text;
    // As a mail program reads it: the blanks that end a line out (a server
    // may have added them), soft line breaks out, "=XX" as its byte, the
    // line breaks as the script wrote them.
    QString trimmed = text;
    // This has to come before decoding: a blank written as "=20" at a line's end is text and
    // survives, and an "=" followed by stray blanks becomes a soft break again.
    trimmed.replace(QRegularExpression(QStringLiteral("[ \\t]+(?=\\r\\n|$)")), QString());
    const QByteArray encoded = trimmed.toLatin1();
    QByteArray decoded;
    // Collected as bytes and read as UTF-8 at the end, since one character may take several "=XX":
    // "caf=C3=A9 =\r\nnoir" gives "café noir".
    for (int i = 0; i < encoded.size(); ++i) {
        if (encoded.at(i) == '\r' && encoded.mid(i, 2) == "\r\n") {
            decoded += '\n';
            ++i;
        } else if (encoded.at(i) != '=') {
            decoded += encoded.at(i);
        } else if (encoded.mid(i + 1, 2) == "\r\n") {
            i += 2;
        } else {
            bool ok = false;
            const int byte = encoded.mid(i + 1, 2).toInt(&ok, 16);
            // An "=" without a hexadecimal number after it is kept, and the characters that follow
            // are read as usual.
            decoded += ok ? char(byte) : '=';
            i += ok ? 2 : 0;
        }
    }
    return QString::fromUtf8(decoded);
}

QString PhpMailServer::rawBody(const QString &mail)
{
    const int crlf = mail.indexOf(QLatin1String("\r\n\r\n"));
    const int lf = mail.indexOf(QLatin1String("\n\n"));
    QString text;
    // The earlier empty line ends the headers: a mail with "\n" in its headers may have "\r\n\r\n"
    // further down, between paragraphs of its body. With neither, the body is empty.
    if (crlf >= 0 && (lf < 0 || crlf < lf))
        text = mail.mid(crlf + 4);
    else if (lf >= 0)
        text = mail.mid(lf + 2);
    // mail() ends what it hands sendmail with a line break of its own.
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    return text;
}
