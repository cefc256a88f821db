/*
 * Reads and writes objects as XML through one member list per class: xmlSerialize makes the same
 * map calls in both directions, and the context tells them which one is running. Loading builds a
 * tree, checks the root's name in fromRootElement and runs the list through mapElement; saving
 * uses mapElement as well, which then adds the surrounding tags. Copying, cloning and comparing go
 * through the same stored form, held in strings. Lists create their items from two shared tables,
 * class names and older names, which have to be filled before anything is read.
 */
#include "core/serialization/xmlmapping.h"

#include "core/foundation/filesystemutil.h"
#include "core/foundation/graphicsutils.h"
#include "core/serialization/opaquexmlmapping.h"
#include "core/serialization/xmlmappingcontext.h"
#include "core/serialization/xmlmappinglist.h"
#include "core/serialization/xmltree.h"
#include "core/serialization/xmltreereader.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cmath>
#include <initializer_list>
#include <utility>

#include <map>

const QString XmlMapping::objectTag = QStringLiteral("OBJECT");
// Root name of the forms that exist only in memory, for copying and comparing. Writer and reader
// must use the same one, or fromRootElement refuses the text.
const QString XmlMapping::dumpTag = QStringLiteral("dump");
const QString XmlMapping::valueAttribute = QStringLiteral("val");

namespace {

using Registry = std::map<QString, XmlMapping::Factory>;

// Filled from the program's list of kinds when it starts (and by test
// programs' own kinds), read-only afterwards.
Registry &registry()
{
    // Built on the first call, so a registration made while other static objects are being set up
    // finds a ready map.
    static Registry classes;
    return classes;
}

// Older stored name -> current class name, filled and read like the
// registry.
std::map<QString, QString> &olderNames()
{
    static std::map<QString, QString> names;
    return names;
}

const QString XAttribute = QStringLiteral("x");
const QString YAttribute = QStringLiteral("y");
const QString WidthAttribute = QStringLiteral("width");
const QString HeightAttribute = QStringLiteral("height");
const QString AlphaAttribute = QStringLiteral("alpha");
const QString KeyAttribute = QStringLiteral("key");
const QString TypeAttribute = QStringLiteral("type");

// Covers the characters escapeXml treats specially. Surrogates are included although valid pairs
// are written unchanged, because only the slow loop there can tell a pair from a lone half.
inline bool needsEscaping(ushort c)
{
    switch (c) {
    case '&':
    case '<':
    case '>':
    case '"':
    case '\'':
        return true;
    default:
        return c < 0x20 || (c >= 0xd800 && c <= 0xdfff) || c >= 0xfffe;
    }
}

// Appends name="value" (the value already escaped) with a leading blank.
inline void appendAttribute(QString &line, const QString &name, const QString &value)
{
    line += QLatin1Char(' ');
    line += name;
    line += QLatin1String("=\"");
    line += value;
    line += QLatin1Char('"');
}

// Writes "<name a="1" b="2"/>" at the context's depth; the values are
// numbers and need no escaping.
void writeAttributesElement(XmlMappingContext *ctx, const QString &name,
                            std::initializer_list<std::pair<QString, QString>> attributes)
{
    QString line;
    line += QLatin1Char('<');
    line += name;
    for (const auto &attribute : attributes)
        appendAttribute(line, attribute.first, attribute.second);
    line += QLatin1String("/>");
    ctx->writeIndentedLine(line);
}

inline QString openTag(const QString &name)
{
    QString line;
    line.reserve(name.size() + 2);
    line += QLatin1Char('<');
    line += name;
    line += QLatin1Char('>');
    return line;
}

inline QString closeTag(const QString &name)
{
    QString line;
    line.reserve(name.size() + 3);
    line += QLatin1String("</");
    line += name;
    line += QLatin1Char('>');
    return line;
}

// A number read from a file. Text that is no finite number (an overflowing
// "1e999", "inf", "nan") reads as 0, like any other text that is no number:
// no member holds a value that later arithmetic or conversions cannot take.
double storedNumber(const QString &text)
{
    const double value = text.toDouble();
    return std::isfinite(value) ? value : 0.0;
}

QString joinInts(const QList<int> &values)
{
    QString text;
    // The separator goes before every number but the first: 3, 5 and 8 give "3;5;8", an empty list
    // gives empty text.
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(';');
        text += QString::number(values.at(i));
    }
    return text;
}

} // namespace

XmlMapping::~XmlMapping() = default;

bool XmlMapping::operator==(const XmlMapping &other) const
{
    return isEqual(other);
}

bool XmlMapping::operator!=(const XmlMapping &other) const
{
    return !isEqual(other);
}

QString XmlMapping::elementName() const
{
    // The root name used when loading or saving is asked for with an empty tag.
    return QStringLiteral("undefined");
}

