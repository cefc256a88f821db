/*
 * Turns the HTML pages of one language folder, with their rubrique, keyword, image and link
 * markup, into a help project and runs the help generator on it. The constructor reads the pages
 * into one text, which generateHelpFile() cuts into blocks; generatePage() writes a page for each
 * block and collects titles, keywords and file lines. buildSections() needs those titles to tell
 * which entries of the table of contents have a page, and makes pages of links for the others.
 * writeProject() comes after all of these, since it writes out what they collected. The static
 * patterns keep their last match, so captures must be read before the same pattern searches again.
 */
#include "help/helpsourcecompiler.h"

#include "core/foundation/filesystemutil.h"
#include "core/foundation/storedfilewriter.h"
#include "core/foundation/texttemplate.h"
#include "help/helptoolprocess.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

const QString HelpSourceCompiler::sManualName = QStringLiteral("manual");
const QStringList HelpSourceCompiler::sHtmlFilter = {QStringLiteral("*.html")};

const QString &HelpSourceCompiler::pageTemplate()
{
    // Loaded on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const TextTemplate page(QStringLiteral(":/help_compiler/page.html"));
    return page.text();
}

// The shared patterns are greedy as built here; the constructor sets most of them to minimal
// matching. They serve every compiler object, and each search changes their state, so two
// compilations must not run at the same time in different threads.
QRegExp HelpSourceCompiler::sRubriqueRx(QStringLiteral("<\\s*rubrique\\s.*<\\s*/\\s*rubrique\\s*>"));
QRegExp HelpSourceCompiler::sKeywordRx(QStringLiteral("<\\s*keyword\\s[^>]+>"));
QRegExp HelpSourceCompiler::sImageRx(QStringLiteral("<\\s*image.*alias=\"([^\"]+)\"(?:[^>]+)?>"));
QRegExp HelpSourceCompiler::sSrcRx(QStringLiteral("src=\"([^\"]+)\""));
QRegExp HelpSourceCompiler::sLinkRx(
    QStringLiteral("<\\s*link.*alias=\"([^\"]+)\"(?:[^>]+)?>(.+)<\\s*/\\s*link\\s*>"));
// Left greedy, and so takes everything up to the end of the line; the second capture is the text
// after "@@".
QRegExp HelpSourceCompiler::sCommentRx(QStringLiteral("(@@([^\\n]+)?)"));
QRegExp HelpSourceCompiler::sAliasRx(QStringLiteral("\\balias=\"([^\"]+)\""));
QRegExp HelpSourceCompiler::sBreakRx(QStringLiteral("<\\s*br(?:[^>]+)?>"));

namespace {

QString xmlEscaped(const QString &text)
{
    // Quotes are escaped too, so the result fits inside an attribute as well as between tags.
    return text.toHtmlEscaped();
}

QString fileLine(const QString &fileName)
{
    return QStringLiteral("<file>%1</file>").arg(xmlEscaped(fileName));
}

// Fills every "$$name" of text in one pass: a value that holds a
// placeholder's text is left as it is.
QString fillPlaceholders(const QString &text, const QMap<QString, QString> &values)
{
    QStringList names = values.keys();
    // Longer names first, so that no name is taken for the start of another.
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (QString &name : names)
        name = QRegularExpression::escape(name);
    // For a page the pattern looks for "$$" followed by charset, title or body; a "$$" before any
    // other word does not match and stays in the text.
    const QRegularExpression pattern(QStringLiteral("\\$\\$(%1)").arg(names.join(QLatin1Char('|'))));
    QString result;
    int last = 0;
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += text.midRef(last, match.capturedStart() - last);
        // The value goes to the result, which is not searched: a title that holds "$$body" appears
        // with those very characters instead of receiving the page.
        result += values.value(match.captured(1));
        last = match.capturedEnd();
    }
    // Adds what follows the last placeholder, or the whole text when there was none.
    result += text.midRef(last);
    return result;
}

// An alias names a page file in the work folder: it may not lead elsewhere.
bool isSafeAlias(const QString &alias)
{
    // The part after "#" is a place within the page and not part of the file's name, so it is cut
    // off first; "../intro" is refused, "intro#start" is accepted.
    const QString page = alias.section(QLatin1Char('#'), 0, 0);
    return !page.contains(QLatin1Char('/')) && !page.contains(QLatin1Char('\\'))
           && !page.contains(QLatin1String(".."));
}

