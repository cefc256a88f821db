#pragma once

#include "core/xmlmappingvector.h"

#include <QString>

// A stored list of language codes, in order.
class LanguageCodeList : public XmlMappingVector<QString>
{
};
