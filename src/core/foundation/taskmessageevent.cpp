/*
 * Holds two texts under a QEvent type of its own, for posting.
 */
#include "core/foundation/taskmessageevent.h"

TaskMessageEvent::TaskMessageEvent(const QString &message, const QString &detail)
    : QEvent(EventType)
    , detail(detail)
    , message(message)
{
}

TaskMessageEvent::~TaskMessageEvent() = default;
