#pragma once

#include "core/values/projectpagesize.h"
#include "core/values/trelmcolor.h"
#include "core/serialization/xmlmapping.h"

#include <QString>

#include <memory>

class HTMLGenerationContext;
class ImageResource;
class ResourceReferenceOperation;

// A page's settings: its background (colour, image, repetition, placement,
// fixed or scrolling), the template and footer pages it uses, the file name
// of its published page, extra head code and the sizes of its work area.
class PageProperties : public XmlMapping
{
public:
    PageProperties();
    PageProperties(const PageProperties &other);
    PageProperties &operator=(const PageProperties &other);
    ~PageProperties() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    // The CSS declarations of the page background. With a run behind the
    // context the background image is registered for building first, even
    // when the context writes no output (the result is then empty).
    QString backgroundCss(HTMLGenerationContext *context) const;

    // Hands the template name to the operation, and, for a page without a
    // template, the background image and the footer page name as well
    // (a page on a template is written with the template's settings).
    void applyOperation(ResourceReferenceOperation *operation, const QString &ownerName);

    TrelmColor &color() { return m_color; }
    const TrelmColor &color() const { return m_color; }
    ImageResource &backgroundImage() { return *m_image; }
    const ImageResource &backgroundImage() const { return *m_image; }
    QString backgroundImageName() const;

    ProjectPageSize &workspace() { return m_workspace; }
    const ProjectPageSize &workspace() const { return m_workspace; }
    // Takes the size and the centred flag of size.
    void setWorkspace(const ProjectPageSize &size);

    QString templateName() const { return template_name; }
    void setTemplateName(const QString &name) { template_name = name; }
    bool hasTemplateName() const { return !template_name.isEmpty(); }
    QString pageFooter() const { return page_footer; }
    void setPageFooter(const QString &name) { page_footer = name; }
    bool hasPageFooter() const { return !page_footer.isEmpty(); }

    bool bg_repeat_v = true;
    bool bg_repeat_h = true;
    // 0 default placement, 2 top left of the window, 3 centred.
    int type_bg_img = 0;
    bool bg_img_static = false;
    QString template_name;
    QString page_footer;
    QString custom_page_name;
    QString head_code;
    int template_page_height = 600;

private:
    TrelmColor m_color;
    // Held through a pointer so that this value type needs no resource header.
    std::unique_ptr<ImageResource> m_image;
    ProjectPageSize m_workspace;
};