QString XmlMapping::className() const
{
    // Written as the "type" of list items and looked up again by createByClassName, so it has to
    // match the name the class is registered under. clone() depends on it too.
    return QStringLiteral("XmlMapping");
}

XmlMapping *XmlMapping::copyFrom(const XmlMapping *other)
{
    // Null or the object itself changes nothing.
    if (!other || other == this)
        return this;
    // Only mapped members are carried over; others keep the values they had. Text passes through
    // escaping and reading, so characters XML cannot hold do not reach the copy.
    fromXmlString(other->toXmlString(dumpTag, true), dumpTag);
    return this;
}

void XmlMapping::mapElement(XmlMappingContext *ctx, const QString &tag, bool withType)
{
    // The caller has already made the right element current in the context, so tag and withType
    // matter only for writing.
    if (ctx->isReading()) {
        xmlSerialize(ctx);
        return;
    }

    QString opening;
    if (withType) {
        const QString type = className();
        // Room for the tag, the type and the characters around them; this saves reallocations and
        // has no effect on the text.
        opening.reserve(tag.size() + type.size() + 11);
        opening += QLatin1Char('<');
        opening += tag;
        appendAttribute(opening, TypeAttribute, type);
        opening += QLatin1Char('>');
    } else {
        opening = openTag(tag);
    }
    ctx->writeIndentedLine(opening);
    // Must be matched by the unindent after the members, or all later lines would be written at
    // the wrong depth.
    ctx->indent();
    xmlSerialize(ctx);
    ctx->unindent();
    ctx->writeIndentedLine(closeTag(tag));
}

// ---------------------------------------------------------------------------
// Entry points

