/*
 * Keeps the one armed exchange in a file-level pointer, because the hook is a plain function
 * without an object to carry state. The constructor fills it before setting the hook, and the
 * destructor removes the hook before clearing it.
 */
#include "support/folderexchange.h"

#include "core/foundation/containedfile.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace {

struct Exchange
{
    QString marker;
    QString folderName;
    QString target;
    QString folder;
};

std::unique_ptr<Exchange> current;

void exchangeAtTheAct(const QString &path)
{
    // A filled folder means the exchange is done, so later calls leave the link alone.
    if (!current || !current->folder.isEmpty())
        return;
    const QString clean = QDir::cleanPath(path);
    const int at = clean.indexOf(QLatin1Char('/') + current->folderName + QLatin1Char('/'));
    if (at < 0 || !clean.contains(current->marker))
        return;
    // With folderName "images", "/site/images/a.png" matches at 5 and gives the first 12
    // characters, "/site/images".
    const QString folder = clean.left(at + 1 + current->folderName.size());
    if (QDir().rename(folder, folder + QStringLiteral(".aside")) && QFile::link(current->target, folder))
        current->folder = folder;
}

} // namespace

FolderExchange::FolderExchange(const QString &marker, const QString &folderName, const QString &target)
{
    Q_ASSERT(!current);
    current = std::make_unique<Exchange>(Exchange{marker, folderName, target, QString()});
    ContainedFile::setReplacingHook(exchangeAtTheAct);
}

FolderExchange::~FolderExchange()
{
    ContainedFile::setReplacingHook(nullptr);
    current.reset();
}

bool FolderExchange::exchanged() const
{
    return current && !current->folder.isEmpty();
}

QString FolderExchange::folder() const
{
    return current ? current->folder : QString();
}
