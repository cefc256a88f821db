#include "support/generationrun.h"
#include "support/phpmailserver.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include "generation/commonphplibrary.h"
#include "model/publication/customconnexionsettings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What settings give when nothing has been set on them. The list is compared whole, so the order
// counts too. From and Return-Path are named by the settings and go through zuAddToMailHeader;
// Reply-To is not, so it gets the conditional lines that use the caller's $reply_to.
const QStringList DefaultHeaderLines{
    "$headers.= \"Content-type:text/plain;charset=utf-8\".\"\\r\\n\";",
    "$headers .= zuAddToMailHeader(\"From\",\"[mail]\",$reply_to);",
    "$headers .= zuAddToMailHeader(\"Return-Path\",\"[mail]\",$reply_to);",
    "if (strlen($reply_to)>0){",
    "$headers.= \"Reply-To:\".$reply_to.\"\\r\\n\";",
    "}"};

// The lines between "$headers= "";" and the "[mail]" replacement.
QStringList headerBlock(const QString &content)
{
    // Both markers are matched as whole lines, so a changed blank in the generated PHP is enough
    // to lose the block.
    const QStringList lines = content.split(QLatin1Char('\n'));
    const int first = lines.indexOf(QStringLiteral("$headers= \"\";")) + 1;
    const int last = lines.indexOf(QStringLiteral("if (strlen($to)>0){"));
    // An empty block (last equal to first) passes and returns an empty list. A missing marker
    // returns a text that equals no expected block, so the comparison fails and shows the reason.
    if (first <= 0 || last < first)
        return {QStringLiteral("<no header block>")};
    return lines.mid(first, last - first);
}

// text as a PHP string literal, each character escaped by its code point,
// so that the driver's file holds nothing a character could break.
QString phpText(const QString &text)
{
    QString literal = QStringLiteral("\"");
    for (const uint codePoint : text.toUcs4())
        literal += QStringLiteral("\\u{%1}").arg(codePoint, 0, 16);
    return literal + QLatin1Char('"');
}

// Reads a mail from its input as mail programs do (Python's own mail
// parser) and prints, as JSON, what it found wrong with it and what a
// reader sees of it.
const char MailReader[] = R"(
import email, email.policy, json, sys
raw = sys.stdin.buffer.read()
mail = email.message_from_bytes(raw, policy=email.policy.default)
defects = [type(d).__name__ for d in mail.defects]
for name, value in mail.items():
    defects += [name + ': ' + type(d).__name__ for d in value.defects]
print(json.dumps({'defects': defects, 'names': list(mail.keys()),
                  'subject': str(mail['Subject']), 'type': str(mail['Content-Type']),
                  'body': mail.get_content(),
                  'addresses': [name.lower() + ': ' + (a.display_name + ' <' + a.addr_spec + '>'
                                                      if a.display_name else a.addr_spec)
                                for name in ('To', 'From', 'Reply-To')
                                for header in mail.get_all(name, [])
                                for a in header.addresses],
                  'longest': max(len(line) for line in raw.split(b'\n'))}))
)";

} // namespace

// Sends mail through the generated file with php-cli, whose sendmail is a
// script that keeps each call's arguments and message.
class TestCommonPhpLibrary : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order they are declared, after initTestCase(), and
    // takes the rows of a test from the slot of the same name with _data added. Renaming one of
    // such a pair leaves the test without its rows.
    void initTestCase();
    void defaultHeaderLines();
    void headerLines_data();
    void headerLines();
    void mailWarningSwitch_data();
    void mailWarningSwitch();
    void quotesAndDollarsAreEscaped();
    void sendMail_data();
    void sendMail();
    void headersOutsideAscii_data();
    void headersOutsideAscii();
    void linesKeepWithinWhatMailServersTake_data();
    void linesKeepWithinWhatMailServersTake();
    void mailAsMailProgramsReadIt_data();
    void mailAsMailProgramsReadIt();
    void mustGenerate_data();
    void mustGenerate();
    void unwritableFileIsAFailure();

private:
    // Writes the file for settings, runs the call and returns the result
    // printed by the driver ("true"/"false" then the last error).
    QString runMail(const CustomConnexionSettings &settings, const QString &call);
    // One string for each call of sendmail, in this layout: the arguments, one on a line, then a
    // line "--", then the message as sendmail got it. Tests that want only the message cut at the
    // first "--\n".
    QStringList capturedMails() const;
    // Returns an empty string when PHP can parse the file, else PHP's own message, so that
    // comparing with QString() shows the syntax error in the test's output.
    QString phpLint(const QString &path);

    // Holds the copied PHP files, the sendmail script, the library, the driver, the linted files
    // and the folder "mails". It lives as long as the test object, so tests must not rely on what
    // an earlier one left in it beyond what initTestCase() put there.
    QTemporaryDir m_dir;
};

// Prepares what the PHP runs need. A failed check here makes Qt Test skip the tests, which could
// not give a meaningful result without these files.
void TestCommonPhpLibrary::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString source = QString::fromLatin1(TestPaths::SourceDir)
                           + QStringLiteral("/resources/datas/resources_project/file_resources/");
    // The copies keep their names and lie beside the library, as PHP looks for included files by
    // name. QFile::copy() refuses to overwrite, so this works once in a fresh directory.
    for (const char *name : {"zuStaticFunction.php", "zuErrorFunction.php"})
        QVERIFY(QFile::copy(source + QLatin1String(name), m_dir.filePath(QLatin1String(name))));
    const QString capture = m_dir.filePath(QStringLiteral("sendmail.sh"));
    // n is the number of files in "mails" before this call writes its own two. The first call
    // after the folder is emptied writes 0.args and 0.mail, a second one 2.args and 2.mail. The
    // folder is found from the script's own path, so it does not depend on the directory PHP runs
    // in.
    QVERIFY(TestFiles::writeText(
        capture, QByteArrayLiteral("#!/bin/sh\n"
                                   "d=\"$(dirname \"$0\")/mails\"\n"
                                   "mkdir -p \"$d\"\n"
                                   "n=$(ls \"$d\" | wc -l)\n"
                                   "printf '%s\\n' \"$@\" > \"$d/$n.args\"\n"
                                   "cat > \"$d/$n.mail\"\n")));
    // PHP starts sendmail_path as a command, so the script needs its execute bits; without them no
    // mail would be captured and mail() would report a failure.
    QVERIFY(QFile::setPermissions(capture, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                               | QFile::ReadOther | QFile::ExeOther));
}