// Replaces each match of pattern in text by what replace makes of the
// match, searching again from the start after every replacement.
template<typename Replace>
void replaceRepeatedly(QString &text, QRegExp &pattern, Replace replace)
{
    int from = 0;
    int position;
    while ((position = pattern.indexIn(text, from)) != -1) {
        const QString matched = pattern.cap(0);
        // A replacement that differs from the match must no longer match the pattern itself, or
        // the search from the start would find it again without end. The callback may read the
        // pattern's captures, as they still belong to this match.
        const QString replacement = replace(matched);
        text.replace(position, matched.size(), replacement);
        // An element that stays as it was is not looked at again.
        from = replacement == matched ? position + qMax(1, matched.size()) : 0;
    }
}

} // namespace

// Reads all pages and lists all images at once, so later changes to them are not seen by this
// object. The table of contents, the title keys and the project template are read during
// generateHelpFile(). For the source path "/m/fr/" the table of contents is "/m/manual.toc", one
// level up, where all languages share it.
HelpSourceCompiler::HelpSourceCompiler(const QString &sourcePath, const QString &collectionPath,
                                       const QString &generatorPath, const QString &outputPath)
    : mSourcePath(sourcePath)
    , mCollectionPath(collectionPath)
    , mTocFile(QDir::cleanPath(QStringLiteral("%1/../%2.toc").arg(sourcePath, sManualName)))
    , mGeneratorPath(generatorPath)
    , mOutputPath(outputPath)
{
    const QFileInfoList pages = FileSystemUtil::listFiles(mSourcePath, sHtmlFilter, true);
    for (const QFileInfo &page : pages) {
        QFile file(page.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The pages become one long text: a page file may hold several topics, and its name plays
        // no part in the names of the generated pages.
        mContent += normalizeSourcePage(QString::fromUtf8(file.readAll()));
        mContent += QLatin1Char('\n');
    }

    QStringList imageFilters;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray &format : formats)
        imageFilters << QStringLiteral("*.%1").arg(QString::fromUtf8(format));
    const QFileInfoList images = FileSystemUtil::listFiles(mSourcePath, imageFilters, true);
    for (const QFileInfo &image : images) {
        if (mImages.contains(image.fileName()))
            qWarning() << "An entry already exists for filename:" << image.fileName();
        // Images are found by bare file name, wherever they lie; of two with the same name, the
        // later one listed replaces the earlier.
        mImages.insert(image.fileName(), image.absoluteFilePath());
    }

    // Without minimal matching, ".*" would run from the first rubrique of the whole text to the
    // last closing tag and swallow every topic between them.
    for (QRegExp *pattern : {&sRubriqueRx, &sKeywordRx, &sImageRx, &sSrcRx, &sLinkRx, &sAliasRx})
        pattern->setMinimal(true);
    for (QRegExp *pattern : {&sRubriqueRx, &sKeywordRx, &sImageRx, &sLinkRx, &sAliasRx})
        pattern->setCaseSensitivity(Qt::CaseInsensitive);
}

