#include "model/site/trelmlanguagedatageneric.h"

#include "model/site/webproject.h"

TrelmLanguageDataGeneric::TrelmLanguageDataGeneric() = default;

TrelmLanguageDataGeneric::~TrelmLanguageDataGeneric() = default;

void TrelmLanguageDataGeneric::applyOperation(ResourceReferenceOperation *operation)
{
    Q_UNUSED(operation)
}

QString TrelmLanguageDataGeneric::effectiveLanguage() const
{
    if (!lang.isEmpty())
        return lang;
    if (const WebProject *project = WebProject::current())
        return project->messageLanguage();
    return QString();
}
