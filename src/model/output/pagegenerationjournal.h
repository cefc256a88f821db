#pragma once

#include "model/output/imagebuildoptions.h"
#include "model/output/imagebuildtask.h"

#include <QString>
#include <QVector>

// What writing one page did to its generation run, in call order: the files
// it listed and wrote, the images it offered, its protected page and its
// failures. Pages written by the run's page threads keep their journal, and
// the run takes the journals in page order, so that its lists, counts and
// messages come out as those of a run that writes one page after the other.
class PageGenerationJournal
{
public:
    // An image offered for publication; whether it changed since the last
    // publication is asked when the journal is taken.
    struct OfferedImage
    {
        // The offered image's copy, as an image or as a publication record.
        ImageBuildTask task;
        bool isPublicationRecord = false;
        ImageBuildOptions options;
        // The language of the page that offered it, when it had a context.
        bool hasLanguage = false;
        QString language;
        // The page's image counter when it was offered.
        int index = 0;
    };

    struct Entry
    {
        enum class Kind {
            ListedFile,
            RegisteredFile,
            RemovedFile,
            Image,
            ProtectedPage,
            FailedFile,
        };
        Kind kind = Kind::ListedFile;
        QString name;
        // A registered file that was not written again.
        bool unchanged = false;
        // The offered image's index in images().
        int image = -1;
        // A protected page's language.
        QString language;
    };

    void listFile(const QString &name);
    void registerFile(const QString &name, bool unchanged);
    void removeFile(const QString &name);
    void offerImage(const OfferedImage &image);
    void addProtectedPage(const QString &pageFileName, const QString &language);
    void failFile(const QString &name);

    // The page's image counter, then counts one image more.
    int takeImageIndex() { return m_imageCount++; }
    int imageCount() const { return m_imageCount; }

    const QVector<Entry> &entries() const { return m_entries; }
    const QVector<OfferedImage> &images() const { return m_images; }

private:
    void add(Entry::Kind kind, const QString &name, bool unchanged = false);

    QVector<Entry> m_entries;
    QVector<OfferedImage> m_images;
    int m_imageCount = 0;
};
