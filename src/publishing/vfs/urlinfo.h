#pragma once

#include <QDateTime>
#include <QString>

class QUrl;

// The attributes of one entry of a local or remote folder: name, access
// rights, owner, size, dates and kind. A default-built entry is invalid;
// building it from attributes or setting any attribute makes it valid.
class UrlInfo
{
public:
    // Access rights in the Unix octal layout.
    enum PermissionSpec {
        ReadOwner = 00400, WriteOwner = 00200, ExeOwner = 00100,
        ReadGroup = 00040, WriteGroup = 00020, ExeGroup = 00010,
        ReadOther = 00004, WriteOther = 00002, ExeOther = 00001
    };

    UrlInfo();
    UrlInfo(const QString &name, int permissions, const QString &owner, const QString &group,
            qint64 size, const QDateTime &lastModified, const QDateTime &lastRead, bool isDir,
            bool isFile, bool isSymLink, bool isWritable, bool isReadable, bool isExecutable);
    // The name is the last name of the URL's path.
    UrlInfo(const QUrl &url, int permissions, const QString &owner, const QString &group,
            qint64 size, const QDateTime &lastModified, const QDateTime &lastRead, bool isDir,
            bool isFile, bool isSymLink, bool isWritable, bool isReadable, bool isExecutable);

    bool isValid() const { return m_valid; }
    QString name() const { return m_name; }
    int permissions() const { return m_permissions; }
    QString owner() const { return m_owner; }
    QString group() const { return m_group; }
    qint64 size() const { return m_size; }
    QDateTime lastModified() const { return m_lastModified; }
    QDateTime lastRead() const { return m_lastRead; }
    bool isDir() const { return m_isDir; }
    bool isFile() const { return m_isFile; }
    bool isSymLink() const { return m_isSymLink; }
    bool isWritable() const { return m_isWritable; }
    bool isReadable() const { return m_isReadable; }
    bool isExecutable() const { return m_isExecutable; }

    void setName(const QString &name);
    void setPermissions(int permissions);
    void setOwner(const QString &owner);
    void setGroup(const QString &group);
    void setSize(qint64 size);
    void setLastModified(const QDateTime &dateTime);
    void setLastRead(const QDateTime &dateTime);
    void setDir(bool isDir);
    void setFile(bool isFile);
    void setSymLink(bool isSymLink);
    void setWritable(bool isWritable);
    void setReadable(bool isReadable);

    // Two invalid entries are equal; a valid one equals an entry with the same attributes.
    bool operator==(const UrlInfo &other) const;
    bool operator!=(const UrlInfo &other) const { return !(*this == other); }

private:
    QString m_name;
    int m_permissions = 0;
    QString m_owner;
    QString m_group;
    qint64 m_size = 0;
    QDateTime m_lastModified;
    QDateTime m_lastRead;
    bool m_isDir = false;
    bool m_isFile = false;
    bool m_isSymLink = false;
    bool m_isWritable = false;
    bool m_isReadable = false;
    bool m_isExecutable = false;
    bool m_valid = false;
};
