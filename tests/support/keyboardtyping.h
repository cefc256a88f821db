#pragma once

#include <QString>

class QWidget;

// Types text into widget as a person's keyboard and input methods give
// it: a character that a key makes (one UTF-16 unit, of a script a
// keyboard layout types) as a key press and release carrying it, any
// other (an ideograph, an emoji, a character with joined marks) as the
// text an input method commits.
namespace KeyboardTyping {

void type(QWidget *widget, const QString &text);

} // namespace KeyboardTyping
