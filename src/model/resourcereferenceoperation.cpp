/*
 * Fills in an operation's type and, for copies, its two languages.
 */
#include "model/resourcereferenceoperation.h"

ResourceReferenceOperation::ResourceReferenceOperation(int type)
{
    reset(type);
}

void ResourceReferenceOperation::reset(int type)
{
    // The language texts keep their earlier values.
    m_type = type;
}

void ResourceReferenceOperation::initCopyLanguageData(const QString &from, const QString &to)
{
    reset(TYPE_OP_COPY_LANG_DATAS);
    language = from;
    targetLanguage = to;
}
