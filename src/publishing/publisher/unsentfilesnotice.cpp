#include "publishing/publisher/unsentfilesnotice.h"

QString UnsentFilesNotice::notice(const QString &lost, const QStringList &unsent,
                                  int newConnections, bool ownClient, int left)
{
    // The first file lost went again on new connections (the own client's
    // each made again by itself as well); a file lost after it was not:
    // the run stopped there.
    const QString first = unsent.value(0);
    QString told =
        ownClient ? tr("%1 %2 was sent again on new connections, in vain.").arg(lost, first)
                  : tr("%1 %2 was sent again on %n new connection(s), in vain.", "", newConnections)
                        .arg(lost, first);
    if (unsent.size() > 1)
        told += QLatin1Char(' ')
                + tr("The next file lost was not sent again: the run stopped there.");
    told += QLatin1Char(' ') + tr("Not sent: %1.").arg(unsent.join(QStringLiteral(", ")));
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
