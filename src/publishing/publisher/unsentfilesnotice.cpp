#include "publishing/publisher/unsentfilesnotice.h"

QString UnsentFilesNotice::notice(const QString &lost, const QStringList &unsent, int left)
{
    QString told = tr("%1 Each file it happened to was tried once more, on a new connection, in "
                      "vain. Not sent: %2.")
                       .arg(lost, unsent.join(QStringLiteral(", ")));
    // The pages the server holds never name a file it lacks.
    if (left > 0)
        told += QLatin1Char(' ')
                + tr("%n file(s) that may need them, the pages among them, wait for the next "
                     "publication: the server's pages stay as they are until then.",
                     "", left);
    return told;
}

QString UnsentFilesNotice::atTheEnd(const QString &lost)
{
    return tr("%1 This happened at the run's end, once every file was sent: the modes of what is "
              "published, what runs cut short left beside it and the files the server no longer "
              "holds were not all looked at, nor the folders the run emptied removed. The next "
              "publication does it.")
        .arg(lost);
}
