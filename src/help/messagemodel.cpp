/*
 * Reads a TS translation file into contexts and messages, lets callers look up and change them,
 * and writes them back as TS or, through lrelease, as QM. load moves a stream reader down from TS
 * to context, message and translation; the reading helpers start on an element's start tag and
 * leave on its end tag, so that the caller's loop keeps its place. save walks the same tree with
 * the matching write helpers, and release saves to a temporary file before compiling it. The model
 * owns its contexts and messages, so pointers it hands out last until clear, which load also
 * calls.
 */
#include "help/messagemodel.h"

#include "core/foundation/storedfilewriter.h"

#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString typeUnfinished = QStringLiteral("unfinished");
const QString typeObsolete = QStringLiteral("obsolete");
const QString typeVanished = QStringLiteral("vanished");

// Characters that XML cannot hold are stored as byte elements, as the
// toolkit's translation tools do.
bool isStoredAsByte(QChar c)
{
    const ushort code = c.unicode();
    // Tab, line feed and carriage return are legal XML characters and stay plain text; 0x1b, for
    // example, is below 0x20 and none of the three, so it becomes a byte element.
    return code < 0x20 && code != '\t' && code != '\n' && code != '\r';
}

// The text of the current element, byte elements included; ends on the
// element's end.
QString readText(QXmlStreamReader &reader)
{
    QString text;
    // atEnd is also true after a parse error, so broken input ends the loop with the text gathered
    // so far; load checks for the error later.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters()) {
            text += reader.text();
        } else if (reader.isStartElement()) {
            if (reader.name() == QLatin1String("byte")) {
                QString value = reader.attributes().value(QLatin1String("value")).toString();
                bool ok = false;
                // A leading x marks a hexadecimal value, otherwise it is decimal: "x1b" and "27"
                // both give character 27. A value that does not parse adds nothing.
                const uint code = value.startsWith(QLatin1Char('x')) ? value.midRef(1).toUInt(&ok, 16)
                                                                     : value.toUInt(&ok, 10);
                if (ok)
                    text += QChar(code);
            }
            // Skipping consumes the child's end tag too, so the end element seen by this loop is
            // the one of the element being read. Children other than byte are dropped with their
            // content.
            reader.skipCurrentElement();
        } else if (reader.isEndElement()) {
            break;
        }
    }
    return text;
}

// Collects ordinary characters in a run and flushes it before each byte element, which keeps the
// order: "ab", character 27, "cd" becomes the text ab, a byte element with value x1b, then the
// text cd. readText reverses this.
void writeText(QXmlStreamWriter &writer, const QString &text)
{
    QString run;
    for (const QChar c : text) {
        if (!isStoredAsByte(c)) {
            run += c;
            continue;
        }
        writer.writeCharacters(run);
        run.clear();
        writer.writeEmptyElement(QStringLiteral("byte"));
        writer.writeAttribute(QStringLiteral("value"),
                              QStringLiteral("x%1").arg(c.unicode(), 0, 16));
    }
    writer.writeCharacters(run);
}

void writeTextElement(QXmlStreamWriter &writer, const QString &name, const QString &text)
{
    writer.writeStartElement(name);
    writeText(writer, text);
    writer.writeEndElement();
}

// A missing or unknown type counts as finished. This matches writeMessage, which writes no type
// attribute for a finished message.
TranslatorMessage::Type typeFromName(const QStringRef &name)
{
    if (name == typeUnfinished)
        return TranslatorMessage::Unfinished;
    if (name == typeObsolete)
        return TranslatorMessage::Obsolete;
    if (name == typeVanished)
        return TranslatorMessage::Vanished;
    return TranslatorMessage::Finished;
}

