/*
 * Builds the text and bytes a published site needs to keep pages and files behind one PHP script;
 * nothing here writes to disk or checks a password. The caller first registers pages, files and
 * folders with the add methods, and gateScript() then turns those lists into PHP arrays inside a
 * code template, so anything added later is missing from the script. The static methods give the
 * matching pieces: names in the gate's folder, guarded contents, the password form and the logout
 * control. Two guards tie them together: a constant the gate defines and documents test for, and a
 * fixed prefix before stored bytes that the readers of the digest file skip again.
 */
#include "model/output/protectedpagesgate.h"

#include "core/foundation/phpstringliteral.h"
#include "core/foundation/texttemplate.h"
#include "model/output/protectedfilerule.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUrl>

namespace {

// gateScript() defines this constant and guardedDocument() tests it, so both sides must take the
// name from here.
const char GateConstant[] = "ZU_PROTECTED_GATE";

// What stands before a stored file's bytes: a request for the file itself
// ends here, and PHP reads no further.
const char FileGuard[] = "<?php http_response_code(403); exit; __halt_compiler();";

// QMap runs in key order, so the same entries give the same text whatever order they were added
// in. Both values go into one arg() call, which fills the places in a single pass: a file named
// "%2.png" is not taken for a place to fill.
QString phpArray(const QMap<QString, QString> &entries)
{
    QString text = QStringLiteral("array(\n");
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        text += QStringLiteral("    %1 => %2,\n")
                    .arg(PhpStringLiteral::singleQuoted(it.key()),
                         PhpStringLiteral::singleQuoted(it.value()));
    return text + QLatin1Char(')');
}

// The gate's own code: its settings ($zuPages, $zuFiles, $zuFolders,
// $zuLinks) take its line "// @SETTINGS@". Another script of the site that
// defines ZU_PROTECTED_GATE_LIBRARY before including it gets its functions
// and answers itself.
const TextTemplate &gateCode()
{
    static const TextTemplate code(QStringLiteral(":/model_output/zu_protected.php"));
    return code;
}

// What the form's page runs to show a logged-in visitor the gate's page.
const TextTemplate &promptCode()
{
    static const TextTemplate code(QStringLiteral(":/model_output/zu_protected_prompt.js"));
    return code;
}

// Everything but letters, digits and "-._~" is percent-encoded, so a name cannot end the query
// value early: "a b&c.html" gives "zu_protected.php?page=a%20b%26c.html".
QString gateAddress(const QString &pageFileName)
{
    return ProtectedPagesGate::gateFileName() + QStringLiteral("?page=")
        + QString::fromLatin1(QUrl::toPercentEncoding(pageFileName));
}

} // namespace

QString ProtectedPagesGate::gateFileName()
{
    return QStringLiteral("zu_protected.php");
}

// The added ".php" makes the server run the guard, and keeps the document of "index.html"
// ("zu_protected/index.html.php") apart from the folder's own index page.
// ProtectedFileRule::protectedFiles() skips names by the same "zu_protected/" prefix, which must
// change there too.
QString ProtectedPagesGate::contentFileName(const QString &pageFileName)
{
    return QStringLiteral("zu_protected/") + pageFileName + QStringLiteral(".php");
}

// A SHA-1 in hexadecimal is 40 plain characters, so subfolders, blanks and accents of the
// published name leave the path flat. The name cannot be read back from it, which is why the gate
// script carries the whole map of names to stored files.
QString ProtectedPagesGate::storedFileName(const QString &publishedName)
{
    return QStringLiteral("zu_protected/files/")
        + QString::fromLatin1(
              QCryptographicHash::hash(publishedName.toUtf8(), QCryptographicHash::Sha1).toHex())
        + QStringLiteral(".php");
}

QString ProtectedPagesGate::digestFileName()
{
    return QStringLiteral("zu_protected/gate-digest.php");
}

QByteArray ProtectedPagesGate::digestFile(const QString &digest, const QString &decomposed)
{
    // The order of the lines is the format: digestOf() reads the first, decomposedDigestOf() the
    // second. digest must not be empty, since both readers trim leading line breaks and would then
    // take the second digest for the first.
    QByteArray lines = digest.toLatin1() + '\n';
    if (!decomposed.isEmpty())
        lines += decomposed.toLatin1() + '\n';
    return guardedFile(lines);
}

QString ProtectedPagesGate::accessFileName()
{
    return QStringLiteral("zu_protected/_.htaccess");
}

QByteArray ProtectedPagesGate::accessRules()
{
    // Apache 2.4 has mod_authz_core and reads the first block; older servers read the second.
    // Without the conditions, a directive the server does not know would make it fail on the
    // folder.
    return "# The protected pages' documents and files: read by the gate only.\n"
           "<IfModule mod_authz_core.c>\nRequire all denied\n</IfModule>\n"
           "<IfModule !mod_authz_core.c>\nOrder allow,deny\nDeny from all\n</IfModule>\n";
}

