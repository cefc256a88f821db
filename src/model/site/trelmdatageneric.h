#pragma once

#include "model/values/backgroundstyle.h"
#include "core/serialization/wysiwygdatageneric.h"
#include "core/values/resourcereferencetarget.h"
#include "model/site/pagedeadend.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class HTMLElementTemplateContext;
class HTMLGenerationContext;
class ResourceReferenceOperation;
class WebPageData;

// Base of the data classes of the site's page components: an identity that
// survives saving, per-language masking, a box style, the adaptation of
// pasted copies, the walk of the site's reference operations, and the CSS
// that places a component in a generated page.
class TrelmDataGeneric : public WysiwygDataGeneric, public ResourceReferenceTarget
{
public:
    TrelmDataGeneric();
    ~TrelmDataGeneric() override;

    // The base's elements, then "unid" (a new one when a read leaves it
    // empty or gives one that is no plain name), "hidden_langs" and
    // "text_vector".
    void xmlSerialize(XmlMappingContext *ctx) override;
    // "background". Subclasses that replace it map "background" themselves.
    void mapData(XmlMappingContext *ctx) override;

    // Also copies the file name of the page that holds the component.
    void assignData(const WysiwygDataGeneric *other) override;
    // A new unid; the copy belongs to no layer.
    void renewIdentity() override;
    // A new unid, the file name of the target page; a copy from another
    // site brings its images along and loses its links to that site's pages
    // and files. Every reference gets a new modification id. False when no
    // site is open.
    bool pasteInto(const ComponentClipboardContext &source,
                   const ComponentClipboardContext &target) override;

    // A fresh identifier: a process-wide sequence number and the current
    // time, both in base 36.
    void generateUnid();
    // The HTML id of the component's element.
    QString elementId() const;

    QString pageFileName() const;
    // Records the file name of page, unless page is null.
    void setPageFileName(const WebPageData *page);

    // Makes the component the operation's current element and hands the
    // operation to its box image and its per-language records. Subclasses
    // add their own references after calling it.
    void applyOperation(ResourceReferenceOperation *operation) override;

    // The ways to the page pageName that the component holds and that lead
    // nowhere once the page is gone (see PageDeadEnd), with the component's
    // class name; their holder is left empty. None in the base.
    virtual QList<PageDeadEnd> deadEndsWithout(const QString &pageName);
    // Takes out the entries deadEndsWithout() names; true when the component
    // itself is one, for its page to remove. False in the base.
    virtual bool removeDeadEndsWithout(const QString &pageName);

    // Marks the generated files that depend on the component as modified;
    // nothing in the base.
    virtual void touchGenerationResources();
    // A plug-in object (Flash, frame, HTML code) rather than page content.
    virtual bool isEmbeddedObject() const;
    // Whether the component has something to show.
    virtual bool hasContent() const;
    // Whether the component's box is drawn with its background style.
    virtual bool hasBackground() const;

    // The component's element for an element template; empty in the base.
    virtual QString generateHtml(HTMLElementTemplateContext *context);
    // Writes the component's element into the context's output at its
    // position plus the context's position offset, with zOrder. While the
    // context's output is off it only registers with the run what it needs
    // (zOrder is then -1). The base writes nothing; it hands the box image
    // to the run's image building.
    virtual void generateElement(HTMLGenerationContext *context, int zOrder);
    // The script-library groups the component's class needs in a page.
    virtual QStringList libraryGroups() const;
    // Whether the component's markup holds that of other components, which
    // its writer writes itself (and guards against other pages' writers,
    // see GlobalHTMLGenerationContext::componentMutex()); false in the base.
    virtual bool writesOtherComponents() const;
    // While the context's output is on: the component's generateHtml() for
    // the page, its position and rotation markers resolved with offset 0
    // and its stacking markers replaced by zIndex, appended to the page.
    void appendPlacedHtml(HTMLGenerationContext *context, int zIndex);

    // False when page is multilingual and the language (the site's message
    // language when empty) is among the hidden languages.
    bool isShownInLanguage(const WebPageData *page, const QString &language) const;

    // The geometry rectangle.
    QRect rect() const;
    // The bounding rectangle of the geometry turned by its rotation, at the
    // stored position; the plain geometry rectangle without rotation.
    QRect rotatedBounds() const;
    // The inside of the box in the component's own coordinates: the
    // rectangle less the border and, with rounded corners, the part the
    // corners cut off.
    QRect contentRect() const;

    // Absolute position, stacking and rotation of the element, with the
    // numeric placeholders the element template fills in. context may be
    // null (no position offset).
    QString positionCss(const HTMLElementTemplateContext *context, int zIndex) const;
    // positionCss() and the size inside the border.
    QString sizeCss(const HTMLElementTemplateContext *context, int zIndex) const;
    // Corner radii, border, shadow and fill of the box.
    QString backgroundCss(const HTMLElementTemplateContext *context) const;

    // The text-drawing components write their texts as vectors.
    static bool textVectorEnabled() { return true; }

    BackgroundStyle background;
    QStringList hidden_langs;
    QString unid;
    bool text_vector = false;

private:
    QString m_pageFileName;
};
