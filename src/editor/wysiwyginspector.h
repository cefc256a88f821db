#pragma once

#include <QWidget>

class WysiwygScene;

// The floating properties window of a page view: a frameless tool window
// that shows the inspector pages of the selected components.
class WysiwygInspector : public QWidget
{
    Q_OBJECT

public:
    WysiwygInspector(QWidget *parent, WysiwygScene *scene);
    ~WysiwygInspector() override;

    WysiwygScene *scene() const;

private:
    WysiwygScene *m_scene;
};
