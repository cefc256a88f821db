#pragma once

// What the fuzzers feed their input to, shared with tst_fuzzcorpus, which
// replays the seed corpus in every build. Each target returns an empty text,
// or what went wrong. The targets over records, colours, backups, shop
// answers and served paths have headers of their own.

#include "components/text/richtextdata.h"
#include "components/text/richtextdocument.h"
#include "components/text/richtextlayout.h"
#include "components/text/richtextlexer.h"
#include "components/text/richtextmarkupwriter.h"
#include "model/values/hyperlink.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "publishing/vfs/remotelistingentry.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace FuzzTargets {

// A site folder holding the page file the reader is given.
struct PageSite
{
    PageSite()
    {
        project.projectContext().setRootFolder(folder.path() + QLatin1Char('/'));
        QDir().mkpath(project.projectContext().pagesFolder());
    }

    QTemporaryDir folder;
    WebProject project;
};

// Reads data as a page file of the site. A page that reads is written; what
// was written must read again and be written the same.
inline QString readPage(PageSite &site, const QByteArray &data)
{
    const QString name = QStringLiteral("fuzz.wpml");
    {
        QFile file(site.project.projectContext().pagesFolder() + name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
            return QStringLiteral("the page file could not be written");
    }
    const std::unique_ptr<WebPageData> page(site.project.loadPage(name, false));
    if (!page)
        return QString();

    const QString tag = QStringLiteral("web_page");
    const QString written = page->toXmlString(tag, true);
    WebPageData reread(&site.project, name);
    if (!reread.fromXmlString(written, tag))
        return QStringLiteral("the written page does not read:\n") + written;
    const QString rewritten = reread.toXmlString(tag, true);
    if (rewritten != written)
        return QStringLiteral("the page is written differently once read back:\n") + written
               + QStringLiteral("\n---\n") + rewritten;
    return QString();
}

// A record holding one link, as components do.
class LinkHolder : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override { mapObject(ctx, QStringLiteral("link"), &link); }

    HyperLink link;
};

// Reads data as a link text. A text that reads as a page or a file link
// must be one the check for such links takes in. What the link composes
// must read back to a link that composes the same text, and its stored
// form, once read, must be read and written the same again.
inline QString readLinkText(const QByteArray &data)
{
    HyperLink link;
    const QString input = QString::fromUtf8(data);
    link.fromUrlText(input);
    if ((link.isPageLink() || link.isFileLink()) && !HyperLink::mayHoldPageOrFileLink(input))
        return QStringLiteral("the page or file link \"%1\" is passed over").arg(input);
    const QString text = link.toUrlText(nullptr);
    HyperLink again;
    again.fromUrlText(text);
    const QString textAgain = again.toUrlText(nullptr);
    if (textAgain != text)
        return QStringLiteral("link text \"%1\" reads back as \"%2\"").arg(text, textAgain);

    const QString tag = QStringLiteral("dump");
    LinkHolder holder;
    holder.link = link;
    LinkHolder read;
    if (!read.fromXmlString(holder.toXmlString(tag, true), tag))
        return QStringLiteral("the stored link does not read");
    const QString stored = read.toXmlString(tag, true);
    LinkHolder readAgain;
    if (!readAgain.fromXmlString(stored, tag))
        return QStringLiteral("the stored link does not read:\n") + stored;
    const QString storedAgain = readAgain.toXmlString(tag, true);
    if (storedAgain != stored)
        return QStringLiteral("the stored link changes once read back:\n") + stored
               + QStringLiteral("\n---\n") + storedAgain;
    return QString();
}

