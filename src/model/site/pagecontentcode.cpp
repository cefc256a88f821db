#include "model/site/pagecontentcode.h"

#include <QRegularExpression>

namespace {

// The handlers the program writes on its own elements: its links call the
// runtime (or wait for it) only once clicked, and the forms' fields keep a
// mark of their own.
bool isProgramHandler(const QString &name, const QString &value)
{
    if (name == QLatin1String("onclick")) {
        return value.startsWith(QLatin1String("return zuOnClick("))
               || value.startsWith(QLatin1String("zuLaunchFunction(function(){"))
               || value == QLatin1String("return false;") || value == QLatin1String("return false")
               || value == QLatin1String("void(0)");
    }
    if (name == QLatin1String("onfocus"))
        return value == QLatin1String("this.focused=true;");
    if (name == QLatin1String("onblur"))
        return value == QLatin1String("this.focused=false;");
    return false;
}

bool holdsForeignHandler(const QString &content)
{
    // An attribute starts after a blank, a slash or the quote that ends the
    // attribute before it.
    static const QRegularExpression handler(
        QStringLiteral("[\\s\"'/]on([a-z]+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]*))"),
        QRegularExpression::CaseInsensitiveOption);
    auto found = handler.globalMatch(content);
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        QString value = match.captured(2);
        if (value.isEmpty())
            value = match.captured(3);
        if (value.isEmpty())
            value = match.captured(4);
        const QString name = QStringLiteral("on") + match.captured(1).toLower();
        if (!isProgramHandler(name, value))
            return true;
    }
    return false;
}

bool holdsScriptAddress(const QString &content)
{
    // The program's own empty address of a link that only acts through
    // the runtime.
    static const QRegularExpression address(QStringLiteral("javascript\\s*:(?!void\\(0\\)\")"),
                                            QRegularExpression::CaseInsensitiveOption);
    return address.match(content).hasMatch();
}

} // namespace

bool PageContentCode::runsWhileRead(const QString &content)
{
    return content.contains(QLatin1String("<script"), Qt::CaseInsensitive)
           || holdsForeignHandler(content) || holdsScriptAddress(content);
}
