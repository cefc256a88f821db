#pragma once

#include <QString>

// A folder held by a descriptor of its own (O_PATH) from the moment it is
// opened until this goes: what is made in it by name lands in that folder,
// wherever its path leads by then, and whatever becomes of the descriptor
// the path was opened through.
class OpenedFolder
{
public:
    // Opens the folder path leads to now; where it cannot, descriptor() is
    // -1 and error() the system's reason.
    explicit OpenedFolder(const QString &path);
    ~OpenedFolder();

    OpenedFolder(const OpenedFolder &) = delete;
    OpenedFolder &operator=(const OpenedFolder &) = delete;

    int descriptor() const { return m_descriptor; }
    int error() const { return m_error; }

private:
    int m_descriptor = -1;
    int m_error = 0;
};
