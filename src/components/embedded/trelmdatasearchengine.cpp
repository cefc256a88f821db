#include "components/embedded/trelmdatasearchengine.h"

#include "model/site/publishedtexts.h"
#include "components/button/trelmdatabutton.h"
#include "components/embedded/trelmlanguagedatasearchengine.h"
#include "components/embedded/trelmmodulesearchengine.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/values/richtextstyle.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/search/searchindexresource.h"
#include "model/site/webproject.h"

#include <QSize>

QUILLORA_XML_CLASS_NAME(TrelmDataSearchEngine);

namespace {

// Room kept at the left of the button: the narrowest field plus the gap.
constexpr int FieldRoom = 45;
constexpr int ButtonGap = 5;
constexpr int MaximumButtonHeight = 30;
constexpr int MaximumFieldHeight = 15;
// The height a browser's text field adds to its text: 1 px of padding and
// 2 px of frame above and below.
constexpr int PublishedFieldFrame = 6;

} // namespace

TrelmDataSearchEngine::TrelmDataSearchEngine()
{
    button_graphics.textStyle().setFontSize(12);
}

TrelmDataSearchEngine::~TrelmDataSearchEngine() = default;

XmlMapping *TrelmDataSearchEngine::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataSearchEngine *>(other);
    if (!source || source == this)
        return this;
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    button_width = source->button_width;
    button_graphics = source->button_graphics;
    return this;
}

WysiwygModuleGeneric *TrelmDataSearchEngine::createModule()
{
    return new TrelmModuleSearchEngine;
}

void TrelmDataSearchEngine::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("background"), &background);
    mapInt(ctx, QStringLiteral("button_width"), &button_width);
    mapObject(ctx, QStringLiteral("button_graphics"), &button_graphics);
}

void TrelmDataSearchEngine::applyOperation(ResourceReferenceOperation *operation)
{
    TrelmDataGeneric::applyOperation(operation);
    button_graphics.applyOperation(operation);
}

bool TrelmDataSearchEngine::hasBackground() const
{
    return false;
}

ButtonGraphicProperties &TrelmDataSearchEngine::buttonLook()
{
    return button_graphics;
}

int TrelmDataSearchEngine::buttonLookParts() const
{
    // The search button leads nowhere and is never active.
    return Pictograms | Texts;
}

QString *TrelmDataSearchEngine::buttonText(const QString &language, Text text, bool create)
{
    TrelmLanguageDataSearchEngine *record = languageData(language, create);
    if (!record)
        return nullptr;
    return text == Label ? &record->label : &record->tooltip;
}

TrelmLanguageDataSearchEngine *TrelmDataSearchEngine::languageData(const QString &language,
                                                                   bool create)
{
    return dynamic_cast<TrelmLanguageDataSearchEngine *>(WysiwygDataGeneric::languageData(
        language, create, TrelmLanguageDataSearchEngine::registeredName));
}

QString TrelmDataSearchEngine::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context)
        return QString();
    // The generating thread only reads the component: a language without
    // a label of its own shows the first language's, and gets no record.
    QString label;
    QString tooltip;
    const PublishedTexts texts(this, context, TrelmLanguageDataSearchEngine::registeredName);
    if (const auto *record = texts.as<TrelmLanguageDataSearchEngine>()) {
        label = record->label;
        tooltip = record->tooltip;
    }
    const int boxWidth = geometry.size.width();
    const int boxHeight = geometry.size.height();
    const int buttonHeight = qMin(boxHeight, MaximumButtonHeight);
    const int buttonWidth = qMin(button_width, boxWidth - FieldRoom);
    const QString buttonStyle = QLatin1String("position:absolute;left:")
                                + QString::number(boxWidth - buttonWidth)
                                + QLatin1String("px;top:")
                                + QString::number((boxHeight - buttonHeight) / 2)
                                + QLatin1String("px;height:") + QString::number(buttonHeight)
                                + QLatin1String("px;");
    const QString button = TrelmDataButton::buttonHtml(
        context, &button_graphics, QSize(buttonWidth, buttonHeight), label, tooltip, buttonStyle,
        QStringLiteral("zu-js-action"));

    const int fieldHeight = qMin(boxHeight - 4, MaximumFieldHeight);
    const int fieldTop = (boxHeight - fieldHeight) / 2;
    const int fieldWidth = boxWidth - buttonWidth - ButtonGap - 3;

    QString html = QStringLiteral("<div class=\"zu-comp zu-search-engine\" style=\"");
    html += sizeCss(context, geometry.z);
    html += QLatin1String("\"><input ");
    // The editor's rendering shows the browser's search field; published
    // pages keep a plain text field the page script styles.
    html += context->isInternalPreview() ? QLatin1String("type=\"search\"")
                                         : QLatin1String("type=\"text\"");
    // The field is named by what its button says, which stands beside it.
    const QString name = (label.trimmed().isEmpty() ? tooltip : label).simplified();
    if (!name.isEmpty())
        html += QLatin1String(" aria-label=\"") + HtmlCssHelpers::toHtmlEntities(name, false)
                + QLatin1Char('"');
    html += QLatin1String(" style=\"position:absolute;top:") + QString::number(fieldTop)
            + QLatin1String("px;");
    if (context->isInternalPreview()) {
        html += QLatin1String("width:") + QString::number(fieldWidth) + QLatin1String("px;height:")
                + QString::number(fieldHeight) + QLatin1String("px;");
    } else {
        // Sized with its frame, so that the gap before the button stays
        // free whatever frame the browser gives a text field; as tall as
        // the field and the usual frame.
        html += QLatin1String("box-sizing:border-box;width:")
                + QString::number(boxWidth - buttonWidth - ButtonGap) + QLatin1String("px;height:")
                + QString::number(fieldHeight + PublishedFieldFrame) + QLatin1String("px;");
    }
    html += QLatin1String("\" />");
    html += button;
    html += QLatin1String("</div>");
    return html;
}

void TrelmDataSearchEngine::generateElement(HTMLGenerationContext *context, int zIndex)
{
    if (!context)
        return;
    button_graphics.registerStateImages(context);
    if (GlobalHTMLGenerationContext *global = context->globalContext())
        global->searchEngineUsed = true;
    appendPlacedHtml(context, zIndex);
}

QString TrelmDataSearchEngine::indexDeclaration(const HTMLGenerationContext *page,
                                                const WebProject *site)
{
    if (!page)
        return QString();
    const QString language =
        page->language().isEmpty() && site ? site->messageLanguage() : page->language();
    const SearchIndexResource *index = site ? site->searchIndex() : nullptr;
    // The preview asks for a fresh copy of the index each time.
    const int suffix = page->isPreview() ? 0 : 5;
    return QStringLiteral("ZU_declareSearchIndex('zu_search_index_") + language
           + QStringLiteral(".js?v=") + (index ? index->modificationId() : QString())
           + QStringLiteral("'+urlSuffixe(") + QString::number(suffix) + QStringLiteral("));\n");
}