bool XmlMapping::loadFromFile(const QString &path, const QString &tag, QString *error)
{
    const QString rootTag = tag.isEmpty() ? elementName() : tag;

    if (!QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("The file %1 does not exist.").arg(path);
        return false;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // The whole file is in memory and the file closed before any member is read.
    const QByteArray data = file.readAll();
    file.close();
    return loadFromBytes(data, path, rootTag, error);
}

bool XmlMapping::loadFromBytes(const QByteArray &data, const QString &source, const QString &tag,
                               QString *error)
{
    const QString rootTag = tag.isEmpty() ? elementName() : tag;
    XmlDocumentReader::Error parseError;
    // A null tree means the text could not be read; parseError then says where and why.
    const std::shared_ptr<const XmlTree> tree = XmlTreeReader::read(data, &parseError);
    if (!tree) {
        if (error) {
            *error = QStringLiteral("error parsing:\"") + source + QStringLiteral("\"#")
                     + parseError.message + QStringLiteral("#line ") + QString::number(parseError.line)
                     + QStringLiteral("#column ") + QString::number(parseError.column);
        }
        return false;
    }

    // A root of another name gives false before any member is touched, so the object keeps its
    // state. This case is only logged; error is filled for parse failures.
    if (!fromRootElement(XmlElement(tree, tree->root()), rootTag)) {
        qDebug().noquote() << QStringLiteral("error reading xml file:\"") + source + QLatin1Char('"');
        return false;
    }
    return true;
}

bool XmlMapping::saveToFile(const QString &path, const QString &tag, QString *error) const
{
    if (path.isEmpty())
        return false;
    // Opening the file reports a folder that could not be created.
    FileSystemUtil::createPathForFile(path);
    // Only the way of opening differs between the two overloads; saveWith does the rest for both.
    return saveWith(path, error, [&path](XmlMappingContext &ctx, QString *reason) {
        return ctx.openFile(path, reason);
    }, tag);
}

bool XmlMapping::saveToFile(const ContainedFile::Folder &siteFolder, const QString &path,
                            const QString &tag, QString *error) const
{
    if (path.isEmpty())
        return false;
    // The context opens the file relative to the rules of siteFolder; no folder is created here
    // beforehand.
    return saveWith(path, error, [&](XmlMappingContext &ctx, QString *reason) {
        return ctx.openFile(path, siteFolder, reason);
    }, tag);
}

bool XmlMapping::saveWith(const QString &path, QString *error,
                          const std::function<bool(XmlMappingContext &, QString *)> &open,
                          const QString &tag) const
{
    const QString rootTag = tag.isEmpty() ? elementName() : tag;
    // A caller that takes no error text still has the failure reported,
    // naming the file.
    QString ownError;
    // Never null, so opening and committing can report their reason whether or not the caller
    // wants it.
    QString *reason = error ? error : &ownError;
    XmlMappingContext ctx;
    bool saved = open(ctx, reason);
    // Opening, writing and committing depend on each other in this order. saveToContext gives true
    // in every case, so the result of commit() decides whether the save succeeded.
    if (saved) {
        saveToContext(&ctx, rootTag);
        saved = ctx.commit(reason);
    }
    // Logged only when the caller passed no error, as otherwise the caller has the text and
    // decides what to do with it.
    if (!saved && !error)
        qWarning().noquote() << QStringLiteral("could not save \"%1\": %2").arg(path, ownError);
    return saved;
}

bool XmlMapping::saveToContext(XmlMappingContext *ctx, const QString &tag) const
{
    // Writing runs the same member list as reading, which is not const; it
    // changes nothing but what mapTrimmedString normalises.
    const_cast<XmlMapping *>(this)->mapElement(ctx, tag.isEmpty() ? elementName() : tag, false);
    return true;
}

bool XmlMapping::fromDomDocument(const QDomDocument &document, const QString &tag)
{
    const QDomElement root = document.documentElement();
    if (root.isNull())
        return false;
    // The element constructor copies everything below root into a tree of its own, which the
    // members are then read from.
    return fromRootElement(XmlElement(root), tag);
}

bool XmlMapping::fromXmlString(const QString &xml, const QString &tag)
{
    // No error details are asked for; text that does not parse gives false and leaves the object
    // unchanged.
    const std::shared_ptr<const XmlTree> tree = XmlTreeReader::read(xml);
    if (!tree)
        return false;
    return fromRootElement(XmlElement(tree, tree->root()), tag);
}

bool XmlMapping::fromRootElement(const XmlElement &root, const QString &tag)
{
    const QString rootTag = tag.isEmpty() ? elementName() : tag;
    // Checked before the context is made, so a refused root leaves every member as it was.
    if (root.isNull() || root.tagName() != rootTag)
        return false;

    XmlMappingContext ctx(root);
    mapElement(&ctx, rootTag, false);
    // Asked after the whole member list has run, so the hook sees the object completely read.
    if (ctx.replacedName())
        replacedStoredNames();
    return true;
}

// Does nothing here; a subclass overrides it to react when the reading context reports a replaced
// name.
void XmlMapping::replacedStoredNames()
{
}

QString XmlMapping::toXmlString(const QString &tag, bool withDeclaration) const
{
    QString text;
    XmlMappingContext ctx;
    ctx.openString(&text, withDeclaration);
    // The same member list as for files, with the context collecting the lines in text.
    const_cast<XmlMapping *>(this)->mapElement(&ctx, tag, false);
    return text;
}

bool XmlMapping::isEqual(const XmlMapping &other) const
{
    // Two objects are equal when they would be stored alike. Members that are not mapped do not
    // count, nor do differences the stored form drops, and since the root is written without its
    // type, the class is not compared either. Both sides are written out in full, which makes this
    // costly for large objects.
    return other.toXmlString(dumpTag, false) == toXmlString(dumpTag, false);
}

// ---------------------------------------------------------------------------
// Class registry

bool XmlMapping::registerClass(const QString &name, Factory factory, QString *error)
{
    QString refusal;
    // The first refusal that applies is reported, and a refused name leaves the registry as it
    // was.
    if (name.isEmpty() || !factory)
        refusal = QStringLiteral("A stored class needs a name and a factory (\"%1\").").arg(name);
    else if (isRegisteredClass(name))
        refusal = QStringLiteral("The stored class \"%1\" is registered twice.").arg(name);
    else if (isOlderClassName(name))
        // A list would read its items as the class the name stands for.
        refusal = QStringLiteral("The stored class \"%1\" is the older name of \"%2\".")
                      .arg(name, olderNames().at(name));
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    registry()[name] = factory;
    return true;
}

// No code of the program calls this: a user's registry is the one
// registerClass fills at the start, and reading a stored file goes through
// the same createByClassName whatever factory a name leads to.
void XmlMapping::replaceClassForTesting(const QString &name, Factory factory)
{
    registry()[name] = factory;
}

bool XmlMapping::isRegisteredClass(const QString &name)
{
    return registry().count(name) > 0;
}

bool XmlMapping::registerOlderClassName(const QString &olderName, const QString &name,
                                        QString *error)
{
    QString refusal;
    // Together with the checks in registerClass this keeps a name from being both a class and an
    // older name, whichever is registered first. The current name is not looked up, so older names
    // may be registered before the classes they lead to.
    if (olderName.isEmpty() || name.isEmpty())
        refusal = QStringLiteral("An older class name needs both names (\"%1\", \"%2\").")
                      .arg(olderName, name);
    else if (isOlderClassName(olderName))
        refusal = QStringLiteral("The older class name \"%1\" is registered twice.")
                      .arg(olderName);
    else if (isRegisteredClass(olderName))
        refusal = QStringLiteral("The older class name \"%1\" is a stored class's.")
                      .arg(olderName);
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    olderNames()[olderName] = name;
    return true;
}

bool XmlMapping::isOlderClassName(const QString &olderName)
{
    return olderNames().count(olderName) > 0;
}

std::unique_ptr<XmlMapping> XmlMapping::createByClassName(const QString &name, QString *error)
{
    // The overload without error does the lookup; this one only adds the explanation when it gives
    // null.
    std::unique_ptr<XmlMapping> created = createByClassName(name);
    if (!created && error)
        *error = QStringLiteral("No stored class is registered under the name \"%1\".").arg(name);
    return created;
}

std::unique_ptr<XmlMapping> XmlMapping::createByClassName(const QString &name)
{
    const Registry &classes = registry();
    // find() rather than the index operator, which would add an entry for every unknown name.
    // Older names are not resolved here: mapObjectList translates them before it calls.
    const auto it = classes.find(name);
    // A name can lead to an empty factory through replaceClassForTesting; it then counts as
    // unknown here and is left out of registeredClassNames().
    if (it == classes.end() || !it->second)
        return nullptr;
    return it->second();
}

QStringList XmlMapping::registeredClassNames()
{
    QStringList names;
    // The map is ordered, so the names come out sorted whatever the order of registration.
    for (const auto &entry : registry()) {
        if (entry.second)
            names.append(entry.first);
    }
    return names;
}

std::unique_ptr<XmlMapping> XmlMapping::clone() const
{
    // Null when className() is not registered, which callers have to check. Otherwise a fresh
    // object of that class takes over the members through copyFrom().
    std::unique_ptr<XmlMapping> copy = createByClassName(className());
    if (copy)
        copy->copyFrom(this);
    return copy;
}

bool XmlMapping::isClass(const char *name) const
{
    // Compares the exact class name, so an object does not answer to the name of its base class. A
    // null name gives false.
    return name && className() == QLatin1String(name);
}

// ---------------------------------------------------------------------------
// Escaping and lookup

namespace {

// True when every character of text can be written in an XML document as it
// stands or as a reference.
bool isXmlText(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort code = c.unicode();
        // Tab, line feed and carriage return are the only control characters allowed. A text
        // holding code 1, for example, gives false.
        if ((code < 0x20 && code != '\t' && code != '\n' && code != '\r') || code >= 0xfffe)
            return false;
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return false;
            // Steps over the low half of a valid pair, which would otherwise be taken for a lone
            // one on the next round.
            ++i;
        } else if (c.isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

} // namespace

QString XmlMapping::escapeXml(const QString &text)
{
    const QChar *chars = text.constData();
    const int size = text.size();
    int i = 0;
    // Most of the work is saved for plain text: if nothing needs escaping, text is returned
    // without building a new string. For "a<b" the scan stops at 1, "a" is copied as it stands,
    // and the loop below continues from there to give "a&lt;b".
    while (i < size && !needsEscaping(chars[i].unicode()))
        ++i;
    if (i == size)
        return text;

    QString escaped;
    // An estimate of the growth; longer results still fit, as the string grows when needed.
    escaped.reserve(size + size / 4 + 8);
    escaped.append(chars, i);
    for (; i < size; ++i) {
        const ushort c = chars[i].unicode();
        switch (c) {
        case '&': escaped += QLatin1String("&amp;"); break;
        case '<': escaped += QLatin1String("&lt;"); break;
        case '>': escaped += QLatin1String("&gt;"); break;
        case '"': escaped += QLatin1String("&quot;"); break;
        case '\'': escaped += QLatin1String("&apos;"); break;
        // Kept as references: raw ones would be normalised to blanks when
        // the attribute is read.
        case '\t': escaped += QLatin1String("&#9;"); break;
        case '\n': escaped += QLatin1String("&#10;"); break;
        case '\r': escaped += QLatin1String("&#13;"); break;
        default:
            if (c < 0x20 || c >= 0xfffe)
                break; // not an XML character: dropped
            if (QChar::isHighSurrogate(c)) {
                if (i + 1 < size && chars[i + 1].isLowSurrogate()) {
                    escaped += chars[i];
                    // The increment consumes the low half here, so both halves are written
                    // together and the loop goes on after the pair.
                    escaped += chars[++i];
                }
                break; // a lone high surrogate is dropped
            }
            if (QChar::isLowSurrogate(c))
                break; // a lone low surrogate is dropped
            escaped += chars[i];
            break;
        }
    }
    return escaped;
}

// Drops the same characters as escapeXml but writes no references, so text read from a file is
// already in the form that saving will keep. "A", code 1, "B" becomes "AB", while "<" stays as it
// is.
QString XmlMapping::storableText(const QString &text)
{
    if (isXmlText(text))
        return text;
    QString kept;
    kept.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort code = c.unicode();
        if ((code < 0x20 && code != '\t' && code != '\n' && code != '\r') || code >= 0xfffe)
            continue;
        // A high half without its low half fails this test and, being a surrogate, the next one
        // too, so it is dropped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept += c;
            kept += text.at(++i);
        } else if (!c.isSurrogate()) {
            kept += c;
        }
    }
    return kept;
}

