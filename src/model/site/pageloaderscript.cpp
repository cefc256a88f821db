#include "model/site/pageloaderscript.h"

#include "core/foundation/htmlcsshelpers.h"
#include "core/serialization/md5.h"

#include <QFile>
#include <QtDebug>

namespace {

// Enough of the digest to tell one version of the shared part from another.
constexpr int ChecksumLength = 10;

QString quoted(const QString &text)
{
    return QLatin1Char('"') + HtmlCssHelpers::escapeJavaScriptString(text) + QLatin1Char('"');
}

// The lines of the resource's code, trimmed, without whole lines of
// comments and empty lines.
QStringList readLines(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "the page loader script cannot be read:" << resource << file.errorString();
        return {};
    }
    QStringList code;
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
        code.append(text);
    }
    return code;
}

} // namespace

const QString &PageLoaderScript::code()
{
    // Every statement of the inline part ends with its semicolon or brace:
    // its lines join without a line break.
    static const QString code = readLines(QStringLiteral(":/model_site/pageloader.js")).join(QString());
    return code;
}

const QString &PageLoaderScript::sharedCode()
{
    static const QString code =
        readLines(QStringLiteral(":/model_site/pageloadershared.js")).join(QLatin1Char('\n'))
        + QLatin1Char('\n');
    return code;
}

const QString &PageLoaderScript::sharedChecksum()
{
    static const QString checksum = Md5::hexDigest(sharedCode()).left(ChecksumLength);
    return checksum;
}

const QString &PageLoaderScript::sharedFileName()
{
    static const QString name =
        QStringLiteral("zu_page_loader_") + sharedChecksum() + QStringLiteral(".js");
    return name;
}

QString PageLoaderScript::element(const QStringList &files, const QString &fileLanguage)
{
    // The code ends with the function it calls. Every page writes it: the
    // part before the files is made once.
    static const QString opening = QStringLiteral("<script type=\"text/javascript\">\n") + code()
                                   + QStringLiteral("([") + quoted(sharedFileName());
    QString element;
    element.reserve(opening.size() + 80 * (files.size() + 1));
    element += opening;
    for (const QString &file : files)
        element += QLatin1Char(',') + quoted(file);
    element += QStringLiteral("], ");
    // What the site's file names for the page end with.
    element += quoted(fileLanguage.isEmpty() ? QString() : QLatin1Char('_') + fileLanguage);
    element += QStringLiteral(");\n</script>\n");
    return element;
}
