#pragma once

// An open site with a few pictures in its images folder, and a page scene
// holding image components, for the tests of the image editor object.

#include "components/image/trelmdataimage.h"
#include "components/image/trelmmoduleimage.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

struct ImageSite
{
    ImageSite()
    {
        project.projectContext().setRootFolder(dir.path() + QLatin1Char('/'));
        QDir().mkpath(imagesFolder());
        project.buildVirtualFolders(false);
        WebProject::setCurrent(&project);
        scene.setSceneRect(0, 0, 1000, 1000);
    }
    ~ImageSite() { WebProject::setCurrent(nullptr); }

    QString imagesFolder() const { return project.projectContext().imagesFolder(); }

    // A picture of one colour in the images folder.
    bool addPicture(const QString &name, const QSize &size, const QColor &colour) const
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        return image.save(imagesFolder() + name);
    }

    // A component of the scene over data; its editor object starts loading.
    WysiwygComponent *addImage(const TrelmDataImage &data)
    {
        const QString id = scene.createComponent(QStringLiteral("TrelmDataImage"),
                                                 data.toXmlString(QStringLiteral("dump"), true),
                                                 true, QString(), false);
        return scene.componentById(id);
    }

    static TrelmModuleImage *moduleOf(WysiwygComponent *item)
    {
        return item ? qobject_cast<TrelmModuleImage *>(item->module()) : nullptr;
    }
    static TrelmDataImage *dataOf(WysiwygComponent *item)
    {
        return item ? dynamic_cast<TrelmDataImage *>(item->componentData()) : nullptr;
    }

    QTemporaryDir dir;
    WebProject project;
    WysiwygScene scene;
};
