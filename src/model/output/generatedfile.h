#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file of the generated site, written under a temporary name beside its
// target and renamed into place once complete: a reader never meets half a
// file under the final name, and an unfinished write leaves the older file
// as it was. Unlike a stored file it is not synced to disk: the output is
// rebuilt from the site whenever it is lost, and a sync per file would
// cost more than writing the file.
class GeneratedFile
{
public:
    explicit GeneratedFile(const QString &path);
    // Removes the temporary file unless it was committed.
    ~GeneratedFile();

    GeneratedFile(const GeneratedFile &) = delete;
    GeneratedFile &operator=(const GeneratedFile &) = delete;

    // Creates the temporary file; the target's folder must exist.
    bool open();
    bool write(const QByteArray &bytes);
    // Closes the temporary file and puts it in the target's place. False,
    // with the target untouched, when a write or the renaming failed.
    bool commit();
    // Drops what was written; the target stays as it was.
    void cancel();

    QString path() const { return m_path; }

    // Writes bytes as the whole file at path, creating its folder.
    static bool writeAll(const QString &path, const QByteArray &bytes);

private:
    // Puts the closed temporary file in the target's place.
    bool replaceTarget() const;

    QString m_path;
    QFile m_temporary;
    bool m_failed = false;
};