// Brings a page saved by an HTML editor to the markup that generatePage() reads: escaped rubrique
// and keyword elements become real ones, images and anchors become image and link elements, and
// what surrounds the body is cut off.
QString HelpSourceCompiler::normalizeSourcePage(const QString &page)
{
    QString text = page;
    const auto pattern = [](const QString &source) {
        QRegExp rx(source, Qt::CaseInsensitive);
        rx.setMinimal(true);
        return rx;
    };
    QRegExp escapedRubrique = pattern(QStringLiteral("&lt;\\s*rubrique\\s.*rubrique&gt;"));
    QRegExp escapedKeyword = pattern(QStringLiteral("&lt;\\s*keyword\\s.*&gt;"));
    QRegExp image = pattern(QStringLiteral("<\\s*img\\s.*src=\"([^\"]+)\"(?:\\s[^>]+)?>"));
    QRegExp bodyStart = pattern(QStringLiteral("<\\s*body(?:\\b[^>]+)?>"));

    // Markup typed into the editor is stored escaped: it becomes tags again.
    for (QRegExp *escaped : {&escapedRubrique, &escapedKeyword}) {
        int from = 0;
        int position;
        while ((position = escaped->indexIn(text, from)) != -1) {
            // A round trip through a text document decodes the entities and drops formatting the
            // editor put inside the element. "&lt;rubrique
            // alias="intro"&gt;Intro&lt;/rubrique&gt;" becomes a real rubrique element with the
            // alias "intro" and the text "Intro".
            QTextDocument document;
            document.setHtml(escaped->cap(0));
            const QString plain = document.toPlainText();
            text.replace(position, escaped->matchedLength(), plain);
            from = position + plain.size();
        }
    }

    int from = 0;
    int position;
    while ((position = image.indexIn(text, from)) != -1) {
        QString element = image.cap(0);
        element.replace(QLatin1String("src="), QLatin1String("alias="), Qt::CaseInsensitive);
        element.replace(QLatin1String("<img"), QLatin1String("<image"), Qt::CaseInsensitive);
        // The slash is taken off before one is put on, so that both ways of closing the tag end in
        // a single "/>"; replacing ">" alone would turn "/>" into "//>".
        element.replace(QLatin1String("/>"), QLatin1String(">"));
        element.replace(QLatin1String(">"), QLatin1String("/>"));
        text.replace(position, image.matchedLength(), element);
        from = position + element.size();
    }

    // Anchors take the form of link elements, so that generatePage() has one kind of link to
    // resolve: href="intro" becomes alias="intro" here and href="intro.html" there.
    text.replace(QLatin1String("<a "), QLatin1String("<link "), Qt::CaseInsensitive);
    text.replace(QLatin1String("href="), QLatin1String("alias="), Qt::CaseInsensitive);
    text.replace(QLatin1String("</a>"), QLatin1String("</link>"), Qt::CaseInsensitive);

    const int startTag = bodyStart.indexIn(text);
    // A page without an opening body tag is taken from its first character.
    const int contentStart = startTag == -1 ? 0 : startTag + bodyStart.matchedLength();
    const QRegExp bodyEnd(QStringLiteral("<\\s*/\\s*body\\s*>"), Qt::CaseInsensitive);
    const int contentEnd = bodyEnd.lastIndexIn(text);
    // Without a closing body tag after the start, the text is returned whole, with whatever
    // precedes the body.
    if (contentEnd != -1 && contentEnd > contentStart)
        return text.mid(contentStart, contentEnd - contentStart);
    return text;
}

// Returns the attributes of an element by name, and the text between its tags under "ContentData".
// A rubrique with alias="intro" around "Intro" gives alias = "intro" and ContentData = "Intro".
MarkupAttributes HelpSourceCompiler::parseElement(const QString &element)
{
    MarkupAttributes attributes;
    // At least one character is needed between the quotes, so an attribute with an empty value is
    // missing from the result rather than present and empty.
    QRegExp attribute(QStringLiteral("((\\w+)=\"([^\"]+)\")+"));
    int from = 0;
    int position;
    while ((position = attribute.indexIn(element, from)) != -1) {
        attributes.insert(attribute.cap(2).trimmed(), attribute.cap(3).trimmed());
        from = position + attribute.matchedLength() + 1;
    }

    const int blank = element.indexOf(QLatin1Char(' '));
    if (blank == -1)
        return attributes;
    // The tag's name runs from behind the "<" to the first blank; it is escaped because it becomes
    // part of a pattern.
    const QString name = QRegExp::escape(element.mid(1, blank - 1));
    QRegExp content(QStringLiteral("(<%1.*>(.*)</%1>)").arg(name));
    // An element without a closing tag, such as a keyword, does not match and gets no ContentData.
    if (content.indexIn(element) != -1)
        attributes.insert(QStringLiteral("ContentData"), content.cap(2).trimmed());
    return attributes;
}

QString HelpSourceCompiler::removeHtmlExtension(const QString &text)
{
    // Keeps what follows the extension: "intro.html#start" becomes "intro#start", which
    // aliasToUrl() turns back into "intro.html#start".
    QString result = text;
    return result.remove(QLatin1String(".html"));
}

QString HelpSourceCompiler::balanceTags(const QString &html)
{
    // These have no closing tag and would otherwise be taken for unmatched and removed.
    static const QStringList emptyElements = {QStringLiteral("img"), QStringLiteral("br"),
                                              QStringLiteral("hr")};
    QString text = html.trimmed();
    // Each opening tag waits on the stack of its name for the closing tag
    // that pairs with it; what pairs with nothing is removed.
    QHash<QString, QList<int>> openings;
    // Positions in text of the tags to remove. Text must not change while they are collected, or
    // they would point to the wrong places.
    QList<int> unmatched;
    QRegExp tag(QStringLiteral("<\\w+|</\\w+"));
    int from = 0;
    int position;
    while ((position = tag.indexIn(text, from)) != -1) {
        from = position + tag.matchedLength();
        const QString matched = tag.cap(0).toLower();
        const bool closing = matched.contains(QLatin1Char('/'));
        QString name = matched;
        name.remove(QLatin1Char('<')).remove(QLatin1Char('/'));
        if (emptyElements.contains(name))
            continue;
        // Pairing goes by name alone: crossed tags such as "<b><i>x</b></i>" are both paired and
        // stay. In "<p><b>x</p>" the b at position 3 finds no partner, and the result is
        // "<p>x</p>".
        QList<int> &stack = openings[name];
        if (!closing)
            stack.append(position);
        else if (!stack.isEmpty())
            stack.removeLast();
        else
            unmatched.append(position);
    }
    for (const QList<int> &stack : qAsConst(openings))
        unmatched += stack;
    // Removed from the last to the first, so that a removal does not shift the positions still to
    // come.
    std::sort(unmatched.begin(), unmatched.end(), std::greater<int>());
    for (const int start : qAsConst(unmatched)) {
        const int end = text.indexOf(QLatin1Char('>'), start);
        if (end != -1)
            text.remove(start, end - start + 1);
    }
    return text;
}

