/*
 * Compares each typed character with the next one expected, so the progress fits in one counter.
 */
#include "app/shell/keypresserstringdetection.h"

#include <QKeyEvent>

KeyPresserStringDetection::KeyPresserStringDetection()
    : QObject(nullptr)
{
}

void KeyPresserStringDetection::setSequence(const QString &text)
{
    mSequence = text;
    mMatchedCount = 0;
}

void KeyPresserStringDetection::processKeyEvent(QKeyEvent *event)
{
    if (!event || mSequence.isEmpty())
        return;
    const QString typed = event->text();
    if (typed.size() != 1)
        return;

    // A wrong character restarts the detection without being taken as a
    // new first character.
    if (QString::compare(typed, mSequence.mid(mMatchedCount, 1), Qt::CaseInsensitive) != 0) {
        // With "abc" watched, typing a, a, b, c reports nothing: the second a clears the count and
        // isn't itself counted.
        mMatchedCount = 0;
        return;
    }
    if (++mMatchedCount >= mSequence.size()) {
        mMatchedCount = 0;
        emit keyDetected();
    }
}
