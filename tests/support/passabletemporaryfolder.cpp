/*
 * Chooses a temporary folder other accounts can reach: the given one, else a new one under /tmp,
 * which the destructor removes. A failure is left in m_problem.
 */
#include "passabletemporaryfolder.h"

#include "othersreading.h"
#include "unprivilegedprocess.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace {

// Whether any account other than its owner may pass through folder and
// every folder above it.
bool othersMayPass(const QString &folder)
{
    // "nobody" stands for every other account, its id serving as user and group.
    const uint other = UnprivilegedProcess::NobodyId;
    return OthersReading::closedFolderOnTheWay(folder, other, other).isEmpty();
}

} // namespace

PassableTemporaryFolder::PassableTemporaryFolder()
{
    const QString given = QDir::tempPath();
    if (othersMayPass(given))
        return;
    const QString system = QStringLiteral("/tmp");
    if (!othersMayPass(system)) {
        m_problem =
            QStringLiteral("neither %1 nor %2 lets other accounts through").arg(given, system);
        return;
    }
    // mkdtemp() replaces the six X in place, so name then holds the real path.
    QByteArray name = QFile::encodeName(system + QStringLiteral("/quillora-tests-XXXXXX"));
    if (!::mkdtemp(name.data())) {
        m_problem = QStringLiteral("cannot make a folder in %1").arg(system);
        return;
    }
    m_own = QFile::decodeName(name);
    // mkdtemp() makes the folder 0700, which would shut other accounts out.
    QFile::setPermissions(m_own, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                     | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                     | QFileDevice::ExeOther);
    qputenv("TMPDIR", name);
}

PassableTemporaryFolder::~PassableTemporaryFolder()
{
    // Empty when the given folder served or none was made, so nothing of the caller's is removed.
    if (m_own.isEmpty())
        return;
    QDir(m_own).removeRecursively();
}