// Removes the entries meant for other languages, in place: a QDomNode passed by value still refers
// to the caller's document.
void HelpSourceCompiler::filterByLocale(QDomNode node, const QString &locale)
{
    QDomNode child = node.lastChild();
    while (!child.isNull()) {
        // Fetched before the child may be removed, since a removed node no longer has siblings to
        // go on from.
        QDomNode previous = child.previousSibling();
        const QStringList locales = child.toElement()
                                        .attribute(QStringLiteral("locales"))
                                        .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // An entry that names no locale belongs to every language. With "fr;en" it stays for "fr"
        // and goes for "de", and its sub-entries go with it.
        if (locales.isEmpty() || locales.contains(locale)) {
            if (child.hasChildNodes())
                filterByLocale(child, locale);
        } else {
            node.removeChild(child);
        }
        child = previous;
    }
}

// Adds the titles for entries without a page of their own, from "manual_keys.toc" in the language
// folder; they join those that generatePage() collected.
bool HelpSourceCompiler::loadTitles()
{
    QString name = QFileInfo(mTocFile).fileName();
    name.replace(QLatin1String(".toc"), QLatin1String("_keys.toc"));
    QFile file(QStringLiteral("%1/%2").arg(mSourcePath, name));
    // The key file is optional: its absence is a success, while a file that exists but cannot be
    // opened is a failure.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // A line counts when it splits into exactly a key and a title; a title that contains "="
        // makes more parts, and the line is ignored.
        const QStringList parts = line.trimmed().split(QLatin1Char('='), Qt::SkipEmptyParts);
        if (parts.size() == 2)
            mTitles.insert(parts.at(0), parts.at(1));
    }
    return true;
}

// Builds nested section elements from lines indented with tabs. An entry is a marker character and
// a key, followed if need be by " | " and the locales it is meant for, separated by blanks.
QDomDocument HelpSourceCompiler::readTableOfContents(const QString &text) const
{
    QDomDocument document;
    QDomNode previous;
    int previousLevel = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        // Tabs alone count as indentation; leading blanks leave the level at 0.
        int level = 0;
        while (level < line.size() && line.at(level) == QLatin1Char('\t'))
            ++level;

        QString entry = line;
        QStringList locales;
        const int bar = line.indexOf(QLatin1Char('|'));
        if (bar != -1) {
            locales = line.mid(bar + 1).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // The character before the bar is dropped with it, so the format needs a blank there:
            // "#intro | fr en" gives the entry "#intro" and the locales "fr;en".
            entry = line.left(qMax(0, bar - 1));
        }
        entry = entry.trimmed();
        const QChar marker = entry.isEmpty() ? QChar() : entry.at(0);
        const QString key = entry.mid(1);

        QDomElement section = document.createElement(QStringLiteral("section"));
        // A key with a known title has a page, since at this point mTitles holds just what
        // generatePage() recorded. Other entries keep the key as their title and get no ref, by
        // which generateVirtualNodes() recognises them.
        if (marker == QLatin1Char('#') && mTitles.contains(key)) {
            section.setAttribute(QStringLiteral("title"), mTitles.value(key));
            section.setAttribute(QStringLiteral("ref"), aliasToUrl(key));
        } else {
            section.setAttribute(QStringLiteral("title"), key);
        }
        section.setAttribute(QStringLiteral("locales"), locales.join(QLatin1Char(';')));

        QDomNode parent;
        if (previous.isNull()) {
            parent = document;
        } else if (level == previousLevel) {
            parent = previous.parentNode();
        } else if (level > previousLevel) {
            parent = previous;
        } else {
            // Climbs one parent for each level given up, then one more to reach the parent of that
            // ancestor. After entries A, B and C at levels 0, 1 and 2, an entry at level 0 climbs
            // from C to A and is added to A's parent, the document.
            QDomNode reached = previous;
            for (int up = previousLevel - level; up > 0 && !reached.parentNode().isNull(); --up)
                reached = reached.parentNode();
            parent = reached.parentNode().isNull() ? QDomNode(document) : reached.parentNode();
        }
        parent.appendChild(section);
        previous = section;
        previousLevel = level;
    }
    return document;
}

