#pragma once

#include "core/serialization/xmlmapping.h"

#include <QByteArray>
#include <QString>

// One file of a published site, named by its path below the output folder
// ("/" as separator), with the modification id its content had when it
// was last generated or sent. Only the name, the id and, for a file a page
// wrote, the stamp of the program that last wrote or checked it are
// stored; the rest exists while a publication runs.
class SynchroElement : public XmlMapping
{
public:
    SynchroElement() = default;
    SynchroElement(const QString &name, const QString &id);

    QString elementName() const override;
    // "name", then "id", then "generator" when it is set (older programs
    // read the first two only).
    void xmlSerialize(XmlMappingContext *ctx) override;

    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    const QString &id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    // The GeneratorStamp of the program that last wrote the file of a page,
    // or found it as that program writes it; 0 for other files and for
    // those of programs that kept none.
    int generator() const { return m_generator; }
    void setGenerator(int generator) { m_generator = generator; }

    // Met in the current run.
    bool isSeen() const { return m_seen; }
    void setSeen(bool seen) { m_seen = seen; }
    // Found with the id it was recorded with: its published copy is current.
    bool isUnchanged() const { return m_unchanged; }
    void setUnchanged(bool unchanged) { m_unchanged = unchanged; }

    // Size in bytes of the local file to send.
    qint64 size() const { return m_size; }
    void setSize(qint64 size) { m_size = size; }
    const QString &localPath() const { return m_localPath; }
    void setLocalPath(const QString &path) { m_localPath = path; }
    const QString &remotePath() const { return m_remotePath; }
    void setRemotePath(const QString &path) { m_remotePath = path; }
    // Bytes to send instead of the local file.
    const QByteArray &content() const { return m_content; }
    void setContent(const QByteArray &content) { m_content = content; }

    // The order in which transfers are sent: by the folder of the remote
    // path, each folder's files before those of the folders above it, then
    // by size. A strict weak order: "a/b/x" before "a/y", "aa/x" before
    // "b/x".
    static bool transferLessThan(const SynchroElement &a, const SynchroElement &b);

private:
    QString m_name;
    QString m_id;
    int m_generator = 0;
    bool m_seen = false;
    bool m_unchanged = false;
    qint64 m_size = 0;
    QString m_localPath;
    QString m_remotePath;
    QByteArray m_content;
};
