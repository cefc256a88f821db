#pragma once

// Whole-site generation runs for tests: one run of a SiteFolder into its
// "$preview" folder (or another), as a preview (or a publication), with the
// run's console lines, and the installation
// folder holding the script libraries every generated site takes.

#include "generation/sitefolderfixture.h"

#include "support/generationrun.h"
#include "support/testfiles.h"

#include "model/output/projectgeneration.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

class WebSiteSynchronizationStatus;

struct SiteRun
{
    explicit SiteRun(SiteFolder &site, WebSiteSynchronizationStatus *status = nullptr,
                     const QString &output = QString(), bool preview = true)
        : info(GenerationRun::makeInfo(&site.project,
                                       output.isEmpty() ? site.preview() : output, preview))
        , generation(nullptr, &info, status)
        , console(&generation, &ProjectGeneration::consoleInformations)
    {
    }

    bool run()
    {
        generation.generate_1();
        return generation.generate_2();
    }

    QStringList lines() const
    {
        QStringList result;
        for (const QList<QVariant> &line : console)
            result.append(line.at(0).toString());
        return result;
    }

    QStringList linesStartingWith(const QString &start) const
    {
        QStringList result;
        for (const QString &line : lines()) {
            if (line.startsWith(start))
                result.append(line);
        }
        return result;
    }

    PublisherInformations info;
    ProjectGeneration generation;
    QSignalSpy console;
};

// An installation folder with the libraries, made the working folder (where
// generation looks for them) for as long as it lives.
struct InstalledLibraries
{
    bool install()
    {
        const QString libraries =
            folder.path() + QStringLiteral("/datas/resources_project/file_resources/");
        previousFolder = QDir::currentPath();
        return TestFiles::writeText(libraries + QStringLiteral("jquery.js"), "var jQuery;")
               && TestFiles::writeText(libraries + QStringLiteral("quillora_core.js"), "var core;")
               && QDir::setCurrent(folder.path());
    }
    ~InstalledLibraries()
    {
        if (!previousFolder.isEmpty())
            QDir::setCurrent(previousFolder);
    }

    QTemporaryDir folder;
    QString previousFolder;
};
