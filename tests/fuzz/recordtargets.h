#pragma once

// Fuzz targets over stored records: a record of any registered class (every
// component kind, older records, their parts) and the records of a
// publication. Shared with tst_fuzzcorpus, which replays their seeds.

#include "core/serialization/xmldocumentreader.h"
#include "core/serialization/xmlmapping.h"
#include "model/resources/ftpconfig.h"
#include "model/resources/sqlconfig.h"
#include "model/site/webproject.h"
#include "model/publication/customconnexionsettings.h"
#include "model/publication/ftpsettings.h"
#include "model/publication/hostconfig.h"
#include "model/publication/hostproviderdefinition.h"
#include "model/publication/websitesynchronizationstatus.h"
#include "model/publication/sqlsettings.h"

#include <QByteArray>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace FuzzTargets {

namespace Detail {

// Reads record from the document's root element; writes it, reads what was
// written into a fresh record from make, and writes that: the two written
// texts must be the same (a record is a fixed point after one save).
inline QString writtenTwice(XmlMapping &record, const QDomDocument &document,
                            const std::function<std::unique_ptr<XmlMapping>()> &make)
{
    const QString tag = document.documentElement().tagName();
    if (!record.fromDomDocument(document, tag))
        return QString();
    const QString written = record.toXmlString(tag, true);
    const std::unique_ptr<XmlMapping> reread = make();
    if (!reread->fromXmlString(written, tag))
        return QStringLiteral("the written record does not read:\n") + written;
    const QString rewritten = reread->toXmlString(tag, true);
    if (rewritten != written)
        return QStringLiteral("the record is written differently once read back:\n") + written
               + QStringLiteral("\n---\n") + rewritten;
    return QString();
}

} // namespace Detail

// The site records are read in: current while the fuzzer runs, as the open
// site is while pages and the clipboard are read.
struct RecordSite
{
    RecordSite()
    {
        project.projectContext().setRootFolder(folder.path() + QLatin1Char('/'));
        QDir().mkpath(project.projectContext().pagesFolder());
        WebProject::setCurrent(&project);
    }
    ~RecordSite() { WebProject::setCurrent(nullptr); }

    QTemporaryDir folder;
    WebProject project;
};

// Reads data as a stored record: its first line names a registered class
// (any component kind, older records among them, or a part of one), the
// rest is the record's element.
inline QString readRecord(const QByteArray &data)
{
    const int lineEnd = data.indexOf('\n');
    if (lineEnd <= 0)
        return QString();
    const QString className = QString::fromLatin1(data.left(lineEnd)).trimmed();
    const auto make = [&className] { return XmlMapping::createByClassName(className); };
    std::unique_ptr<XmlMapping> record = make();
    if (!record)
        return QString();
    QDomDocument document;
    if (!XmlDocumentReader::parse(document, data.mid(lineEnd + 1)))
        return QString();
    return Detail::writtenTwice(*record, document, make);
}

// Reads data as a record of a publication: the first byte chooses the
// synchronisation file (what was sent) or one of the connection and host
// records, the rest is its text.
inline QString readPublicationRecord(const QDir &folder, const QByteArray &data)
{
    if (data.isEmpty())
        return QString();
    const QByteArray text = data.mid(1);
    const int kind = uchar(data.at(0)) % 8;
    if (kind == 0) {
        // Read, every element met, written; read and written again.
        const QString path = folder.filePath(QStringLiteral("synchro.xml"));
        WebSiteSynchronizationStatus status;
        status.readFromData(text);
        status.setAllSeen(true);
        if (!status.writeToFile(path))
            return QStringLiteral("the synchronisation file could not be written");
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("the synchronisation file does not open");
        const QByteArray written = file.readAll();
        file.close();
        WebSiteSynchronizationStatus again;
        again.readFromData(written);
        again.setAllSeen(true);
        if (!again.writeToFile(path) || !file.open(QIODevice::ReadOnly))
            return QStringLiteral("the synchronisation file could not be written again");
        const QByteArray rewritten = file.readAll();
        if (rewritten != written)
            return QStringLiteral("the synchronisation file changes once read back:\n")
                   + QString::fromUtf8(written) + QStringLiteral("\n---\n")
                   + QString::fromUtf8(rewritten);
        QStringList notSeen;
        QStringList changed;
        again.collectChanges(notSeen, changed);
        if (!notSeen.isEmpty())
            return QStringLiteral("elements met are reported unseen: ") + notSeen.join(' ');
        const SynchroDifference difference = again.compareWith(again);
        if (!difference.toSend.isEmpty() || !difference.toRemove.isEmpty())
            return QStringLiteral("a status differs from itself");
        return QString();
    }

    using Maker = std::function<std::unique_ptr<XmlMapping>()>;
    static const std::vector<Maker> makers{
        [] { return std::make_unique<FtpSettings>(); },
        [] { return std::make_unique<SqlSettings>(); },
        [] { return std::make_unique<CustomConnexionSettings>(); },
        [] { return std::make_unique<HostConfig>(); },
        [] { return std::make_unique<HostProviderDefinition>(); },
        [] { return std::make_unique<FtpConfig>(); },
        [] { return std::make_unique<SqlConfig>(); },
    };
    const Maker &make = makers.at(size_t(kind - 1));
    QDomDocument document;
    if (!XmlDocumentReader::parse(document, text))
        return QString();
    const std::unique_ptr<XmlMapping> record = make();
    return Detail::writtenTwice(*record, document, make);
}

} // namespace FuzzTargets