QStringList ProtectedPagesGate::listingStopFileNames()
{
    return {QStringLiteral("zu_protected/index.html"), QStringLiteral("zu_protected/files/index.html")};
}

QByteArray ProtectedPagesGate::listingStop()
{
    return "<!DOCTYPE html>\n<html><head><title>403 Forbidden</title></head><body></body></html>\n";
}

QByteArray ProtectedPagesGate::guardedDocument(const QString &document, bool runsPhp)
{
    QString body = document;
    // This has to come before the guard is put in front, or the guard's own "<?" would be printed
    // too. replace() does not look again at what it inserted: "<?xml" becomes "<?php echo '<?';
    // ?>xml", once.
    if (!runsPhp)
        body.replace(QLatin1String("<?"), QLatin1String("<?php echo '<?'; ?>"));
    // PHP drops the single line break right after "?>", so the page sent still begins with the
    // document's first character.
    const QString guard = QStringLiteral("<?php if (!defined('%1')) { http_response_code(403); "
                                         "exit; } ?>\n")
                              .arg(QLatin1String(GateConstant));
    return (guard + body).toUtf8();
}

QByteArray ProtectedPagesGate::guardedFile(const QByteArray &bytes)
{
    // The bytes follow the semicolon directly, unchanged. A reader has to skip exactly the guard's
    // length, so a line break added here would become part of every picture.
    return QByteArray(FileGuard) + bytes;
}

QString ProtectedPagesGate::passwordForm(const QString &pageFileName, const QString &prompt,
                                         const QString &homeAddress, const QString &homeText)
{
    // The page travels in the query, which leaves only the password in the posted body. An
    // apostrophe in the name is already "%27" here and cannot end the single-quoted attribute.
    const QString action = gateAddress(pageFileName);
    QString home;
    if (!homeAddress.isEmpty())
        home = QStringLiteral("<p class='zu-gate-home'><a href='") + homeAddress.toHtmlEscaped()
            + QStringLiteral("'>") + homeText.toHtmlEscaped() + QStringLiteral("</a></p>");
    return QStringLiteral("<div id='ov-password-form-layer' style='position:relative;z-index:100;"
                          "margin:auto;text-align:center;'>\n")
        + QStringLiteral("<form method='post' action='") + action.toHtmlEscaped()
        + QStringLiteral("'><br />")
        + QStringLiteral("<div id='ov-password-form-layer-label' style='font-size:16px;"
                         "border:1px solid black;padding:5px;"
                         "width:400px;margin:auto;background-color:#FFFFE0;'>")
        + prompt + QStringLiteral("</div><br />")
        // The prompt names the field for those who cannot see it beside it.
        + QStringLiteral("<input type='password' class='zuInputPassword' name='zu_password' "
                         "aria-labelledby='ov-password-form-layer-label' /><br />")
        + QStringLiteral("<input type='submit' style='width:50px' value='Ok' /></form>") + home
        // The page is XHTML: the script's "&&" and "<" stay character data.
        + QStringLiteral("</div>\n<script type=\"text/javascript\">\n//<![CDATA[\n")
        + promptCode().text() + QStringLiteral("//]]>\n</script>\n");
}

QString ProtectedPagesGate::logoutControl(const QString &pageFileName, const QString &label)
{
    // A form of its own: a button that any keyboard reaches and that its
    // text names, above the page's components wherever the page scrolls.
    static const TextTemplate control(QStringLiteral(":/model_output/zu_protected_logout.html"));
    return control.filled({{QStringLiteral("ACTION"), gateAddress(pageFileName).toHtmlEscaped()},
                           {QStringLiteral("LABEL"), label.toHtmlEscaped()}});
}

void ProtectedPagesGate::addPage(const QString &pageFileName, const QString &language)
{
    m_pages.insert(pageFileName, contentFileName(pageFileName));
    // A page without a language gets no entry at all, so pageLanguages() never returns an empty
    // one.
    if (!language.isEmpty())
        m_pageLanguages.insert(pageFileName, language);
}

QStringList ProtectedPagesGate::pageLanguages() const
{
    // The values come in the order of the page names, and the first of equal ones stays: pages a,
    // b and c in "de", "fr" and "de" give "de", "fr".
    QStringList languages = m_pageLanguages.values();
    languages.removeDuplicates();
    return languages;
}

void ProtectedPagesGate::addFile(const QString &publishedName)
{
    m_files.insert(publishedName, storedFileName(publishedName));
}

void ProtectedPagesGate::addFolder(const QString &folder)
{
    // A repeated folder would become a second alternative in the link patterns that could never
    // match, and would take up room in its group.
    if (!m_folders.contains(folder))
        m_folders.append(folder);
}

QString ProtectedPagesGate::closedPage(const QString &language, const QString &text)
{
    const QString lang = QString(language).remove(QRegularExpression(QStringLiteral("[^A-Za-z-]")));
    // Escaping comes before the line breaks are replaced; the other way round, the visitor would
    // read "<br />" as text.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\"><head><meta charset=\"utf-8\">"
                          "<meta name=\"robots\" content=\"noindex\"></head>\n<body>"
                          "<p class=\"zu-gate-closed\">%2</p></body></html>\n")
        .arg(lang, text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br />")));
}

