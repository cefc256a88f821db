/*
 * Carries two strings to a receiver under one custom event type.
 */
#include "core/foundation/operationevent.h"

OperationEvent::OperationEvent(const QString &message, const QString &detail)
    : QEvent(EventType)
    , detail(detail)
    , message(message)
{
}

OperationEvent::~OperationEvent() = default;
