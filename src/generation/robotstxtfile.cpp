/*
 * Builds the text of robots.txt, writes it and stamps it. The text is an optional managed part,
 * made from the project's pages, followed by the user's own content. Writing and stamping both go
 * through buildContent, so the stamp describes the same text as the file as long as the pages and
 * settings stay unchanged in between.
 */
#include "generation/robotstxtfile.h"

#include "core/foundation/filesystemutil.h"
#include "model/output/generatedfile.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "model/output/globalhtmlgenerationcontext.h"

#include <QStringList>


RobotsTxtFile::RobotsTxtFile()
{
    setFileName(QStringLiteral("robots.txt"));
    // Off for a new site.
    setContentValid(false);
}

RobotsTxtFile::~RobotsTxtFile() = default;

void RobotsTxtFile::xmlSerialize(XmlMappingContext *ctx)
{
    GenerationResource::xmlSerialize(ctx);
    mapString(ctx, QStringLiteral("content"), &m_content);
    mapBool(ctx, QStringLiteral("is_enabled"), &m_isEnabled);
    mapBool(ctx, QStringLiteral("auto_manage"), &m_autoManage);
}

void RobotsTxtFile::refresh()
{
    setContentValid(m_isEnabled);
}

bool RobotsTxtFile::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    return writeFile(context ? context->project() : nullptr, context, path);
}

void RobotsTxtFile::updateStamp(WebProject *project, const GlobalHTMLGenerationContext *context)
{
    Q_UNUSED(context)
    stamp().setModificationId(checksumId(buildContent(project)));
}

QString RobotsTxtFile::checksumId(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    const quint16 checksum = qChecksum(bytes.constData(), uint(bytes.size()));
    // The casts extend the sign to 64 bits: checksum 0x1234 gives "1234", but 0xfffe becomes -2
    // and gives "fffffffffffffffe".
    return QString::number(quint64(qint64(qint16(checksum))), 16);
}

QString RobotsTxtFile::buildContent(WebProject *project) const
{
    QString text;
    if (m_autoManage) {
        text = QStringLiteral("User-agent: *\nDisallow:\n\n");
        QStringList excluded;
        if (project) {
            const SiteLanguageSettings &languages = project->languageSettings();
            // A site with one language still needs one pass, made with an empty code.
            const QStringList codes = languages.isMultilanguage() ? languages.languageCodes()
                                                                  : QStringList{QString()};
            const QStringList pages = project->pageFileNames(WebProject::Pages);
            for (const QString &code : codes) {
                for (const QString &name : pages) {
                    WebPageData *page = project->loadPage(name, true);
                    if (!page)
                        continue;
                    // A page is left out of the list only if none of the three conditions holds;
                    // any one of them is enough to forbid it.
                    if (!page->isPasswordProtected() && !page->isIgnoredBySitemap()
                        && !page->isUnderConstruction(nullptr))
                        continue;
                    const QString file = project->pageHtmlFileName(page, code, false);
                    // Languages may share a file name, so each is listed once.
                    if (!file.isEmpty() && !excluded.contains(file))
                        excluded.append(file);
                }
            }
        }
        if (!excluded.isEmpty()) {
            text += QStringLiteral("\nUser-agent: *\n");
            for (const QString &file : qAsConst(excluded)) {
                text += QStringLiteral("Disallow: ");
                // Paths in the rules start at the site's root: "private.html" becomes "Disallow:
                // /private.html", while "/private.html" gets no second slash.
                if (!file.startsWith(QLatin1Char('/')))
                    text += QLatin1Char('/');
                text += file + QLatin1Char('\n');
            }
        }
    }
    // Without auto-management the result is exactly the user's text.
    return text + m_content;
}

bool RobotsTxtFile::writeFile(WebProject *project, const GlobalHTMLGenerationContext *context,
                              const QString &path)
{
    Q_UNUSED(context)
    const QByteArray bytes = buildContent(project).toUtf8();
    FileSystemUtil::createPathForFile(path);
    GeneratedFile file(path);
    if (!file.open())
        return false;
    if (!file.write(bytes)) {
        file.cancel();
        return false;
    }
    return file.commit();
}
