#pragma once

#include "model/resources/resourcereference.h"

// A reference to a file of the site's resources.
class FileReference : public ResourceReference
{
public:
    FileReference();
    // Stores the name without marking a change.
    explicit FileReference(const QString &fileName);

    const QString &name() const override { return m_fileName; }
    void clear() override { setFileName(QString()); }
    void setName(const QString &name) override { setFileName(name); }
    bool isLanguageDependent() const override { return m_multilang; }

    QString fileName() const { return m_fileName; }
    // Marks a change when the name differs; keeps the published id until the commit.
    void setFileName(const QString &fileName);

    bool isMultilang() const { return m_multilang; }
    void setMultilang(bool multilang) { m_multilang = multilang; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_fileName;
    bool m_multilang = false;
};