// "php -l" parses the file without running it, so nothing is included or mailed.
QString TestCommonPhpLibrary::phpLint(const QString &path)
{
    QProcess php;
    php.start(QStringLiteral("php"), {QStringLiteral("-l"), path});
    // waitForFinished() is also false when php could not be started at all, so a machine without
    // php-cli gets this text instead of an empty, passing answer.
    if (!php.waitForFinished(30000))
        return QStringLiteral("php did not run");
    return php.exitCode() == 0 ? QString() : QString::fromUtf8(php.readAllStandardOutput());
}

// call is any PHP expression, pasted into the driver as it stands: its value, taken as true or
// false, is the first word of the result. Thus a row may test a comparison as well as a call of
// zuSendMail().
QString TestCommonPhpLibrary::runMail(const CustomConnexionSettings &settings,
                                      const QString &call)
{
    // Leaves the mails of this run alone in the folder and restarts the script's numbering at 0,
    // on which the test that opens 0.mail relies.
    QDir(m_dir.filePath(QStringLiteral("mails"))).removeRecursively();
    if (!TestFiles::writeText(m_dir.filePath(CommonPhpLibrary::libraryFileName()),
                              CommonPhpLibrary::content(settings).toUtf8()))
        return QStringLiteral("not written");
    const QString driver = m_dir.filePath(QStringLiteral("driver.php"));
    // Prints, for example, "false No email". After a success the last error is empty and leaves a
    // blank at the end, which trimmed() takes off, so tests compare with plain "true".
    if (!TestFiles::writeText(driver, ("<?php\ninclude_once('zuCommonFunction.php');\n"
                                       "$r = " + call + ";\n"
                                       "echo ($r ? 'true' : 'false') . ' ' . zuGetLastError();\n")
                                          .toUtf8()))
        return QStringLiteral("not written");
    QProcess php;
    // The driver includes the library by its bare name, which PHP resolves from here.
    php.setWorkingDirectory(m_dir.path());
    // The -d options override the machine's php.ini. The given sendmail_path replaces the default
    // command with its options, so the first argument the script keeps is the one the library
    // adds, "-f" and the sender. An empty error_log makes php-cli log to standard error, and
    // error_reporting=-1 lets through notices of every level.
    php.start(QStringLiteral("php"),
              {QStringLiteral("-d"),
               QStringLiteral("sendmail_path=") + m_dir.filePath(QStringLiteral("sendmail.sh")),
               QStringLiteral("-d"), QStringLiteral("error_reporting=-1"), QStringLiteral("-d"),
               QStringLiteral("log_errors=1"), QStringLiteral("-d"), QStringLiteral("error_log="),
               driver});
    if (!php.waitForFinished(30000))
        return QStringLiteral("php did not run");
    // PHP's own warnings and notices, which its log gets, fail the call.
    const QString logged = QString::fromUtf8(php.readAllStandardError()).trimmed();
    // A logged notice is appended, as in "true PHP: PHP Warning: ...", so the comparison with the
    // expected result fails even when the mail went out.
    return QString::fromUtf8(php.readAllStandardOutput()).trimmed()
           + (logged.isEmpty() ? QString() : QStringLiteral(" PHP: ") + logged);
}

// Pairs the two files the script wrote for each call. When PHP refused the mail the folder does
// not exist, entryList() is empty and so is the result, which is how tests see that nothing was
// sent.
QStringList TestCommonPhpLibrary::capturedMails() const
{
    QStringList mails;
    const QDir folder(m_dir.filePath(QStringLiteral("mails")));
    for (const QString &name : folder.entryList({QStringLiteral("*.mail")}, QDir::Files,
                                                QDir::Name)) {
        // Takes off ".mail", five characters: "0.mail" becomes "0", to which both endings are
        // added again.
        const QString base = folder.filePath(name.chopped(5));
        mails << QString::fromUtf8(TestFiles::readText(base + QStringLiteral(".args")) + "--\n"
                                   + TestFiles::readText(base + QStringLiteral(".mail")));
    }
    return mails;
}

void TestCommonPhpLibrary::defaultHeaderLines()
{
    const CustomConnexionSettings settings;
    const QString content = CommonPhpLibrary::content(settings);
    QCOMPARE(headerBlock(content), DefaultHeaderLines);
    const QStringList lines = content.split(QLatin1Char('\n'));
    // The checks by position, here and in mailWarningSwitch(), hold the library's opening lines in
    // place: a line added above them shifts index 7 and fails both tests.
    QCOMPARE(lines.at(0), QStringLiteral("<?php"));
    // After the script's guard, its warnings switch and its two includes.
    QCOMPARE(lines.at(7), QStringLiteral("$zuErrorPhpMailReporting=0;"));
    QVERIFY(lines.contains(QStringLiteral("$add_headers= \"-f[mail]\";")));
    // PHP swallows one line break right after the closing tag, so including the file prints
    // nothing. A second one would go out as output.
    QVERIFY(content.endsWith(QStringLiteral("}\n?>\n")));

    const QString path = m_dir.filePath(QStringLiteral("lint/default.php"));
    QVERIFY(TestFiles::writeText(path, content.toUtf8()));
    // The text comparisons above cannot tell whether the whole file is valid PHP; this does.
    QCOMPARE(phpLint(path), QString());
}

