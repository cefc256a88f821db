#pragma once

#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappingcontext.h"

#include <QVector>

// A stored list of records of one type, held by value in an implicitly shared
// array. Its holder maps it with mapObject() under a name of its own; each
// element is written as an "OBJECT" child without "type" attribute and is
// read back as a T, whatever the child element is called.
//
// T derives from XmlMapping, is default-constructible and copyable. The
// QString instance stores one text per "OBJECT" in its "val" attribute.
template<class T>
class XmlMappingVector : public QVector<T>, public XmlMapping
{
public:
    XmlMappingVector() = default;
    XmlMappingVector(const XmlMappingVector &other)
        : QVector<T>(other), XmlMapping()
    {
    }
    XmlMappingVector &operator=(const XmlMappingVector &other)
    {
        QVector<T>::operator=(other);
        return *this;
    }
    ~XmlMappingVector() override = default;

    // Equality is that of the two stored forms.
    using XmlMapping::operator==;
    using XmlMapping::operator!=;
    using QVector<T>::append;
    using QVector<T>::count;

    void xmlSerialize(XmlMappingContext *ctx) override
    {
        if (ctx->isWriting()) {
            // Each element goes through its field list as a modifiable
            // object, so shared storage is copied first.
            this->detach();
            for (int i = 0; i < QVector<T>::count(); ++i)
                writeItem(ctx, (*this)[i]);
            return;
        }

        this->clear();
        for (XmlElement child = ctx->element().firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            T item;
            readItem(ctx, item, child);
            QVector<T>::append(item);
        }
    }

private:
    static void writeItem(XmlMappingContext *ctx, XmlMapping &item)
    {
        mapObject(ctx, objectTag, &item);
    }
    static void writeItem(XmlMappingContext *ctx, QString &item)
    {
        mapString(ctx, objectTag, &item);
    }
    static void readItem(XmlMappingContext *ctx, XmlMapping &item, const XmlElement &element)
    {
        mapObject(ctx, QString(), &item, element);
    }
    static void readItem(XmlMappingContext *ctx, QString &item, const XmlElement &element)
    {
        mapString(ctx, QString(), &item, element);
    }
};