// message->plural must be set before this call, because it decides whether the element holds plain
// text or a list of forms.
void readTranslation(QXmlStreamReader &reader, TranslatorMessage *message)
{
    // The attributes belong to the current start tag, so the type is taken before reading the
    // content moves the reader on.
    message->type = typeFromName(reader.attributes().value(QLatin1String("type")));
    if (!message->plural) {
        // A message without plural forms gets a list of exactly one entry, even when its text is
        // empty.
        message->translations = QStringList(readText(reader));
        return;
    }
    message->translations.clear();
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("numerusform") || reader.name() == QLatin1String("lengthvariant"))
            message->translations << readText(reader);
        else
            reader.skipCurrentElement();
    }
}

std::unique_ptr<TranslatorMessage> readMessage(QXmlStreamReader &reader, const QString &context)
{
    auto message = std::make_unique<TranslatorMessage>();
    // The context name is copied into the message, so that a message pointer alone is enough to
    // look up its counterpart in another model.
    message->context = context;
    message->id = reader.attributes().value(QLatin1String("id")).toString();
    message->plural = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    while (reader.readNextStartElement()) {
        // This reference points into the reader's buffer and is good only until the reader
        // advances, so it is compared before a branch reads on and not used afterwards.
        const QStringRef name = reader.name();
        if (name == QLatin1String("location")) {
            // The line is kept as text rather than converted to a number, so it is written back
            // just as it was read.
            message->locations.append(
                qMakePair(reader.attributes().value(QLatin1String("filename")).toString(),
                          reader.attributes().value(QLatin1String("line")).toString()));
            // Even an empty location element has an end event, which must be consumed before the
            // loop looks for the next child.
            reader.skipCurrentElement();
        } else if (name == QLatin1String("source")) {
            message->sourceText = readText(reader);
        } else if (name == QLatin1String("oldsource")) {
            message->oldSourceText = readText(reader);
        } else if (name == QLatin1String("comment")) {
            message->comment = readText(reader);
        } else if (name == QLatin1String("oldcomment")) {
            message->oldComment = readText(reader);
        } else if (name == QLatin1String("extracomment")) {
            message->extraComment = readText(reader);
        } else if (name == QLatin1String("translatorcomment")) {
            message->translatorComment = readText(reader);
        } else if (name == QLatin1String("translation")) {
            readTranslation(reader, message.get());
        } else {
            reader.skipCurrentElement();
        }
    }
    return message;
}

void writeMessage(QXmlStreamWriter &writer, const TranslatorMessage &message)
{
    writer.writeStartElement(QStringLiteral("message"));
    if (!message.id.isEmpty())
        writer.writeAttribute(QStringLiteral("id"), message.id);
    if (message.plural)
        writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
    for (const QPair<QString, QString> &location : message.locations) {
        // The stream writer closes a tag only when the next content arrives, so attributes can
        // still follow writeEmptyElement.
        writer.writeEmptyElement(QStringLiteral("location"));
        writer.writeAttribute(QStringLiteral("filename"), location.first);
        if (!location.second.isEmpty())
            writer.writeAttribute(QStringLiteral("line"), location.second);
    }
    // The source element is written even when empty, unlike the optional elements below, which
    // appear only when they have text.
    writeTextElement(writer, QStringLiteral("source"), message.sourceText);
    const QPair<QString, QString> optional[] = {
        {QStringLiteral("oldsource"), message.oldSourceText},
        {QStringLiteral("comment"), message.comment},
        {QStringLiteral("oldcomment"), message.oldComment},
        {QStringLiteral("extracomment"), message.extraComment},
        {QStringLiteral("translatorcomment"), message.translatorComment}};
    for (const auto &element : optional) {
        if (!element.second.isEmpty())
            writeTextElement(writer, element.first, element.second);
    }
    writer.writeStartElement(QStringLiteral("translation"));
    // The type has to be written before any form or text, since content closes the translation
    // start tag and no attribute can follow.
    switch (message.type) {
    case TranslatorMessage::Unfinished:
        writer.writeAttribute(QStringLiteral("type"), typeUnfinished);
        break;
    case TranslatorMessage::Obsolete:
        writer.writeAttribute(QStringLiteral("type"), typeObsolete);
        break;
    case TranslatorMessage::Vanished:
        writer.writeAttribute(QStringLiteral("type"), typeVanished);
        break;
    case TranslatorMessage::Finished:
        break;
    }
    if (message.plural) {
        // Each form becomes a numerusform element, including those that readTranslation took from
        // a lengthvariant element.
        for (const QString &form : message.translations)
            writeTextElement(writer, QStringLiteral("numerusform"), form);
    } else {
        writeText(writer, message.translation());
    }
    writer.writeEndElement();
    writer.writeEndElement();
}

} // namespace

