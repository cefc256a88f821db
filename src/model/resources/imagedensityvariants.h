#pragma once

#include "model/resources/imagepublicationrecord.h"

#include <QList>
#include <QSize>
#include <QString>

class HTMLElementTemplateContext;
class WebProject;

// The sharper copies of a scaled-down published picture that a screen of
// two or three device pixels per CSS pixel takes in its place (the
// "srcset" of its <img>). A copy is made only where the source holds its
// pixels: a copy that would be enlarged is no sharper, only heavier.
class ImageDensityVariants
{
public:
    // The densities beyond 1x that copies are made for: 2 and 3.
    static QList<int> densities();

    // The source picture's part the record's copy is made from: its size
    // after the record's crop and turn; invalid when it cannot be read.
    static QSize sourcePart(const QSize &sourceSize, const ImageCropSettings &settings);
    // The size of the record's 1x copy, the size it is shown at: the
    // source part fitted into (or, for a cover, the) target size; invalid
    // without a target size or a readable source.
    static QSize shownSize(const QSize &sourcePart, const ImageCropSettings &settings);
    // The densities whose copy of a picture shown at shown the source part
    // holds without enlarging, in ascending order.
    static QList<int> available(const QSize &sourcePart, const QSize &shown);
    // The same for the record's source picture in project's images folder;
    // none for a record without a published name.
    static QList<int> available(const ImagePublicationRecord &record, const WebProject *project);

    // The copy for density: the record's target size times density,
    // published beside the record's copy under the record's file name
    // preceded by "<density>x_"; it keeps the record's modification id, so
    // that it changes whenever the 1x copy does.
    static ImagePublicationRecord variant(const ImagePublicationRecord &record, int density);
    // The value of the srcset attribute naming the record's copy as "1x"
    // and the copies of densities, HTML-escaped; empty without densities or
    // in the editor's own rendering, which shows the source itself.
    static QString srcset(const ImagePublicationRecord &record, const QList<int> &densities,
                          const HTMLElementTemplateContext *context);
};