// Writes the page of one block, which is a rubrique element followed by its content, and records
// its title, keywords and files for the later steps. The steps edit the same text in turn, so
// their order matters.
bool HelpSourceCompiler::generatePage(const QString &block)
{
    QString text = block;

    if (sRubriqueRx.indexIn(text) == -1) {
        qWarning() << "Can't find rubrique in \n" << block;
        return false;
    }
    const QString rubrique = sRubriqueRx.cap(0);
    text.remove(sRubriqueRx.pos(0), rubrique.size());
    text = text.trimmed();
    const MarkupAttributes page = parseElement(rubrique);
    const QString alias = page.value(QStringLiteral("alias"));
    // Checked before the alias is used to build the path of the file to write.
    if (!isSafeAlias(alias)) {
        qWarning() << "Topic alias names a file outside the help:" << alias;
        return false;
    }
    const QString pageName = aliasToUrl(alias);
    if (!page.isEmpty()) {
        // Recorded for readTableOfContents(), which takes a title found here as the sign that the
        // page exists.
        mTitles.insert(alias, page.value(QStringLiteral("ContentData")));
        mFiles << fileLine(pageName);
    }

    MarkupAttributes keyword;
    int lastKeyword = -1;
    int position;
    while ((position = sKeywordRx.indexIn(text)) != -1) {
        lastKeyword = position;
        const QString element = sKeywordRx.cap(0);
        // Taking the element out is what lets the loop end, as each search starts again from the
        // beginning.
        text.remove(position, element.size());
        text = text.trimmed();
        keyword = parseElement(element);
        if (page.isEmpty())
            continue;
        // One element may carry several names: "Save;Export" gives the entries "save" and
        // "export", both leading to this page.
        const QStringList names = keyword.value(QStringLiteral("name"))
                                      .toLower()
                                      .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &name : names) {
            mKeywords << QStringLiteral("<keyword name=\"%1\" ref=\"%2\" />")
                             .arg(xmlEscaped(name), xmlEscaped(pageName));
        }
    }

    // The breaks that spaced the keywords out in the editor go with them;
    // without a break after them, none is removed.
    if (lastKeyword != -1) {
        // The position was noted before the element was removed and the text trimmed, so it may
        // now lie past the end.
        const int breakAt = sBreakRx.indexIn(text, qMin(lastKeyword, text.size()));
        if (breakAt != -1) {
            const int end = breakAt + sBreakRx.matchedLength();
            QString head = text.left(end);
            head.remove(sBreakRx);
            text = head + text.mid(end);
        }
    }
    // The last break of the page goes too, whether or not there were keywords.
    const int lastBreak = sBreakRx.lastIndexIn(text);
    if (lastBreak != -1)
        text.remove(lastBreak, sBreakRx.matchedLength());

    while ((position = sImageRx.indexIn(text)) != -1) {
        const QString matched = sImageRx.cap(0);
        const QString path = sImageRx.cap(1);
        const QString name = QFileInfo(path).fileName();
        QString element = matched;
        // Once renamed to img, the element no longer matches the pattern, so the next search finds
        // the next image.
        element.replace(QLatin1String("<image "), QLatin1String("<img "), Qt::CaseInsensitive);
        element.replace(QLatin1String("alias="), QLatin1String("src="), Qt::CaseInsensitive);
        const int src = sSrcRx.indexIn(element);
        if (src != -1) {
            // The folder part is dropped because all images land directly in the work folder:
            // "pics/a.png" is shown as "a.png".
            element.replace(src, sSrcRx.matchedLength(),
                            QStringLiteral("src=\"%1\"").arg(QFileInfo(sSrcRx.cap(1)).fileName()));
        }
        text.replace(position, matched.size(), element);

        // An address with a scheme or an absolute path makes the page fail, and with it the whole
        // help file.
        if (!QUrl(path).scheme().isEmpty() || !QFileInfo(path).isRelative()) {
            qWarning() << "Image file path is not relative:" << path;
            return false;
        }
        mFiles << fileLine(name);
        QString source = QDir::cleanPath(QStringLiteral("%1/%2").arg(mSourcePath, name));
        const QString target = QDir::cleanPath(QStringLiteral("%1/%2").arg(mCollectionPath, name));
        // A file directly in the source folder comes first, then the image of that name found by
        // the constructor. For an unknown name the source is empty and the copy below fails.
        if (!QFile::exists(source))
            source = mImages.value(name);
        const QString targetFolder = QFileInfo(target).absolutePath();
        if (!QDir().mkpath(targetFolder)) {
            qWarning() << "Can't create target directory" << targetFolder;
            return false;
        }
        // An image used by several pages is copied once: QFile::copy() does not overwrite, so an
        // existing target has to be accepted beforehand.
        if (!QFile::exists(target) && !QFile::copy(source, target)) {
            qWarning() << "Can't find/copy image: " << source << target;
            return false;
        }
    }

    replaceRepeatedly(text, sLinkRx, [](const QString &matched) {
        QString link = matched;
        // Reads the capture of the match that replaceRepeatedly() has just found, so sLinkRx must
        // not be used for another search before this line.
        const QString target = aliasToUrl(sLinkRx.cap(1));
        link.replace(QLatin1String("<link "), QLatin1String("<a "), Qt::CaseInsensitive);
        int from = 0;
        int at;
        while ((at = sAliasRx.indexIn(link, from)) != -1) {
            const QString href = QStringLiteral("href=\"%1\"").arg(target);
            link.replace(at, sAliasRx.matchedLength(), href);
            from = at + href.size();
        }
        link.replace(QLatin1String("</link>"), QLatin1String("</a>"), Qt::CaseInsensitive);
        return link;
    });

    while ((position = sCommentRx.indexIn(text)) != -1) {
        const int length = sCommentRx.matchedLength();
        QString comment = sCommentRx.cap(2);
        // Without an "@" left in the comment, the replaced text cannot match the pattern again and
        // the loop ends.
        comment.replace(QLatin1Char('@'), QLatin1Char('-'));
        text.replace(position, length, QStringLiteral("<!-- %1 -->").arg(comment.trimmed()));
    }

    // Comes after the images have become img elements: a remaining image element has no closing
    // tag and would be removed as unmatched.
    const QString body = balanceTags(text);
    const QString pagePath = QStringLiteral("%1/%2").arg(mCollectionPath, pageName);
    StoredFileWriter file(pagePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Can't open file for writing: " << pagePath;
        qWarning() << page;
        qWarning() << keyword;
        return false;
    }
    const QString title = page.value(QStringLiteral("ContentData"));
    // The body may hold any text, even that of a placeholder, since the values are filled in
    // without being searched.
    const QString html = fillPlaceholders(
        pageTemplate(), {{QStringLiteral("charset"), QStringLiteral("utf-8")},
                        {QStringLiteral("title"), title},
                        {QStringLiteral("body"), body}});
    file.write(html.toUtf8());
    return file.commit();
}

