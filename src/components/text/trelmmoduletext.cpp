#include "components/text/trelmmoduletext.h"

#include "components/text/textsettings.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/richtextconversion.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "core/graphicsutils.h"
#include "editor/wysiwygcomponent.h"
#include "editor/wysiwygscene.h"
#include "editor/wysiwygview.h"

#include <QGraphicsView>
#include <QTextDocument>
#include <QTextEdit>

namespace {

const QString DumpTag = QStringLiteral("dump");

} // namespace

TrelmModuleText::TrelmModuleText() = default;

TrelmModuleText::~TrelmModuleText()
{
    delete mTextEdit;
}

TrelmDataRichText *TrelmModuleText::textData() const
{
    return dynamic_cast<TrelmDataRichText *>(data());
}

void TrelmModuleText::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    initializingWebKitRenderer();
}

void TrelmModuleText::paintComponent(QPainter *painter)
{
    paintWebKitRendering(painter);
}

bool TrelmModuleText::isRotatable() const
{
    return true;
}

bool TrelmModuleText::canEditInPlace() const
{
    return true;
}

QStringList TrelmModuleText::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorText_general"), QStringLiteral("InspectorBackground"),
            QStringLiteral("InspectorGeometry")};
}

QString TrelmModuleText::inspectorTitle() const
{
    return tr("Text properties");
}

QTextEdit *TrelmModuleText::textEdit() const
{
    return mTextEdit;
}

void TrelmModuleText::setInPlaceEditing(bool on)
{
    if (!on) {
        commitDocument();
        delete mTextEdit;
        return;
    }
    TrelmDataRichText *text = textData();
    if (!text || mTextEdit)
        return;
    WysiwygComponent *component = item();
    WysiwygScene *scene = component ? dynamic_cast<WysiwygScene *>(component->itemScene()) : nullptr;
    WysiwygView *view = scene ? scene->view() : nullptr;

    mTextEdit = new QTextEdit(view ? view->viewport() : nullptr);
    mTextEdit->setFrameStyle(0);
    mTextEdit->setLineWrapMode(QTextEdit::WidgetWidth);
    mTextEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QTextDocument *document = mTextEdit->document();
    applyDocumentMargin(document);
    applyLinkStyle(text, document);
    loadMarkupIntoDocument(document, text->languageData(getCurrentLangCode(), true)->text);
    document->setModified(false);
    if (view && component) {
        const QRect box = view->mapFromScene(component->sceneBoundingRect()).boundingRect();
        mTextEdit->setGeometry(box);
        mTextEdit->show();
        mTextEdit->setFocus();
    }
}

void TrelmModuleText::commitDocument()
{
    WysiwygComponent *component = item();
    WysiwygScene *scene = component ? dynamic_cast<WysiwygScene *>(component->itemScene()) : nullptr;
    auto *reference = dynamic_cast<TrelmDataRichText *>(referenceData());
    if (!mTextEdit || !scene || !reference || !mTextEdit->document()->isModified())
        return;
    reference->languageData(getCurrentLangCode(), true)->text =
        markupFromDocument(*mTextEdit->document());
    scene->pushPropertyChangeCommand({component}, {reference->toXmlString(DumpTag, true)});
}

void TrelmModuleText::applyLinkStyle(const TrelmDataRichText *data, QTextDocument *document)
{
    if (!document)
        return;
    const TextSettings defaults;
    const TextSettings &settings = data ? data->data : defaults;
    QString rule = QStringLiteral("a {color:#")
        + GraphicsUtils::colorToHex(settings.normal_link_color.color(), false) + QLatin1Char(';');
    if (!settings.normal_link_underlined)
        rule += QStringLiteral("text-decoration:none;");
    rule += QStringLiteral(" }");
    document->setDefaultStyleSheet(rule);
}

void TrelmModuleText::applyDocumentMargin(QTextDocument *document)
{
    if (document)
        document->setDocumentMargin(2);
}