// Reads data (one byte a character) as rich-text markup: first through the
// scanner alone, then into a document with three links to resolve. Every
// token but the last takes at least one byte, and every item at least one
// character of the markup.
inline QString readRichTextMarkup(const QByteArray &data)
{
    RichTextLexer lexer(data);
    int tokens = 0;
    while (lexer.nextToken() != RichTextLexer::EndOfInput) {
        if (++tokens > data.size())
            return QStringLiteral("the scanner gives more tokens than the input has bytes");
    }

    RichTextLinkList links;
    for (int i = 0; i < 3; ++i) {
        HyperLink link;
        if (i != 1)
            link.setWebUrl(QStringLiteral("https://example.org/"));
        links.append(link);
    }
    RichTextData record;
    record.setContent(QString::fromLatin1(data), links);
    RichTextDocument document;
    RichTextLinkList resolved;
    record.toDocument(&document, &resolved);
    if (document.size() > data.size())
        return QStringLiteral("the document has more items than the markup has characters");
    for (int i = 0; i < document.size(); ++i) {
        const int link = document.item(i)->format().link();
        if (link < -1 || link >= links.size() || link == 1)
            return QStringLiteral("item %1 has link %2").arg(i).arg(link);
    }
    return QString();
}

// Reads every line of data as a line of a remote folder listing. A line
// that is read names a part of that line and a size and time in range.
inline QString readListing(const QByteArray &data)
{
    const QList<QByteArray> lines = data.split('\n');
    for (const QByteArray &line : lines) {
        RemoteListingEntry entry;
        if (!parseListingLine(entry, line.constData(), line.size()))
            continue;
        if (!entry.name || entry.nameLength < 0 || entry.name < line.constData()
            || entry.name + entry.nameLength > line.constData() + line.size())
            return QStringLiteral("the name lies outside the line: ") + QString::fromLatin1(line);
        if (entry.size < 0 || entry.time < 0)
            return QStringLiteral("a negative size or time: ") + QString::fromLatin1(line);
    }
    return QString();
}

namespace Detail {

// The characters of a document, paragraph ends as line feeds.
inline QString documentText(const RichTextDocument &document)
{
    QString text;
    for (int i = 0; i < document.size(); ++i) {
        const RichTextItem *item = document.item(i);
        text += item->isParagraphEnd() ? QStringLiteral("\n") : item->text();
    }
    return text;
}

} // namespace Detail

// Lays out data as rich-text markup (one byte a character) in an area whose
// size the first two bytes give. The layout's results stay inside the
// document, and the markup written from the layout reads back as the same
// characters. Needs a GUI application (fonts).
inline QString layOutRichText(const QByteArray &data)
{
    if (data.size() < 2)
        return QString();
    const QRect area(0, 0, 1 + uchar(data.at(0)) * 4, 1 + uchar(data.at(1)) * 4);
    RichTextLinkList links;
    for (int i = 0; i < 3; ++i) {
        HyperLink link;
        link.setWebUrl(QStringLiteral("https://example.org/%1").arg(i));
        links.append(link);
    }
    RichTextData record;
    record.setContent(QString::fromLatin1(data.mid(2)), links);
    RichTextDocument document;
    RichTextLinkList resolved;
    record.toDocument(&document, &resolved);

    RichTextLayout layout(&document, &resolved, &area);
    layout.layout(true);
    const int exceeding = layout.firstExceedingItem();
    if (exceeding < -1 || exceeding >= qMax(1, document.size()))
        return QStringLiteral("the first exceeding item %1 is outside the document").arg(exceeding);
    int previous = -1;
    for (int k = 0; k < layout.wrapMarkCount(); ++k) {
        const int mark = layout.wrapMark(k);
        // A line that keeps nothing marks the item before it (-1 at the start).
        if (mark < previous || mark >= document.size())
            return QStringLiteral("wrap mark %1 is %2").arg(k).arg(mark);
        previous = mark;
    }

    const QString written = RichTextMarkupWriter::write(layout, true);
    RichTextData again;
    again.setContent(written, resolved);
    RichTextDocument reread;
    again.toDocument(&reread);
    if (Detail::documentText(reread) != Detail::documentText(document))
        return QStringLiteral("the written markup reads back as other characters:\n") + written;
    return QString();
}

} // namespace FuzzTargets