void TestCommonPhpLibrary::headerLines_data()
{
    using Variables = QList<QPair<QString, QString>>;
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QStringList>("expected");

    // A pair with a blank name or a blank value is dropped, and blank includes line feeds and
    // tabs. No From, Return-Path or Reply-To is left here, so all three are made from $reply_to.
    // The Content-type line is gone as well, since the given list replaces the default one.
    QTest::newRow("blank name or value")
        << Variables{{" ", "x"}, {"X-A", " \n\t"}, {"", ""}}
        << QStringList{"if (strlen($reply_to)>0){", "$headers.= \"From:\".$reply_to.\"\\r\\n\";",
                       "$headers.= \"Return-Path:\".$reply_to.\"\\r\\n\";",
                       "$headers.= \"Reply-To:\".$reply_to.\"\\r\\n\";", "}"};
    // Standard names are recognised whatever their case but written as the owner typed them. With
    // all three present, the block that starts with "if (strlen($reply_to)>0){" is left out
    // altogether.
    QTest::newRow("all standard headers, any case")
        << Variables{{"from", "a@b.c"}, {"RETURN-PATH", "[mail]"}, {"reply-to", "r@s.t"}}
        << QStringList{"$headers .= zuAddToMailHeader(\"from\",\"a@b.c\",$reply_to);",
                       "$headers .= zuAddToMailHeader(\"RETURN-PATH\",\"[mail]\",$reply_to);",
                       "$headers .= zuAddToMailHeader(\"reply-to\",\"r@s.t\",$reply_to);"};
    // Double quotes turn into single ones, and a line break with the blanks after it shrinks to
    // one blank: "a", CR, LF, two blanks, "b" gives "a b". A raw line break in the value would
    // begin another header line. Other headers are joined as plain text, while From and
    // Return-Path go through zuAddToMailHeader.
    QTest::newRow("quotes and line breaks")
        << Variables{{"X-\"Q\"", "a\r\n  b\"c"}, {"From", "x"}, {"Return-Path", "y"}}
        << QStringList{"$headers.= \"X-'Q':a b'c\".\"\\r\\n\";",
                       "$headers .= zuAddToMailHeader(\"From\",\"x\",$reply_to);",
                       "$headers .= zuAddToMailHeader(\"Return-Path\",\"y\",$reply_to);",
                       "if (strlen($reply_to)>0){",
                       "$headers.= \"Reply-To:\".$reply_to.\"\\r\\n\";", "}"};
}

void TestCommonPhpLibrary::headerLines()
{
    using Variables = QList<QPair<QString, QString>>;
    // QFETCH is a macro and would split the type at the comma inside QPair<QString, QString>, so
    // the type needs this one-word alias.
    QFETCH(Variables, variables);
    QFETCH(QStringList, expected);

    CustomConnexionSettings settings;
    settings.setEmailVariableList(variables);
    QCOMPARE(headerBlock(CommonPhpLibrary::content(settings)), expected);
}

void TestCommonPhpLibrary::mailWarningSwitch_data()
{
    QTest::addColumn<bool>("disabled");
    QTest::newRow("warnings shown") << false;
    QTest::newRow("warnings disabled") << true;
}

void TestCommonPhpLibrary::mailWarningSwitch()
{
    QFETCH(bool, disabled);
    CustomConnexionSettings settings;
    settings.setDisablePhpMailWarning(disabled);
    const QStringList lines = CommonPhpLibrary::content(settings).split(QLatin1Char('\n'));
    QCOMPARE(lines.at(7), QStringLiteral("$zuErrorPhpMailReporting=%1;").arg(disabled ? 1 : 0));
    // The order is part of the check: reporting is silenced before mail(), the error is cleared
    // after it, and the old level comes back last, so that the script's other code reports errors
    // as before.
    const QStringList quietLines{"$old_error_reporting =  error_reporting(0);",
                                 "ini_set('display_errors', '0');",
                                 "ini_set('display_startup_errors', '0');",
                                 "$res= mail($to,$title,$mess,$headers);", "zuSetError('');",
                                 "error_reporting($old_error_reporting);"};
    const int start = lines.indexOf(quietLines.first());
    if (disabled) {
        // mid() with a start of -1 would not point at a missing block, so the position is checked
        // first; 0 is ruled out too, as the file starts with its PHP tag.
        QVERIFY(start > 0);
        QCOMPARE(lines.mid(start, quietLines.size()), quietLines);
    } else {
        QCOMPARE(start, -1);
        // The mail() line stands in both forms of the file, so its presence alone proves nothing.
        // The two checks before it show that the silencing lines around it are gone.
        QVERIFY(!lines.contains(QStringLiteral("zuSetError('');")));
        QVERIFY(lines.contains(QStringLiteral("$res= mail($to,$title,$mess,$headers);")));
    }
}

// The three settings land in three different PHP string literals: the default address, the
// additional parameters and a header line. Each must come out as text and neither end the literal
// nor be read as a variable.
void TestCommonPhpLibrary::quotesAndDollarsAreEscaped()
{
    CustomConnexionSettings settings;
    settings.setDefaultEmail(QStringLiteral("$x\""));
    // The value is -f\"; exit; " and must appear as -f\\\"; exit; \" in the file: the backslash is
    // doubled and each quote gets one of its own. With the quote alone escaped, the typed
    // backslash would pair with the added one and the quote would close the literal.
    settings.setAdditionalMailHeader(QStringLiteral("-f\\\"; exit; \""));
    // A backslash at the end of a value would escape the closing quote of the literal if it were
    // not doubled.
    settings.setEmailVariableList({{"X-$a", "b\\"}});
    const QString content = CommonPhpLibrary::content(settings);
    QVERIFY(content.contains(QStringLiteral("return \"\\$x\\\"\"; }")));
    QVERIFY(content.contains(QStringLiteral("$add_headers= \"-f\\\\\\\"; exit; \\\"\";")));
    QVERIFY(content.contains(QStringLiteral("$headers.= \"X-\\$a:b\\\\\".\"\\r\\n\";")));

    const QString path = m_dir.filePath(QStringLiteral("lint/escaped.php"));
    QVERIFY(TestFiles::writeText(path, content.toUtf8()));
    QCOMPARE(phpLint(path), QString());
}

