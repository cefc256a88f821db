/*
 * Supplies the default for holders whose button has no texts of its own.
 */
#include "model/legacy/buttonlookholder.h"

ButtonLookHolder::~ButtonLookHolder() = default;

QString *ButtonLookHolder::buttonText(const QString &, Text, bool)
{
    return nullptr;
}
