/*
 * Gathers the text of one page in memory and writes it out at the end. openOutputFile readies the
 * target and clears the text and the marked places, append and the placeholder methods build the
 * text up, and closeOutputFile encodes it as UTF-8 and hands it to the run, or commits it itself
 * without one. Marked places are offsets into the text, so filling one moves those behind it.
 * Library groups are kept for the page and passed on to the run's context.
 */
#include "model/output/htmlgenerationcontext.h"

#include "core/foundation/filesystemutil.h"
#include "model/output/generatedfile.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/projectgeneration.h"

#include <QVarLengthArray>

#include <algorithm>


HTMLGenerationContext::HTMLGenerationContext(GlobalHTMLGenerationContext *global,
                                             const QString &pageName)
    : m_pageName(pageName)
    , m_global(global)
{
}

// Defined here, where GeneratedFile is a complete type, because the unique_ptr that holds the
// output file must be able to delete it.
HTMLGenerationContext::~HTMLGenerationContext() = default;

ProjectGeneration *HTMLGenerationContext::generation() const
{
    return m_global ? m_global->generation() : nullptr;
}

WebProject *HTMLGenerationContext::project() const
{
    return m_global ? m_global->project() : nullptr;
}

bool HTMLGenerationContext::isPreview() const
{
    const ProjectGeneration *run = generation();
    return run && run->isPreview();
}

void HTMLGenerationContext::setLanguage(const QString &language, const QString &languageKey)
{
    m_language = language;
    m_languageKey = languageKey;
}

void HTMLGenerationContext::append(const QString &html)
{
    if (m_outputEnabled)
        m_output += html;
}

// Marked places keep their offsets here and in replaceInOutput, so they still fit only where the
// text before them keeps its length.
void HTMLGenerationContext::replaceOutput(const QString &text)
{
    if (m_outputEnabled)
        m_output = text;
}

void HTMLGenerationContext::replaceInOutput(const QString &before, const QString &after)
{
    if (m_outputEnabled && !before.isEmpty())
        m_output.replace(before, after, Qt::CaseSensitive);
}

// A place is the length of the text so far. Marking a key again moves its place to the new end.
void HTMLGenerationContext::markPlaceholder(const QString &key)
{
    if (m_outputEnabled)
        m_placeholders.insert(key, m_output.size());
}

bool HTMLGenerationContext::fillPlaceholder(const QString &key, const QString &text)
{
    if (!m_outputEnabled || !m_placeholders.contains(key))
        return false;
    // Taken out before the range check, so a key can be filled once per marking, even when the
    // fill is refused.
    const int position = m_placeholders.take(key);
    if (position > m_output.size())
        return false;
    m_output.insert(position, text);
    // Places behind this one move with the inserted text; one at the same
    // spot was marked later and so stays after it.
    for (auto it = m_placeholders.begin(); it != m_placeholders.end(); ++it) {
        if (it.value() >= position)
            it.value() += text.size();
    }
    return true;
}