// call is PHP source and result is what the driver prints for it. inMail lists pieces that must
// occur in the captured arguments or message; an empty list means that no mail may be sent at all.
void TestCommonPhpLibrary::sendMail_data()
{
    QTest::addColumn<QString>("defaultEmail");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("inMail");

    QTest::newRow("no address and no default")
        << QString() << "zuSendMail(\"\", \"t\", \"m\")" << "false No email" << QStringList();
    QTest::newRow("default address")
        << "d@e.f" << "zuSendMail(\"\", \"t\", \"m\")" << "true"
        << QStringList{"-fd@e.f\n", "To: d@e.f", "From:d@e.f"};
    // The visitor's address goes to Reply-To alone; From, Return-Path and the envelope keep the
    // recipient's.
    QTest::newRow("reply-to")
        << QString() << "zuSendMail(\"a@b.c\", \"t\", \"m\", \"v@w.x\")" << "true"
        << QStringList{"-fa@b.c\n", "To: a@b.c", "Reply-To:v@w.x", "Return-Path:a@b.c"};
    // A mail to an outside address sent as the site: "[mail]" is the sender.
    QTest::newRow("sender of its own")
        << QString() << "zuSendMail(\"a@b.c\", \"t\", \"m\", \"v@w.x\", \"s@t.u\")" << "true"
        << QStringList{"-fs@t.u\n", "To: a@b.c", "From:s@t.u", "Return-Path:s@t.u",
                       "Reply-To:v@w.x"};
    QTest::newRow("header in the sender")
        << QString() << "zuSendMail(\"a@b.c\", \"t\", \"m\", \"\", \"s@t.u\\r\\nBcc: e@f.g\")"
        << "false Invalid email" << QStringList();
    // Nothing is mailed here: the driver evaluates the comparison and prints its truth.
    QTest::newRow("the site's address")
        << "d@e.f" << "zuSiteMailAddress() === 'd@e.f'" << "true" << QStringList();
    // The return path is the bare address, as the envelope's sender; the
    // sender keeps his name.
    QTest::newRow("named recipient")
        << QString() << "zuSendMail(\"Ann <a@b.c>\", \"t\", \"m\")" << "true"
        << QStringList{"-fa@b.c\n", "From:Ann <a@b.c>", "Return-Path: <a@b.c>"};
    QTest::newRow("named sender of its own")
        << QString() << "zuSendMail(\"a@b.c\", \"t\", \"m\", \"\", \"Shop <s@t.u>\")" << "true"
        << QStringList{"-fs@t.u\n", "To: a@b.c", "From:Shop <s@t.u>",
                       "Return-Path: <s@t.u>"};
    // A name of more than words goes quoted: else "Smith" reads as an
    // address of its own, a local user to sendmail.
    QTest::newRow("named recipient, a comma in the name")
        << QString() << "zuSendMail(\"Smith, John <a@b.c>\", \"t\", \"m\")" << "true"
        << QStringList{"-fa@b.c\n", "To: \"Smith, John\" <a@b.c>",
                       "From: \"Smith, John\" <a@b.c>"};
    QTest::newRow("default address, a semicolon in the name")
        << "Shop; Sales <d@e.f>" << "zuSendMail(\"\", \"t\", \"m\")" << "true"
        << QStringList{"-fd@e.f\n", "To: \"Shop; Sales\" <d@e.f>",
                       "From: \"Shop; Sales\" <d@e.f>", "Return-Path: <d@e.f>"};
    QTest::newRow("reply-to, a comma in the name")
        << QString() << "zuSendMail(\"a@b.c\", \"t\", \"m\", \"Smith, Ann <v@w.x>\")" << "true"
        << QStringList{"To: a@b.c", "Reply-To: \"Smith, Ann\" <v@w.x>"};
    // The visitor's address, typed in a form, is one address: a second one
    // before it would have the owner's answer go there too.
    QTest::newRow("reply-to of two addresses")
        << QString() << "zuSendMail(\"a@b.c\", \"t\", \"m\", \"x@y.z, Ann <v@w.x>\")"
        << "false Invalid email" << QStringList();
    // Here each half is a complete address, so taking what stands in the last pair of brackets
    // would hide the first one.
    QTest::newRow("reply-to of two addresses, both in brackets")
        << QString() << "zuSendMail(\"a@b.c\", \"t\", \"m\", \"<x@y.z>, <v@w.x>\")"
        << "false Invalid email" << QStringList();
    QTest::newRow("header in reply-to")
        << QString() << "zuSendMail(\"a@b.c\", \"t\", \"m\", \"v@w.x\\r\\nBcc: e@f.g\")"
        << "false Invalid email" << QStringList();
    QTest::newRow("header in recipient")
        << QString() << "zuSendMail(\"a@b.c\\nBcc: e@f.g\", \"t\", \"m\")"
        << "false Invalid email" << QStringList();
    // A NUL typed by a visitor: mail() of PHP 8 would throw; the mail goes
    // without it, or the function answers its error.
    QTest::newRow("NUL in the subject")
        << QString() << "zuSendMail(\"a@b.c\", \"t\\0x\\r\\ny\", \"m\")" << "true"
        << QStringList{"Subject: tx y\r\n", "To: a@b.c"};
    // A subject typed over lines, or with tabs, keeps its words apart.
    QTest::newRow("tabs and line breaks in the subject")
        << QString() << "zuSendMail(\"a@b.c\", \"Order\\t42\\r\\nfor\\nAnn\\r\\r\\tnow\", \"m\")"
        << "true" << QStringList{"Subject: Order 42 for Ann now\r\n"};
    // In the message a tab stays a tab, while a subject turns it into a blank. The two pieces are
    // looked for separately, so this row says nothing about how the line break between them is
    // written.
    QTest::newRow("NUL in the message")
        << QString() << "zuSendMail(\"a@b.c\", \"t\", \"one\\0two\\r\\nthree\\tfour\")" << "true"
        << QStringList{"onetwo", "three\tfour"};
    // An address with a NUL is refused, whereas a subject or message merely loses it: dropping a
    // character from an address could name another mailbox.
    QTest::newRow("NUL in the recipient")
        << QString() << "zuSendMail(\"a@b.c\\0\", \"t\", \"m\")" << "false Invalid email"
        << QStringList();
    QTest::newRow("NUL in the reply-to name")
        << QString() << "zuSendMail(\"a@b.c\", \"t\", \"m\", \"Ann\\0 <v@w.x>\")"
        << "false Invalid email" << QStringList();
    QTest::newRow("option as recipient")
        << QString() << "zuSendMail(\"-X/tmp/log a@b.c\", \"t\", \"m\")"
        << "false Invalid email" << QStringList();
}

void TestCommonPhpLibrary::sendMail()
{
    QFETCH(QString, defaultEmail);
    QFETCH(QString, call);
    QFETCH(QString, result);
    QFETCH(QStringList, inMail);

    CustomConnexionSettings settings;
    settings.setDefaultEmail(defaultEmail);
    // The result is compared before the mail is looked at, so a PHP notice shows up here with its
    // text.
    QCOMPARE(runMail(settings, call), result);
    const QStringList mails = capturedMails();
    // Returns early, as first() must not be called on an empty list.
    if (inMail.isEmpty()) {
        QVERIFY2(mails.isEmpty(), qPrintable(mails.join(QLatin1Char('\n'))));
        return;
    }
    QCOMPARE(mails.size(), 1);
    for (const QString &part : inMail)
        QVERIFY2(mails.first().contains(part), qPrintable(part + QStringLiteral(" in ") + mails.first()));
    QVERIFY(!mails.first().contains(QStringLiteral("Bcc")));
}

