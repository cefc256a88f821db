/*
 * Holds the attributes of a folder entry as plain independent values, with one flag telling
 * whether anything was ever set. The constructors and setters store what they are given without
 * checking one attribute against another. Comparison looks at the validity flag first and at the
 * attributes only when both entries are valid.
 */
#include "publishing/vfs/urlinfo.h"

#include <QFileInfo>
#include <QUrl>

UrlInfo::UrlInfo() = default;

UrlInfo::UrlInfo(const QString &name, int permissions, const QString &owner,
                 const QString &group, qint64 size, const QDateTime &lastModified,
                 const QDateTime &lastRead, bool isDir, bool isFile, bool isSymLink,
                 bool isWritable, bool isReadable, bool isExecutable)
    : m_name(name)
    , m_permissions(permissions)
    , m_owner(owner)
    , m_group(group)
    , m_size(size)
    , m_lastModified(lastModified)
    , m_lastRead(lastRead)
    , m_isDir(isDir)
    , m_isFile(isFile)
    , m_isSymLink(isSymLink)
    , m_isWritable(isWritable)
    , m_isReadable(isReadable)
    , m_isExecutable(isExecutable)
    , m_valid(true)
{
}

// Only the text of the path is used: "/pub/index.html" gives "index.html", while "/pub/" gives an
// empty name. The entry is valid either way, through the constructor it delegates to.
UrlInfo::UrlInfo(const QUrl &url, int permissions, const QString &owner, const QString &group,
                 qint64 size, const QDateTime &lastModified, const QDateTime &lastRead,
                 bool isDir, bool isFile, bool isSymLink, bool isWritable, bool isReadable,
                 bool isExecutable)
    : UrlInfo(QFileInfo(url.path()).fileName(), permissions, owner, group, size, lastModified,
              lastRead, isDir, isFile, isSymLink, isWritable, isReadable, isExecutable)
{
}

void UrlInfo::setName(const QString &name)
{
    m_name = name;
    m_valid = true;
}

// The writable, readable and executable flags are not derived from these bits; they keep their
// values until set themselves.
void UrlInfo::setPermissions(int permissions)
{
    m_permissions = permissions;
    m_valid = true;
}

void UrlInfo::setOwner(const QString &owner)
{
    m_owner = owner;
    m_valid = true;
}

void UrlInfo::setGroup(const QString &group)
{
    m_group = group;
    m_valid = true;
}

// A size of 0 also makes the entry valid, so it then differs from a default-built one.
void UrlInfo::setSize(qint64 size)
{
    m_size = size;
    m_valid = true;
}

void UrlInfo::setLastModified(const QDateTime &dateTime)
{
    m_lastModified = dateTime;
    m_valid = true;
}

void UrlInfo::setLastRead(const QDateTime &dateTime)
{
    m_lastRead = dateTime;
    m_valid = true;
}

// Leaves the file and link flags alone, so a caller turning a file into a folder must also call
// setFile(false).
void UrlInfo::setDir(bool isDir)
{
    m_isDir = isDir;
    m_valid = true;
}

void UrlInfo::setFile(bool isFile)
{
    m_isFile = isFile;
    m_valid = true;
}

void UrlInfo::setSymLink(bool isSymLink)
{
    m_isSymLink = isSymLink;
    m_valid = true;
}

void UrlInfo::setWritable(bool isWritable)
{
    m_isWritable = isWritable;
    m_valid = true;
}

void UrlInfo::setReadable(bool isReadable)
{
    m_isReadable = isReadable;
    m_valid = true;
}

bool UrlInfo::operator==(const UrlInfo &other) const
{
    // With at least one side invalid, the result is true only when both are.
    if (!m_valid || !other.m_valid)
        return m_valid == other.m_valid;
    return m_name == other.m_name && m_permissions == other.m_permissions
           && m_owner == other.m_owner && m_group == other.m_group && m_size == other.m_size
           && m_lastModified == other.m_lastModified && m_lastRead == other.m_lastRead
           && m_isDir == other.m_isDir && m_isFile == other.m_isFile
           && m_isSymLink == other.m_isSymLink && m_isWritable == other.m_isWritable
           && m_isReadable == other.m_isReadable && m_isExecutable == other.m_isExecutable;
}