MessageModel::MessageModel(QObject *parent)
    : QObject(parent)
{
}

MessageModel::~MessageModel() = default;

// Destroys the contexts and their messages, so every pointer obtained from this model before the
// call is invalid afterwards.
void MessageModel::clear()
{
    mContexts.clear();
    mVersion.clear();
    mLanguage.clear();
    mSourceLanguage.clear();
    mModified = false;
}

bool MessageModel::load(const QString &path, QString *error)
{
    // The old content goes before the file is even opened, so a failed load leaves an empty model
    // and not the previous one.
    clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QXmlStreamReader reader(&file);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("TS")) {
        if (error)
            *error = tr("%1 is no translation file").arg(QFileInfo(path).fileName());
        return false;
    }
    // The attributes of the TS element are read here because the next read moves the reader to its
    // first child.
    mVersion = reader.attributes().value(QLatin1String("version")).toString();
    mLanguage = reader.attributes().value(QLatin1String("language")).toString();
    mSourceLanguage = reader.attributes().value(QLatin1String("sourcelanguage")).toString();
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("context")) {
            reader.skipCurrentElement();
            continue;
        }
        auto context = std::make_unique<MessageContext>();
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("name"))
                context->name = readText(reader);
            else if (reader.name() == QLatin1String("comment"))
                context->comment = readText(reader);
            else if (reader.name() == QLatin1String("message"))
                context->messages.push_back(readMessage(reader, context->name));
            else
                reader.skipCurrentElement();
        }
        mContexts.push_back(std::move(context));
    }
    // readNextStartElement returns false both at the end of an element and on an error, so only
    // this check tells a complete file from a broken one. Contexts read before the error are
    // thrown away.
    if (reader.hasError()) {
        if (error)
            *error = reader.errorString();
        clear();
        return false;
    }
    return true;
}

// Writes the whole model in its present order. Being const, it leaves mModified as it is.
bool MessageModel::save(const QString &path, QString *error) const
{
    StoredFileWriter file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"),
                          mVersion.isEmpty() ? QStringLiteral("2.1") : mVersion);
    if (!mLanguage.isEmpty())
        writer.writeAttribute(QStringLiteral("language"), mLanguage);
    if (!mSourceLanguage.isEmpty())
        writer.writeAttribute(QStringLiteral("sourcelanguage"), mSourceLanguage);
    for (const std::unique_ptr<MessageContext> &context : mContexts) {
        writer.writeStartElement(QStringLiteral("context"));
        // A context's comment is read from older files but not written:
        // the toolkit's tools refuse it in the current format.
        writeTextElement(writer, QStringLiteral("name"), context->name);
        for (const std::unique_ptr<TranslatorMessage> &message : context->messages)
            writeMessage(writer, *message);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    // commit is reached only when the XML writer reports no error, so incomplete output is not
    // committed.
    if (writer.hasError() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// Saves the model to a temporary directory, runs lrelease on that copy and then transfers the
// result to qmPath. The directory and both files in it are removed when work goes out of scope, on
// failure as well.
bool MessageModel::release(const QString &qmPath, QString *error) const
{
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("messages.ts"));
    const QString compiled = work.filePath(QStringLiteral("messages.qm"));
    if (!work.isValid() || !save(source, error))
        return false;
    QProcess lrelease;
    // Merging the channels lets the readAll below return what lrelease printed as errors together
    // with its normal output.
    lrelease.setProcessChannelMode(QProcess::MergedChannels);
    lrelease.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"),
                   {QStringLiteral("-silent"), source, QStringLiteral("-qm"), compiled});
    // This blocks the caller for up to 60 seconds. A failed start, a timeout, a crash and a
    // nonzero exit code all count as failure.
    if (!lrelease.waitForFinished(60000) || lrelease.exitStatus() != QProcess::NormalExit
        || lrelease.exitCode() != 0) {
        if (error) {
            *error = lrelease.error() == QProcess::FailedToStart
                         ? lrelease.errorString()
                         : QString::fromLocal8Bit(lrelease.readAll()).trimmed();
        }
        return false;
    }
    // The compiled file replaces the older one at once, or not at all.
    QFile input(compiled);
    StoredFileWriter output(qmPath);
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly)) {
        // The input is opened first, so if it is open the failure came from the output.
        if (error)
            *error = input.isOpen() ? output.errorString() : input.errorString();
        return false;
    }
    output.write(input.readAll());
    if (!output.commit()) {
        if (error)
            *error = output.errorString();
        return false;
    }
    return true;
}