// A mail program shows a header in other characters than ASCII as it was
// written only when the header comes encoded: the subject, the names of
// the sender and the recipient and a header line of the web space's.
void TestCommonPhpLibrary::headersOutsideAscii_data()
{
    using Variables = QList<QPair<QString, QString>>;
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("shown");

    // The accented letter is written as its UTF-8 bytes. A hex escape in C++ runs on through every
    // hex digit that follows; here the next letter, "n", ends it. A letter from a to f would be
    // swallowed, and the string would have to be split there.
    const QString accented = QString::fromUtf8("Nueva inscripci\xc3\xb3n");
    QTest::newRow("subject") << Variables() << "zuSendMail(\"a@b.c\", \"" + accented + "\", \"m\")"
                             << "Subject" << accented;
    // Longer than one encoded word takes, in characters of two bytes.
    const QString longSubject = QString(50, QChar(0xf3)) + QStringLiteral(" y ")
                                + QString(30, QChar(0x20ac));
    // 50 letters of two bytes, three of one and 30 signs of three make 193 bytes. An encoded word
    // may have at most 75 characters, so the subject needs several, and a split inside a character
    // would spoil the text read back.
    QTest::newRow("long subject")
        << Variables() << "zuSendMail(\"a@b.c\", \"" + longSubject + "\", \"m\")" << "Subject"
        << longSubject;
    // The owner's pattern keeps its name and gets the real address in place of "[mail]", here the
    // recipient's, since no sender is given.
    QTest::newRow("sender's name of the web space's")
        << Variables{{"From", QString::fromUtf8("Escuela M\xc3\xbasica <[mail]>")}}
        << "zuSendMail(\"a@b.c\", \"t\", \"m\")" << "From"
        << QString::fromUtf8("Escuela M\xc3\xbasica <a@b.c>");
    QTest::newRow("recipient's name")
        << Variables() << QString::fromUtf8("zuSendMail(\"Ana Mu\xc3\xb1oz <a@b.c>\", \"t\", \"m\")")
        << "To" << QString::fromUtf8("Ana Mu\xc3\xb1oz <a@b.c>");
    QTest::newRow("header line of the web space's")
        << Variables{{"X-School", QString::fromUtf8("Escuela de m\xc3\xbasica")}}
        << "zuSendMail(\"a@b.c\", \"t\", \"m\")" << "X-School"
        << QString::fromUtf8("Escuela de m\xc3\xbasica");
    QTest::newRow("ASCII as it stands")
        << Variables() << "zuSendMail(\"Ann <a@b.c>\", \"Hello\", \"m\")" << "Subject" << "Hello";
}

void TestCommonPhpLibrary::headersOutsideAscii()
{
    using Variables = QList<QPair<QString, QString>>;
    QFETCH(Variables, variables);
    QFETCH(QString, call);
    QFETCH(QString, header);
    QFETCH(QString, shown);

    CustomConnexionSettings settings;
    settings.setEmailVariableList(variables);
    QCOMPARE(runMail(settings, call), QStringLiteral("true"));
    const QStringList mails = capturedMails();
    QCOMPARE(mails.size(), 1);
    // Cuts off the arguments: section() from field 1 returns everything after the first "--\n",
    // including any later one in the body.
    const QString mail = mails.first().section(QStringLiteral("--\n"), 1);
    const QString headers = PhpMailServer::headers(mail);
    for (const QString &line : headers.split(QLatin1Char('\n'))) {
        // Each line ASCII and, with its encoded words, within the length
        // mail lines keep to.
        QVERIFY2(line.size() <= 78, qPrintable(line));
        for (const QChar character : line)
            QVERIFY2(character.unicode() < 0x80, qPrintable(headers));
    }
    QCOMPARE(PhpMailServer::headerText(mail, header), shown);
    // The address must stand outside the encoded words, as mail programs do not decode an address.
    // headerText() returns decoded text and would not show the difference, so the raw headers are
    // searched.
    if (shown.contains(QLatin1String("<a@b.c>")))
        QVERIFY2(headers.contains(QLatin1String(" <a@b.c>")), qPrintable(headers));
    // The sender's address reaches sendmail as it stands.
    QVERIFY2(mails.first().startsWith(QLatin1String("-fa@b.c\n")), qPrintable(mails.first()));
}

// A mail line holds at most 998 bytes, else mail servers cut or refuse it;
// a header line should keep to 78. Whatever a script mails (a long order,
// a long text a visitor typed, a long subject), every line keeps within
// them and the reader sees what the script wrote, no character cut apart.
void TestCommonPhpLibrary::linesKeepWithinWhatMailServersTake_data()
{
    // subject and message are PHP expressions, so that PHP builds the long texts itself; the shown
    // columns hold the same texts built by Qt.
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shownSubject");
    QTest::addColumn<QString>("shownMessage");
    QTest::addColumn<QString>("encoding");

    const QString digits = QString(QStringLiteral("0123456789")).repeated(500);
    QTest::newRow("a line of 5,000 characters")
        << "'t'" << "str_repeat('0123456789', 500)" << "t" << digits << "quoted-printable";
    // 249 characters of four bytes and two of one: 998 bytes, as they stand.
    const QString smiles = QString::fromUcs4(U"\U0001F600").repeated(249);
    QTest::newRow("a line of emoji at the limit")
        << "'t'" << "str_repeat(\"\\u{1F600}\", 249) . 'ab'" << "t" << smiles + "ab"
        << "8bit";
    // 249 times 4 plus 3 is 999 bytes: one more than the row before, and the whole message changes
    // its encoding.
    QTest::newRow("a line of emoji one byte past it")
        << "'t'" << "str_repeat(\"\\u{1F600}\", 249) . 'abc'" << "t" << smiles + "abc"
        << "quoted-printable";
    // One line of 2,500 letters, 5,000 bytes, puts the whole message into quoted-printable, so the
    // short lines must survive it too: "=" starts an escape there, and blanks at the end of a line
    // may be lost in transport unless they are encoded.
    const QString accents = QString(QChar(0xe9)).repeated(2500);
    QTest::newRow("a long line among short ones, '=' and blanks at the ends")
        << "'t'" << "\"a = b \\n\" . str_repeat(\"\\u{e9}\", 2500) . \"\\n\\tlast \""
        << "t" << "a = b \n" + accents + "\n\tlast " << "quoted-printable";
    const QString words = QString(QStringLiteral("Order 42 ")).repeated(500).trimmed();
    QTest::newRow("a subject of many words")
        << "trim(str_repeat('Order 42 ', 500))" << "'m'" << words << "m" << "8bit";
    const QString word = QString(QLatin1Char('x')).repeated(5000);
    // A header can be folded only at a blank, and this word has none, so encoding it is the one
    // way to keep within 78 characters.
    QTest::newRow("a subject of one long word")
        << "str_repeat('x', 5000)" << "'m'" << word << "m" << "8bit";
    // Folding among 200 blanks must neither lose one nor leave a line of blanks alone, which could
    // be taken for the end of the headers.
    QTest::newRow("a subject of blanks in a row")
        << "'a' . str_repeat(' ', 200) . 'b'" << "'m'"
        << "a" + QString(200, QLatin1Char(' ')) + "b" << "m" << "8bit";
}