bool HelpSourceCompiler::buildSections()
{
    QFile tocFile(mTocFile);
    if (!tocFile.open(QIODevice::ReadOnly))
        return false;
    const QString locale = QDir(mSourcePath).dirName();
    // Must come before loadTitles(): an entry whose title stands just in the key file would
    // otherwise get a ref to a page that nobody has written.
    QDomDocument document = readTableOfContents(QString::fromUtf8(tocFile.readAll()));
    // Done before the virtual pages are made, so that they do not link to entries of other
    // languages.
    filterByLocale(document, locale);
    if (!loadTitles()) {
        qWarning() << "Can't parse virtual toc keys";
        return false;
    }
    if (!generateVirtualNodes(document)) {
        qWarning() << "Can't parse virtual toc";
        return false;
    }
    mSections = document.toString(1).trimmed();
    // A table of contents with no entry left for this language counts as a failure.
    return !mSections.isEmpty();
}

// Gives every entry without a ref a page that lists links to its direct sub-entries. The children
// are handled first, because their final titles and refs go into their parent's links.
bool HelpSourceCompiler::generateVirtualNodes(QDomNode node)
{
    QString links;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!generateVirtualNodes(child)) {
            qWarning() << "Can't parse virtual node";
            return false;
        }
        const QDomElement element = child.toElement();
        // The extension comes off because the link passes through generatePage(), where
        // aliasToUrl() puts it back.
        links += QStringLiteral(" <link alias=\"%1\" class=\"lien\">%2</link><br />\n")
                     .arg(removeHtmlExtension(element.attribute(QStringLiteral("ref"))),
                          element.attribute(QStringLiteral("title")));
    }

    QDomElement element = node.toElement();
    // Nothing to make for the document itself, which is not an element, nor for an entry that has
    // its page.
    if (element.isNull() || !element.attribute(QStringLiteral("ref")).isEmpty())
        return true;
    const QString intro = mTitles.contains(QStringLiteral("internal_links"))
                              ? mTitles.value(QStringLiteral("internal_links"))
                              : QStringLiteral("See this links :");
    const QString key = element.attribute(QStringLiteral("title"));
    const QString title = mTitles.value(key);
    // Written in the markup of the source pages, so that generatePage() records and writes it like
    // any other topic.
    const QString block = QStringLiteral("<rubrique alias=\"%1\">%2</rubrique>\n<br /><br />\n%3<br />\n%4")
                              .arg(key, title, intro, links);
    if (!generatePage(block)) {
        qWarning() << element.tagName() << "Can't parse virtual node rubrique\n" << block;
        return false;
    }
    // Replaces the key by what the project needs: the entry "tools" with the title "Tools" now has
    // that title and the ref "tools.html", ready for its parent's links.
    element.setAttribute(QStringLiteral("title"), title);
    element.setAttribute(QStringLiteral("ref"), aliasToUrl(key));
    return true;
}