// The list is built anew for each call, but its pointers lead into the model, so changes made
// through them change the model.
QList<TranslatorMessage *> MessageModel::messages() const
{
    QList<TranslatorMessage *> all;
    for (const std::unique_ptr<MessageContext> &context : mContexts) {
        for (const std::unique_ptr<TranslatorMessage> &message : context->messages)
            all << message.get();
    }
    return all;
}

MessageContext *MessageModel::findContext(const QString &name) const
{
    for (const std::unique_ptr<MessageContext> &context : mContexts) {
        if (context->name == name)
            return context.get();
    }
    return nullptr;
}

// Compares context and source text only; messages that differ just in their comment give the first
// one. A context without a match does not end the search, since a later context may have the same
// name.
TranslatorMessage *MessageModel::findMessage(const QString &context, const QString &sourceText) const
{
    for (const std::unique_ptr<MessageContext> &candidate : mContexts) {
        if (candidate->name != context)
            continue;
        for (const std::unique_ptr<TranslatorMessage> &message : candidate->messages) {
            if (message->sourceText == sourceText)
                return message.get();
        }
    }
    return nullptr;
}

// Adds a context without looking for one of the same name, so callers try findContext first. The
// returned pointer survives later additions, because a growing vector moves the owning pointers
// and not the contexts.
MessageContext *MessageModel::addContext(const QString &name, const QString &comment)
{
    auto context = std::make_unique<MessageContext>();
    context->name = name;
    context->comment = comment;
    mContexts.push_back(std::move(context));
    mModified = true;
    return mContexts.back().get();
}

// context must not be null and should belong to this model. The copy's own context name is
// overwritten, so that lookups and the message agree on where it lives.
TranslatorMessage *MessageModel::appendMessage(MessageContext *context,
                                               const TranslatorMessage &message)
{
    auto copy = std::make_unique<TranslatorMessage>(message);
    copy->context = context->name;
    context->messages.push_back(std::move(copy));
    mModified = true;
    return context->messages.back().get();
}

void MessageModel::setTranslation(TranslatorMessage *message, const QString &text)
{
    // The early return leaves mModified unset for an unchanged text, and it keeps the other forms
    // of a plural message that a one-entry list would replace.
    if (message->translation() == text)
        return;
    message->translations = QStringList(text);
    mModified = true;
}

void MessageModel::setTranslations(TranslatorMessage *message, const QStringList &translations)
{
    if (message->translations == translations)
        return;
    message->translations = translations;
    mModified = true;
}

// Any previous type is replaced, so an obsolete or vanished message also ends up as finished or
// unfinished.
void MessageModel::setFinished(TranslatorMessage *message, bool finished)
{
    const TranslatorMessage::Type type = finished ? TranslatorMessage::Finished
                                                  : TranslatorMessage::Unfinished;
    if (message->type == type)
        return;
    message->type = type;
    mModified = true;
}
