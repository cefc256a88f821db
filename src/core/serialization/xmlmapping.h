#pragma once

#include "core/foundation/containedfile.h"
#include "core/serialization/xmlelement.h"

#include <QColor>
#include <QDateTime>
#include <QDomDocument>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class XmlMappingContext;
class XmlMappingList;

// Base of every object stored as XML. A stored class lists its members once,
// in xmlSerialize(), as calls to the map*() operations below; the same list
// writes the members on a writing context and reads them back on a reading
// one. Classes created from a stored "type" attribute are registered with a
// factory under their class name (see QUILLORA_XML_CLASS below), from the
// program's list of kinds when it starts.
class XmlMapping
{
public:
    using Factory = std::unique_ptr<XmlMapping> (*)();

    // Element name of every item of an object list.
    static const QString objectTag;
    // Root element name of the text an object is copied, compared or handed
    // on as: undo steps, the clipboard, the value editors.
    static const QString dumpTag;
    // The attribute that holds the text of a value element: <name val="..."/>.
    static const QString valueAttribute;

    XmlMapping() = default;
    XmlMapping(const XmlMapping &) = default;
    XmlMapping &operator=(const XmlMapping &) = default;
    virtual ~XmlMapping();

    virtual bool operator==(const XmlMapping &other) const;
    virtual bool operator!=(const XmlMapping &other) const;
    // Root element name used when an entry point gets an empty tag.
    virtual QString elementName() const;
    // Registered class name, written as the "type" of object-list items.
    virtual QString className() const;
    // Makes this object a copy of other, through its serialised text.
    virtual XmlMapping *copyFrom(const XmlMapping *other);
    virtual void xmlSerialize(XmlMappingContext *ctx) = 0;
    // Writes this object as one element named tag (with a "type" attribute
    // when withType is set), or reads it from the context's current element.
    virtual void mapElement(XmlMappingContext *ctx, const QString &tag, bool withType);
    // Called once a whole document was read in which a reader replaced a
    // stored name by a sound one: the document should be written again.
    // The base does nothing.
    virtual void replacedStoredNames();

    // Entry points. An empty tag stands for elementName() except in toXmlString().
    bool loadFromFile(const QString &path, const QString &tag = QString(), QString *error = nullptr);
    // The same from a file's bytes already read; source names it in errors.
    bool loadFromBytes(const QByteArray &data, const QString &source, const QString &tag = QString(),
                       QString *error = nullptr);
    // Replaces the file only when the whole text was written; false (with the
    // reason in error, else in a warning) otherwise.
    bool saveToFile(const QString &path, const QString &tag = QString(), QString *error = nullptr) const;
    // The same for a file of a site's folder, written only where it lies in
    // the folder (see StoredFileWriter); a refusal names the file and why.
    bool saveToFile(const ContainedFile::Folder &siteFolder, const QString &path,
                    const QString &tag = QString(), QString *error = nullptr) const;
    bool saveToContext(XmlMappingContext *ctx, const QString &tag = QString()) const;
    bool fromDomDocument(const QDomDocument &document, const QString &tag = QString());
    // False when the text is not well-formed or its root is not named tag.
    bool fromXmlString(const QString &xml, const QString &tag);
    // Reads the root element when it is named tag (empty: elementName()).
    // When a reader replaced a stored name on the way (see
    // XmlMappingContext::noteReplacedName()), replacedStoredNames() is called.
    bool fromRootElement(const XmlElement &root, const QString &tag = QString());
    QString toXmlString(const QString &tag, bool withDeclaration) const;
    bool isEqual(const XmlMapping &other) const;

    // A stored class and how to make one.
    struct Kind
    {
        QString name;
        Factory create = nullptr;
    };
    template <class T>
    static Kind kind()
    {
        return {T::registeredName, &createInstance<T>};
    }

    // Class registry: filled when the program starts, read-only afterwards.
    // Refuses a class without name or factory and a name registered before,
    // saying why in error.
    static bool registerClass(const QString &name, Factory factory, QString *error = nullptr);
    static bool isRegisteredClass(const QString &name);
    // A name a class was stored under before it took name: an object list
    // reads an item of olderName as one of name, and writes it as name.
    // Refuses an empty name, an older name given before and one a class
    // is registered under, saying why in error.
    static bool registerOlderClassName(const QString &olderName, const QString &name,
                                       QString *error = nullptr);
    // Whether olderName is registered as an older name of a class.
    static bool isOlderClassName(const QString &olderName);
    // For tests only: puts factory in the place of the class registered
    // under name, or registers it, for the rest of the process.
    static void replaceClassForTesting(const QString &name, Factory factory);
    // Null for a name nobody registered: a stored file may name a kind this
    // program does not know.
    static std::unique_ptr<XmlMapping> createByClassName(const QString &name);
    // The same, and where the name is unknown, error says so.
    static std::unique_ptr<XmlMapping> createByClassName(const QString &name, QString *error);
    // Every name that has a factory, in ascending order.
    static QStringList registeredClassNames();
    // A new object of this object's registered class holding a copy of it;
    // null when the class is not registered.
    std::unique_ptr<XmlMapping> clone() const;
    bool isClass(const char *name) const;

    template<class T>
    static std::unique_ptr<XmlMapping> createInstance()
    {
        return std::make_unique<T>();
    }

