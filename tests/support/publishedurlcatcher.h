#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Records the addresses handed to the desktop (QDesktopServices::setUrlHandler()
// with the slot "open").
class PublishedUrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &url) { urls.append(url); }

public:
    QList<QUrl> urls;
};
