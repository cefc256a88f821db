/*
 * Keeps one receiver and method name for the whole process, and calls that method on request to
 * edit the theme.
 */
#include "app/themes/colorctrlframe.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

namespace {

// The GUI thread sets and uses the handler.
struct ThemeEditorHandler
{
    // Becomes null when the receiver is destroyed; runThemeEditor then returns false.
    QPointer<QObject> receiver;
    QByteArray method;
};

ThemeEditorHandler &themeEditorHandler()
{
    static ThemeEditorHandler handler;
    return handler;
}

} // namespace

void ColorCtrlFrame::setThemeEditorHandler(QObject *receiver, const QByteArray &method)
{
    themeEditorHandler().receiver = receiver;
    themeEditorHandler().method = method;
}

bool ColorCtrlFrame::runThemeEditor()
{
    const ThemeEditorHandler &handler = themeEditorHandler();
    if (!handler.receiver || handler.method.isEmpty())
        return false;
    bool changed = false;
    // The direct call fills changed before it returns. The method must be invokable by name,
    // without arguments, and return bool.
    if (!QMetaObject::invokeMethod(handler.receiver, handler.method.constData(), Qt::DirectConnection,
                                   Q_RETURN_ARG(bool, changed)))
        return false;
    return changed;
}