QString XmlMapping::escapeForContext(XmlMappingContext *ctx, const QString &text)
{
    // On reading the text has to stay unescaped, since the parser has already resolved the
    // references.
    return ctx->isWriting() ? escapeXml(text) : text;
}

QString XmlMapping::doubleToText(double value)
{
    // The fewest digits that read back as the same double: 0.1 is written "0.1", and saving a
    // value again does not change it.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

XmlElement XmlMapping::childElement(XmlMappingContext *ctx, const QString &name,
                                     const XmlElement &element)
{
    // An element given by the caller wins over the name. An empty name means the current element
    // itself, which is how a list can place its items directly inside its owner.
    if (!element.isNull())
        return element;
    if (name.isEmpty())
        return ctx->element();
    return ctx->firstChildElement(name);
}

bool XmlMapping::hasChildElement(XmlMappingContext *ctx, const QString &name)
{
    // False while writing, as there is no element to look in.
    return ctx->isReading() && !ctx->firstChildElement(name).isNull();
}

// Takes text as already escaped. Callers with free text pass it through escapeXml first; numbers,
// booleans, dates and Base64 hold nothing that needs it.
void XmlMapping::writeValueElement(XmlMappingContext *ctx, const QString &name, const QString &text)
{
    QString line;
    line.reserve(name.size() + text.size() + 10);
    line += QLatin1Char('<');
    line += name;
    appendAttribute(line, valueAttribute, text);
    line += QLatin1String("/>");
    ctx->writeIndentedLine(line);
}

// ---------------------------------------------------------------------------
// Single-valued members

bool XmlMapping::mapString(XmlMappingContext *ctx, const QString &name, QString *value,
                           const XmlElement &element)
{
    // The pattern of the single-valued members: writing gives true, and reading a missing element
    // gives false without touching the value, so a default set by the class survives files that
    // lack the member. An element that is there but has no "val" is read as empty text.
    if (ctx->isWriting()) {
        writeValueElement(ctx, name, escapeXml(*value));
        return true;
    }
    const XmlElement e = childElement(ctx, name, element);
    if (e.isNull())
        return false;
    *value = storableText(e.attribute(valueAttribute));
    return true;
}

bool XmlMapping::mapTrimmedString(XmlMappingContext *ctx, const QString &name, QString *value,
                                  const XmlElement &element)
{
    // Trims the member itself, not just the written text, so a save can change the object. Reading
    // does not trim.
    if (ctx->isWriting())
        *value = value->trimmed();
    return mapString(ctx, name, value, element);
}

bool XmlMapping::mapColor(XmlMappingContext *ctx, const QString &name, QColor *value,
                          const XmlElement &element)
{
    if (ctx->isWriting()) {
        const QString hex = GraphicsUtils::colorToHex(*value, false);
        const int alpha = value->alpha();
        // An opaque colour is written without "alpha"; only other values need the second
        // attribute.
        if (alpha == 255) {
            writeValueElement(ctx, name, hex);
        } else {
            QString line;
            line += QLatin1Char('<');
            line += name;
            appendAttribute(line, valueAttribute, hex);
            appendAttribute(line, AlphaAttribute, QString::number(alpha));
            line += QLatin1String(" />");
            ctx->writeIndentedLine(line);
        }
        return true;
    }
    const XmlElement e = childElement(ctx, name, element);
    if (e.isNull())
        return false;
    QColor color = GraphicsUtils::colorFromHex(e.attribute(valueAttribute));
    // Without the attribute the alpha stays as colorFromHex gave it. A stored value is held within
    // 0 to 255: 300 becomes 255, -5 becomes 0, and text that is no number counts as 0, fully
    // transparent.
    if (e.hasAttribute(AlphaAttribute))
        color.setAlpha(qBound(0, e.attribute(AlphaAttribute).toInt(), 255));
    *value = color;
    return true;
}

bool XmlMapping::mapDateTime(XmlMappingContext *ctx, const QString &name, QDateTime *value,
                             const XmlElement &element)
{
    if (ctx->isWriting()) {
        // An invalid date is written as empty text. The ISO format used here has whole seconds, so
        // milliseconds are not stored.
        writeValueElement(ctx, name, value->isValid() ? value->toString(Qt::ISODate) : QString());
        return true;
    }
    const XmlElement e = childElement(ctx, name, element);
    if (e.isNull())
        return false;
    const QString text = e.attribute(valueAttribute);
    // Empty text leaves the value as it was, although the result is true. Text that is no ISO date
    // gives an invalid date.
    if (!text.isEmpty())
        *value = QDateTime::fromString(text, Qt::ISODate);
    return true;
}

bool XmlMapping::mapBool(XmlMappingContext *ctx, const QString &name, bool *value,
                         const XmlElement &element)
{
    if (ctx->isWriting()) {
        writeValueElement(ctx, name, *value ? QStringLiteral("true") : QStringLiteral("false"));
        return true;
    }
    const XmlElement e = childElement(ctx, name, element);
    if (e.isNull())
        return false;
    // Accepts "1" besides the written "true". The comparison is case-sensitive, and all other
    // text, a missing attribute included, reads as false.
    const QString text = e.attribute(valueAttribute);
    *value = text == QLatin1String("1") || text == QLatin1String("true");
    return true;
}

bool XmlMapping::mapUShort(XmlMappingContext *ctx, const QString &name, quint16 *value,
                           const XmlElement &element)
{
    if (ctx->isWriting()) {
        // Hexadecimal without a prefix: 255 is written "ff". Reading uses the same base and keeps
        // the low 16 bits, so "1ffff" gives ffff.
        writeValueElement(ctx, name, QString::number(*value, 16));
        return true;
    }
    const XmlElement e = childElement(ctx, name, element);
    if (e.isNull())
        return false;
    *value = quint16(e.attribute(valueAttribute).toULongLong(nullptr, 16) & 0xffff);
    return true;
}

bool XmlMapping::mapByteArray(XmlMappingContext *ctx, const QString &name, QByteArray *value,
                              const XmlElement &element)
{
    if (ctx->isWriting()) {
        // Base64 uses letters, digits, "+", "/" and "=", so the text can go into the attribute
        // unescaped.
        writeValueElement(ctx, name, QString::fromLatin1(value->toBase64()));
        return true;
    }
    const XmlElement e = childElement(ctx, name, element);
    if (e.isNull())
        return false;
    *value = QByteArray::fromBase64(e.attribute(valueAttribute).toLatin1());
    return true;
}

bool XmlMapping::mapLongLong(XmlMappingContext *ctx, const QString &name, qint64 *value,
                             const XmlElement &element)
{
    if (ctx->isWriting()) {
        // Written as the unsigned bit pattern in hexadecimal, so -1 becomes sixteen "f". Reading
        // must go through the unsigned conversion too, because a signed one would reject such text
        // as too large.
        writeValueElement(ctx, name, QString::number(quint64(*value), 16));
        return true;
    }
    const XmlElement e = childElement(ctx, name, element);
    if (e.isNull())
        return false;
    *value = qint64(e.attribute(valueAttribute).toULongLong(nullptr, 16));
    return true;
}

bool XmlMapping::mapDouble(XmlMappingContext *ctx, const QString &name, double *value,
                           const XmlElement &element)
{
    if (ctx->isWriting()) {
        // Shortest exact text on writing, and storedNumber on reading, so a finite value comes
        // back unchanged.
        writeValueElement(ctx, name, doubleToText(*value));
        return true;
    }
    const XmlElement e = childElement(ctx, name, element);
    if (e.isNull())
        return false;
    *value = storedNumber(e.attribute(valueAttribute));
    return true;
}

bool XmlMapping::mapInt(XmlMappingContext *ctx, const QString &name, int *value,
                        const XmlElement &element)
{
    if (ctx->isWriting()) {
        // Decimal. On reading, text that is no number or does not fit an int gives 0, still with
        // true, because the element was there.
        writeValueElement(ctx, name, QString::number(*value));
        return true;
    }
    const XmlElement e = childElement(ctx, name, element);
    if (e.isNull())
        return false;
    *value = e.attribute(valueAttribute).toInt();
    return true;
}

bool XmlMapping::mapULongLong(XmlMappingContext *ctx, const QString &name, quint64 *value,
                              const XmlElement &element)
{
    if (ctx->isWriting()) {
        // Decimal, while mapLongLong uses hexadecimal. The two cannot be swapped for a stored
        // member: "10" would be read as 16 instead of 10.
        writeValueElement(ctx, name, QString::number(*value));
        return true;
    }
    const XmlElement e = childElement(ctx, name, element);
    if (e.isNull())
        return false;
    *value = e.attribute(valueAttribute).toULongLong();
    return true;
}

bool XmlMapping::mapSize(XmlMappingContext *ctx, const QString &name, QSize *value,
                         const XmlElement &element)
{
    if (ctx->isWriting()) {
        // Both numbers are attributes of one element, so there is no "val" here. A default QSize
        // is written as -1 by -1 and comes back as such, but a missing attribute reads as 0.
        writeAttributesElement(ctx, name,
                               {
                                   {WidthAttribute, QString::number(value->width())},
                                   {HeightAttribute, QString::number(value->height())}
                               });
        return true;
    }
    const XmlElement e = childElement(ctx, name, element);
    if (e.isNull())
        return false;
    *value = QSize(e.attribute(WidthAttribute).toInt(), e.attribute(HeightAttribute).toInt());
    return true;
}

bool XmlMapping::mapPoint(XmlMappingContext *ctx, const QString &name, QPoint *value,
                          const XmlElement &element)
{
    if (ctx->isWriting()) {
        // A point at 3,-4 is written as x="3" y="-4"; a coordinate missing from the element reads
        // as 0.
        writeAttributesElement(ctx, name,
                               {
                                   {XAttribute, QString::number(value->x())},
                                   {YAttribute, QString::number(value->y())}
                               });
        return true;
    }
    const XmlElement e = childElement(ctx, name, element);
    if (e.isNull())
        return false;
    *value = QPoint(e.attribute(XAttribute).toInt(), e.attribute(YAttribute).toInt());
    return true;
}

bool XmlMapping::mapPointF(XmlMappingContext *ctx, const QString &name, QPointF *value,
                           const XmlElement &element)
{
    if (ctx->isWriting()) {
        // Same attributes as mapPoint, but with fractions: mapPoint would read a stored "1.5" as
        // 0, since toInt takes whole numbers only.
        writeAttributesElement(ctx, name,
                               {
                                   {XAttribute, doubleToText(value->x())},
                                   {YAttribute, doubleToText(value->y())}
                               });
        return true;
    }
    const XmlElement e = childElement(ctx, name, element);
    if (e.isNull())
        return false;
    *value = QPointF(storedNumber(e.attribute(XAttribute)), storedNumber(e.attribute(YAttribute)));
    return true;
}

bool XmlMapping::mapRect(XmlMappingContext *ctx, const QString &name, QRect *value,
                         const XmlElement &element)
{
    if (ctx->isWriting()) {
        // Stores the extent rather than the right and bottom edges, which QRect counts as left +
        // width - 1. A rectangle at 10,20 of 30 by 40 is stored with exactly these four numbers,
        // though its right edge is 39.
        writeAttributesElement(ctx, name,
                               {
                                   {XAttribute, QString::number(value->left())},
                                   {YAttribute, QString::number(value->top())},
                                   {WidthAttribute, QString::number(value->width())},
                                   {HeightAttribute, QString::number(value->height())}
                               });
        return true;
    }
    const XmlElement e = childElement(ctx, name, element);
    if (e.isNull())
        return false;
    *value = QRect(e.attribute(XAttribute).toInt(), e.attribute(YAttribute).toInt(),
                   e.attribute(WidthAttribute).toInt(), e.attribute(HeightAttribute).toInt());
    return true;
}

bool XmlMapping::mapRectF(XmlMappingContext *ctx, const QString &name, QRectF *value,
                          const XmlElement &element)
{
    if (ctx->isWriting()) {
        // Each of the four values is made finite separately on reading, so one bad attribute
        // becomes 0 without affecting the others.
        writeAttributesElement(ctx, name,
                               {
                                   {XAttribute, doubleToText(value->x())},
                                   {YAttribute, doubleToText(value->y())},
                                   {WidthAttribute, doubleToText(value->width())},
                                   {HeightAttribute, doubleToText(value->height())}
                               });
        return true;
    }
    const XmlElement e = childElement(ctx, name, element);
    if (e.isNull())
        return false;
    *value = QRectF(storedNumber(e.attribute(XAttribute)), storedNumber(e.attribute(YAttribute)),
                    storedNumber(e.attribute(WidthAttribute)),
                    storedNumber(e.attribute(HeightAttribute)));
    return true;
}

bool XmlMapping::mapStringList(XmlMappingContext *ctx, const QString &name, QStringList *value,
                               const XmlElement &element)
{
    if (ctx->isWriting()) {
        // The semicolon separates the items and so cannot be part of one. Empty items are not read
        // back: "a", an empty text and "b" are written "a;;b" and come back as "a" and "b".
        writeValueElement(ctx, name, escapeXml(value->join(QLatin1Char(';'))));
        return true;
    }
    const XmlElement e = childElement(ctx, name, element);
    if (e.isNull())
        return false;
    *value = storableText(e.attribute(valueAttribute))
                 .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return true;
}

bool XmlMapping::mapIntList(XmlMappingContext *ctx, const QString &name, QList<int> *value,
                            const XmlElement &element)
{
    if (ctx->isWriting()) {
        writeValueElement(ctx, name, joinInts(*value));
        return true;
    }
    const XmlElement e = childElement(ctx, name, element);
    if (e.isNull())
        return false;
    // Cleared only once the element is found, so a missing one leaves the old numbers in place.
    value->clear();
    const QStringList parts =
        e.attribute(valueAttribute).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Empty parts are already gone, but a part that is no number still counts, as 0: "1;;x" gives
    // 1 and 0.
    for (const QString &part : parts)
        value->append(part.toInt());
    return true;
}

// ---------------------------------------------------------------------------
// Blocks

bool XmlMapping::mapStringMap(XmlMappingContext *ctx, const QString &name,
                              QMap<QString, QString> *value, const XmlElement &element)
{
    if (ctx->isWriting()) {
        // An empty map writes nothing at all. Reading matches this by clearing the map before the
        // lookup, so a missing element means empty and not "keep the default", unlike the
        // single-valued members.
        if (value->isEmpty())
            return true;
        ctx->writeIndentedLine(openTag(name));
        ctx->indent();
        // QMap runs in key order, so equal maps give equal text, which isEqual relies on.
        for (auto it = value->cbegin(); it != value->cend(); ++it) {
            QString line;
            line += QLatin1Char('<');
            // Each entry carries the same element name as the block around it. Reading does not
            // check the names of the entries.
            line += name;
            appendAttribute(line, KeyAttribute, escapeXml(it.key()));
            appendAttribute(line, valueAttribute, escapeXml(it.value()));
            line += QLatin1String("/>");
            ctx->writeIndentedLine(line);
        }
        ctx->unindent();
        ctx->writeIndentedLine(closeTag(name));
        return true;
    }

    value->clear();
    const XmlElement e = childElement(ctx, name, element);
    if (e.isNull())
        return true;
    // Only elements are entries; a comment or stray text is no entry.
    for (XmlElement item = e.firstChildElement(); !item.isNull();
         item = item.nextSiblingElement()) {
        // A key that occurs twice keeps the later value.
        value->insert(storableText(item.attribute(KeyAttribute)),
                      storableText(item.attribute(valueAttribute)));
    }
    return true;
}

bool XmlMapping::mapObject(XmlMappingContext *ctx, const QString &name, XmlMapping *object,
                           const XmlElement &element)
{
    // A null object is skipped in both directions: nothing is written, and its stored element is
    // not read.
    if (!object)
        return true;
    if (ctx->isWriting()) {
        object->mapElement(ctx, name, false);
        return true;
    }

    const XmlElement found = childElement(ctx, name, element);
    const XmlElement saved = ctx->element();
    // The child's members are looked up in the context's current element, so that is switched for
    // the call. The object's member list runs even when found is null; its maps and lists are then
    // emptied, since they clear before they look.
    ctx->setElement(found);
    object->mapElement(ctx, name, false);
    // Without this the owner's remaining members would be looked for inside the child.
    ctx->setElement(saved);
    return true;
}

bool XmlMapping::mapObjectList(XmlMappingContext *ctx, const QString &name, XmlMappingList &list,
                               const char *typeFilter, const XmlElement &element)
{
    if (ctx->isWriting()) {
        // Nothing is written for an empty list, and reading clears the list first, so a missing
        // element reads back as an empty list.
        if (list.isEmpty())
            return true;
        // An unnamed list writes its items at the owner's own depth, with no element or
        // indentation added.
        const bool named = !name.isEmpty();
        if (named) {
            ctx->writeIndentedLine(openTag(name));
            ctx->indent();
        }
        for (const auto &item : list)
            item->mapElement(ctx, objectTag, true);
        if (named) {
            ctx->unindent();
            ctx->writeIndentedLine(closeTag(name));
        }
        return true;
    }

    list.clear();
    const XmlElement e = childElement(ctx, name, element);
    if (e.isNull())
        return true;

    const XmlElement saved = ctx->element();
    // Only elements are items; a comment or stray text is no item.
    for (XmlElement child = e.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // The item reads its members from the current element, so each child takes its turn.
        // Skipped children need no reset, as the loop walks by child and not by the context.
        ctx->setElement(child);
        QString type = child.attribute(TypeAttribute);
        // Read under its older name, written under the current one.
        const auto older = olderNames().find(type);
        if (older != olderNames().end())
            type = older->second;
        // Compared after the translation, so typeFilter has to be the current name, and items
        // stored under an older one still pass. Items of other classes are left out of the list.
        if (typeFilter && type != QLatin1String(typeFilter))
            continue;

        std::unique_ptr<XmlMapping> item = createByClassName(type);
        if (!item) {
            qWarning() << QStringLiteral("WARNING !! list: XmlMapping of class'") + type
                              + QStringLiteral("' doesnt exists !");
            // An item in the written form is kept as it stands, so that saving
            // again does not lose it. Other elements are no items: with an
            // empty list name they are the enclosing object's own members.
            // A class name that XML cannot carry is no item either: written
            // without its odd characters it would name another class.
            if (type.isEmpty() || child.tagName() != objectTag || !isXmlText(type))
                continue;
            item = std::make_unique<OpaqueXmlMapping>(child);
        }
        // Reading, so this only runs the item's member list on child; the tag and the type flag
        // have no effect here.
        item->mapElement(ctx, objectTag, true);
        list.append(std::move(item));
    }
    // Needed once after the loop, whichever children were skipped, so that the owner's next member
    // is looked up in the owner's element again.
    ctx->setElement(saved);
    return true;
}