void TestCommonPhpLibrary::linesKeepWithinWhatMailServersTake()
{
    QFETCH(QString, subject);
    QFETCH(QString, message);
    QFETCH(QString, shownSubject);
    QFETCH(QString, shownMessage);
    QFETCH(QString, encoding);

    // The web space's own content type, as the settings hold it at first,
    // gives way to the mail's.
    CustomConnexionSettings settings;
    settings.setEmailVariableList({{"Content-type", "text/plain;charset=utf-8"}});
    QCOMPARE(runMail(settings, "zuSendMail('a@b.c', " + subject + ", " + message + ")"),
             QStringLiteral("true"));
    const QStringList mails = capturedMails();
    QCOMPARE(mails.size(), 1);
    const QString mail = mails.first().section(QStringLiteral("--\n"), 1);
    const QString headers = PhpMailServer::headers(mail);
    for (const QString &line : headers.split(QLatin1Char('\n')))
        QVERIFY2(line.size() <= 78, qPrintable(line.left(200)));
    // The settings spell it "Content-type", the mail "Content-Type", so the count ignores case to
    // find a header that stands twice.
    QCOMPARE(headers.count(QStringLiteral("Content-Type"), Qt::CaseInsensitive), 1);
    QCOMPARE(PhpMailServer::headerText(mail, "Content-Type"),
             QStringLiteral("text/plain; charset=UTF-8"));
    QCOMPARE(PhpMailServer::headerText(mail, "Content-Transfer-Encoding"), encoding);
    QCOMPARE(PhpMailServer::headerText(mail, "Subject"), shownSubject);
    const QString raw = PhpMailServer::rawBody(mail);
    // The pattern tries CR LF before LF; the other way round, a CR would stay on the end of each
    // line and count as a byte.
    for (const QString &line : raw.split(QRegularExpression(QStringLiteral("\r\n|\n")))) {
        const QByteArray bytes = line.toUtf8();
        // The limit is in bytes. The emoji line at the limit has 500 UTF-16 units but 998 bytes.
        // Quoted-printable lines may have 76 characters, counting the "=" that joins a line to the
        // next.
        QVERIFY2(bytes.size() <= (encoding == "8bit" ? 998 : 76), qPrintable(line.left(200)));
        if (encoding == "8bit")
            continue;
        // Each encoded line holds whole characters.
        const QString lineShown =
            PhpMailServer::body("Content-Transfer-Encoding: quoted-printable\n\n" + line + "\r\n");
        // Each line is decoded alone, as a small mail of its own. Were the two bytes of an
        // accented e, =C3=A9, split over two lines, each half would be invalid UTF-8 and decode to
        // the replacement character.
        QVERIFY2(!lineShown.contains(QChar(QChar::ReplacementCharacter)), qPrintable(line));
    }
    QCOMPARE(PhpMailServer::body(mail), shownMessage);
}

