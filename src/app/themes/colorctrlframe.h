#pragma once

#include <QByteArray>

class QObject;

// The colour chooser frame. So far only its link to the theme editor: the
// frame's theme button runs a slot of the window that owns the theme editor.
class ColorCtrlFrame
{
public:
    ColorCtrlFrame() = delete;

    // Remembers receiver (until it is destroyed) and the name of its slot
    // that opens the theme editor and returns whether the theme changed.
    static void setThemeEditorHandler(QObject *receiver, const QByteArray &method);
    // Runs the remembered slot in the calling thread; false when none is
    // set, the receiver is gone or the theme did not change.
    static bool runThemeEditor();
};
