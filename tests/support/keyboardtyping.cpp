#include "support/keyboardtyping.h"

#include "core/foundation/graphemetext.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QWidget>
#include <QtTest>

namespace KeyboardTyping {

namespace {

// Ideographs and the syllables of the scripts input methods compose.
bool composed(ushort unit)
{
    return (unit >= 0x2E80 && unit <= 0xA4CF) || (unit >= 0xAC00 && unit <= 0xD7AF)
           || (unit >= 0xF900 && unit <= 0xFAFF);
}

} // namespace

void type(QWidget *widget, const QString &text)
{
    for (const QString &character : GraphemeText::characters(text)) {
        if (character.size() == 1 && !composed(character.at(0).unicode())) {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, character, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, character, Qt::NoModifier);
            continue;
        }
        QInputMethodEvent event;
        event.setCommitString(character);
        QApplication::sendEvent(widget, &event);
    }
}

} // namespace KeyboardTyping
