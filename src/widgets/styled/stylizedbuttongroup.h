#pragma once

#include <QFrame>
#include <QList>

class QAbstractButton;
class QAction;
class QBoxLayout;
class QButtonGroup;
class StylizedButtonV2;

// Themed buttons lined up without gaps as one segmented control. Each button
// is told whether it stands alone, first, in the middle or last; clicks,
// presses and releases are reported by button and by the button's id.
class StylizedButtonGroup : public QFrame
{
    Q_OBJECT

public:
    // orientation: 1 horizontal, 2 vertical.
    explicit StylizedButtonGroup(QWidget *parent = nullptr, int orientation = Qt::Horizontal);
    ~StylizedButtonGroup() override;

    void addButton(StylizedButtonV2 *button);
    // A null button, or one already in the group, is ignored; the index is
    // kept within 0 and count().
    void insertButton(int index, StylizedButtonV2 *button);
    void addButtons(const QList<StylizedButtonV2 *> &buttons);
    StylizedButtonV2 *addAction(QAction *action);
    StylizedButtonV2 *insertAction(int index, QAction *action);
    QList<StylizedButtonV2 *> addActions(const QList<QAction *> &actions);
    // Gives the button back to the caller, without parent and hidden.
    void removeButton(StylizedButtonV2 *button);
    void removeAction(QAction *action);

    QList<StylizedButtonV2 *> buttons() const;
    int count() const;
    StylizedButtonV2 *buttonAt(int index) const;

    void setOrientation(int orientation);
    int orientation() const;
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const;
    // Handed to the buttons that join afterwards.
    void setThemePath(const QString &path);
    QString themePath() const;

    void setExclusive(bool exclusive);
    bool exclusive() const;
    int checkedId() const;
    int id(StylizedButtonV2 *button) const;
    void setId(StylizedButtonV2 *button, int id);
    StylizedButtonV2 *button(int id) const;
    StylizedButtonV2 *checkedButton() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void buttonClicked(StylizedButtonV2 *button);
    void buttonClicked(int id);
    void buttonPressed(StylizedButtonV2 *button);
    void buttonPressed(int id);
    void buttonReleased(StylizedButtonV2 *button);
    void buttonReleased(int id);

public slots:
    // Deletes every button.
    void clear();

private slots:
    void buttonDeleted(QObject *object);
    void group_buttonClicked(QAbstractButton *button);
    void group_buttonPressed(QAbstractButton *button);
    void group_buttonReleased(QAbstractButton *button);

private:
    StylizedButtonV2 *newActionButton(QAction *action);
    void forgetButton(QObject *object);
    void updateButtons();

    QBoxLayout *mLayout = nullptr;
    QButtonGroup *mButtonGroup = nullptr;
    QList<StylizedButtonV2 *> mButtons;
    QString mThemePath;
};
