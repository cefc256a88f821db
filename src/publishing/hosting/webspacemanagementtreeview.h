#pragma once

#include <QTreeWidget>

class QKeyEvent;

// The flat list of one remote folder in the web-space manager. Delete and
// Return become signals, so that the dialog removes or opens what is chosen.
class WebSpaceManagementTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit WebSpaceManagementTreeView(QWidget *parent = nullptr);
    ~WebSpaceManagementTreeView() override;

signals:
    void sig_keyDelete();
    void sig_keyReturn();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
