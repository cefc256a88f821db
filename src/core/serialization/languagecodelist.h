#pragma once

#include "core/serialization/xmlmappingvector.h"

#include <QString>

// A stored list of language codes, in order.
class LanguageCodeList : public XmlMappingVector<QString>
{
};