QByteArray ProtectedPagesGate::gateScript(const ClosedPages &closed,
                                          const QMap<QString, ClosedPages> &byLanguage) const
{
    QString settings = QStringLiteral("define('%1', true);\n").arg(QLatin1String(GateConstant));
    settings += QStringLiteral("$zuPages = ") + phpArray(m_pages) + QStringLiteral(";\n");
    settings += QStringLiteral("$zuPageLanguages = ") + phpArray(m_pageLanguages)
        + QStringLiteral(";\n");
    QString closedPages = QStringLiteral("array(\n");
    // One entry for each language, such as 'de' => array('closed' => ...). The gate goes from page
    // to language through $zuPageLanguages and then looks here. Only the key passes through arg(),
    // so a "%" in the pages' texts stays as it is.
    for (auto it = byLanguage.cbegin(); it != byLanguage.cend(); ++it)
        closedPages += QStringLiteral("    %1 => ").arg(PhpStringLiteral::singleQuoted(it.key()))
            + phpArray({{QStringLiteral("closed"), it->noPlace},
                        {QStringLiteral("taken"), it->placeTaken},
                        {QStringLiteral("unwritten"), it->notWritten},
                        {QStringLiteral("key"), it->noKey}})
            + QStringLiteral(",\n");
    settings += QStringLiteral("$zuClosedPages = ") + closedPages + QStringLiteral(");\n");
    settings += QStringLiteral("$zuFiles = ") + phpArray(m_files) + QStringLiteral(";\n");
    QString folders = QStringLiteral("array(");
    for (const QString &folder : m_folders)
        folders += PhpStringLiteral::singleQuoted(folder) + QStringLiteral(", ");
    settings += QStringLiteral("$zuFolders = ") + folders + QStringLiteral(");\n");
    QString links = QStringLiteral("array(\n");
    // Files and folders go in together so that they are sorted together: with folder "album" and
    // file "album/a.jpg", the longer file name is tried first.
    for (const ProtectedFileRule::LinkPattern &rule :
         ProtectedFileRule::linkPatterns(m_files.keys() + m_folders)) {
        QStringList names;
        for (const QString &name : rule.names)
            names << PhpStringLiteral::singleQuoted(name);
        // "/" can delimit the pattern because every slash inside it is written "\/". The names
        // keep the order of the capture groups: group 1 belongs to the name at index 0, group 2 to
        // index 1.
        links += QStringLiteral("    array(%1, array(%2)),\n")
                     .arg(PhpStringLiteral::singleQuoted(QLatin1Char('/') + rule.pattern
                                                         + QLatin1Char('/')),
                          names.join(QStringLiteral(", ")));
    }
    settings += QStringLiteral("$zuLinks = ") + links + QStringLiteral(");\n");
    const auto inQuotes = &PhpStringLiteral::singleQuotedContent;
    return gateCode()
        .filled({{QStringLiteral("SETTINGS"), settings},
                 {QStringLiteral("FILE_GUARD"), QLatin1String(FileGuard)},
                 {QStringLiteral("DIGEST_FILE"), digestFileName()},
                 {QStringLiteral("CLOSED_PAGE"), inQuotes(closed.noPlace)},
                 {QStringLiteral("TAKEN_PAGE"), inQuotes(closed.placeTaken)},
                 {QStringLiteral("UNWRITTEN_PAGE"), inQuotes(closed.notWritten)},
                 {QStringLiteral("KEY_PAGE"), inQuotes(closed.noKey)}})
        .toUtf8();
}

QString ProtectedPagesGate::decomposedDigestOf(const QByteArray &text)
{
    if (!text.startsWith(FileGuard))
        return QString();
    // A file with one digest is a single line once trimmed, so the section at index 1 is empty,
    // which tells the caller there is no second form.
    return QString::fromLatin1(text.mid(int(qstrlen(FileGuard)))).trimmed().section(QLatin1Char('\n'), 1, 1).trimmed();
}

QString ProtectedPagesGate::digestOf(const QByteArray &text)
{
    if (text.startsWith(FileGuard))
        return QString::fromLatin1(text.mid(int(qstrlen(FileGuard)))).trimmed().section(QLatin1Char('\n'), 0, 0);
    // A gate of before, which held its digest itself.
    static const QRegularExpression digest(
        QStringLiteral("^\\$zuDigest = '([^'\\\\]*)';$"), QRegularExpression::MultilineOption);
    // The line must match from start to end, and its value can hold neither quote nor backslash,
    // so the capture needs no unescaping: $zuDigest = 'abc'; gives abc.
    const QRegularExpressionMatch match = digest.match(QString::fromUtf8(text));
    return match.hasMatch() ? match.captured(1) : QString();
}