// Runs all steps for the language and stops at the first that fails. The text read by the
// constructor is worked on as a copy, so the method can be called again.
bool HelpSourceCompiler::generateHelpFile()
{
    const QString locale = QDir::toNativeSeparators(QDir::cleanPath(mSourcePath))
                               .section(QDir::separator(), -1, -1)
                               .toLower();
    // QLocale falls back to the C locale for a name it does not know. Such a folder is skipped as
    // a success, so that HelpManualCompilation::compile() goes on with the next language.
    if (QLocale(locale).language() == QLocale::C) {
        qWarning() << "Skipping bad locale" << locale;
        return true;
    }

    mSections.clear();
    mTitles.clear();
    mKeywords.clear();
    mFiles.clear();
    QString text = mContent;

    // The work folder is shared by the languages: files left by an earlier one would keep their
    // content where copies do not overwrite, and make copyRequiredFiles() fail.
    if (!QDir(mCollectionPath).exists()) {
        if (!QDir().mkpath(mCollectionPath)) {
            qWarning() << "Can't mkpath mCollectionPath";
            return false;
        }
    } else if (!emptyWorkFolder()) {
        return false;
    }

    QStringList blocks;
    while (!text.isEmpty()) {
        const int start = sRubriqueRx.indexIn(text);
        if (start == -1)
            break;
        // Searching from one character further on finds the next rubrique, where the current block
        // ends; the last block takes the rest of the text.
        const int next = sRubriqueRx.indexIn(text, start + 1);
        if (next == -1) {
            blocks << text.trimmed();
            text.clear();
        } else {
            blocks << text.mid(start, next - start).trimmed();
            text.remove(start, next - start);
        }
        text = text.trimmed();
    }
    // All pages come before the table of contents, which looks up their titles.
    for (const QString &block : qAsConst(blocks)) {
        if (!generatePage(block)) {
            qWarning() << "Can't parse block: " << block;
            return false;
        }
    }
    if (!buildSections()) {
        qWarning() << "Can't parse toc";
        return false;
    }
    if (!copyRequiredFiles())
        return false;

    const QString projectPath = QStringLiteral("%1/%2.qhp").arg(mCollectionPath, sManualName);
    if (!writeProject(projectPath))
        return false;

    // Relative to the work folder, in which the generator runs; for "/m/fr/" it is
    // "../generated/fr.qch".
    const QString outputPath = QStringLiteral("../generated/%1.qch").arg(QDir(mSourcePath).dirName());
    QFile oldOutput(QStringLiteral("%1/%2").arg(mCollectionPath, outputPath));
    // Removed beforehand, so that an older help file is not taken for the result when the
    // generator fails.
    if (oldOutput.exists() && !oldOutput.remove()) {
        qWarning() << "Can't delete existing help file:" << oldOutput.errorString();
        return false;
    }
    return runGenerator(outputPath);
}

bool HelpSourceCompiler::emptyWorkFolder() const
{
    const QFileInfoList files = FileSystemUtil::listFiles(mCollectionPath, QStringList(), true);
    for (const QFileInfo &info : files) {
        QFile file(info.absoluteFilePath());
        if (!file.remove()) {
            qWarning().noquote() << file.errorString();
            return false;
        }
    }
    return true;
}

