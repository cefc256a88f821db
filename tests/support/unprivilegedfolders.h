#pragma once

#include <QString>
#include <QTemporaryDir>

// Two folders for a child run as "nobody" (UnprivilegedProcess): "read-only/",
// which stays root's own so that the child cannot write into it, and
// "writable/", handed over to the child. Both lie, ending with "/", in a
// temporary folder the child may enter.
class UnprivilegedFolders
{
public:
    // Makes both folders; false when one of them cannot be made.
    bool prepare();

    QString readOnly() const { return m_root.path() + QStringLiteral("/read-only/"); }
    QString writable() const { return m_root.path() + QStringLiteral("/writable/"); }

private:
    QTemporaryDir m_root;
};
