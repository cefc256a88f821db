#include "support/pageeditorwindow.h"

#include "editor/view/wysiwygtrelmaticview.h"
#include "model/site/webproject.h"

#include <QtTest>

PageEditorWindow::PageEditorWindow(WebProject &site)
    : m_view(new WysiwygTrelmaticView(&m_window))
{
    m_window.resize(1000, 800);
    m_view->setGeometry(0, 0, 1000, 800);
    m_view->attachToMainWindow(&m_window);
    m_view->setLanguageSource(&m_language);
    m_view->connectProject(&site);
}

bool PageEditorWindow::show()
{
    m_window.show();
    return QTest::qWaitForWindowExposed(&m_window);
}
