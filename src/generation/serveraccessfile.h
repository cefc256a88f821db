#pragma once

#include "model/resources/generationresource.h"

#include <QString>

// A web-server access file that the user types in full (".htaccess",
// ".htpassword"): written unchanged at the root of the published site while
// it holds more than white space.
class ServerAccessFile : public GenerationResource
{
public:
    ~ServerAccessFile() override;

    // Base fields, then "content".
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Content valid while the text holds more than white space.
    void refresh() override;
    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
    // The id is the checksum of the text: the file is sent again exactly
    // when its text changed.
    void updateStamp(WebProject *project, const GlobalHTMLGenerationContext *context) override;

    QString content() const { return m_content; }
    void setContent(const QString &content) { m_content = content; }
    // The text to write.
    QString fileText() const { return m_content; }
    // Writes the text's UTF-8 bytes exactly; false when the file could not
    // be written.
    bool writeFile(WebProject *project, const GlobalHTMLGenerationContext *context,
                   const QString &path);

    // The id of a text: its CRC-16 as a signed number in base 16.
    static QString checksumId(const QString &text);

protected:
    explicit ServerAccessFile(const QString &fileName);
    // A file of password digests is kept readable by its owner only in the
    // site's folder.
    virtual bool holdsSecret() const { return false; }

private:
    QString m_content;
};
