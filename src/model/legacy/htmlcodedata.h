#pragma once

#include "model/values/hyperlink.h"
#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappingvector.h"

#include <QString>
#include <QStringList>

class ResourceReferenceOperation;

// The HTML code of a custom-HTML block with the site files it refers to,
// stored as "html_data" by the block and by its older record. A file is
// written into the code as ZU_INTERN_URL[name], name being a file of the
// site's attached-files folder that the attached list names.
class HtmlCodeData : public XmlMapping
{
public:
    // The marker of a file reference, and the marker a broken one becomes.
    static const QString fileMarker;
    static const QString invalidFileMarker;
    // The regular expression of a marker; its first group is the file name.
    // A name ends at the first closing bracket, so that it may hold round
    // brackets ("photo (1).jpg", as the file chooser offers it).
    static const QString fileMarkerPattern;

    // The marker that refers to the file name.
    static QString fileReference(const QString &name);

    HtmlCodeData();
    ~HtmlCodeData() override;

    // "code_html", "active", "attached_files"; reading also takes the code
    // of earlier files from "code", whose TRELMATIC_URL markers become
    // ZU_INTERN_URL ones. "code" is never written.
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString code() const { return m_code; }
    void setCode(const QString &code) { m_code = code; }
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    // The fields themselves, for the editors that bind to them.
    QString *codeField() { return &m_code; }
    bool *activeField() { return &m_active; }

    const XmlMappingVector<HyperLink> &attachedFiles() const { return m_attachedFiles; }
    void clearAttachedFiles();
    // Appends a file link to name; duplicates are not checked.
    void addAttachedFile(const QString &name);

    // The file names of the code's markers, in order, repeats included.
    QStringList referencedFiles() const;
    // Makes the attached list the files the markers name: one link per
    // marker, repeats included; broken markers attach nothing.
    void attachReferencedFiles();

    // Rewrites every marker whose file is not attached (or, with checkExists,
    // not present in folder, which ends with a separator) as the invalid
    // marker; the rest of the code is left as it is.
    void validateInternalUrls(bool checkExists, const QString &folder);

    // Hands every attached-file link to the operation.
    void applyOperation(ResourceReferenceOperation *operation);

private:
    bool isAttached(const QString &name) const;

    QString m_code;
    XmlMappingVector<HyperLink> m_attachedFiles;
    bool m_active = true;
};
