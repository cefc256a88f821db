#pragma once

#include "core/serialization/xmlmapping.h"

// QUILLORA_REGISTER_XML_CLASS for a test class defined in a header that
// several test classes of one program include: the registration is an inline
// variable, defined and run once however many sources include it.
#define QUILLORA_REGISTER_XML_CLASS_INLINE(Class)                              \
    inline const QString Class::registeredName =                               \
        XmlMapping::registerClass(QStringLiteral(#Class), &XmlMapping::createInstance<Class>)
