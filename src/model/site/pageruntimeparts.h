#pragma once

#include <QHash>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>

class GenerationResource;
class WebProject;

// What the runtime's declaration of the pages of one run is made of
// alike, made once a run (GlobalHTMLGenerationContext::runCache()) and
// shared by its page threads: the site-wide files it names and the
// loader's element for each list of files. A site's resources stay the
// same objects while its pages are written.
class PageRuntimeParts
{
public:
    // site->globalResource(name), looked up once: a look-up compares the
    // name with every resource's file name.
    GenerationResource *resource(const WebProject *site, const QString &name);
    // PageLoaderScript::element(files, fileLanguage), made once for each:
    // the pages of a run load much the same files, behind the same code.
    QString loaderElement(const QStringList &files, const QString &fileLanguage);

private:
    QMutex m_mutex;
    QHash<QPair<const WebProject *, QString>, GenerationResource *> m_resources;
    QHash<QPair<QStringList, QString>, QString> m_loaderElements;
};