bool HelpSourceCompiler::copyRequiredFiles()
{
    static const QStringList required = {QStringLiteral("header.png"),
                                         QStringLiteral("headerright.png"),
                                         QStringLiteral("up.png"),
                                         QStringLiteral("documentation.css")};
    for (const QString &name : required) {
        // These files lie beside the language folders and are shared by all languages.
        const QString source = QStringLiteral("%1/../%2").arg(mSourcePath, name);
        if (!QFile::exists(source)) {
            qWarning() << "You miss a required file" << source;
            return false;
        }
        const QString destination = QStringLiteral("%1/%2").arg(mCollectionPath, name);
        // Does not overwrite, so it relies on the emptied work folder and fails when a page has
        // already brought an image of the same name.
        if (!QFile::copy(source, destination)) {
            qWarning() << "Can't copy" << source << destination;
            return false;
        }
        mFiles << fileLine(name);
    }
    return true;
}

bool HelpSourceCompiler::writeProject(const QString &projectPath)
{
    QFile source(QStringLiteral("%1/../%2.qhp").arg(mSourcePath, sManualName));
    if (!source.open(QIODevice::ReadOnly)) {
        qWarning() << "Can't copy sourceManualProject";
        return false;
    }
    const QString projectTemplate = QString::fromUtf8(source.readAll());

    const QPair<QString, QString> application = applicationInfo();
    // The sections, keywords and files must be complete by now. The name in APP_NAME is the one
    // that helpFilterName() puts before the language.
    const QString project = fillPlaceholders(
        projectTemplate, {{QStringLiteral("APP_NAME"), application.first},
                          {QStringLiteral("VERSION"), application.second},
                          {QStringLiteral("LOCALE"), QDir(mSourcePath).dirName()},
                          {QStringLiteral("SECTIONS"), mSections},
                          {QStringLiteral("KEYWORDS"), mKeywords.join(QLatin1Char('\n'))},
                          {QStringLiteral("FILES"), mFiles.join(QLatin1Char('\n'))}});

    StoredFileWriter file(projectPath);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Can't open fileManualProject";
        return false;
    }
    file.write(project.toUtf8());
    if (!file.commit()) {
        qWarning() << "Can't write fileManualProject";
        return false;
    }
    return true;
}

bool HelpSourceCompiler::runGenerator(const QString &outputPath) const
{
    // Both paths given to the generator are relative and hold because it is started in the work
    // folder.
    HelpToolProcess generator(mGeneratorPath,
                              {QStringLiteral("./%1.qhp").arg(sManualName), QStringLiteral("-o"),
                               outputPath},
                              mCollectionPath);
    switch (generator.run()) {
    case HelpToolProcess::NotStarted:
        qWarning() << "Can't start generator" << generator.commandText();
        return false;
    case HelpToolProcess::NotFinished:
        qWarning() << "Can't finish generator";
        return false;
    case HelpToolProcess::Failed:
        qWarning() << "Generator bad exit code" << generator.exitCode();
        return false;
    case HelpToolProcess::Succeeded:
        break;
    }
    return true;
}

QString HelpSourceCompiler::aliasToUrl(const QString &alias)
{
    // Web addresses stay as they are, and an empty alias stays empty instead of becoming ".html".
    if (alias.startsWith(QLatin1String("http")) || alias.isEmpty())
        return alias;
    if (!alias.contains(QLatin1Char('#')))
        return alias + QLatin1String(".html");
    // The extension belongs before the anchor: "intro#start" becomes "intro.html#start".
    const QStringList parts = alias.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    return QStringLiteral("%1.html#%2").arg(parts.value(0), parts.value(1));
}

QPair<QString, QString> HelpSourceCompiler::applicationInfo()
{
    // Takes the first word and a number directly after it: "Quillora4 2.1" gives "quillora4" and
    // "2.1", while "My Tool 3" gives "my" and the default "1.0".
    static const QRegularExpression pattern(QStringLiteral("(\\w+)(\\s+[\\.\\d]+)?"));
    const QString applicationName = QCoreApplication::applicationName();
    QString name;
    QString version;
    const QRegularExpressionMatch match = pattern.match(applicationName);
    if (match.hasMatch()) {
        name = match.captured(1);
        version = match.captured(2);
    }
    // Reached when the application name holds no letter, digit or underscore; it is then used as
    // it is.
    if (name.isEmpty())
        name = applicationName;
    if (version.isEmpty())
        version = QStringLiteral("1.0");
    // The version was captured with the blanks before it, which are trimmed here.
    return qMakePair(name.trimmed().toLower(), version.trimmed().toLower());
}
