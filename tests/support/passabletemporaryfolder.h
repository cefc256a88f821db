#pragma once

#include <QString>

// The temporary folder a test class keeps its files in. The web servers,
// PHP and the programs a test runs as another account ("nobody") must
// reach the sites, configurations and logs it keeps there: the caller's
// temporary folder (TMPDIR) serves where every account may pass through it
// and each folder above it; else the class keeps them in a folder of its
// own in the system's temporary folder, which other accounts may pass
// through but not list (0711), made TMPDIR for the class and what it
// starts, and removed with the object.
class PassableTemporaryFolder
{
public:
    PassableTemporaryFolder();
    ~PassableTemporaryFolder();
    PassableTemporaryFolder(const PassableTemporaryFolder &) = delete;
    PassableTemporaryFolder &operator=(const PassableTemporaryFolder &) = delete;

    // Why no such folder could be chosen; empty when one was.
    QString problem() const { return m_problem; }

private:
    QString m_own;
    QString m_problem;
};
