/*
 * Records each call made while a page is written as one entry at the end of a single list, so that
 * going through the entries from first to last repeats the calls in their order.
 */
#include "model/output/pagegenerationjournal.h"

void PageGenerationJournal::add(Entry::Kind kind, const QString &name, bool unchanged)
{
    Entry entry;
    entry.kind = kind;
    entry.name = name;
    entry.unchanged = unchanged;
    m_entries.append(entry);
}

void PageGenerationJournal::listFile(const QString &name)
{
    add(Entry::Kind::ListedFile, name);
}

void PageGenerationJournal::registerFile(const QString &name, bool unchanged)
{
    add(Entry::Kind::RegisteredFile, name, unchanged);
}

void PageGenerationJournal::removeFile(const QString &name)
{
    add(Entry::Kind::RemovedFile, name);
}

void PageGenerationJournal::offerImage(const OfferedImage &image)
{
    Entry entry;
    entry.kind = Entry::Kind::Image;
    // Read before the append, the size is the index this image is about to get: 0 for the first, 1
    // for the second.
    entry.image = m_images.size();
    m_images.append(image);
    m_entries.append(entry);
}

void PageGenerationJournal::addProtectedPage(const QString &pageFileName, const QString &language)
{
    Entry entry;
    entry.kind = Entry::Kind::ProtectedPage;
    entry.name = pageFileName;
    entry.language = language;
    m_entries.append(entry);
}

void PageGenerationJournal::failFile(const QString &name)
{
    add(Entry::Kind::FailedFile, name);
}