// Whatever a visitor types, the mail a mail program reads holds it as
// typed, code point for code point (a line break, however typed, as a line
// break; a NUL, which mail() refuses, left out), and nothing in it is a
// fault a mail server or program could take as it likes: no header block
// cut short, no lone CR, no line past what servers take. Each name of the
// owner's address headers reads whole, as he typed it, beside its address.
void TestCommonPhpLibrary::mailAsMailProgramsReadIt_data()
{
    using Variables = QList<QPair<QString, QString>>;
    // An empty variables list replaces the default headers, so From and Reply-To both take the
    // visitor's address, as the addresses in plain show. A row that names From expects the owner's
    // address there, and Reply-To still the visitor's unless the row sets it.
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shownSubject");
    QTest::addColumn<QStringList>("addresses");

    // The recipient and the visitor's address, as the mail's addresses.
    const QStringList plain{"to: a@b.c", "from: v@w.x", "reply-to: v@w.x"};

    const QString family = QString::fromUtf8("\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9"
                                             "\xe2\x80\x8d\xf0\x9f\x91\xa7");
    const QString flagAndSkin = QString::fromUtf8("\xf0\x9f\x87\xab\xf0\x9f\x87\xb7"
                                                  "\xf0\x9f\x91\x8b\xf0\x9f\x8f\xbd");
    // Letters followed by combining marks, Korean syllable parts and a joined Devanagari cluster.
    // Each has to come back as the same separate code points, not merged into a composed
    // character.
    const QString combined = QString::fromUtf8("e\xcc\x81 n\xcc\x83 \xe1\x84\x80\xe1\x85\xa1"
                                               " \xe0\xa4\x95\xe0\xa5\x8d\xe0\xa4\xb7");
    // Chinese, Arabic, a line separator and a NEL, which no mail parser
    // takes for a line break.
    const QString scripts = QString::fromUtf8(" \xe4\xb8\xad\xe6\x96\x87 \xd8\xb9\xd8\xb1\xd8\xa8"
                                              "\xd9\x8a \xe2\x80\xa8\xc2\x85 ");
    const QString keyboard = family + QLatin1Char(' ') + flagAndSkin + QLatin1Char(' ') + combined
                             + scripts;
    QTest::newRow("emoji, joiners and combining marks")
        << Variables() << keyboard.repeated(3) << keyboard.repeated(3) << keyboard.repeated(3)
        << plain;
    // keyboard takes 83 bytes in UTF-8, so 40 of them make one line of 3,320 bytes, and the
    // message must be encoded without cutting a joined sequence's characters.
    QTest::newRow("the same, on a line past what servers take")
        << Variables() << keyboard << keyboard.repeated(40) << keyboard << plain;
    QTest::newRow("CR LF typed in a field")
        << Variables() << "Order\r\n42" << "one\r\ntwo\r\n\r\nthree" << "Order 42" << plain;
    QTest::newRow("a lone CR") << Variables() << "t" << "one\rtwo\r\rthree" << "t" << plain;
    QTest::newRow("a lone CR on a long line")
        << Variables() << "t" << QString(1200, QLatin1Char('x')) + "\rtwo" << "t" << plain;
    // QStringLiteral takes the length from the literal itself, so the NUL and what follows stay
    // in. A plain char pointer would end at the NUL and the row would test "t" and "a".
    QTest::newRow("NUL") << Variables() << QStringLiteral("t\0x") << QStringLiteral("a\0b")
                         << "tx" << plain;
    // Each line could be mistaken for something else on the way: "=41" for an escape, a lone "."
    // for the end of the mail in SMTP, "From " for the start of a mail in a mailbox file. The next
    // row repeats them with a line long enough to force encoding.
    QTest::newRow("'=' and '.' at a line's start")
        << Variables() << "t" << "=41\n.\n..\n.x\n=\nFrom me\n=?UTF-8?B?SGk=?=" << "t" << plain;
    QTest::newRow("the same, in a mail past what servers take")
        << Variables() << "t"
        << "=41\n.\n..\n.x\n=\nFrom me\n" + QString(1000, QLatin1Char('=')) + "\n.\n=" << "t"
        << plain;
    // 996 letters and one of two bytes make 998 bytes but 997 characters. With 997 letters, the
    // next row has 998 characters and 999 bytes, so counting characters would get it wrong.
    QTest::newRow("a line of 998 bytes")
        << Variables() << "t" << QString(996, QLatin1Char('x')) + QChar(0xe9) << "t" << plain;
    QTest::newRow("a line of 999 bytes")
        << Variables() << "t" << QString(997, QLatin1Char('x')) + QChar(0xe9) << "t" << plain;
    // 112 times 9 is 1,008 characters, cut to 1,000, so the subject ends in the "O" of a further
    // "Order" and not in a blank.
    const QString thousand = QString(QStringLiteral("Order 42 ")).repeated(112).left(1000);
    QTest::newRow("a subject of 1,000 characters")
        << Variables() << thousand << "m" << thousand << plain;
    const QString thousandOutside = QString(QChar(0x4e2d)).repeated(1000);
    QTest::newRow("a subject of 1,000 characters outside ASCII")
        << Variables() << thousandOutside << "m" << thousandOutside << plain;
    // Four times 18 characters cut to 71, which drops the last blank. With "Subject: " in front
    // the line would have 80 characters, two over the limit, so this short subject has to be
    // folded.
    const QString seventy = QString(QStringLiteral("Order 42 from Ann ")).repeated(4).left(71);
    QTest::newRow("a subject of 71 characters")
        << Variables() << seventy << "m" << seventy << plain;
    // If the subject were sent as typed, a mail program would decode it and show another text, so
    // it must itself be encoded although it is plain ASCII.
    QTest::newRow("a subject that looks encoded")
        << Variables() << "=?UTF-8?B?SGk=?= =?x" << "m" << "=?UTF-8?B?SGk=?= =?x" << plain;
    QTest::newRow("a header typed in the subject")
        << Variables() << "t\r\nBcc: e@f.g\n\nbody" << "m" << "t Bcc: e@f.g body" << plain;
    // A header name may hold only printable ASCII, without blanks. This header and the next row's
    // are left out of the mail, which the fixed list of names in the test confirms.
    QTest::newRow("an owner's header with a name outside ASCII")
        << Variables{{QString::fromUtf8("Organizaci\xc3\xb3n"), "Escuela"}} << "t" << "m" << "t"
        << plain;
    QTest::newRow("an owner's header with a blank in its name")
        << Variables{{"X My School", "Escuela"}} << "t" << "m" << "t" << plain;
    // The owner's own content headers give way to the mail's. Kept, "base64" would make the body
    // unreadable, and a second Mime-Version or Content-Type would leave programs to choose between
    // them.
    QTest::newRow("an owner's content headers, odd case and folded")
        << Variables{{"cONTENT-tYPE", "text/html; charset=" + QString(QChar(0xe9)).repeated(80)},
                     {"content-transfer-encoding", "base64"},
                     {"Mime-Version", "1.0"}}
        << "t" << QString(QChar(0xe9)).repeated(1200) << "t" << plain;
    // The owner's names, as mail programs must read them: one address each,
    // the name as typed, whatever RFC 5322 makes of its characters.
    const QStringList owner{"to: a@b.c", "from: Smith, John <john@example.com>",
                            "reply-to: v@w.x"};
    QTest::newRow("an owner's name holding a comma")
        << Variables{{"From", "Smith, John <john@example.com>"}} << "t" << "m" << "t" << owner;
    // Its double quotes are stored as single ones.
    const QString specials = QStringLiteral("J. R. 'Bob' (Sales\\Export); Smith: @home");
    QTest::newRow("an owner's name of specials")
        << Variables{{"From", specials + " <john@example.com>"}} << "t" << "m" << "t"
        << QStringList{"to: a@b.c", "from: " + specials + " <john@example.com>",
                       "reply-to: v@w.x"};
    // The name alone has 78 characters, the whole of a header line, so it must be folded inside
    // its quotes and still read back with single blanks.
    const QString longName = QStringLiteral("Smith, John, of the Hat Shop of the Old Town, Main"
                                            " Street, Zurich, Switzerland");
    QTest::newRow("an owner's name of specials, too long for a line")
        << Variables{{"From", longName + " <john@example.com>"}} << "t" << "m" << "t"
        << QStringList{"to: a@b.c", "from: " + longName + " <john@example.com>",
                       "reply-to: v@w.x"};
    // Three commas but three addresses, not four: " Smith" has no address of its own and belongs
    // to the part after it. The lines may be folded between addresses, and the parser must still
    // find each with its name.
    QTest::newRow("a header of many addresses, folded between them")
        << Variables{{"From", "v@w.x"},
                     {"Return-Path", "v@w.x"},
                     {"Reply-To", "Ann Smith <ann.smith@example.com>, bob.jones@example.com,"
                                  " Smith, Carol <carol.smith@example.com>"}}
        << "t" << "m" << "t"
        << QStringList{"to: a@b.c", "from: v@w.x", "reply-to: Ann Smith <ann.smith@example.com>",
                       "reply-to: bob.jones@example.com",
                       "reply-to: Smith, Carol <carol.smith@example.com>"};
    const QString zoe = QString::fromUtf8("Zo\xc3\xab");
    QTest::newRow("names outside ASCII, two addresses")
        << Variables{{"From", zoe + ", Ann <ann@example.com>, " + zoe + " <zoe@example.com>"}}
        << "t" << "m" << "t"
        << QStringList{"to: a@b.c", "from: " + zoe + ", Ann <ann@example.com>",
                       "from: " + zoe + " <zoe@example.com>", "reply-to: v@w.x"};
}

