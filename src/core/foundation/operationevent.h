#pragma once

#include <QEvent>
#include <QString>

// Notification that an asynchronous operation posts to a receiver.
class OperationEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = static_cast<QEvent::Type>(QEvent::User + 200);

    OperationEvent(const QString &message, const QString &detail);
    ~OperationEvent() override;

    QString detail;
    QString message;
};
