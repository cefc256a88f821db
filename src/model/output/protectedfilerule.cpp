#include "model/output/protectedfilerule.h"

#include "model/output/protectedpagesgate.h"
#include "model/settings/applicationsettings.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Files a page or a script names other files in.
bool isTextFile(const QString &name)
{
    static const QStringList suffixes{"html", "htm", "php", "js", "css", "xml", "json", "txt"};
    return suffixes.contains(QFileInfo(name).suffix().toLower());
}

} // namespace

ProtectedFileRule::ProtectedFileRule(const QString &outputFolder)
    : m_outputFolder(outputFolder)
{
}

void ProtectedFileRule::setProtectedPages(const QStringList &contentFiles,
                                          const QStringList &pageFiles)
{
    m_contentFiles = contentFiles;
    m_pageFiles = QSet<QString>(pageFiles.cbegin(), pageFiles.cend());
}

void ProtectedFileRule::setRecordedFiles(const QSet<QString> &protectedPageFiles,
                                         const QSet<QString> &otherFiles)
{
    m_protectedPageFiles = protectedPageFiles;
    m_otherFiles = otherFiles;
}

void ProtectedFileRule::setImages(const QSet<QString> &images)
{
    m_images = images;
}

QString ProtectedFileRule::text(const QString &name) const
{
    QFile file(m_outputFolder + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList ProtectedFileRule::protectedFiles(const QStringList &generatedFiles) const
{
    QStringList found;
    const QString linkedFiles = ApplicationSettings::generatedFilesFolderName() + QLatin1Char('/');
    const QString gateFolder = QStringLiteral("zu_protected/");
    QStringList documents;
    for (const QString &name : m_contentFiles)
        documents << text(name);

    // Every file written for protected pages alone (their pages' own files
    // and the gate's aside): their components' folders and files. The site's
    // own pictures and linked files that the protected pages' documents
    // name count too...
    QStringList texts;
    for (const QString &name : generatedFiles) {
        if (name.startsWith(gateFolder) || name == ProtectedPagesGate::gateFileName())
            continue;
        // A protected page's own file shows its head to anyone: what it
        // names stays public.
        if (m_pageFiles.contains(name)) {
            texts << name;
            continue;
        }
        const bool linked = name.startsWith(linkedFiles);
        // A script the server runs (a form's) answers where it is; its code
        // is never served.
        const bool runs = QFileInfo(name).suffix().compare(QLatin1String("php"),
                                                           Qt::CaseInsensitive) == 0;
        if (!linked && !runs && m_protectedPageFiles.contains(name)
            && !m_otherFiles.contains(name)) {
            found << name;
            continue;
        }
        if (isTextFile(name) && !linked) {
            texts << name;
            continue;
        }
        if (!linked && !m_images.contains(name))
            continue;
        const QString base = QFileInfo(name).fileName();
        for (const QString &document : qAsConst(documents)) {
            if (document.contains(base) && ProtectedPagesGate::names(document, name)) {
                found << name;
                break;
            }
        }
    }
    // ... and no other page, style sheet or script names them.
    for (const QString &name : qAsConst(texts)) {
        if (found.isEmpty())
            break;
        const QString content = text(name);
        found.erase(std::remove_if(found.begin(), found.end(),
                                   [&content](const QString &file) {
                                       return content.contains(QFileInfo(file).fileName())
                                           && ProtectedPagesGate::names(content, file);
                                   }),
                    found.end());
    }
    return found;
}
