#pragma once

#include "core/serialization/xmlmapping.h"

#include <QtGlobal>

// The stored classes a test program defines for itself register while the
// program starts, before its main registers the application's kinds: each
// is named once, and a name given twice stops the program with a message.
namespace TestKinds {

inline QString registered(const QString &name, XmlMapping::Factory factory)
{
    QString error;
    if (!XmlMapping::registerClass(name, factory, &error))
        qFatal("%s", qPrintable(error));
    return name;
}

} // namespace TestKinds

// In the source of a test class defined there: names and registers Class.
#define QUILLORA_REGISTER_XML_CLASS(Class)                                     \
    const QString Class::registeredName =                                      \
        TestKinds::registered(QStringLiteral(#Class), &XmlMapping::createInstance<Class>)

// The same for a test class defined in a header that several test classes of
// one program include: the registration is an inline variable, defined and
// run once however many sources include it.
#define QUILLORA_REGISTER_XML_CLASS_INLINE(Class)                              \
    inline const QString Class::registeredName =                               \
        TestKinds::registered(QStringLiteral(#Class), &XmlMapping::createInstance<Class>)
