#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// The stored record of one file of a virtual directory: the real file's name
// within its folder, the name shown for it, and the virtual folder it sits in
// ("Holidays/2012/", empty at the top level). An entry with empty names and a
// non-empty path stands for an empty virtual folder.
class VirtualFileEntry : public XmlMapping
{
public:
    VirtualFileEntry();
    ~VirtualFileEntry() override;

    void set(const QString &name, const QString &virtualName, const QString &path, quint16 crc);

    QString name() const { return m_name; }
    QString virtualName() const { return m_virtualName; }
    QString path() const { return m_path; }
    quint16 crc() const { return m_crc; }

    bool isFolderEntry() const;

    // File entries first, by lower-case name in code-unit order; folder
    // entries compare equal among themselves, so a stable sort keeps them in
    // their stored order.
    bool operator<(const VirtualFileEntry &other) const;

    // Empty texts and a zero checksum are left out when writing.
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_name;
    QString m_virtualName;
    QString m_path;
    quint16 m_crc = 0;
};
