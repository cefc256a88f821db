#pragma once

#include "model/values/hyperlink.h"
#include "model/site/trelmdatageneric.h"
#include "model/resources/imageresource.h"
#include "components/image/imagewithrollover.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class TrelmLanguageDataImage;

// The stored data of an image placed on a page: the picture with its
// roll-over picture and opacity, its box style (border, corners, shadow), a
// reflection, a link, and a lightbox that shows the picture enlarged, alone
// or within a named group. A reflection switches border, corners, shadow and
// roll-over off without forgetting them.
class TrelmDataImage : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmDataImage();
    ~TrelmDataImage() override;

    // A plain member copy (pending changes and ids included) of another
    // image record; a null source changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void mapData(XmlMappingContext *ctx) override;
    WysiwygModuleGeneric *createModule() override;
    // Besides the base's walk: the main picture, then the lightbox picture
    // (derived again from the main picture when it no longer matches) or
    // the roll-over picture, then the link.
    void applyOperation(ResourceReferenceOperation *operation) override;
    bool isEmbeddedObject() const override;
    // A main or a roll-over picture is set.
    bool hasContent() const override;
    QStringList libraryGroups() const override;

    // The image's element: an img element, inside a link or a lightbox link
    // when it has one. Empty without a context.
    QString generateHtml(HTMLElementTemplateContext *context) override;
    // Queues the pictures with the run and writes the element into the page
    // with its placeholders resolved.
    void generateElement(HTMLGenerationContext *context, int zIndex) override;
    // The style attribute of the img element.
    QString imageStyleCss(HTMLElementTemplateContext *context) const;
    // The CSS property list the editor's rendering script takes, as
    // name:value pairs in the order of their names.
    QString editorCssProperties() const;

    // The record of language, made when missing; owned by lang_datas.
    TrelmLanguageDataImage *languageData(const QString &language);

    bool hasImage() const;
    // The lightbox is on and there is a main picture.
    bool isFancyboxActive() const;
    // A roll-over picture is set and there is no reflection.
    bool isRolloverActive() const;
    // The radii as stored (one for every corner, or four); none while the
    // reflection is on.
    QList<int> cornerSizes() const;
    // The stored border width; 0 while the reflection is on.
    int borderWidth() const;
    bool hasShadow() const;
    // The box at (0, 0) less the border width on every side.
    QRect contentRect() const;

    bool has_reflexion = false;
    HyperLink link;
    ImageWithRollover roll_over;
    bool crop_enabled = false;
    bool use_fancybox = false;
    bool fancybox_grouped = false;
    // Derived from the main picture; never chosen by the user.
    ImageResource fancybox_big_img;
    int fancybox_index = 0;
    QString fancybox_group_id;

private:
    // The address of the main picture for context; a local file with its
    // checksum in the editor.
    QString pictureAddress(const HTMLElementTemplateContext *context) const;
    void deriveLightboxPicture(ResourceReferenceOperation *operation);
};