    // Member operations. On writing they write one element (or block) and
    // return true; on reading they return whether the element was found.
    // A null explicit element means: look the child named name up.
    static bool mapString(XmlMappingContext *ctx, const QString &name, QString *value,
                          const XmlElement &element = XmlElement());
    // Trims the member itself before writing it.
    static bool mapTrimmedString(XmlMappingContext *ctx, const QString &name, QString *value,
                                 const XmlElement &element = XmlElement());
    static bool mapColor(XmlMappingContext *ctx, const QString &name, QColor *value,
                         const XmlElement &element = XmlElement());
    static bool mapDateTime(XmlMappingContext *ctx, const QString &name, QDateTime *value,
                            const XmlElement &element = XmlElement());
    static bool mapBool(XmlMappingContext *ctx, const QString &name, bool *value,
                        const XmlElement &element = XmlElement());
    static bool mapUShort(XmlMappingContext *ctx, const QString &name, quint16 *value,
                          const XmlElement &element = XmlElement());
    static bool mapByteArray(XmlMappingContext *ctx, const QString &name, QByteArray *value,
                             const XmlElement &element = XmlElement());
    static bool mapLongLong(XmlMappingContext *ctx, const QString &name, qint64 *value,
                            const XmlElement &element = XmlElement());
    static bool mapDouble(XmlMappingContext *ctx, const QString &name, double *value,
                          const XmlElement &element = XmlElement());
    static bool mapInt(XmlMappingContext *ctx, const QString &name, int *value,
                       const XmlElement &element = XmlElement());
    static bool mapULongLong(XmlMappingContext *ctx, const QString &name, quint64 *value,
                             const XmlElement &element = XmlElement());
    static bool mapSize(XmlMappingContext *ctx, const QString &name, QSize *value,
                        const XmlElement &element = XmlElement());
    static bool mapPoint(XmlMappingContext *ctx, const QString &name, QPoint *value,
                         const XmlElement &element = XmlElement());
    static bool mapPointF(XmlMappingContext *ctx, const QString &name, QPointF *value,
                          const XmlElement &element = XmlElement());
    static bool mapRect(XmlMappingContext *ctx, const QString &name, QRect *value,
                        const XmlElement &element = XmlElement());
    static bool mapRectF(XmlMappingContext *ctx, const QString &name, QRectF *value,
                         const XmlElement &element = XmlElement());
    // Items are joined with ";" and split at it again, empty items dropped.
    static bool mapStringList(XmlMappingContext *ctx, const QString &name, QStringList *value,
                              const XmlElement &element = XmlElement());
    static bool mapIntList(XmlMappingContext *ctx, const QString &name, QList<int> *value,
                           const XmlElement &element = XmlElement());
    static bool mapStringMap(XmlMappingContext *ctx, const QString &name,
                             QMap<QString, QString> *value,
                             const XmlElement &element = XmlElement());
    static bool mapObject(XmlMappingContext *ctx, const QString &name, XmlMapping *object,
                          const XmlElement &element = XmlElement());
    static bool mapObject(XmlMappingContext *ctx, const QString &name, XmlMapping &object,
                          const XmlElement &element = XmlElement())
    {
        return mapObject(ctx, name, &object, element);
    }
    // Items are created by their "type"; with a typeFilter, other types are
    // skipped. An "OBJECT" item of a type nobody registered is kept as it
    // stands and written back unchanged.
    static bool mapObjectList(XmlMappingContext *ctx, const QString &name, XmlMappingList &list,
                              const char *typeFilter = nullptr,
                              const XmlElement &element = XmlElement());

    static XmlElement childElement(XmlMappingContext *ctx, const QString &name,
                                    const XmlElement &element = XmlElement());
    static bool hasChildElement(XmlMappingContext *ctx, const QString &name);
    // Escapes the five XML special characters for an attribute value, writes
    // tab, line feed and carriage return as character references and drops
    // what XML 1.0 cannot carry at all, so the file stays well-formed.
    static QString escapeXml(const QString &text);
    // text without what escapeXml drops. Text read from a file goes through
    // it, so that what is read is what will be written: the document reader
    // lets such characters in, raw or as references.
    static QString storableText(const QString &text);
    static QString escapeForContext(XmlMappingContext *ctx, const QString &text);
    // The text form of doubles: the shortest one that reads back exactly.
    static QString doubleToText(double value);

private:
    // Writes the file at path through the context open opens.
    bool saveWith(const QString &path, QString *error,
                  const std::function<bool(XmlMappingContext &, QString *)> &open,
                  const QString &tag) const;
    // Writes "<name val="text"/>" at the context's depth.
    static void writeValueElement(XmlMappingContext *ctx, const QString &name, const QString &text);
};

// Put first in the body of a class created by its name: declares the
// registered name and returns it from className(). The class is registered
// by the list of its family (or of the site's own records).
#define QUILLORA_XML_CLASS                                                     \
public:                                                                        \
    static const QString registeredName;                                       \
    QString className() const override { return registeredName; }              \
                                                                               \
private:

// Put in the class's source file: names Class after itself.
#define QUILLORA_XML_CLASS_NAME(Class)                                         \
    const QString Class::registeredName = QStringLiteral(#Class)
