#pragma once

#include "core/serialization/xmlmapping.h"
#include "model/resources/filereference.h"

#include <QString>
#include <QVector>

class GlobalHTMLGenerationContext;
class ProjectGeneration;
class WebProject;

// The library files of the installation (scripts, style sheets, pictures,
// PHP helpers) that generated sites use, each with the CRC-16 of its
// content as modification id. Stored in the project file as
// "static_files", but rebuilt from the installation whenever a site opens.
class LibrariesResource : public XmlMapping
{
public:
    explicit LibrariesResource(WebProject *project = nullptr);

    QString elementName() const override;
    // The files under "resources", one "OBJECT" each.
    void xmlSerialize(XmlMappingContext *ctx) override;

    WebProject *project() const { return m_project; }
    const QVector<FileReference> &files() const { return m_files; }
    void addFile(const FileReference &file) { m_files.append(file); }
    void clearFiles() { m_files.clear(); }

    // The installation's library folder, relative to the working folder
    // (the installation folder once the program runs), ending with "/".
    static QString fileResourcesFolder();

    // Lists every readable file of the library folder again, depth first.
    // Always 0.
    int rebuild();

    // The address of the listed file name (its whole relative path, letter
    // case counting). local: the file in the installation, as a file path
    // with "#" encoded, for the application's own web views; otherwise the
    // name and "?v=" with its modification id, as generated pages load it.
    // Empty when the name is not listed.
    QString libraryFileUrl(const QString &name, bool local = false) const;
    // The line that loads the listed file name, by its ending (".js",
    // ".css", ".png", letter case aside), ending with a line feed; a
    // deferred script runs once the document is read. Empty for any other
    // ending and for a name that is not listed.
    QString includeTag(const QString &name, bool local = false, bool deferred = false) const;

    // Copies into the run's output folder the listed files that the library
    // groups recorded by the run need and whose content the output does not
    // hold yet. Every file the site needs is listed with the run, copied or
    // not; a file that cannot be copied is reported and left out.
    void copyLibraries(GlobalHTMLGenerationContext *context, ProjectGeneration *generation) const;

    // The prefixes of the listed names that a site with these library
    // groups does not get.
    static QStringList excludedPrefixes(const QStringList &groups);

private:
    // A library copied as it is; a PHP script with its places filled.
    static bool copyLibrary(const QString &source, const QString &target);
    void scanFolder(const QString &relativePath);
    const FileReference *find(const QString &name) const;

    WebProject *m_project;
    QVector<FileReference> m_files;
};
