#include "components/text/trelmmoduletext.h"

#include "components/text/textsettings.h"
#include "components/text/trelmdatarichtext.h"
#include "core/graphicsutils.h"

#include <QTextDocument>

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
