#pragma once

#include "model/resources/generationresource.h"

#include <QString>

// The site's "robots.txt": off until the user switches it on; when the site
// lets it be managed, it forbids the pages that search engines should not
// visit, then carries the user's own text.
class RobotsTxtFile : public GenerationResource
{
public:
    RobotsTxtFile();
    ~RobotsTxtFile() override;

    // Base fields, then "content", "is_enabled", "auto_manage".
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Content valid exactly while the file is enabled.
    void refresh() override;
    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
    // The id is the checksum of the text: the file is sent again exactly
    // when its text changed.
    void updateStamp(WebProject *project, const GlobalHTMLGenerationContext *context) override;

    // The file's text for project.
    QString buildContent(WebProject *project) const;
    // Writes the text; false when the file could not be written.
    bool writeFile(WebProject *project, const GlobalHTMLGenerationContext *context,
                   const QString &path);

    QString content() const { return m_content; }
    void setContent(const QString &content) { m_content = content; }
    bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool enabled) { m_isEnabled = enabled; }
    bool autoManage() const { return m_autoManage; }
    void setAutoManage(bool autoManage) { m_autoManage = autoManage; }

    // The id of a text: its CRC-16 taken as signed, written as an unsigned
    // 64-bit number in base 16.
    static QString checksumId(const QString &text);

private:
    QString m_content;
    bool m_isEnabled = false;
    bool m_autoManage = true;
};
