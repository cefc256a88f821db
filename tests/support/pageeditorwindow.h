#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class WebProject;
class WysiwygComponent;
class WysiwygTrelmaticView;

// The program's own page editor on a site, as the main window holds it: a
// window of 1000 x 800 filled by the editor, which edits the language the
// main tool bar chooses (language(), "en" until set) and is connected to
// the site's page events and questions. It owns the window (and the editor
// in it); the site stays the test's and must outlive it.
class PageEditorWindow
{
public:
    explicit PageEditorWindow(WebProject &site);
    PageEditorWindow(const PageEditorWindow &) = delete;
    PageEditorWindow &operator=(const PageEditorWindow &) = delete;

    // Shows the window; false when it was not exposed in time.
    bool show();

    QWidget *window() { return &m_window; }
    WysiwygTrelmaticView *view() const { return m_view; }

    // Places a new component of kind as the insertion menu does, which
    // selects it; the placed item, or null when none was placed.
    WysiwygComponent *place(const QString &kind);
    // Selects items and nothing else, as a click and control-clicks do.
    void selectOnly(const QList<WysiwygComponent *> &items);

    QString language() const { return m_language; }
    // The tool bar's choice; the editor reads it when it changes language.
    void setLanguage(const QString &language) { m_language = language; }

private:
    // The window goes first, while the language it reads still lives.
    QString m_language = QStringLiteral("en");
    QWidget m_window;
    WysiwygTrelmaticView *m_view;
};
