/*
 * Puts the real page editor into a window of fixed size and connects it to a site. Tests then show
 * the window and insert or select components through the view and its scene.
 */
#include "support/pageeditorwindow.h"

#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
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

WysiwygComponent *PageEditorWindow::place(const QString &kind)
{
    // Insertion returns the component's data, not its item. As the new item is selected, it is
    // found among the selected ones by that data.
    WysiwygDataGeneric *data = m_view->insertComponent(kind, QString());
    for (WysiwygComponent *item : m_view->scene()->selectedComponents()) {
        if (item->componentData() == data)
            return item;
    }
    return nullptr;
}

void PageEditorWindow::selectOnly(const QList<WysiwygComponent *> &items)
{
    m_view->scene()->clearSelection();
    m_view->scene()->selectComponents(items);
}