// Fills several places with one copy of the text. With "abcd", places at 1 and 3 and the fills "X"
// and "YY", the result is "aXbcYYd", and another place left at 3 moves to 6. A key without a
// usable place makes the result false, but the other fills are still made.
bool HTMLGenerationContext::fillPlaceholders(const QVector<QPair<QString, QStringList>> &fills)
{
    if (!m_outputEnabled)
        return false;
    // One after the other, each fill would move the text behind its place:
    // a page's late places lie in its head, before nearly all of it. A
    // text made of parts is not joined first either: the runtime's parts
    // are tens of kilobytes.
    struct Insertion
    {
        int position;
        // Points into fills, which outlives the insertions, so no text is copied before the final
        // append.
        const QStringList *texts;
        int size;
    };
    QVarLengthArray<Insertion, 8> insertions;
    bool all = true;
    int added = 0;
    for (const QPair<QString, QStringList> &fill : fills) {
        const auto place = m_placeholders.find(fill.first);
        if (place == m_placeholders.end()) {
            all = false;
            continue;
        }
        const int position = place.value();
        m_placeholders.erase(place);
        if (position > m_output.size()) {
            all = false;
            continue;
        }
        int size = 0;
        for (const QString &text : fill.second)
            size += text.size();
        insertions.append({position, &fill.second, size});
        added += size;
    }
    if (insertions.isEmpty())
        return all;
    // Texts for one spot follow each other in the order they were given,
    // as one filled after the other would.
    std::stable_sort(insertions.begin(), insertions.end(),
                     [](const Insertion &a, const Insertion &b) { return a.position < b.position; });
    QString filled;
    filled.reserve(m_output.size() + added);
    int copied = 0;
    for (const Insertion &insertion : insertions) {
        filled.append(m_output.constData() + copied, insertion.position - copied);
        for (const QString &text : *insertion.texts)
            filled.append(text);
        copied = insertion.position;
    }
    filled.append(m_output.constData() + copied, m_output.size() - copied);
    m_output = std::move(filled);
    // Both offsets compared here still refer to the old text, so the shifts can be summed in any
    // order.
    for (auto it = m_placeholders.begin(); it != m_placeholders.end(); ++it) {
        int shift = 0;
        for (const Insertion &insertion : insertions) {
            if (insertion.position <= it.value())
                shift += insertion.size;
        }
        it.value() += shift;
    }
    return all;
}

bool HTMLGenerationContext::openOutputFile(const QString &path)
{
    // Dropped first, so that no earlier file stays open when this call returns false.
    m_outputFile.reset();
    if (!m_outputEnabled)
        return false;
    if (path.isEmpty())
        return false;
    ProjectGeneration *run = generation();
    // A run's page is held to the folder its output is (see GeneratedFile).
    if (!run && !(m_global ? m_global->makeFolderFor(path) : FileSystemUtil::createPathForFile(path)))
        return false;
    auto file = run ? std::make_unique<GeneratedFile>(path, run->outputBound())
                    : std::make_unique<GeneratedFile>(path);
    if (!file->open()) {
        if (run)
            run->noteWriteFailure(path, file->errorString());
        return false;
    }
    m_outputFile = std::move(file);
    // Cleared only once the file is open: a failed open leaves the earlier text and places
    // standing.
    m_output = QString();
    m_placeholders.clear();
    return true;
}

// Without an open file there is nothing to write and the result is true, so a failed open shows
// only in what openOutputFile returned.
bool HTMLGenerationContext::closeOutputFile()
{
    if (!m_outputFile)
        return true;
    // Moved into a local, so the file is let go on every way out and a second close writes
    // nothing.
    const std::unique_ptr<GeneratedFile> file = std::move(m_outputFile);
    // Line feeds are written as they stand, on every platform.
    const QByteArray bytes = m_output.toUtf8();
    if (ProjectGeneration *run = generation())
        return run->writePageFile(*file, bytes);
    return file->write(bytes) && file->commit();
}

// The page's own set is changed without a lock, while the run's context locks its set, since pages
// on other threads add to it too.
void HTMLGenerationContext::addLibraryGroup(const QString &name)
{
    if (name.isEmpty())
        return;
    m_libraryGroups.insert(name);
    if (m_global)
        m_global->addLibraryGroup(name);
}

// Null without a run's context, which callers have to allow for.
QMutex *HTMLGenerationContext::componentMutex(const void *component) const
{
    return m_global ? m_global->componentMutex(component) : nullptr;
}

bool HTMLGenerationContext::hasLibraryGroup(const QString &name) const
{
    return m_libraryGroups.count(name) > 0;
}

QStringList HTMLGenerationContext::libraryGroups() const
{
    QStringList names;
    names.reserve(int(m_libraryGroups.size()));
    for (const QString &name : m_libraryGroups)
        names.append(name);
    return names;
}

void HTMLGenerationContext::collectLibraryGroups(const TrelmDataGeneric *component)
{
    GlobalHTMLGenerationContext::collectLibraryGroups(this, component);
}
