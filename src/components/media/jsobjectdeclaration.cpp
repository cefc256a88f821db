/*
 * Writes pieces of JavaScript and attribute text for embedding movies. jsObjectDeclaration()
 * builds an object whose values, and whose keys where needed, pass through jsStringLiteral();
 * movieEmbedScript() wraps a finished script, either for the page or as an element of its own.
 */
#include "components/media/jsobjectdeclaration.h"

#include "core/foundation/htmlcsshelpers.h"
#include "model/output/htmlelementtemplatecontext.h"

#include <QRegularExpression>

QString jsObjectDeclaration(const QString &name, const QMap<QString, QString> &entries)
{
    // Anchored at the very end: "$" alone would also accept a key ending in
    // a line feed.
    static const QRegularExpression identifier(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z_$][A-Za-z0-9_$]*")));
    QString result = QStringLiteral("var ") + name + QStringLiteral(" = {\n");
    bool first = true;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (!first)
            result += QStringLiteral(",\n");
        first = false;
        // bgcolor stays bare, while a key such as my-key is quoted because the hyphen would read
        // as a minus.
        result += identifier.match(it.key()).hasMatch() ? it.key() : jsStringLiteral(it.key());
        result += QLatin1Char(':') + jsStringLiteral(it.value());
    }
    result += QStringLiteral("}\n");
    return result;
}

QString jsStringLiteral(const QString &text)
{
    return QLatin1Char('"') + HtmlCssHelpers::escapeJavaScriptString(text) + QLatin1Char('"');
}

QString singleQuotedAttributeValue(const QString &text)
{
    return HtmlCssHelpers::toAttributeText(text).replace(QLatin1Char('\''),
                                                         QLatin1String("&#39;"));
}

QString movieEmbedScript(HTMLElementTemplateContext *context, const QString &script)
{
    // An empty result means the page has accepted the script; when addStartCode() returns false,
    // the inline element below is used, just as without a context.
    if (context
        && context->addStartCode(QStringLiteral("(function() {\n") + script
                                 + QStringLiteral("})();\n")))
        return QString();
    return QStringLiteral("<script type=\"text/javascript\">\n<!--\n") + script
           + QStringLiteral("-->\n</script>\n");
}
