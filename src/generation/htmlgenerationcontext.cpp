/*
 * Builds the text of one page in one language in memory and writes it to disk in a single step.
 * The usual path is openOutput(), which empties the text, then append(), replaceInOutput() and the
 * placeholder calls, then flushOutput(). The output switch gates these text calls and the opening
 * of a file, while library groups and element CSS are recorded either way. Questions about the
 * site, the generator and the preview go to the run's global context when there is one.
 */
#include "generation/htmlgenerationcontext.h"

#include "editor/trelmdatageneric.h"
#include "generation/globalhtmlgenerationcontext.h"
#include "generation/projectgeneration.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

HTMLGenerationContext::HTMLGenerationContext(GlobalHTMLGenerationContext *global,
                                             const QString &pageName, const QString &language,
                                             bool preview)
    : m_global(global)
    , m_pageName(pageName)
    , m_language(language)
    , m_languageKey(language)
    , m_preview(preview)
{
}

// A file opened and never flushed is dropped: the old file stays whole.
HTMLGenerationContext::~HTMLGenerationContext() = default;

void HTMLGenerationContext::reset()
{
    // The languages, the page name, the menu container text and an opened file are kept.
    m_outputEnabled = true;
    m_passwordProtected = false;
    m_headFlag = true;
    m_output.clear();
    m_placeholders.clear();
    m_positionOffset = QPoint();
    m_libraryGroups.clear();
    m_elementCss.clear();
}

WebProject *HTMLGenerationContext::project() const
{
    return m_global ? m_global->project() : nullptr;
}

ProjectGeneration *HTMLGenerationContext::generation() const
{
    return m_global ? m_global->generation() : nullptr;
}

bool HTMLGenerationContext::isPreview() const
{
    if (const ProjectGeneration *run = generation())
        return run->isPreview();
    return m_preview;
}

void HTMLGenerationContext::setLanguage(const QString &language, const QString &languageKey)
{
    m_language = language;
    m_languageKey = languageKey;
}

QString HTMLGenerationContext::translationLanguage() const
{
    // The key is used rather than the content language, which is empty for a page that is not
    // multilingual.
    return m_translationLanguage.isEmpty() ? m_languageKey : m_translationLanguage;
}

void HTMLGenerationContext::append(const QString &text)
{
    if (m_outputEnabled)
        m_output += text;
}

void HTMLGenerationContext::replaceInOutput(const QString &text, const QString &replacement)
{
    if (m_outputEnabled && !text.isEmpty())
        m_output.replace(text, replacement, Qt::CaseSensitive);
}

void HTMLGenerationContext::markPlaceholder(const QString &key)
{
    if (m_outputEnabled)
        m_placeholders.insert(key, m_output.size());
}

bool HTMLGenerationContext::fillPlaceholder(const QString &key, const QString &text)
{
    if (!m_outputEnabled || !m_placeholders.contains(key))
        return false;
    // The mark is used up here, even when the insertion below is refused.
    const int position = m_placeholders.take(key);
    // A replacement may have shortened the text past the mark, and insert() would then extend the
    // string.
    if (position > m_output.size())
        return false;
    m_output.insert(position, text);
    // Places behind this one move with the inserted text; one at the same
    // spot was marked later and so stays after it.
    for (auto it = m_placeholders.begin(); it != m_placeholders.end(); ++it) {
        // With marks at 10 and 40, filling the first with 5 characters moves the second to 45.
        if (it.value() >= position)
            it.value() += text.size();
    }
    return true;
}

bool HTMLGenerationContext::openOutput(const QString &path)
{
    m_outputPath = path;
    // Dropping a file still open from an earlier call discards what it held, also when output is
    // off.
    m_outputFile.reset();
    if (!m_outputEnabled)
        return false;
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        return false;
    // The text built so far is emptied only once the new file is open, so a failed opening leaves
    // it intact.
    m_outputFile = std::move(file);
    m_output.clear();
    m_placeholders.clear();
    return true;
}

bool HTMLGenerationContext::flushOutput()
{
    if (!m_outputFile)
        return true;
    // Taking the file out of the member closes it on every path, so a second flush finds nothing
    // to write and returns true.
    const std::unique_ptr<QSaveFile> file = std::move(m_outputFile);
    const QByteArray bytes = m_output.toUtf8();
    if (file->write(bytes) != bytes.size()) {
        // After cancelWriting(), commit() throws the temporary file away and the old file stays.
        file->cancelWriting();
        file->commit();
        return false;
    }
    return file->commit();
}

bool HTMLGenerationContext::usesLibraryGroup(const QString &name) const
{
    return m_libraryGroups.contains(name);
}

void HTMLGenerationContext::addLibraryGroup(const QString &name)
{
    if (name.isEmpty())
        return;
    if (!m_libraryGroups.contains(name))
        m_libraryGroups.append(name);
    // The run is told even when the page already has the name.
    if (m_global)
        m_global->addLibraryGroup(name);
}

void HTMLGenerationContext::collectLibraryGroups(const TrelmDataGeneric *component)
{
    if (!component)
        return;
    addLibraryGroup(component->className());
    for (const QString &group : component->libraryGroups())
        addLibraryGroup(group);
}
