#include "model/site/pageloaderscript.h"

#include "core/foundation/htmlcsshelpers.h"

#include <QFile>
#include <QtDebug>

namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('"') + HtmlCssHelpers::escapeJavaScriptString(text) + QLatin1Char('"');
}

QString readCode()
{
    QFile file(QStringLiteral(":/model_site/pageloader.js"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "the page loader script cannot be read:" << file.errorString();
        return QString();
    }
    QString code;
    bool inComment = false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString text = line.trimmed();
        if (inComment) {
            inComment = !text.endsWith(QLatin1String("*/"));
            continue;
        }
        if (text.startsWith(QLatin1String("/*"))) {
            inComment = !text.endsWith(QLatin1String("*/"));
            continue;
        }
        if (text.isEmpty() || text.startsWith(QLatin1String("//")))
            continue;
        code += text + QLatin1Char('\n');
    }
    return code;
}

} // namespace

const QString &PageLoaderScript::code()
{
    static const QString code = readCode();
    return code;
}

QString PageLoaderScript::element(const QStringList &files, const QString &fileLanguage)
{
    // The code ends with the function it calls, and its line. Every page
    // writes it: the part before the files is made once.
    static const QString opening = QStringLiteral("<script type=\"text/javascript\">\n")
                                   + code().chopped(1) + QStringLiteral("([");
    QString element;
    element.reserve(opening.size() + 80 * (files.size() + 1));
    element += opening;
    for (int i = 0; i < files.size(); ++i) {
        if (i > 0)
            element += QStringLiteral(",\n");
        element += quoted(files.at(i));
    }
    element += QStringLiteral("], ");
    element += quoted(fileLanguage);
    element += QStringLiteral(");\n</script>\n");
    return element;
}