void TestCommonPhpLibrary::mailAsMailProgramsReadIt()
{
    using Variables = QList<QPair<QString, QString>>;
    QFETCH(Variables, variables);
    QFETCH(QString, subject);
    QFETCH(QString, message);
    QFETCH(QString, shownSubject);
    QFETCH(QStringList, addresses);

    CustomConnexionSettings settings;
    settings.setEmailVariableList(variables);
    QCOMPARE(runMail(settings, "zuSendMail('a@b.c', " + phpText(subject) + ", " + phpText(message)
                                   + ", 'v@w.x')"),
             QStringLiteral("true"));
    // The first mail of a run is number 0. The file is read as bytes, since capturedMails()
    // decodes it as UTF-8 and would already have replaced any broken sequence.
    QFile mail(m_dir.filePath(QStringLiteral("mails/0.mail")));
    QVERIFY(mail.open(QIODevice::ReadOnly));
    const QByteArray raw = mail.readAll();
    // No CR but one that begins a line break.
    QVERIFY2(!raw.contains('\0') && !QRegularExpression(QStringLiteral("\r(?!\n)"))
                                           .match(QString::fromLatin1(raw)).hasMatch(),
             raw.left(2000).constData());

    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QLatin1String(MailReader)});
    QVERIFY(python.waitForStarted());
    python.write(raw);
    // The Python script reads until its input ends; without this it would wait for more and the
    // test would run into the 60 seconds below.
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(60000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    QCOMPARE(read.value(QStringLiteral("defects")).toArray(), QJsonArray());
    QStringList names;
    for (const QJsonValue name : read.value(QStringLiteral("names")).toArray())
        names << name.toString().toLower();
    // The full list in its order shows that no header was added, doubled or cut off by an early
    // blank line. It also catches unreadable output from Python, for which the list of defects
    // above would be empty too.
    QCOMPARE(names, (QStringList{"to", "subject", "from", "return-path", "reply-to",
                                 "mime-version", "content-type", "content-transfer-encoding"}));
    QCOMPARE(read.value(QStringLiteral("type")).toString(),
             QStringLiteral("text/plain; charset=\"UTF-8\""));
    // The reader splits at LF, so the CR before it counts: a line of 998 bytes ending in CR LF
    // comes to 999.
    QVERIFY2(read.value(QStringLiteral("longest")).toInt() <= 1000, qPrintable(message.left(80)));
    const QString headers = QString::fromUtf8(raw.left(raw.indexOf("\r\n\r\n")));
    for (const QString &line : headers.split(QStringLiteral("\r\n")))
        QVERIFY2(line.size() <= 78, qPrintable(line.left(200)));

    QCOMPARE(read.value(QStringLiteral("subject")).toString().toUcs4(), shownSubject.toUcs4());
    QStringList shownAddresses;
    for (const QJsonValue address : read.value(QStringLiteral("addresses")).toArray())
        shownAddresses << address.toString();
    // The reader goes through To, From and Reply-To in that order, and the expected lists follow
    // it.
    QCOMPARE(shownAddresses, addresses);
    // The body ends with the line break mail() adds; line breaks of the
    // wire's form.
    QString shown = read.value(QStringLiteral("body")).toString();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QVERIFY(shown.endsWith(QLatin1Char('\n')));
    // Takes off just the one added line break, so line breaks typed at the end would still be
    // compared.
    shown.chop(1);
    QString typed = message;
    // Brings the typed text to the form the reader shows: "one", CR, CR, "two" becomes two line
    // feeds. CR LF is tried first, or it would count as two line breaks.
    typed.remove(QChar(0)).replace(QRegularExpression(QStringLiteral("\r\n|\r")),
                                   QStringLiteral("\n"));
    QCOMPARE(shown.toUcs4(), typed.toUcs4());
}

// Without a run the file is wanted in any case; with one, only when its library groups hold
// exactly "COMMON_PHP", compared with its case.
void TestCommonPhpLibrary::mustGenerate_data()
{
    QTest::addColumn<bool>("withContext");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<bool>("generated");

    QTest::newRow("no run") << false << QStringList() << true;
    QTest::newRow("no group") << true << QStringList{"FORM"} << false;
    QTest::newRow("common PHP") << true << QStringList{"COMMON_PHP"} << true;
    QTest::newRow("other case") << true << QStringList{"common_php"} << false;
}

void TestCommonPhpLibrary::mustGenerate()
{
    QFETCH(bool, withContext);
    QFETCH(QStringList, groups);
    QFETCH(bool, generated);

    GenerationRun run(nullptr, QStringLiteral("/tmp/unused/"));
    for (const QString &group : groups)
        run.global.addLibraryGroup(group);
    const CommonPhpLibrary file;
    // The groups are added to the run in every row, but the row without a context passes a null
    // pointer and so does not see them.
    QCOMPARE(file.mustGenerate(withContext ? &run.global : nullptr), generated);
}

void TestCommonPhpLibrary::unwritableFileIsAFailure()
{
    QTemporaryDir dir;
    // The path leads through an ordinary file as if it were a directory, so opening it fails for
    // every user. Taking away write permission would not stop root, under whom tests may run.
    const QString blocker = dir.filePath(QStringLiteral("file"));
    QVERIFY(TestFiles::writeText(blocker, "x"));
    CommonPhpLibrary file;
    QVERIFY(!file.buildFile(nullptr, blocker + QStringLiteral("/zuCommonFunction.php")));
}

// The class is declared in a .cpp file, so the moc file included below must stay: it defines the
// class's meta-object, through which Qt Test finds the slots.
QUILLORA_TEST_GUILESS_MAIN(TestCommonPhpLibrary)
#include "tst_commonphplibrary.moc"
