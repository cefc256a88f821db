#include "core/serialization/xmlmappingcontext.h"

#include "core/foundation/storedfilewriter.h"

#include <QFileInfo>


namespace {
constexpr QChar LineFeed(u'\n');
// Text handed to the file in pieces of about this many characters.
constexpr int FileChunkSize = 64 * 1024;
} // namespace

XmlMappingContext::XmlMappingContext() = default;

XmlMappingContext::XmlMappingContext(const XmlElement &element)
    : m_mode(Reading)
    , m_element(element)
{
}

// An uncommitted file writer removes its temporary file and keeps the old one.
XmlMappingContext::~XmlMappingContext() = default;

void XmlMappingContext::reset()
{
    m_file.reset();
    m_fileBuffer.clear();
    m_mode = NotOpened;
    m_depth = 0;
    m_target = nullptr;
    m_holdsSecret = false;
}

void XmlMappingContext::holdSecret()
{
    if (m_mode != WritingFile || m_holdsSecret)
        return;
    m_holdsSecret = true;
    // The text held back in the buffer is written after the change.
    if (m_file)
        m_file->restrictToOwner();
}

bool XmlMappingContext::openFile(const QString &path, QString *error)
{
    return openWriter(std::make_unique<StoredFileWriter>(path), false, error);
}

bool XmlMappingContext::openFile(const QString &path, const ContainedFile::Folder &siteFolder,
                                 QString *error)
{
    return openWriter(std::make_unique<StoredFileWriter>(path, siteFolder), true, error);
}

bool XmlMappingContext::openWriter(std::unique_ptr<StoredFileWriter> file, bool inSite,
                                   QString *error)
{
    reset();
    m_mode = WritingFile;
    m_file = std::move(file);
    const QString path = m_file->fileName();
    if (m_file->open(QIODevice::WriteOnly)) {
        m_fileBuffer.reserve(FileChunkSize + 1024);
        m_target = &m_fileBuffer;
        writeLine(xmlDeclaration());
        return true;
    }
    if (inSite) {
        // Refused by the site's rule: the writer says which file and why.
        if (error)
            *error = m_file->errorString();
        m_file.reset();
        return false;
    }

    const QFileInfo info(path);
    if (error) {
        if (info.exists()) {
            // isWritable() asks the system for this user's rights; the
            // permission bits alone say nothing about who we are.
            if (!info.isWritable())
                *error = QStringLiteral("no write access on %1").arg(info.fileName());
            else
                *error = m_file->errorString();
        } else {
            *error = QStringLiteral("can't create %1!!").arg(info.fileName());
        }
    }
    m_file.reset();
    return false;
}

bool XmlMappingContext::openString(QString *target, bool withDeclaration)
{
    reset();
    m_mode = WritingString;
    m_target = target;
    if (withDeclaration)
        writeLine(xmlDeclaration());
    return true;
}

void XmlMappingContext::flushFileBuffer()
{
    if (m_fileBuffer.isEmpty())
        return;
    // The writer keeps the first failure for commit() and drops what follows.
    if (m_file->error() == QFileDevice::NoError)
        m_file->write(m_fileBuffer.toUtf8()); // no byte order mark
    m_fileBuffer.clear();
}

bool XmlMappingContext::commit(QString *error)
{
    if (m_mode == WritingString)
        return true;
    if (m_mode != WritingFile || !m_file) {
        if (error && error->isEmpty())
            *error = QStringLiteral("no file opened");
        return false;
    }

    flushFileBuffer();
    m_target = nullptr;
    const bool committed = m_file->commit();
    if (!committed && error)
        *error = m_file->errorString();
    m_file.reset();
    return committed;
}

XmlElement XmlMappingContext::firstChildElement(const QString &name) const
{
    // No element is named by the empty text. The read tree compares names
    // by number: a member lookup walks the element's children without
    // comparing texts.
    return name.isEmpty() ? XmlElement() : m_element.firstChildElement(name);
}

QString XmlMappingContext::xmlDeclaration()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>");
}

void XmlMappingContext::afterWrite()
{
    if (m_file && m_fileBuffer.size() >= FileChunkSize)
        flushFileBuffer();
}

void XmlMappingContext::write(const QString &text)
{
    if (!m_target)
        return;
    m_target->append(text);
    afterWrite();
}

void XmlMappingContext::writeLine(const QString &text)
{
    if (!m_target)
        return;
    m_target->append(text);
    m_target->append(LineFeed);
    afterWrite();
}

void XmlMappingContext::writeSpaces(int count)
{
    if (!m_target)
        return;
    for (int i = 0; i < count; ++i)
        m_target->append(indentStep());
}

void XmlMappingContext::writeIndent()
{
    writeSpaces(m_depth);
    afterWrite();
}

void XmlMappingContext::writeIndentedLine(const QString &text)
{
    writeSpaces(m_depth);
    writeLine(text);
}

void XmlMappingContext::writeIndented(const QString &text)
{
    writeSpaces(m_depth);
    write(text);
}
