#pragma once

#include <QImage>
#include <QObject>
#include <QRunnable>
#include <QSize>
#include <QString>

// Reads one picture file on a thread of the global pool and hands the
// decoded picture, ready for painting, back by a signal. Used once: the pool
// deletes it after run().
class AsynchrounousImageLoader : public QObject, public QRunnable
{
    Q_OBJECT

public:
    explicit AsynchrounousImageLoader(const QString &path);
    ~AsynchrounousImageLoader() override;

    // Decodes the file and emits completedFinal() once, with a null image
    // when the file cannot be read; emits nothing for an empty path.
    void run() override;

signals:
    // size is always invalid.
    void completedFinal(QImage image, QSize size);

private:
    const QString m_path;
};
