#include "editor/wysiwyginspector.h"

WysiwygInspector::WysiwygInspector(QWidget *parent, WysiwygScene *scene)
    : QWidget(parent)
    , m_scene(scene)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowOpacity(0);
    setWindowTitle(QStringLiteral("Inspector"));
    resize(210, 350);
}

WysiwygInspector::~WysiwygInspector() = default;

WysiwygScene *WysiwygInspector::scene() const
{
    return m_scene;
}
