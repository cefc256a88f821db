#pragma once

#include <QEvent>
#include <QString>

// Text message that a background task posts to its owner object.
class TaskMessageEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = static_cast<QEvent::Type>(QEvent::User + 100);

    TaskMessageEvent(const QString &message, const QString &detail);
    ~TaskMessageEvent() override;

    QString detail;
    QString message;
};
