#pragma once

#include <QObject>
#include <QString>

class QKeyEvent;

// Watches the key presses it is fed for one text typed in order, letter
// case aside, and reports each complete typing.
class KeyPresserStringDetection : public QObject
{
    Q_OBJECT

public:
    KeyPresserStringDetection();

    // Replaces the watched text and starts the detection again.
    void setSequence(const QString &text);
    QString sequence() const { return mSequence; }

    // Handles one key press; leaves the event's accepted state alone. Keys
    // without exactly one character of text neither advance nor break the
    // detection.
    void processKeyEvent(QKeyEvent *event);

signals:
    void keyDetected();

private:
    QString mSequence;
    int mMatchedCount = 0;
};
