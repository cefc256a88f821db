#pragma once

#include "help/translatormessage.h"

#include <QString>

#include <memory>
#include <vector>

// The messages of one context of a translation file, in file order.
class MessageContext
{
public:
    QString name;
    QString comment;
    std::vector<std::unique_ptr<TranslatorMessage>> messages;
};
