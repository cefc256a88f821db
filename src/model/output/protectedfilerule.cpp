#include "model/output/protectedfilerule.h"

#include "model/output/protectedpagesgate.h"
#include "model/settings/applicationsettings.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// What stands before and after a name where a page names a file: a quote
// (of an attribute, a string or a template literal), "(", "=" (an unquoted
// attribute), a blank, a comma, or a path's "./" and "../"; after it, a
// quote, "?", "#", ")", a blank, a comma, the ">" that ends a tag, or the
// end.
const char NameBefore[] = "(?<=[\"'`(=\\s,]|\\.\\/)";
const char NameAfter[] = "(?=[\"'`?#)\\s,>]|$)";

// How many names, and how many characters of their forms, one pattern of
// the gate holds: a pattern stays far below the 64 K units a PCRE build of
// the smallest link size compiles, and a document is read a few times only.
const int NamesPerPattern = 40;
const int PatternLength = 16000;

// Files a page or a script names other files in.
bool isTextFile(const QString &name)
{
    static const QStringList suffixes{"html", "htm", "php", "js", "css", "xml", "json", "txt"};
    return suffixes.contains(QFileInfo(name).suffix().toLower());
}

// A template's own rendering, which only the local preview shows: it is
// never sent, so what it names is named by no published page.
bool isTemplateRendering(const QString &name)
{
    static const QRegularExpression rendering(
        QRegularExpression::anchoredPattern(QStringLiteral(".*\\.wtml.*\\.html")));
    return rendering.match(name).hasMatch();
}

bool isAsciiLetterOrDigit(ushort code)
{
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')
           || (code >= '0' && code <= '9');
}

// A hexadecimal digit of an escape, in either case.
QString hexDigit(int value)
{
    const QChar digit = QLatin1Char("0123456789ABCDEF"[value & 0xf]);
    if (value < 10)
        return QString(digit);
    return QLatin1Char('[') + digit + digit.toLower() + QLatin1Char(']');
}

} // namespace

QString ProtectedFileRule::formsOf(const QString &publishedName)
{
    QString pattern;
    for (int i = 0; i < publishedName.size(); ++i) {
        const QChar c = publishedName.at(i);
        const ushort code = c.unicode();
        if (isAsciiLetterOrDigit(code)) {
            pattern += c;
            continue;
        }
        int length = 1;
        if (c.isHighSurrogate() && i + 1 < publishedName.size()
            && publishedName.at(i + 1).isLowSurrogate())
            length = 2;
        const QString character = publishedName.mid(i, length);
        i += length - 1;
        QStringList forms;
        // As it is: an ASCII character escaped for the pattern, any other
        // as itself (its UTF-8 bytes for PHP). A "%" that two hexadecimal
        // digits follow is an escape of another character, not itself:
        // "a%20b.pdf" as it stands names "a b.pdf".
        if (code < 0x20 || code == 0x7f)
            forms << QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        else if (c == QLatin1Char('%'))
            forms << QStringLiteral("%(?![0-9A-Fa-f]{2})");
        else if (code < 0x80)
            forms << QLatin1Char('\\') + character;
        else
            forms << character;
        QString escapes;
        for (const char byte : character.toUtf8())
            escapes += QLatin1Char('%') + hexDigit(uchar(byte) >> 4) + hexDigit(uchar(byte));
        forms << escapes;
        if (c == QLatin1Char(' '))
            forms << QStringLiteral("\\+");
        else if (c == QLatin1Char('&'))
            forms << QStringLiteral("&amp;");
        else if (c == QLatin1Char('\''))
            forms << QStringLiteral("&#0*39;") << QStringLiteral("&#[xX]0*27;") << QStringLiteral("&apos;");
        pattern += QStringLiteral("(?:") + forms.join(QLatin1Char('|')) + QLatin1Char(')');
    }
    return pattern;
}

QString ProtectedFileRule::fixedPart(const QString &publishedName)
{
    QString longest;
    QString current;
    for (const QChar c : publishedName + QLatin1Char(' ')) {
        if (isAsciiLetterOrDigit(c.unicode())) {
            current += c;
            continue;
        }
        if (current.size() > longest.size())
            longest = current;
        current.clear();
    }
    return longest;
}

bool ProtectedFileRule::names(const QString &text, const QString &publishedName)
{
    if (publishedName.isEmpty() || !text.contains(fixedPart(publishedName)))
        return false;
    const QRegularExpression name(QLatin1String(NameBefore) + formsOf(publishedName)
                                  + QLatin1String(NameAfter));
    return name.match(text).hasMatch();
}

