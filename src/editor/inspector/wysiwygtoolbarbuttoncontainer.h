#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QButtonGroup;
class QHBoxLayout;
class WysiwygToolBarButton;

// The row of page buttons of the inspector's tool bar; at most one of them
// is checked.
class WysiwygToolBarButtonContainer : public QWidget
{
    Q_OBJECT

public:
    explicit WysiwygToolBarButtonContainer(QWidget *parent = nullptr);
    ~WysiwygToolBarButtonContainer() override;

    // Appends the button to the row; null and buttons already in the row
    // are ignored.
    void addButton(WysiwygToolBarButton *button);
    // Takes the button out of the row and leaves it parentless.
    void removeButton(WysiwygToolBarButton *button);
    WysiwygToolBarButton *addAction(QAction *action);
    // In the order of the row.
    QList<WysiwygToolBarButton *> buttons() const;
    // Puts first, in this order, those of first that are in the row; the
    // others follow in their order.
    void arrange(const QList<WysiwygToolBarButton *> &first);
    // The checked button while it is visible, else null.
    WysiwygToolBarButton *checkedButton() const;

signals:
    void buttonClicked(WysiwygToolBarButton *button);

public slots:
    void button_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QButtonGroup *m_group;
    QHBoxLayout *m_layout;
};
