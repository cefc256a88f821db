#include "model/site/pageloaderscript.h"

#include "core/foundation/htmlcsshelpers.h"
#include "core/serialization/md5.h"

#include <QFile>
#include <QtDebug>

namespace {

// Enough of the digest to tell one version of the shared part from another.
constexpr int ChecksumLength = 8;
// How the inline part reads the page's files: one text, the files apart
// by a space, each written without the start it shares with the one
// before (at most SharedMost characters), whose length its first letter
// gives from NoneShared on, and with its first ".js?v=" and its first
// "quillora_" (the program's own scripts) written short. The letter after
// '[' would be a backslash, which a JavaScript string escapes: one
// character less is shared instead.
constexpr char16_t NoneShared = u'@';
constexpr int SharedMost = u'~' - NoneShared;
constexpr int Escaped = u'\\' - NoneShared;
const QLatin1String Shortened[][2] = {{QLatin1String(".js?v="), QLatin1String("*")},
                                      {QLatin1String("quillora_"), QLatin1String("!")}};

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

// A file's address as the inline part reads it back: the characters it
// takes for its own are written as URLs write them.
QString packedFile(const QString &file)
{
    QString packed = QString(file)
                         .replace(QLatin1Char(' '), QLatin1String("%20"))
                         .replace(QLatin1Char('*'), QLatin1String("%2A"))
                         .replace(QLatin1Char('!'), QLatin1String("%21"));
    for (const auto &shortened : Shortened) {
        const int at = packed.indexOf(shortened[0]);
        if (at != -1)
            packed.replace(at, shortened[0].size(), shortened[1]);
    }
    return packed;
}

QString packedFiles(const QStringList &files)
{
    QString packed;
    QString previous;
    for (const QString &address : files) {
        const QString file = packedFile(address);
        int shared = 0;
        while (shared < SharedMost && shared < file.size() && shared < previous.size()
               && file.at(shared) == previous.at(shared))
            ++shared;
        if (shared == Escaped)
            --shared;
        if (!packed.isEmpty())
            packed += QLatin1Char(' ');
        packed += QChar(char16_t(NoneShared + shared)) + file.mid(shared);
        previous = file;
    }
    return packed;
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
    static const QString opening =
        QStringLiteral("<script type=\"text/javascript\">") + code() + QLatin1Char('(');
    QString element;
    element.reserve(opening.size() + 40 * (files.size() + 1));
    element += opening;
    element += quoted(packedFiles(QStringList(sharedFileName()) + files));
    // What the site's file names for the page end with.
    element += QLatin1Char(',')
               + quoted(fileLanguage.isEmpty() ? QString() : QLatin1Char('_') + fileLanguage);
    element += QStringLiteral(")</script>\n");
    return element;
}