bool ProtectedFileRule::mentions(const QString &text, const QString &publishedName)
{
    if (publishedName.isEmpty() || !text.contains(fixedPart(publishedName)))
        return false;
    return QRegularExpression(formsOf(publishedName)).match(text).hasMatch();
}

QList<ProtectedFileRule::LinkPattern> ProtectedFileRule::linkPatterns(QStringList publishedNames)
{
    publishedNames.removeAll(QString());
    // The longest first, so that of two names where one begins the other,
    // the whole one is taken.
    std::stable_sort(publishedNames.begin(), publishedNames.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QList<LinkPattern> patterns;
    LinkPattern group;
    QStringList alternatives;
    int length = 0;
    const auto close = [&] {
        if (alternatives.isEmpty())
            return;
        group.pattern = QLatin1String(NameBefore) + QStringLiteral("(?:")
                        + alternatives.join(QLatin1Char('|')) + QLatin1Char(')')
                        + QLatin1String(NameAfter);
        patterns << group;
        group = LinkPattern();
        alternatives.clear();
        length = 0;
    };
    for (const QString &name : qAsConst(publishedNames)) {
        const QString alternative = QLatin1Char('(') + formsOf(name) + QLatin1Char(')');
        if (alternatives.size() >= NamesPerPattern
            || (!alternatives.isEmpty() && length + alternative.size() > PatternLength))
            close();
        alternatives << alternative;
        group.names << name;
        length += alternative.size() + 1;
    }
    close();
    return patterns;
}

ProtectedFileRule::ProtectedFileRule(const QString &outputFolder)
    : m_outputFolder(outputFolder)
{
}

void ProtectedFileRule::setProtectedPages(const QStringList &contentFiles,
                                          const QStringList &pageFiles)
{
    m_contentFiles = contentFiles;
    m_pageFiles = QSet<QString>(pageFiles.cbegin(), pageFiles.cend());
}

void ProtectedFileRule::setRecordedFiles(const QSet<QString> &protectedPageFiles,
                                         const QSet<QString> &otherFiles)
{
    m_protectedPageFiles = protectedPageFiles;
    m_otherFiles = otherFiles;
}

void ProtectedFileRule::setImages(const QSet<QString> &images)
{
    m_images = images;
}

QString ProtectedFileRule::text(const QString &name) const
{
    QFile file(m_outputFolder + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList ProtectedFileRule::protectedFiles(const QStringList &generatedFiles) const
{
    QStringList found;
    const QString linkedFiles = ApplicationSettings::generatedFilesFolderName() + QLatin1Char('/');
    const QString gateFolder = QStringLiteral("zu_protected/");
    QStringList documents;
    for (const QString &name : m_contentFiles)
        documents << text(name);

    // Every file listed for protected pages alone: what their components
    // name (their pictures, the site's files they link to, their folders
    // and files), and the gate's aside. A picture or linked file the run
    // listed for no page counts when a protected page's document mentions
    // it in any form, whatever stands around it...
    QStringList texts;
    for (const QString &name : generatedFiles) {
        if (name.startsWith(gateFolder) || name == ProtectedPagesGate::gateFileName()
            || isTemplateRendering(name))
            continue;
        // A protected page's own file shows its head to anyone: what it
        // names stays public.
        if (m_pageFiles.contains(name)) {
            texts << name;
            continue;
        }
        const bool linked = name.startsWith(linkedFiles);
        // A script the server runs (a form's) answers where it is; its code
        // is never served.
        const bool runs = QFileInfo(name).suffix().compare(QLatin1String("php"),
                                                           Qt::CaseInsensitive) == 0;
        // What an open page or the site itself lists is public.
        const bool listedElsewhere = m_otherFiles.contains(name);
        if (!runs && m_protectedPageFiles.contains(name) && !listedElsewhere) {
            found << name;
            continue;
        }
        if (isTextFile(name) && !linked) {
            texts << name;
            continue;
        }
        if (listedElsewhere || (!linked && !m_images.contains(name)))
            continue;
        for (const QString &document : qAsConst(documents)) {
            if (mentions(document, name)) {
                found << name;
                break;
            }
        }
    }
    // ... and no other page, style sheet or script names them.
    for (const QString &name : qAsConst(texts)) {
        if (found.isEmpty())
            break;
        const QString content = text(name);
        found.erase(std::remove_if(found.begin(), found.end(),
                                   [&content](const QString &file) {
                                       return names(content, file);
                                   }),
                    found.end());
    }
    return found;
}
