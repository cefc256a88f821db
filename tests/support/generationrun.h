#pragma once

// One generation run for tests: the publication information the run reads,
// the run itself and its global context.

#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/publication/publisherinformations.h"

#include <QString>
#include <QStringList>

class WebProject;
class WebSiteSynchronizationStatus;

struct GenerationRun
{
    // outputFolder ends with "/".
    GenerationRun(WebProject *project, const QString &outputFolder, bool preview = false,
                  WebSiteSynchronizationStatus *status = nullptr)
        : info(makeInfo(project, outputFolder, preview))
        , generation(nullptr, &info, status)
        , global(project, &generation)
    {
    }

    static PublisherInformations makeInfo(WebProject *project, const QString &outputFolder,
                                          bool preview)
    {
        PublisherInformations result;
        result.mProject = project;
        result.WorkPath = outputFolder;
        result.Preview = preview;
        return result;
    }

    // Prepares the run, then builds the whole site into the output folder;
    // true when it ran to the end.
    bool generate()
    {
        generation.generate_1();
        return generation.generate_2();
    }
    // The files the run wrote, by their path below the output folder.
    QStringList generatedFiles() const { return generation.generatedFiles(); }

    PublisherInformations info;
    ProjectGeneration generation;
    GlobalHTMLGenerationContext global;
};
