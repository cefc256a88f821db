/*
 * Holds one language's markup for a text component and derives its other forms: page HTML, plain
 * text, glyph and search indexing, and a PNG drawn from it. The derived texts are read from the
 * markup when asked for, not stored in the record. The component is handed in by the caller, since
 * unid, box size and link colours live there. For the image, applyOperation() names img_text after
 * the component, and in a generation run prepareTextImage() lists the file and has saveTextImage()
 * and renderTextImage() draw it when the last publication lacks it.
 */
#include "components/text/trelmlanguagedatarichtext.h"

#include "core/foundation/containedfile.h"

#include "components/text/attributedtextcache.h"
#include "components/text/richtextconversion.h"
#include "components/text/richtextglyphcollector.h"
#include "components/text/richtextlinkrewriter.h"
#include "components/text/richtextpagehtmlwriter.h"
#include "components/text/richtextplaintextwriter.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmmoduletext.h"
#include "core/foundation/storedfilewriter.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/search/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"

#include <QImage>
#include <QPainter>
#include <QTextDocument>

QUILLORA_XML_CLASS_NAME(TrelmLanguageDataRichText);

TrelmLanguageDataRichText::TrelmLanguageDataRichText()
{
    img_text.setPreferredFormat(QStringLiteral("JPG_PNG"));
    // Cleared last, so that a new record starts with its image counted as unmodified.
    img_text.setModified(false);
}

TrelmLanguageDataRichText::~TrelmLanguageDataRichText() = default;

XmlMapping *TrelmLanguageDataRichText::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmLanguageDataRichText *>(other);
    // A null or a record of another class fails the cast and goes to the base class. For a
    // matching record the base copy is not called, so lang is copied here too, and a field added
    // to this class needs its own line below.
    if (!source)
        return TrelmLanguageDataGeneric::copyFrom(other);
    lang = source->lang;
    text = source->text;
    img_text = source->img_text;
    img_text_tooltip = source->img_text_tooltip;
    return this;
}

void TrelmLanguageDataRichText::xmlSerialize(XmlMappingContext *ctx)
{
    TrelmLanguageDataGeneric::xmlSerialize(ctx);
    mapString(ctx, QStringLiteral("text"), &text);
    mapObject(ctx, QStringLiteral("img_text"), &img_text);
    mapString(ctx, QStringLiteral("img_text_tooltip"), &img_text_tooltip);
}

QString TrelmLanguageDataRichText::pageHtml(const HTMLElementTemplateContext *context,
                                            const TrelmDataRichText *component,
                                            bool *hasLinks) const
{
    // In a run, a text that several pages or languages show is read once,
    // and the faces of all its texts are worked out once.
    const HTMLGenerationContext *page = context ? context->pageContext() : nullptr;
    const GlobalHTMLGenerationContext *run = page ? page->globalContext() : nullptr;
    // Without a page context, or outside a run, both caches are null and the writer works on the
    // text alone.
    RichTextPageHtmlWriter writer(context, text, component,
                                  run ? &run->runCache<AttributedTextCache>() : nullptr,
                                  run ? &run->runCache<RichTextFaceCache>() : nullptr);
    writer.parse();
    // Asked after parse(), which is what goes through the text.
    if (hasLinks)
        *hasLinks = writer.hasLink();
    return writer.output();
}

QString TrelmLanguageDataRichText::plainText() const
{
    RichTextPlainTextWriter writer(text);
    writer.parse();
    return writer.output();
}

bool TrelmLanguageDataRichText::showsText() const
{
    // Most texts show a letter or a digit in their first run: found
    // outside the tags and the character references, it is in the plain
    // text as it stands. Only a text without one is read whole.
    const QString &marker = AttributedTextReader::currentMarker;
    // With the marker in front, "<p>Hi" returns true at "H", while the letters of "p" and of
    // "&nbsp;" are skipped as tag and reference. The scan starts behind the marker so that its own
    // characters never count as words.
    if (text.startsWith(marker)) {
        bool inTag = false;
        bool inReference = false;
        for (int i = marker.size(); i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (inTag)
                inTag = c != QLatin1Char('>');
            else if (inReference)
                inReference = c != QLatin1Char(';');
            else if (c == QLatin1Char('<'))
                inTag = true;
            else if (c == QLatin1Char('&'))
                inReference = true;
            else if (c.isLetterOrNumber())
                return true;
        }
    }
    // Also decides for texts without the marker and for texts of punctuation alone: "!" is no
    // letter or digit, yet it is more than a blank.
    return !plainText().trimmed().isEmpty();
}

QString TrelmLanguageDataRichText::textImageFileName(const TrelmDataRichText *component) const
{
    if (!component)
        return QString();
    // With the unid "AB12" and the language "fr" this gives "zu_AB12_fr_text.png", so the
    // languages of one component do not overwrite each other's image.
    QString name = QStringLiteral("zu_") + component->unid + QLatin1Char('_');
    if (!lang.isEmpty())
        name += lang + QLatin1Char('_');
    return name + QStringLiteral("text.png");
}

QString TrelmLanguageDataRichText::textImagePublishedName(const TrelmDataRichText *component) const
{
    const QString published = img_text.publishedId();
    return published.isEmpty() ? textImageFileName(component) : published;
}

