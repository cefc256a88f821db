#include "components/marketplace/marketdefinitionscript.h"

MarketDefinitionScript::MarketDefinitionScript()
{
    setDefinitionFile(QStringLiteral("market-definition.js"));
    setVersion(18);
}

MarketDefinitionScript::~MarketDefinitionScript() = default;

bool MarketDefinitionScript::isMultilingual() const
{
    return true;
}