bool TrelmLanguageDataRichText::renderTextImage(const TrelmDataRichText *component,
                                                QImage *image) const
{
    if (!component || !image)
        return false;
    const QRect area = component->textRect();
    const int inset = component->textInset();
    const QSize size = component->geometry.size;

    QTextDocument document;
    loadMarkupIntoDocument(&document, text);
    TrelmModuleText::applyLinkStyle(component, &document);
    TrelmModuleText::applyDocumentMargin(&document);
    document.setPageSize(QSizeF(area.width(), 100000));
    // Lines break at the width of the text area and the text runs on downward; what passes the
    // lower edge of the image is cut off.
    document.setTextWidth(area.width());

    *image = QImage(QSize(qMax(0, size.width() - 2 * inset), qMax(0, size.height() - 2 * inset)),
                    QImage::Format_ARGB32);
    // The new image's pixels are uninitialised, and SourceOut below weighs the drawing by how
    // transparent a pixel still is, so they must all start at 0. A 200 x 100 box with an inset of
    // 8 gives 184 x 84 pixels; a box 16 wide gives width 0 and a null image.
    image->fill(0);
    // Nothing to draw counts as success here, but saveTextImage() still fails on it, because Qt
    // does not save a null image.
    if (image->isNull())
        return true;
    QPainter painter(image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOut);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The empty rectangle means no clipping: the whole document is drawn.
    document.drawContents(&painter, QRectF());
    painter.end();
    return true;
}

bool TrelmLanguageDataRichText::saveTextImage(const TrelmDataRichText *component,
                                              const QString &path) const
{
    QImage image;
    if (!renderTextImage(component, &image))
        return false;
    StoredFileWriter file(path);
    // commit() is reached only once the whole PNG has been written.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG", -1) || !file.commit()) {
        qWarning("error img creation !");
        return false;
    }
    return true;
}

bool TrelmLanguageDataRichText::prepareTextImage(HTMLGenerationContext *page,
                                                 const TrelmDataRichText *component)
{
    ProjectGeneration *generation = page ? page->generation() : nullptr;
    if (!generation || !component)
        return false;
    const QString name = textImagePublishedName(component);
    // The name may come from the stored published id, so it is checked before it becomes an output
    // path; a refused name is neither listed nor written.
    if (!ProjectGeneration::isPlainRelativePath(name))
        return false;
    // Listed before the unchanged test, so that an image that is not drawn again still belongs to
    // the run's files.
    generation->addGeneratedFile(name);
    if (generation->isElementUnchanged(page, &img_text, name))
        return true;
    generation->registerGeneratedFile(name, false);
    ContainedFile target(generation->outputBound(), generation->outputFilePath(name));
    // The image is written to the path the opened target gives, not to one built again from the
    // name.
    if (target.openForWriting() && saveTextImage(component, target.openedPath()))
        return true;
    generation->noteWriteFailure(name, target.errorString());
    // Taken back from the synchronisation status: the next run draws it again.
    generation->reportFailedElement(name);
    return false;
}

void TrelmLanguageDataRichText::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    auto *component = dynamic_cast<TrelmDataRichText *>(operation->currentElement);
    if (component && component->display_text_as_image) {
        // Compared with the name built from unid and language, not with the published one, so a
        // copied component with a new unid gets a new image name here.
        const QString name = textImageFileName(component);
        if (!name.isEmpty() && name != img_text.imageName()) {
            img_text.setImageName(name);
            // A new name is a new image: it gets its own id at once, so
            // that the run can tell it apart from the last publication.
            img_text.commitModification();
        }
        // RETRIEVE_ALL_IMAGE_REF is not handed this image, though its name has been brought up to
        // date above.
        if (operation->type() != ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF
            && img_text.hasImage()) {
            operation->visitImage(img_text, operation->ownerName());
        }
    }

    switch (operation->type()) {
    case ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH:
        if (TrelmDataGeneric::textVectorEnabled() && operation->fontGlyphIndex) {
            RichTextGlyphCollector collector(text, operation->fontGlyphIndex.get());
            collector.parse();
        }
        break;
    case ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE:
        if (operation->searchIndex)
            operation->searchIndex->indexText(lang, plainText(), QString(), 1);
        break;
    // Operations other than the two indexations go through the links of the text.
    default: {
        // In a run, the text read here is read once for its pages too.
        GlobalHTMLGenerationContext *run = operation->generationContext();
        RichTextLinkRewriter rewriter(operation, text,
                                      run ? &run->runCache<AttributedTextCache>() : nullptr);
        rewriter.run();
        // The stored markup is replaced only when a link changed and the operation rewrites
        // markup; otherwise it stays character for character.
        if (rewriter.isChanged() && rewriter.rewritesMarkup())
            text = rewriter.output();
        break;
    }
    }
}

bool TrelmLanguageDataRichText::takeMissingTexts(const TrelmLanguageDataGeneric &source)
{
    const auto *other = dynamic_cast<const TrelmLanguageDataRichText *>(&source);
    if (!other)
        return false;
    bool taken = false;
    // A text of blanks counts as missing. The source's markup is taken whole, formatting included,
    // never merged.
    if (!showsText() && other->showsText()) {
        text = other->text;
        taken = true;
    }
    // fillBlank() stands first because || would skip it once a text had been taken, leaving the
    // tooltip blank.
    return fillBlank(img_text_tooltip, other->img_text_tooltip) || taken;
}
